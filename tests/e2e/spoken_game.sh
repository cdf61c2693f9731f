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
command -v espeak-ng >/dev/null || skip "espeak-ng, whose voice times the news, is not installed"

# shellcheck source=orca.sh
source "$(dirname "$0")/orca.sh"

# Each notification Orca spoke, in order, as "HH:MM:SS.micro<TAB>words".
notifications_said() {
    awk '/Starting unfocused generation for \[notification/ { pending = 1; next }
        pending && /SPEECH OUTPUT: / { pending = 0; print }' "$speech_log" |
        sed -E "s/^([0-9:.]+) - SPEECH OUTPUT: '(.*)'[{[].*$/\1\t\2/"
}

# Milliseconds since midnight of a time in the log.
log_ms() {
    local h m s micro
    IFS=:. read -r h m s micro <<<"$1"
    echo $((((10#$h * 60 + 10#$m) * 60 + 10#$s) * 1000 + 10#$micro / 1000))
}

# How long espeak-ng's French voice at its default speed sounds the words: its recording less
# the pause that closes a sentence, in which the voice is silent and the next news may begin.
voiced_ms() {
    espeak-ng -v fr -w "$work/said.wav" "$1" &&
        sox "$work/said.wav" "$work/voiced.wav" reverse silence 1 0.005 0.5% reverse &&
        soxi -D "$work/voiced.wav" | awk '{ printf "%d\n", $1 * 1000 }'
}

# From the launch to the crash, which is told at once, each notification comes no sooner
# than the one before takes to say: every piece of the flight's news is heard out.
expect_flight_heard_out() {
    local time words at previous_at="" previous_words="" needed heard=0
    while IFS=$'\t' read -r time words; do
        at=$(log_ms "$time")
        if [ -z "$previous_at" ]; then
            case $words in *lancement*) ;; *) continue ;; esac
        else
            case $words in *"s'est écrasé"*) break ;; esac
            needed=$(voiced_ms "$previous_words") || fail "espeak-ng could not say '$previous_words'"
            [ "$at" -ge "$previous_at" ] || at=$((at + 24 * 3600 * 1000))
            note "'$previous_words': $needed ms to say, $((at - previous_at)) ms before the next"
            [ $((at - previous_at)) -ge "$needed" ] ||
                complain "'$previous_words' ($needed ms to say) was cut after" \
                    "$((at - previous_at)) ms by '$words'"
            heard=$((heard + 1))
        fi
        previous_at=$at
        previous_words=$words
    done < <(notifications_said)
    expect_between "$heard" 4 1000 "pieces of the flight's news judged"
}

start_game_under_orca

# keys pressed | words then said, after those of the row before | seconds to wait for them.
# The flight's news tells the climb, and the fuel at each ten spent. The keypad's arrow belongs
# to the screen reader: ten of it and ten arrow keys, left and right in turn so that the flight
# keeps its way, spend ten units, so the fuel is told at 90 and never lower.
steps=(
    "|Start|20"
    "Tab Tab Tab Tab Tab|Blanc|10"
    "Down|Vert monnaie|10"
    "shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab|Start|10"
    "Return|lancement|20"
    "|Monte,|10"
    "$(printf 'KP_Up %.0s' {1..10})$(printf 'Left Right %.0s' {1..5})|Carburant 90.|20"
    "|Le satellite s'est écrasé sur|150"
)
line=0
for step in "${steps[@]}"; do
    IFS='|' read -r keys words seconds <<<"$step"
    hear "$keys" "$words" "$seconds"
done
if grep -q "SPEECH OUTPUT: 'Carburant [0-8]" "$speech_log"; then
    complain "the keypad's arrows spent fuel that belongs to the screen reader (see orca-debug.log)"
fi
expect_flight_heard_out
# The screen reader may skip a second when it falls behind, never most of them.
seconds_said=$(grep -c "SPEECH OUTPUT: '[0-4] s" "$speech_log" || true)
expect_between "$seconds_said" 3 5 "seconds of the countdown said"
