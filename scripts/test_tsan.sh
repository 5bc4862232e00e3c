#!/usr/bin/env bash
# The services' tests under ThreadSanitizer: only their two test programs are built in this
# preset, and they are run directly (the other test programs do not exist in it).
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="$(nproc 2>/dev/null || echo 2)"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs"
export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
for t in build/tsan/tests/platform/services/test_platform_services build/tsan/tests/game/services/test_game_services; do
  if [ -x "$t" ]; then
    echo "== tsan $(basename "$t")"
    "$t" --gtest_brief=1
  fi
done
