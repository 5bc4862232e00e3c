#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the optimised build and once
# under AddressSanitizer and UndefinedBehaviorSanitizer; then the services' tests under
# ThreadSanitizer.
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
echo "== tsan build and services tests"
bash scripts/test_tsan.sh
