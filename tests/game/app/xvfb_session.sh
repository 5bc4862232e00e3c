# shellcheck shell=bash
# Shared by the window tests (sourced, not run): a virtual X display, the game in a window on it,
# and waits on the game's log. The game runs in real time, so every step waits for the line the
# game logs when it is ready for that step, and only a line logged after the previous step's
# counts. The deadlines are there to fail a hung game, not to pace it.
# The sourcing script sets WORK (a fresh folder), LOG (the game's log) and TEST_NAME first.

DEADLINE=30  # seconds for any one step
XVFB_PID=""; WM_PID=""; GAME_PID=""; EXTRA_PIDS=()

# require TOOL...: every tool is installed, or the test fails saying where it comes from.
require() {
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null 2>&1; then
      echo "$TEST_NAME: $tool is missing; scripts/setup.sh installs it" >&2
      exit 1
    fi
  done
}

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
  for pid in "${EXTRA_PIDS[@]}"; do stop "$pid"; done
  [ -n "$WM_PID" ] && stop "$WM_PID"
  [ -n "$XVFB_PID" ] && stop "$XVFB_PID"
  rm -rf "$WORK"
}
trap cleanup EXIT

# fail MESSAGE [LOG]: says what went wrong and shows the log (the windowed game's by default).
fail() {
  echo "$TEST_NAME: $1" >&2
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
# wait_for_log_anywhere TEXT: waits for a line containing TEXT anywhere in the log, for what
# comes in its own time (an ad loading) rather than after a step; moves no mark.
wait_for_log_anywhere() {
  local deadline=$((SECONDS + DEADLINE))
  until grep -q -F -- "$1" "$LOG"; do
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before '$1'"
    [ "$SECONDS" -lt "$deadline" ] || fail "no '$1' in the log after $DEADLINE s"
    sleep 0.1
  done
}
# count_since LINE TEXT: how many lines after line number LINE contain TEXT.
count_since() {
  tail -n +"$(($1 + 1))" "$LOG" | grep -c -F -- "$2" || true
}

# wait_for_start WHAT PID FILE LOG: waits until the process writes FILE (its sign of being ready),
# failing with its LOG if it ends first or takes longer than a step may.
wait_for_start() {
  local deadline=$((SECONDS + DEADLINE))
  until [ -s "$3" ]; do
    kill -0 "$2" 2>/dev/null || fail "$1 ended at start" "$4"
    [ "$SECONDS" -lt "$deadline" ] || fail "$1 did not start in $DEADLINE s" "$4"
    sleep 0.1
  done
}

# start_xvfb WIDTHxHEIGHT: a display of that size, exported as DISPLAY once it takes connections
# (Xvfb writes its display number then).
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$WORK/display" 2>"$WORK/xvfb.log" &
  XVFB_PID=$!
  wait_for_start "Xvfb" "$XVFB_PID" "$WORK/display" "$WORK/xvfb.log"
  DISPLAY=":$(head -n1 "$WORK/display")"
  export DISPLAY
}

# start_window_manager: openbox on the display, once it manages windows (it runs its start-up
# command then). Its defaults, except that a window minimises and comes back at once, with no
# animation in between for a picture to catch.
start_window_manager() {
  cat >"$WORK/openbox.xml" <<'XML'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <theme><animateIconify>no</animateIconify></theme>
</openbox_config>
XML
  openbox --config-file "$WORK/openbox.xml" --startup "sh -c 'echo ready >$WORK/wm-ready'" >"$WORK/wm.log" 2>&1 &
  WM_PID=$!
  wait_for_start "the window manager" "$WM_PID" "$WORK/wm-ready" "$WORK/wm.log"
}

# In the sanitizer build, the windowed game runs without the leak check: the desktop libraries SDL
# loads (D-Bus, the X and GL drivers it opens and closes again) keep allocations past the exit that
# LeakSanitizer reports, some of them in libraries already unloaded, so no suppression can name
# them. Our own code's leaks are caught by the headless tests, which keep the check.
WINDOW_ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

# start_game ARGS...: the game in a window on the display, logging every line (--verbose) to LOG.
# --seconds only ends a game that the test could not.
start_game() {
  ASAN_OPTIONS="$WINDOW_ASAN_OPTIONS" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
    "$GAME" --verbose --size 540x960 --seconds 600 "$@" >"$LOG" 2>&1 &
  GAME_PID=$!
}
# take_window: waits until the game's window is final and the game reads its events, and sets WID.
take_window() {
  wait_for_log "WINDOW: shown, taking input"
  # The window manager may map it a moment after the game has asked, on a busy machine.
  local deadline=$((SECONDS + DEADLINE))
  WID=""
  while [ -z "$WID" ]; do
    WID="$(xdotool search --onlyvisible --name '^Drommeldash$' | head -n1)" || true
    [ -n "$WID" ] && break
    kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended before its window showed"
    [ "$SECONDS" -lt "$deadline" ] || fail "the game says its window is shown, but there is no such window"
    sleep 0.1
  done
}

x() { xdotool "$@" || fail "xdotool $* failed"; }
click() { x mousemove --window "$WID" "$1" "$2" click 1; }
