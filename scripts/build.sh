#!/usr/bin/env bash
# Configures and builds one preset (default: "default"; "debug" is the clang sanitizer build), all
# of it or only the targets named after the preset.
# DD_JOBS sets the number of parallel jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-default}"
shift || true
jobs="${DD_JOBS:-$(nproc 2>/dev/null || echo 2)}"
targets=()
for t in "$@"; do targets+=(--target "$t"); done
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs" "${targets[@]}"
