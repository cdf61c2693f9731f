#!/usr/bin/env bash
# A second copy of the game started while the first runs, in the same Wine prefix, as a player
# who clicks the program twice: both windows open and both play, each with its own sound; the
# second's countdown keeps its time while the first's Moon goes on, and each closes cleanly.
# Usage: WINE_GAME=orbavel.exe WINE_GAME_PREFIX=DIR second_instance.sh wine_game.sh WORK_DIR
# shellcheck source-path=SCRIPTDIR source-path=SCRIPTDIR/../e2e
# shellcheck source=../e2e/harness.sh
source "$(dirname "$0")/../e2e/harness.sh"
# shellcheck source=../e2e/window_manager.sh
source "$e2e_dir/window_manager.sh"
begin_test "$1" "$2"

start_display
start_window_manager
use_recorded_sound
start_game
first_window=$window
first_pid=$game_pid
wait_until_placed

"${game_command[@]}" >"$work/second.out" 2>"$work/second.err" &
second_pid=$!
daemon_pids+=("$second_pid")
second_window_shown() {
    window=$(xdotool search --onlyvisible --name "^$window_title\$" 2>/dev/null | grep -v -x "$first_window" | head -n 1)
    [ -n "$window" ]
}
wait_until 30 second_window_shown || fail "the second copy showed no window: $(cat "$work/second.err")"
wait_until 10 sky_painted || fail "the second copy never painted its sky"
second_window=$window
kill -0 "$first_pid" || fail "the first copy ended when the second started"

# The second copy counts down and beeps; the first goes on meanwhile.
label_frame "$work/label-5s.ppm"
launch_area_frame "$work/launch-0.ppm"
watch_for_launch "$work/launch-0.ppm" 30
timed_click "${start_button[@]}"
watch_label "$work/label-5s.ppm" 5 20 || fail "the second copy's countdown did not run to 0 s"
launch_seen || fail "the second copy launched nothing"
expect_launch_on_time "$clicked" "$launched"
tone_count=$(inspect tones "$work/tones" | wc -l)
expect_between "$tone_count" 5 5 "tones of the second copy's countdown"
# Raised, so that the screenshots show it rather than the second window over it.
window=$first_window
xdotool windowactivate --sync "$window" 2>/dev/null || complain "the first copy's window cannot be raised"
read -r -a moon_then <<<"$(moon_box "$(shot first-before)")"
first_moon_moved() { [ "$(moon_box "$(shot first-after)")" != "${moon_then[*]}" ]; }
expect "the first copy's Moon stood still" wait_until 10 first_moon_moved

# Each closes with its window.
for copy in "$second_window $second_pid" "$first_window $first_pid"; do
    read -r window game_pid <<<"$copy"
    close_game_window
    [ "$game_status" = 0 ] || complain "a copy ended with status $game_status after its close"
done
