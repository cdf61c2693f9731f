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
label_frame "$work/label-5s.ppm"
launch_area_frame "$work/launch-0.ppm"
clicked=$(now_ms)
click "${start_button[@]}"
watch_label "$work/label-5s.ppm" 5 12 || fail "the countdown did not run to 0 s without sound"
at_zero=$(($(tail -n 1 "$work/label-changes" | cut -d ' ' -f 1) - clicked))
launched=$(wait_for_launch "$work/launch-0.ppm" 5) || fail "no launch after a silent countdown"
launched=$((launched - clicked))
note "silent countdown: 0 s after $at_zero ms, trace seen after $launched ms"
expect_between "$at_zero" 5250 8000 "time from the click to 0 s, ms"
expect_between "$launched" 5300 8000 "time from the click to the launch, ms"
expect "the game ended after a silent countdown" game_running
expect "something was printed on stdout: $(cat "$work/game.out")" test ! -s "$work/game.out"
expect "something was printed on stderr: $(cat "$work/game.err")" test ! -s "$work/game.err"
