#!/usr/bin/env bash
# The game heard through the real screen reader: Orca on the game's own buses, speaking to
# speech-dispatcher's silent module, and its debug log as the witness of what it said. Each
# row of the table is the keys a player presses and words that must then be said.
# Usage: spoken_game.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=atspi.sh
source "$(dirname "$0")/atspi.sh"
# shellcheck source=window_manager.sh
source "$(dirname "$0")/window_manager.sh"
begin_test "$1" "$2"

# shellcheck source=orca.sh
source "$(dirname "$0")/orca.sh"

start_display
start_window_manager
use_recorded_sound
start_accessibility_bus
switch_screen_reader_on
start_speech_server
start_screen_reader
start_game
focus_game

# keys pressed | words then said, after those of the row before | seconds to wait for them.
# The flight's words come once a second; the keypad's arrow belongs to the screen reader,
# so the gauge still reads full until the arrow key spends one unit.
steps=(
    "|Start|20"
    "Tab Tab Tab Tab Tab|Blanc|10"
    "Down|Vert monnaie|10"
    "shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab|Start|10"
    "Return|lancement|20"
    "|Le satellite monte|10"
    "KP_Up|Carburant : 100 sur 100|10"
    "|Carburant : 100 sur 100|10"
    "Up|Carburant : 99 sur 100|10"
    "|Le satellite s'est écrasé sur|150"
)
line=0
for step in "${steps[@]}"; do
    IFS='|' read -r keys words seconds <<<"$step"
    if [ -n "$keys" ]; then
        focus_game
        # shellcheck disable=SC2086  # each key is a word of its own
        xdotool key $keys
    fi
    wait_until "$seconds" said_after "$line" "$words" >/dev/null ||
        fail "after '$keys', Orca did not say '$words' (see orca-debug.log)"
    line=$(said_after "$line" "$words")
done
# The screen reader may skip a second when it falls behind, never most of them.
seconds_said=$(grep -c "SPEECH OUTPUT: '[0-4] s" "$speech_log" || true)
expect_between "$seconds_said" 3 5 "seconds of the countdown said"
