#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every test: once in the
# optimised GCC build and once in the clang build under AddressSanitizer and
# UndefinedBehaviorSanitizer, which also makes the fuzz targets; then the services' tests under
# ThreadSanitizer; then gives each fuzz target a short search (DD_FUZZ_SECONDS, default 20),
# failing on any crash it finds. DD_JOBS sets the job count.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
jobs="${DD_JOBS:-$(nproc 2>/dev/null || echo 2)}"

# Each step says how long it took, so a slow step shows in the log.
step() {
  local name="$1" start=$SECONDS
  shift
  echo "== $name"
  "$@"
  echo "== $name: $((SECONDS - start)) s"
}

step "format" bash scripts/check_format.sh
for preset in default debug; do
  step "$preset build" bash scripts/build.sh "$preset"
  step "$preset tests" ctest --preset "$preset" -j "$jobs"
done
step "tsan build and services tests" bash scripts/test_tsan.sh
# The sanitizer build made the fuzz targets too (unoptimised: enough for short searches; the fuzz
# preset's optimised targets are for long ones). They search side by side, sharing the cores.
step "fuzz (short searches)" bash fuzz/run.sh --build build/debug --parallel --seconds "${DD_FUZZ_SECONDS:-20}"
echo "== all passed in $SECONDS s"
