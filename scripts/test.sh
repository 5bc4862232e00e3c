#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every test: once in the
# optimised GCC build and once in the clang build under AddressSanitizer and
# UndefinedBehaviorSanitizer; then the services' tests under ThreadSanitizer; then builds the fuzz
# targets with clang and gives each a short search (DD_FUZZ_SECONDS, default 20), failing on any
# crash it finds. DD_JOBS sets the job count.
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

fuzz_build() {
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz -j "$jobs" --target fuzz_targets
}

step "format" bash scripts/check_format.sh
for preset in default debug; do
  step "$preset build" bash scripts/build.sh "$preset"
  step "$preset tests" ctest --preset "$preset" -j "$jobs"
done
step "tsan build and services tests" bash scripts/test_tsan.sh
if command -v clang++-14 >/dev/null 2>&1; then
  step "fuzz build" fuzz_build
  step "fuzz (short searches)" bash fuzz/run.sh --seconds "${DD_FUZZ_SECONDS:-20}"
else
  echo "== fuzz skipped: clang++-14 not found (scripts/setup.sh installs it)"
fi
echo "== all passed in $SECONDS s"
