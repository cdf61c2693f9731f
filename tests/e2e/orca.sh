# shellcheck shell=bash
# Sourced after harness.sh and atspi.sh by the tests that listen to the real screen reader:
# Orca on the game's own buses, speaking to speech-dispatcher's silent module, and its debug
# log as the witness of what it said.
# Usage: source orca.sh (after begin_test); start_speech_server; start_screen_reader; ...
# shellcheck disable=SC2154  # work and daemon_pids come from harness.sh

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
# hook of the test's own opens the log line by line. Orca also refuses to start beside any
# other process of the same user named orca; the hook tells it of none, since the other
# tests' Orcas have buses of their own. Its Python handles a signal only between events, so a
# quiet Orca never ends on one either: a shell stands in for it and ends it for sure.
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
import subprocess
_popen = subprocess.Popen
def _popen_alone(args, *more, **kwargs):
    if isinstance(args, str) and args.startswith("pgrep -u") and args.endswith("-x orca"):
        args = "true"
    return _popen(args, *more, **kwargs)
subprocess.Popen = _popen_alone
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

# The line of the log where the words were first said after the line given, if they were.
said_after() {
    awk -v from="$1" -v words="$2" 'NR > from && /SPEECH OUTPUT: / && index($0, words) {
        print NR; found = 1; exit } END { exit !found }' "$speech_log"
}


# The desktop a blind player meets: a display with its window manager, the accessibility bus
# with the screen reader's switch on, Orca and its speech server, and the game, focused.
start_game_under_orca() {
    start_display
    start_window_manager
    use_recorded_sound
    start_accessibility_bus
    switch_screen_reader_on
    start_speech_server
    start_screen_reader
    start_game
    focus_game
}

# Presses the keys (a player's pace apart) and waits for the words, said after the last
# words waited for.
hear() {
    local keys=$1 words=$2 seconds=$3
    if [ -n "$keys" ]; then
        focus_game
        # shellcheck disable=SC2086  # each key is a word of its own
        xdotool key --delay 150 $keys
    fi
    wait_until "$seconds" said_after "$line" "$words" >/dev/null ||
        fail "after '$keys', Orca did not say '$words' (see orca-debug.log)"
    line=$(said_after "$line" "$words")
}
