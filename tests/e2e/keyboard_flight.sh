#!/usr/bin/env bash
# Two flights from the keyboard alone: Enter launches, the arrow keys steer, Enter during a
# flight spends nothing, and Enter after the crash launches again. What the game announces
# through the accessibility bus tells the test what happened.
# Usage: keyboard_flight.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=atspi.sh
source "$(dirname "$0")/atspi.sh"
begin_test "$1" "$2"
start_game_with_screen_reader
play keyboard
expect "the game ended during the flights" game_running
