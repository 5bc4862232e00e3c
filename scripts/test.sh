#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds, and runs every test: once in the
# optimised GCC build and once in the clang build under AddressSanitizer and
# UndefinedBehaviorSanitizer, which also makes the fuzz targets; then the services' tests under
# ThreadSanitizer; then gives each fuzz target a short search (DD_FUZZ_SECONDS, default 20),
# failing on any crash it finds. DD_JOBS sets the job count.
# It stops at the first step that fails, and ends with a summary of the steps that ran: the time
# of each, the test counts of those that run tests, and the counts of all of them.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${DD_JOBS:-$(nproc 2>/dev/null || echo 2)}"

summary=()
passed=0
failed=0

# Prints the summary and leaves with the given status.
finish() {
  echo
  echo "== summary"
  printf '%s\n' "${summary[@]}"
  [ "$1" = 0 ] || echo "== failed: $2"
  echo "total: $passed passed, $failed failed"
  exit "$1"
}

# Runs one step with its output shown, and notes its time and its test counts: from ctest's closing
# line ("99% tests passed, 1 tests failed out of 542"), else from those of GoogleTest programs run
# directly ("[  PASSED  ] 10 tests.", "[  FAILED  ] 1 test, listed below:"; under ctest they are
# only the output of a failed test, already counted).
step() {
  local name="$1" start=$SECONDS log status counts="" p=0 f=0 n
  shift
  echo "== $name"
  log="$(mktemp)"
  set +e
  "$@" 2>&1 | tee "$log"
  status=${PIPESTATUS[0]}
  set -e
  while read -r total n; do
    p=$((p + total - n))
    f=$((f + n))
    counts=1
  done < <(sed -n 's/.*tests passed, \([0-9]*\) tests\{0,1\} failed out of \([0-9]*\).*/\2 \1/p' "$log")
  if [ -z "$counts" ]; then
    while read -r n; do
      p=$((p + n))
      counts=1
    done < <(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\{0,1\}\..*/\1/p' "$log")
    while read -r n; do
      f=$((f + n))
      counts=1
    done < <(sed -n 's/^\[  FAILED  \] \([0-9]*\) tests\{0,1\}, listed below:.*/\1/p' "$log")
  fi
  rm -f "$log"
  passed=$((passed + p))
  failed=$((failed + f))
  [ -n "$counts" ] && counts="$p passed, $f failed"
  summary+=("$(printf '%-30s %7s  %-26s %s' "$name" "$((SECONDS - start)) s" "$counts" \
    "$([ "$status" = 0 ] && echo ok || echo FAILED)")")
  echo "== $name: $((SECONDS - start)) s"
  [ "$status" = 0 ] || finish "$status" "$name"
}

step "setup" bash scripts/setup.sh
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
finish 0
