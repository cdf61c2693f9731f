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

speech_log=$work/orca-debug.log

# Orca says goodbye through the buses as it ends and waits for them: it goes first.
stop_before_the_buses() { daemon_pids=("$1" "${daemon_pids[@]}"); }

# A speech server of the test's own, that says nothing aloud.
start_speech_server() {
    mkdir -p "$work/speechd/modules" "$work/speechd-logs"
    cat >"$work/speechd/speechd.conf" <<CONF
AddModule "dummy" "sd_dummy" ""
DefaultModule dummy
AudioOutputMethod "alsa"
CONF
    echo 'pcm.!default { type null }' >"$work/speechd/asound.conf"
    local socket=$work/runtime/speechd.sock
    HOME=$work/speechd XDG_RUNTIME_DIR=$work/runtime ALSA_CONFIG_PATH=$work/speechd/asound.conf \
        speech-dispatcher --run-single --timeout 0 --communication-method unix_socket \
        --socket-path "$socket" --config-dir "$work/speechd" --log-dir "$work/speechd-logs" \
        --pid-file "$work/speechd.pid" >"$work/speechd.log" 2>&1 &
    stop_before_the_buses $!
    wait_until 15 test -S "$socket" || fail "speech-dispatcher did not start (see speechd.log)"
    export SPEECHD_ADDRESS=unix_socket:$socket
}

# Orca with settings of its own, in a fresh home, so that nothing of the user's is read. It
# writes its log through Python's buffer, which a quiet Orca would never empty: a start-up
# hook of the test's own opens the log line by line. Its Python handles a signal only
# between events, so a quiet Orca never ends on one either: a shell stands in for it and
# ends it for sure.
start_screen_reader() {
    mkdir -p "$work/reader-home/.config" "$work/reader-home/.local/share" "$work/reader-python"
    cat >"$work/reader-python/sitecustomize.py" <<PYTHON
import builtins
_open = builtins.open
def _open_log_by_line(file, mode="r", buffering=-1, *args, **kwargs):
    if file == "$speech_log" and buffering == -1:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _open_log_by_line
PYTHON
    (
        HOME=$work/reader-home XDG_CONFIG_HOME=$work/reader-home/.config \
            XDG_DATA_HOME=$work/reader-home/.local/share XDG_RUNTIME_DIR=$work/runtime \
            PYTHONPATH=$work/reader-python orca --debug-file="$speech_log" \
            >"$work/orca.out" 2>&1 &
        reader=$!
        # Gone for sure before this shell ends: the next Orca refuses to start beside it.
        trap 'kill -KILL "$reader"; wait "$reader"; exit' TERM
        wait "$reader"
    ) &
    stop_before_the_buses $!
    wait_until 30 grep -qs "ORCA: Initialized" "$speech_log" ||
        fail "Orca did not start (see orca.out and orca-debug.log)"
}

# The desktop's switch for a screen reader, which the game reads at start-up.
switch_screen_reader_on() {
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
        string:ScreenReaderEnabled variant:boolean:true >/dev/null ||
        fail "the accessibility bus did not take the screen reader's switch"
}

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

# The line of the log where the words were first said after the line given, if they were.
said_after() {
    awk -v from="$1" -v words="$2" 'NR > from && /SPEECH OUTPUT: / && index($0, words) {
        print NR; found = 1; exit } END { exit !found }' "$speech_log"
}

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
    if [ -n "$keys" ]; then
        focus_game
        # Keys apart as a player's fingers are, so that each is a press of its own.
        # shellcheck disable=SC2086  # each key is a word of its own
        xdotool key --delay 100 $keys
    fi
    wait_until "$seconds" said_after "$line" "$words" >/dev/null ||
        fail "after '$keys', Orca did not say '$words' (see orca-debug.log)"
    line=$(said_after "$line" "$words")
done
if grep -q "SPEECH OUTPUT: 'Carburant [0-8]" "$speech_log"; then
    complain "the keypad's arrows spent fuel that belongs to the screen reader (see orca-debug.log)"
fi
expect_flight_heard_out
# The screen reader may skip a second when it falls behind, never most of them.
seconds_said=$(grep -c "SPEECH OUTPUT: '[0-4] s" "$speech_log" || true)
expect_between "$seconds_said" 3 5 "seconds of the countdown said"
