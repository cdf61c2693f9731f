#!/usr/bin/env bash
# Closing the window in the middle of a countdown, alone or with the most countdowns nested
# in it that the game allows, ends the game at once and in silence.
# Usage: close_countdown.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=window_manager.sh
source "$e2e_dir/window_manager.sh"
begin_test "$1" "$2"

# The game's own bound on nested countdowns; a press beyond it is ignored.
max_nested=$(sed -n 's/.*kMaxNestedCountdowns = \([0-9]*\);.*/\1/p' "$e2e_dir/../../ui/include/ui/vimo1.h")
[ -n "$max_nested" ] || fail "the bound on nested countdowns was not found"
# How long the game may take to end after the window manager asks it to close.
ends_within_ms=1500
# A tone that had begun before the window went may still be arriving then.
tone_in_flight_ms=100

tones_since() { inspect tones "$work/tones" | awk -v t="$1" '$1 > t' | wc -l; }
first_tone_since() { [ "$(tones_since "$1")" -ge 1 ]; }

start_display
start_window_manager
use_recorded_sound
for presses in 1 $((max_nested + 1)); do
    start_game
    focus_game
    started_ns=$(date +%s%N)
    # Taps a player could make, each a press of its own.
    for ((i = 0; i < presses; i++)); do xdotool key --delay 60 Return; done
    wait_until 15 first_tone_since "$started_ns" || fail "$presses presses of Enter started no countdown"
    closed_ns=$(date +%s%N)
    close_game_window
    ended_ms=$((($(date +%s%N) - closed_ns) / 1000000))
    note "$presses presses: the game ended $ended_ms ms after the close (status $game_status)"
    [ "$game_status" = 0 ] || complain "$presses presses: the game ended with status $game_status"
    expect_between "$ended_ms" 0 "$ends_within_ms" "$presses presses: time from the close to the game's end"
    # From when the window went, not from the request: a busy machine may take a second to
    # hand Alt+F4 on, and the countdown beeps meanwhile.
    late=$(tones_since $((window_gone_ns + tone_in_flight_ms * 1000000)))
    expect_between "$late" 0 0 "$presses presses: tones after the window closed"
done
