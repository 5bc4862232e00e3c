#!/usr/bin/env bash
# Installs what is missing, builds the game (not the tests), and starts it. Extra arguments go to
# the game. DD_JOBS sets the number of parallel build jobs.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default drommeldash
exec ./build/default/src/app/drommeldash "$@"
