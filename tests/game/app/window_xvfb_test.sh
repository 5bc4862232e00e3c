#!/usr/bin/env bash
# The real window under a virtual X display, played with real mouse events: main menu -> Play ->
# level 1 -> a shot dragged with the mouse -> the win pop-up -> Next -> level 2; then hidden and
# shown again, it pauses and resumes.
# Every step waits for the game's own log line (xvfb_session.sh).
# Usage: window_xvfb_test.sh PATH_TO_DROMMELDASH
set -euo pipefail
GAME="$1"
TEST_NAME="window test"
WORK="$(mktemp -d)"
LOG="$WORK/game.log"
source "$(dirname "$0")/xvfb_session.sh"
require Xvfb xdotool

# The first launch goes straight into level 1; the second shows the main menu.
SDL_AUDIODRIVER=dummy "$GAME" --headless --verbose --data-dir "$WORK/data" --seconds 0.1 >"$WORK/first.log" 2>&1 ||
  fail "the first launch failed with status $?" "$WORK/first.log"
grep -q -F "Load Level 01" "$WORK/first.log" || fail "the first launch did not open level 1" "$WORK/first.log"

start_xvfb 540x960
start_game --data-dir "$WORK/data"
wait_for_log "Main Menu"
take_window

# The main menu's Play button (the middle of the window, a little low).
click 270 510
wait_for_log "Load Level 01"
wait_for_log "Ready to aim 01"
# A shot: press right of the archer and a little low, drag a touch, release. The game sees the
# press and the release in different frames however fast they come.
x mousemove --window "$WID" 390 570 mousedown 1 mousemove --window "$WID" 392 571 mouseup 1
wait_for_log "Complete 01"
# Next ignores presses for its first second.
wait_for_log "Next awake"
click 270 535
wait_for_log "Load Level 02"
wait_for_log "Ready to aim 02"
# Hidden, the game pauses; shown again, it goes on.
x windowunmap "$WID"
wait_for_log "WINDOW: paused while away"
x windowmap "$WID"
wait_for_log "WINDOW: resumed"
echo "window test: menu, level 1, a shot, the win, Next, pause and resume all went through"
