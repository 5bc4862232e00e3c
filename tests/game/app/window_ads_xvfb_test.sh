#!/usr/bin/env bash
# Full-screen ads in the real window, under a window manager, with real events:
# - an interstitial (level 2 picked from the level list) and a rewarded video (Replay) over level
#   2, whose zombie walks at the hostage: nothing moves under either ad, and it moves between them;
# - focus moved to another window and back ten times: no app-open ad;
# - minimised for 31 s and restored: exactly one app-open ad.
# Whether anything moved is read from the window's pixels (xwd), with the developer overlay (F3)
# drawing the bodies above the ad. Only the countdown's line and the overlay's timing text change
# under a paused game, so the rows that hold them are left out. The pictures are taken once the ad
# is drawn, which a slow build does some frames after the game logs it.
# With SHOTS_DIR set, the pictures are kept there (as .xwd).
# Every step waits for the game's own log line (xvfb_session.sh); the one wait on the clock is the
# 31 s away, which is what is tested.
# Usage: window_ads_xvfb_test.sh PATH_TO_DROMMELDASH FIXTURES_DIR
set -euo pipefail
GAME="$1"
FIXTURES="$2"
TEST_NAME="window ads test"
WORK="$(mktemp -d)"
LOG="$WORK/game.log"
source "$(dirname "$0")/xvfb_session.sh"
require Xvfb xdotool openbox xwd xlogo od

# The player has won level 1 (the first launch opens it), so level 2 is open in the level list.
# The win pop-up stores the win a moment after the win.
SDL_AUDIODRIVER=dummy "$GAME" --headless --data-dir "$WORK/data" --seconds 6 --dump-prefs \
  --script "$FIXTURES/scripts/win_level_one.txt" >"$WORK/first.out" 2>"$WORK/first.log" ||
  fail "the first launch failed with status $?" "$WORK/first.log"
grep -q -P "^LastLevelKey\tint\t2$" "$WORK/first.out" || fail "the first launch did not win level 1" "$WORK/first.log"
# No minimum interval between interstitials: the level list's pick shows one at once.
echo '{"adduration": "0"}' >"$WORK/remote.json"

# Tall enough for the window and its title bar.
start_xvfb 700x1100
start_window_manager
start_game --data-dir "$WORK/data" --remote-config "$WORK/remote.json"
wait_for_log "Main Menu"
take_window
for line in "key: adduration: 0" "Interstitial ad loaded." "Rewarded ad loaded." "App Open ad loaded."; do
  wait_for_log_anywhere "$line"
done
# The bodies on top of everything, the ads included.
x key --window "$WID" F3

shots=0
# shot NAME: the window's pixels now, kept as WORK/NAME.xwd (and in SHOTS_DIR).
shot() {
  xwd -silent -id "$WID" -out "$WORK/$1.xwd" || fail "xwd could not read the window"
  shots=$((shots + 1))
  if [ -n "${SHOTS_DIR:-}" ]; then
    mkdir -p "$SHOTS_DIR"
    cp "$WORK/$1.xwd" "$SHOTS_DIR/$(printf '%02d' "$shots")_$1.xwd"
  fi
}
# field FILE INDEX: the INDEX-th 32-bit big-endian word of an xwd header.
field() { od -An -tu4 --endian=big -j $(($2 * 4)) -N4 "$1" | tr -d ' '; }
# rows FILE FIRST END: a digest of the pixel rows FIRST to END-1 (header_size is word 0,
# bytes_per_line word 12, ncolors word 19; each colour entry is 12 bytes).
rows() {
  local start=$(($(field "$1" 0) + 12 * $(field "$1" 19))) line
  line="$(field "$1" 12)"
  tail -c +$((start + $2 * line + 1)) "$1" | head -c $((($3 - $2) * line)) | cksum
}
# pixel FILE X Y: the colour at X, Y as RRGGBB (xwd's 32-bit pixels, least significant byte first:
# byte_order is word 7).
pixel() {
  local start=$(($(field "$1" 0) + 12 * $(field "$1" 19))) b
  [ "$(field "$1" 7)" = 0 ] || fail "xwd wrote most significant bytes first"
  read -r -a b < <(od -An -tx1 -j $((start + $3 * $(field "$1" 12) + $2 * 4)) -N3 "$1")
  echo "${b[2]}${b[1]}${b[0]}"
}
# The gold "Ad" badge of a full-screen ad, left of its label: the ad is on the screen, not only
# logged (a slow build draws it some frames after its log line).
ad_drawn() {
  xwd -silent -id "$WID" -out "$WORK/probe.xwd" || fail "xwd could not read the window"
  [ "$(pixel "$WORK/probe.xwd" 66 170)" = ffcc33 ]
}
# wait_until_drawn yes|no: until the ad is, or is no longer, on the screen.
wait_until_drawn() {
  local deadline=$((SECONDS + DEADLINE))
  while :; do
    if ad_drawn; then [ "$1" = yes ] && return 0; else [ "$1" = no ] && return 0; fi
    [ "$SECONDS" -lt "$deadline" ] || fail "after $DEADLINE s, is the ad on the screen: not '$1'"
    sleep 0.1
  done
}
# What an ad leaves alone: all but the overlay's text (rows 0 to 40) and the countdown's line
# (rows 660 to 720 of the 960).
scene() { echo "$(rows "$1" 40 660) $(rows "$1" 720 960)"; }

# still_under_ad NAME SECONDS: once the ad is drawn and the picture has settled, two pictures
# SECONDS apart show the level unmoved, and the ad is still up for the second; then waits for the
# ad to close.
still_under_ad() {
  wait_until_drawn yes
  # The first frames under the ad may still settle: the picture's still part goes into the
  # renderer's still layer a few frames after it stops changing, which can round an edge pixel
  # differently. So the first picture is the first of two alike in a row.
  local deadline=$((SECONDS + DEADLINE)) previous="" now
  while :; do
    shot "$1_up"
    now="$(scene "$WORK/$1_up.xwd")"
    [ "$now" = "$previous" ] && break
    previous="$now"
    [ "$SECONDS" -lt "$deadline" ] || fail "level 2 never stood still under the $1 ad"
    sleep 0.2
  done
  sleep "$2"
  shot "$1_later"
  [ "$(count_since "$seen" "ADS: the game goes on after the ad")" -eq 0 ] || fail "the $1 ad closed before its second picture"
  [ "$(scene "$WORK/$1_up.xwd")" = "$(scene "$WORK/$1_later.xwd")" ] || fail "level 2 moved under the $1 ad"
  wait_for_log "ADS: the game goes on after the ad"
}

# The level list, then level 2 in it. The list fades in and takes no press until it has: press
# its cell until the level loads.
click 270 630
deadline=$((SECONDS + DEADLINE))
until [ "$(count_since "$seen" "Load Level 02")" -gt 0 ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "level 2 did not load from the level list"
  click 270 195
  sleep 0.3
done
wait_for_log "Load Level 02"
wait_for_log "ADS: the game pauses under the ad"
# The wait is what is tested: two seconds of the five the ad lasts.
still_under_ad interstitial 2

# Between the ads the zombie walks: the same comparison sees it (the level is lost in about 3 s).
wait_until_drawn no
shot level_runs
sleep 0.5
shot level_runs_later
[ "$(scene "$WORK/level_runs.xwd")" != "$(scene "$WORK/level_runs_later.xwd")" ] ||
  fail "nothing moved between the ads: the pictures show no motion at all"
[ "$(count_since "$seen" "Fail 02")" -eq 0 ] || fail "level 2 was lost before Replay"
# Replay, paid for with a rewarded video.
click 120 65
wait_for_log "ShowReward"
wait_for_log "ADS: the game pauses under the ad"
still_under_ad rewarded 3
wait_for_log "Load Level 02"  # the reward: the level starts again

# Another window takes the focus and gives it back, ten times: the game only waits.
xlogo -geometry 200x200+0+0 >"$WORK/xlogo.log" 2>&1 &
EXTRA_PIDS+=($!)
deadline=$((SECONDS + DEADLINE))
until OTHER="$(xdotool search --onlyvisible --class xlogo | head -n1)" && [ -n "$OTHER" ]; do
  [ "$SECONDS" -lt "$deadline" ] || fail "the other window did not appear" "$WORK/xlogo.log"
  sleep 0.1
done
x windowactivate --sync "$WID"
focus_from=$seen
for _ in $(seq 1 10); do
  x windowactivate --sync "$OTHER"
  wait_for_log "WINDOW: paused while away"
  x windowactivate --sync "$WID"
  wait_for_log "WINDOW: resumed"
done
for line in "App State is" "ADS: the game pauses under the ad" "App open ad"; do
  [ "$(count_since "$focus_from" "$line")" -eq 0 ] || fail "'$line' after a change of focus"
done

# Minimised for 31 s on the clock, then restored: the one return that earns an app-open ad.
x windowminimize --sync "$WID"
wait_for_log "App State is Background"
away_from=$SECONDS
until [ $((SECONDS - away_from)) -ge 32 ]; do sleep 1; done  # SECONDS counts whole seconds
x windowactivate --sync "$WID"
wait_for_log "App State is Foreground"
back_at=$seen
wait_for_log "ADS: the game pauses under the ad"
wait_until_drawn yes
shot app_open_ad
wait_for_log "ADS: the game goes on after the ad"
wait_for_log "Requesting App Open ad."  # the next one is on its way; nothing else is coming
stop "$GAME_PID"
GAME_PID=""
[ "$(count_since "$back_at" "App open ad skipped")" -eq 0 ] || fail "the app-open ad was skipped after 31 s away"
[ "$(count_since "$back_at" "ADS: the game pauses under the ad")" -eq 1 ] || fail "not exactly one app-open ad"
echo "window ads test: nothing moved under the interstitial and the video, ten changes of focus brought no ad, 31 s minimised brought one"
