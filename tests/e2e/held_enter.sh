#!/usr/bin/env bash
# Enter held down for a minute, with the X server's autorepeat sending a press 25 times a
# second: one countdown and one launch, and the game still answers.
# Usage: held_enter.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=sanitizer.sh
source "$e2e_dir/sanitizer.sh"
begin_test "$1" "$2"

hold_seconds=60
start_display
use_recorded_sound
start_game
focus_game
xdotool keydown Return
sleep "$hold_seconds"  # the hold itself: nothing beyond one countdown may come of it
xdotool keyup Return
expect_answering
tones=$(inspect tones "$work/tones" | wc -l)
expect_between "$tones" 5 5 "beeps while Enter was held: one countdown"
