#!/usr/bin/env bash
# 3,000 clicks on Start, 3 ms apart: the countdowns nest no deeper than the game allows, and
# the game lives through it and still answers.
# Usage: click_storm.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=sanitizer.sh
source "$e2e_dir/sanitizer.sh"
begin_test "$1" "$2"

start_display
use_absent_sound
start_game
xdotool mousemove --window "$window" "${start_button[@]}" click --repeat 3000 --delay 3 1
expect_answering
