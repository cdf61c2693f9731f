#!/usr/bin/env bash
# The game as a screen reader meets it: its accessible tree, then a whole flight played
# through the controls' actions, hearing the countdown and the sky's words.
# Usage: screen_reader.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=atspi.sh
source "$(dirname "$0")/atspi.sh"
begin_test "$1" "$2"
start_game_with_screen_reader
play tree
play actions
expect "the game ended during the flight" game_running
