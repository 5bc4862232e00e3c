#!/usr/bin/env bash
# The real window on a 1366x768 virtual screen, under a window manager when one is installed
# (openbox; DD_NO_WM=1 runs without): the first window fits the screen in portrait, frame included;
# moved, resized and made fullscreen, it opens as it was left; Esc on the main menu asks whether
# to quit, and Esc again quits.
# Every step waits for what the game logs or for the window to show it; the deadlines only fail a
# hung game.
# Usage: window_fit_xvfb_test.sh PATH_TO_DROMMELDASH
set -euo pipefail
GAME="$1"
TEST_NAME="window fit test"
WORK="$(mktemp -d)"
LOG="$WORK/game.log"
source "$(dirname "$0")/xvfb_session.sh"
require Xvfb xdotool

# Not a first launch: the main menu opens.
SDL_AUDIODRIVER=dummy "$GAME" --headless --data-dir "$WORK/data" --seconds 0.1 >/dev/null 2>&1 || fail "headless start"

start_xvfb 1366x768
# A window manager frames the window and makes fullscreen work, as on a desktop. Without one the
# test still runs, on a bare screen.
if [ -z "${DD_NO_WM:-}" ] && command -v openbox >/dev/null 2>&1; then
  start_window_manager
fi

launch() {
  seen=0
  # No --size: the window sizes itself to the screen.
  ASAN_OPTIONS="$WINDOW_ASAN_OPTIONS" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    "$GAME" --verbose --data-dir "$WORK/data" --seconds 600 >"$LOG" 2>&1 &
  GAME_PID=$!
  wait_for_log "Main Menu"
  take_window
}
# log_value PATTERN: the first match of an extended regular expression in the game's log.
log_value() { grep -o -E -m1 -- "$1" "$LOG" || true; }
# quit_by_keys: Esc on the main menu asks, Esc again quits; the game ends by itself with status 0.
quit_by_keys() {
  xdotool mousemove --window "$WID" 50 50
  xdotool key Escape
  wait_for_log "QUIT: asked whether to quit"
  xdotool key Escape
  wait_for_log "QUIT: the player quit"
  local deadline=$((SECONDS + DEADLINE)) status=0
  while kill -0 "$GAME_PID" 2>/dev/null; do
    [ "$SECONDS" -lt "$deadline" ] || fail "the game did not end after the quit"
    sleep 0.1
  done
  wait "$GAME_PID" || status=$?
  GAME_PID=""
  [ "$status" -eq 0 ] || fail "the game quit with status $status"
}

# 1. The first window: portrait 9:16, it and its frame on the screen.
launch
opened="$(log_value 'WINDOW: opened [0-9]+x[0-9]+ at -?[0-9]+,-?[0-9]+ (windowed|fullscreen), frame [0-9,]+')"
[ -n "$opened" ] || fail "no 'WINDOW: opened' line"
read -r w h x y t l b r <<<"$(echo "$opened" | sed -E 's/.*opened ([0-9]+)x([0-9]+) at (-?[0-9]+),(-?[0-9]+) [a-z]+, frame ([0-9]+),([0-9]+),([0-9]+),([0-9]+)/\1 \2 \3 \4 \5 \6 \7 \8/')"
# The position is the frame's corner when there is a frame, the window's own otherwise.
[ "$x" -ge 0 ] && [ "$y" -ge 0 ] || fail "the window opens at $x,$y, off the screen's top or left"
[ $((x + l + w + r)) -le 1366 ] && [ $((y + t + h + b)) -le 768 ] || fail "$opened: the window leaves the screen"
[ $((t + h + b)) -ge 700 ] || fail "$opened: far smaller than the screen allows"
diff=$((w * 16 - h * 9)); [ "${diff#-}" -le 16 ] || fail "$opened: not 9:16"
echo "window fit test: $opened"

# 2. Resized and moved by the player, then quit from the menu: the place is kept.
xdotool windowsize --sync "$WID" 400 711 windowmove "$WID" 100 20
quit_by_keys
kept="$(log_value 'WINDOW: kept [0-9]+x[0-9]+ at -?[0-9]+,-?[0-9]+ windowed')"
[ -n "$kept" ] || fail "no 'WINDOW: kept' line"
case "$kept" in *" 400x711 at "*) ;; *) fail "$kept: not the size the player left" ;; esac
place="${kept#WINDOW: kept }"

# 3. The second launch opens as the first was left; F11 makes it fullscreen, and that is kept.
launch
[ -n "$(log_value "WINDOW: opened $place")" ] || fail "the second launch did not open as $place: $(log_value 'WINDOW: opened.*')"
xdotool mousemove --window "$WID" 50 50 key F11
wait_for_log "WINDOW: fullscreen"
quit_by_keys
[ -n "$(log_value "WINDOW: kept ${place% windowed} fullscreen")" ] || fail "fullscreen not kept: $(log_value 'WINDOW: kept.*')"

# 4. The third launch is fullscreen again; F11 gives back the window as it was.
launch
[ -n "$(log_value "WINDOW: opened ${place% windowed} fullscreen")" ] || fail "not fullscreen again: $(log_value 'WINDOW: opened.*')"
xdotool mousemove --window "$WID" 50 50 key F11
wait_for_log "WINDOW: windowed"
quit_by_keys
[ -n "$(log_value "WINDOW: kept $place")" ] || fail "the window came back other than $place: $(log_value 'WINDOW: kept.*')"
echo "window fit test: fitted, remembered ($place, fullscreen), and quit from the menu with Esc"
