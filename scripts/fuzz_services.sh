#!/usr/bin/env bash
# Short runs of the services' fuzz targets (the remote configuration document and the
# "ad_inhouse" list), from their seed corpora. Longer runs: FUZZ_SECONDS=600 bash scripts/fuzz_services.sh
# Expects a clang build that includes fuzz/services.cmake, in build/fuzz (BUILD_DIR to change it).
set -euo pipefail
cd "$(dirname "$0")/.."
build="${BUILD_DIR:-build/fuzz}"
bin="${FUZZ_BIN_DIR:-$build/fuzz}"  # where the build puts the fuzz folder's programs
seconds="${FUZZ_SECONDS:-20}"
jobs="$(nproc 2>/dev/null || echo 2)"
cmake --build "$build" -j "$jobs" --target fuzz_remote_config fuzz_ad_inhouse
for name in remote_config ad_inhouse; do
  echo "== fuzz $name for ${seconds}s"
  work="$(mktemp -d)"
  cp fuzz/corpus/$name/* "$work/"
  "$bin/fuzz_$name" -max_total_time="$seconds" -max_len=4096 "$work" >/dev/null 2>"$work.log" ||
    { tail -40 "$work.log"; exit 1; }
  tail -1 "$work.log"
  rm -rf "$work" "$work.log"
done
