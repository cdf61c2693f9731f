#!/usr/bin/env bash
# Five games in a row heard through Orca, as a blind player plays them: each round Tab to the
# colour list, which says its colour, back to Start, and a launch, by Return and by Space in
# turn, each twice, heard as its countdown's "5 s"; the launch is heard without the window; the
# keypad's 8 goes to the screen reader with Num Lock off and on; the round ends at the crash;
# the gauge is never read out as it changes.
# Usage: orca_rounds.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=atspi.sh
source "$(dirname "$0")/atspi.sh"
# shellcheck source=window_manager.sh
source "$(dirname "$0")/window_manager.sh"
begin_test "$1" "$2"
# shellcheck source=orca.sh
source "$(dirname "$0")/orca.sh"

rounds=5
# Each key twice in a row: a second press after the crash is the one the screen reader's copies
# once lost.
launch_keys=(Return Return space space Return)
keypad_8=80 # by its code on the X server's keyboard, whatever Num Lock makes of it

start_game_under_orca

line=0

# Whether Orca kept the press of the key with that code that it was handed after the line given
# (its log names the key, then its decision).
kept_by_reader() {
    awk -v from="$1" -v code="($2)" 'NR > from && /PROCESS ATSPI_KEY_PRESSED_EVENT: / &&
        index($0, code) { pressed = 1 } pressed && /CONSUME: / { kept = ($0 ~ /CONSUME: +True/); exit }
        END { exit !kept }' "$speech_log"
}

# What Orca said from the line given on, one utterance a line.
said_since() { awk -v from="$1" 'NR > from && /SPEECH OUTPUT: /' "$speech_log"; }

hear "" "Start" 20
# Orca's log names each key it was handed and whether it kept it.
for num_lock in off on; do
    [ "$num_lock" = on ] && xdotool key Num_Lock
    from=$(wc -l <"$speech_log")
    focus_game
    xdotool key "$keypad_8"
    if wait_until 10 kept_by_reader "$from" "$keypad_8"; then
        note "keypad 8, Num Lock $num_lock: kept by the screen reader"
    else
        complain "keypad 8, Num Lock $num_lock: not kept by the screen reader (see orca-debug.log)"
    fi
done
xdotool key Num_Lock
# From Start, the colour list is five controls on; from the window, where the keyboard stays
# while Start is grey and after the crash, six.
tabs_to_list="Tab Tab Tab Tab Tab"
for ((round = 1; round <= rounds; round++)); do
    hear "$tabs_to_list" "Blanc" 10
    hear "shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab" "Start" 10
    launch_key=${launch_keys[round - 1]}
    launched_from=$line
    hear "$launch_key" "5 s" 10
    hear "" "lancement" 15
    # The window by its title, in whatever words the screen reader gives its role.
    if said_since "$launched_from" | grep -qF "SPEECH OUTPUT: '$window_title"; then
        complain "round $round: the window was announced at the launch:" \
            "$(said_since "$launched_from" | grep -F "SPEECH OUTPUT: '$window_title" | head -n 1)"
    fi
    # Downwards, the satellite comes back to the Earth sooner.
    hear "Down Down Down Down Down" "s'est écrasé" 150
    tabs_to_list="Tab Tab Tab Tab Tab Tab"
done
# The fuel is told by the flight's news; the gauge read out as a progress would cut it short.
if said_since 0 | grep -qE "SPEECH OUTPUT: '[0-9]+ (percent|pour cent)"; then
    complain "the gauge was read out as a progress:" \
        "$(said_since 0 | grep -E "SPEECH OUTPUT: '[0-9]+ (percent|pour cent)" | head -n 1)"
fi
