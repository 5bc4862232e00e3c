#!/usr/bin/env bash
# Runs the fuzz targets built by the "fuzz" preset (cmake --preset fuzz && cmake --build --preset
# fuzz --target fuzz_targets), or by another clang build given with --build. For each target: the
# saved crash inputs of fuzz/regressions/<target>/ are replayed first, then libFuzzer searches for
# the given time from the seeds (copied from assets/), the corpus grown by earlier runs
# (<build>/work/<target>/corpus) and the regressions. A crash found is saved under
# fuzz/regressions/<target>/ (or --artifacts DIR) and fails the run.
#
#   bash fuzz/run.sh [--build DIR] [--seconds N] [--parallel] [--keep-going] [--artifacts DIR] [target...]
#
# --build DIR    the build folder whose fuzz/ holds the targets (default build/fuzz; the test command
#                uses build/debug, unoptimised: fewer runs a second, for short searches)
# --seconds N    search time per target (default 35)
# --parallel     all targets at once (else one after another)
# --keep-going   go on searching after a crash (libFuzzer's fork mode), for long runs
# --artifacts D  save crash inputs under D/<target>/ instead of fuzz/regressions/<target>/
set -euo pipefail
cd "$(dirname "$0")/.."
source fuzz/targets.sh

seconds=35
parallel=0
keep_going=0
artifacts=""
build=build/fuzz
targets=()
while [ $# -gt 0 ]; do
  case "$1" in
    --build) build="$2"; shift 2 ;;
    --seconds) seconds="$2"; shift 2 ;;
    --parallel) parallel=1; shift ;;
    --keep-going) keep_going=1; shift ;;
    --artifacts) artifacts="$2"; shift 2 ;;
    -h|--help) sed -n '2,18p' "$0"; exit 0 ;;
    -*) echo "fuzz: unknown option $1" >&2; exit 2 ;;
    *) targets+=("$1"); shift ;;
  esac
done
[ ${#targets[@]} -gt 0 ] || targets=("${FUZZ_TARGETS[@]}")
bin_dir="$build/fuzz"

# Every quoted word of the given files, as dictionary entries.
asset_words() {
  local files
  files="$("words_$1")"
  [ -n "$files" ] || return 0
  # shellcheck disable=SC2086
  grep -oh '"[A-Za-z_][A-Za-z0-9_ ./-]\{0,40\}"' $files | sort -u | sed 's/"/\\"/g; s/.*/"&"/'
}

prepare() {
  local t="$1" work="$build/work/$1"
  rm -rf "$work/seeds"
  mkdir -p "$work/seeds" "$work/corpus" "fuzz/regressions/$t"
  "seeds_$t" "$work/seeds"
  { grep -v '^#' "fuzz/dict/$t.dict"; asset_words "$t"; } | sort -u >"$work/dict"
}

# Prints "target execs crashes" as the last line of its log; returns non-zero on a crash.
run_one() {
  local t="$1" work="$build/work/$1" bin="$bin_dir/fuzz_$1"
  local out="${artifacts:+$artifacts/$t}"
  out="${out:-fuzz/regressions/$t}"
  mkdir -p "$out"
  local log="$work/log" status=0
  local before
  before="$(find "$out" -maxdepth 1 -type f | wc -l)"
  local regressions=(fuzz/regressions/"$t"/*)
  if [ -e "${regressions[0]}" ]; then
    if ! "$bin" -runs=1 "${regressions[@]}" >"$work/replay.log" 2>&1; then
      echo "fuzz: $t: a saved regression input crashes again; see $work/replay.log" >&2
      return 1
    fi
  fi
  local mode=()
  [ "$keep_going" = 1 ] && mode=(-fork=1 -ignore_crashes=1 -ignore_timeouts=1 -ignore_ooms=1)
  "$bin" "${mode[@]}" -max_total_time="$seconds" -dict="$work/dict" -artifact_prefix="$out/" \
    -timeout=25 -rss_limit_mb=2560 -print_final_stats=1 \
    "$work/corpus" "$work/seeds" "fuzz/regressions/$t" >"$log" 2>&1 || status=$?
  # A search in fork mode (--keep-going) prints no final stats, only its progress lines: a grep that
  # finds nothing must not end the run under set -e (a job started with & runs with it on).
  local execs crashes
  execs="$(grep -ao 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1 || true)"
  [ -n "$execs" ] || execs="$(grep -ao '^#[0-9]*' "$log" | tail -1 | tr -d '#' || true)"
  crashes=$(($(find "$out" -maxdepth 1 -type f | wc -l) - before))
  echo "fuzz: $t: ${execs:-0} execs in ${seconds} s, $crashes new crash inputs in $out (log $log)" |
    tee "$work/summary"
  [ "$status" = 0 ] && [ "$crashes" = 0 ]
}

for t in "${targets[@]}"; do
  [ -x "$bin_dir/fuzz_$t" ] || { echo "fuzz: $bin_dir/fuzz_$t not built" >&2; exit 1; }
  prepare "$t"
done

failed=0
for t in "${targets[@]}"; do rm -f "$build/work/$t/summary"; done
if [ "$parallel" = 1 ]; then
  pids=()
  for t in "${targets[@]}"; do run_one "$t" & pids+=($!); done
  for p in "${pids[@]}"; do wait "$p" || failed=1; done
else
  for t in "${targets[@]}"; do run_one "$t" || failed=1; done
fi
# The parallel searches' lines come in the order they end: all of them once more, in target order,
# and a target that ended without its line is named.
echo "fuzz: summary"
for t in "${targets[@]}"; do
  if [ -s "$build/work/$t/summary" ]; then
    sed 's/^/  /' "$build/work/$t/summary"
  else
    echo "  fuzz: $t: ended without a result; see $build/work/$t/" && failed=1
  fi
done
exit "$failed"
