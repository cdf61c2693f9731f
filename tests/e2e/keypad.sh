#!/usr/bin/env bash
# The keypad's 8, 2, 4 and 6 steer as a keyboard sends them: by key code through XTest, with
# Num Lock off (as the X server starts) and then on, each press spends a unit of fuel.
# Usage: keypad.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
begin_test "$1" "$2"

keypad_codes=(80 88 83 85) # KP_8, KP_2, KP_4 and KP_6 on the X server's keyboard
presses_each=5

start_display
start_game
focus_game
read_gauge_colour

for num_lock in off on; do
    [ "$num_lock" = on ] && xdotool key Num_Lock
    before=$(gauge_fill gauge-before)
    for code in "${keypad_codes[@]}"; do
        for ((i = 0; i < presses_each; i++)); do xdotool key "$code"; done
    done
    spent_at_least=$((${#keypad_codes[@]} * presses_each * 97 / 100 - 1))
    if wait_until 10 gauge_at_most $((before - spent_at_least)); then
        note "Num Lock $num_lock: gauge from $before to $gauge_now pixels"
    else
        complain "Num Lock $num_lock: the keypad spent no fuel (gauge from $before to $gauge_now pixels)"
    fi
done
expect "the game ended while steering" game_running
