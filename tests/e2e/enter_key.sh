#!/usr/bin/env bash
# Enter on a freshly opened window starts the countdown, as a click on Start would.
# Usage: enter_key.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
begin_test "$1" "$2"

start_display
use_recorded_sound
start_game
label_frame "$work/label-5s.ppm"
shot before-enter >/dev/null
press Return
watch_label "$work/label-5s.ppm" 1 10 || fail "Enter did not start the countdown"
shot after-enter >/dev/null
expect "the game ended after Enter" game_running
