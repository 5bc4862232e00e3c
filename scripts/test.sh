#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the optimised build and once
# under AddressSanitizer and UndefinedBehaviorSanitizer; then builds the fuzz targets with clang and
# gives each a short search (DD_FUZZ_SECONDS, default 35), failing on any crash it finds.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="$(nproc 2>/dev/null || echo 2)"
for preset in default debug; do
  echo "== $preset build"
  bash scripts/build.sh "$preset"
  echo "== $preset tests"
  ctest --preset "$preset" -j "$jobs"
done
if command -v clang++-14 >/dev/null 2>&1; then
  echo "== fuzz build"
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs" --target fuzz_targets
  echo "== fuzz (short searches)"
  bash fuzz/run.sh --seconds "${DD_FUZZ_SECONDS:-35}"
else
  echo "== fuzz skipped: clang++-14 not found (scripts/setup.sh installs it)"
fi
