#!/usr/bin/env bash
# With the chosen sound card gone the beeps are silent but keep their time, so the countdown
# still lasts a little over 5.5 s, and nothing is printed.
# Usage: no_sound.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
begin_test "$1" "$2"

start_display
use_absent_sound
start_game
click_start_watched 30
watch_label "$work/label-5s.ppm" 5 20 || fail "the countdown did not run to 0 s without sound"
launch_seen || fail "no launch after a silent countdown"
expect_launch_on_time "$clicked" "$launched"
expect "the game ended after a silent countdown" game_running
expect "something was printed on stdout: $(cat "$work/game.out")" test ! -s "$work/game.out"
expect "something was printed on stderr: $(cat "$work/game.err")" test ! -s "$work/game.err"
