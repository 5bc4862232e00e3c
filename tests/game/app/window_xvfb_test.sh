#!/usr/bin/env bash
# The real window under a virtual X display, played with real mouse events: main menu -> Play ->
# level 1 -> a shot dragged with the mouse -> the win pop-up -> Next -> level 2; then hidden and
# shown again, it pauses and resumes.
# The game runs in real time, so every step waits for the line the game logs when it is ready for
# that step, and only a line logged after the previous step's counts. The deadlines are there to
# fail a hung game, not to pace it.
# Usage: window_xvfb_test.sh PATH_TO_DROMMELDASH
set -euo pipefail
GAME="$1"
DEADLINE=30  # seconds for any one step
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "window test: $tool is missing; scripts/setup.sh installs it" >&2
    exit 1
  fi
done

WORK="$(mktemp -d)"
LOG="$WORK/game.log"
XVFB_PID=""; GAME_PID=""
# Ends a process started here: asked first, killed if it does not go within 10 s.
stop() {
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 1 100); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
cleanup() {
  # The game before its display, so that it quits instead of losing its X connection.
  [ -n "$GAME_PID" ] && stop "$GAME_PID"
  [ -n "$XVFB_PID" ] && stop "$XVFB_PID"
  rm -rf "$WORK"
}
trap cleanup EXIT

# fail MESSAGE [LOG]: says what went wrong and shows the log (the windowed game's by default).
fail() {
  echo "window test: $1" >&2
  echo "--- $(basename "${2:-$LOG}") ---" >&2
  cat "${2:-$LOG}" >&2 || true
  exit 1
}

# The number of log lines matched so far: each wait looks only at the lines after them.
seen=0
# wait_for_log TEXT: waits for a line containing TEXT after the last line matched.
wait_for_log() {
  local deadline=$((SECONDS + DEADLINE)) n
  while :; do
    n="$(tail -n +"$((seen + 1))" "$LOG" | grep -n -m1 -F -- "$1" | cut -d: -f1)" || true
    if [ -n "$n" ]; then
      seen=$((seen + n))
      return 0
    fi
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before '$1'"
    [ "$SECONDS" -lt "$deadline" ] || fail "no '$1' in the log after $DEADLINE s"
    sleep 0.1
  done
}

# The first launch goes straight into level 1; the second shows the main menu.
SDL_AUDIODRIVER=dummy "$GAME" --headless --data-dir "$WORK/data" --seconds 0.1 >"$WORK/first.log" 2>&1 ||
  fail "the first launch failed with status $?" "$WORK/first.log"
grep -q -F "Load Level 01" "$WORK/first.log" || fail "the first launch did not open level 1" "$WORK/first.log"

# Xvfb writes its display number once it takes connections.
Xvfb -displayfd 3 -screen 0 540x960x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
deadline=$((SECONDS + DEADLINE))
until [ -s "$WORK/display" ]; do
  kill -0 "$XVFB_PID" 2>/dev/null || fail "Xvfb ended at start" "$WORK/xvfb.log"
  [ "$SECONDS" -lt "$deadline" ] || fail "Xvfb did not start in $DEADLINE s" "$WORK/xvfb.log"
  sleep 0.1
done
export DISPLAY=":$(head -n1 "$WORK/display")"

# --seconds only ends a game that this script could not.
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$GAME" --data-dir "$WORK/data" --size 540x960 --seconds 600 \
  >"$LOG" 2>&1 &
GAME_PID=$!
wait_for_log "Main Menu"
# The window is final and the game reads its events.
wait_for_log "WINDOW: shown, taking input"
WID="$(xdotool search --onlyvisible --name '^Drommeldash$' | head -n1)" || true
[ -n "$WID" ] || fail "the game says its window is shown, but there is no such window"

x() { xdotool "$@" || fail "xdotool $* failed"; }
click() { x mousemove --window "$WID" "$1" "$2" click 1; }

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
