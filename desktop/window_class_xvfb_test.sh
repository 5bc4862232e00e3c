#!/usr/bin/env bash
# The desktop entry's StartupWMClass is the class of the game's window, so a desktop puts the
# running game under its entry and icon; a copy of the binary under another name keeps the class.
# Usage: window_class_xvfb_test.sh PATH_TO_DROMMELDASH DESKTOP_ENTRY XVFB_SESSION_SH
set -euo pipefail
TEST_NAME="window class test"
WORK="$(mktemp -d)"
LOG="$WORK/game.log"
ENTRY="$2"
source "$3"
require Xvfb xdotool

GAME="$WORK/renamed-game"
cp "$1" "$GAME"
wmclass="$(sed -n 's/^StartupWMClass=//p' "$ENTRY")"
[ -n "$wmclass" ] || fail "$ENTRY has no StartupWMClass" "$ENTRY"

start_xvfb 540x960
start_game --data-dir "$WORK/data"
take_window
for kind in --class --classname; do
  xdotool search "$kind" "^${wmclass}\$" | grep -qx "$WID" ||
    fail "the window's WM_CLASS ($kind) is not '$wmclass', the desktop entry's StartupWMClass"
done
echo "$TEST_NAME: the window's class is $wmclass"
