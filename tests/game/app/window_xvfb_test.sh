#!/usr/bin/env bash
# The real window under a virtual X display, played with real mouse events: main menu -> Play ->
# level 1 -> a shot dragged with the mouse -> the win pop-up -> Next -> level 2; then hidden and
# shown again, it pauses and resumes.
# Usage: window_xvfb_test.sh PATH_TO_DROMMELDASH
set -euo pipefail
GAME="$1"
for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "window test: $tool is missing; scripts/setup.sh installs it" >&2
    exit 1
  fi
done

WORK="$(mktemp -d)"
XVFB_PID=""; GAME_PID=""
cleanup() {
  [ -n "$GAME_PID" ] && kill "$GAME_PID" 2>/dev/null || true
  [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "window test: $1" >&2
  echo "--- game log ---" >&2
  cat "$WORK/game.log" >&2 || true
  exit 1
}
# Waits up to $2 seconds for a line of the game's log.
wait_for_log() {
  for _ in $(seq 1 $(( $2 * 10 ))); do
    grep -q -- "$1" "$WORK/game.log" 2>/dev/null && return 0
    sleep 0.1
  done
  fail "no '$1' in the log after $2 s"
}

# The first launch goes straight into level 1; the second shows the main menu.
SDL_AUDIODRIVER=dummy "$GAME" --headless --data-dir "$WORK/data" --seconds 0.1 >/dev/null 2>&1

Xvfb -displayfd 3 -screen 0 540x960x24 -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
XVFB_PID=$!
for _ in $(seq 1 50); do [ -s "$WORK/display" ] && break; sleep 0.1; done
[ -s "$WORK/display" ] || fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
export DISPLAY=":$(head -n1 "$WORK/display")"

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$GAME" --data-dir "$WORK/data" --size 540x960 --seconds 60 \
  >"$WORK/game.log" 2>&1 &
GAME_PID=$!
WID="$(timeout 20 xdotool search --sync --onlyvisible --name '^Drommeldash$' | head -n1)" || fail "no game window"
xdotool windowmove "$WID" 0 0
sleep 1

click() { xdotool mousemove --window "$WID" "$1" "$2" click 1; }

# The main menu's Play button (the middle of the window, a little low).
click 270 510
wait_for_log "Load Level 01" 10
sleep 1.5
# A shot: press right of the archer and a little low, drag a touch, release.
xdotool mousemove --window "$WID" 390 570 mousedown 1
sleep 0.2
xdotool mousemove --window "$WID" 392 571
sleep 0.2
xdotool mouseup 1
wait_for_log "Complete 01" 15
# The pop-up opens a second after the win and Next wakes a second later.
sleep 3
click 270 535
wait_for_log "Load Level 02" 10
# Hidden, the game pauses; shown again, it goes on.
xdotool windowunmap "$WID"
wait_for_log "WINDOW: paused while away" 5
xdotool windowmap "$WID"
wait_for_log "WINDOW: resumed" 5
echo "window test: menu, level 1, a shot, the win, Next, pause and resume all went through"
