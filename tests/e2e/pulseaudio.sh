# Sourced after harness.sh: the sound path of desktops that run PulseAudio, for one test. A
# private server whose only sink is a null one, recorded through its monitor, and the game's
# ALSA routed to it through ALSA's pulse plugin. Everything lives in $work/pulse and is
# stopped at the end of the test.
# Usage: start_pulseaudio UNPACKED_ROOT, the folder the build unpacked Debian's pulseaudio
# into where it could not be installed; an installed one is used as it stands.

pulse_dir=""
pulse_env=()

pulse_answers() { env "${pulse_env[@]}" pactl info >/dev/null 2>&1; }

start_pulseaudio() {
    local root=$1 daemon modules=() libraries=()
    if command -v pulseaudio >/dev/null; then
        daemon=pulseaudio
    else
        daemon=$root/usr/bin/pulseaudio
        [ -x "$daemon" ] || skip "PulseAudio is neither installed nor unpacked in $root"
        modules=("$root"/usr/lib/pulse-*/modules)
        libraries=(LD_LIBRARY_PATH="$root$(system_library_dir)/pulseaudio:${modules[0]}")
        modules=(--dl-search-path="${modules[0]}")
    fi
    [ -e "$(system_library_dir)/alsa-lib/libasound_module_pcm_pulse.so" ] ||
        skip "ALSA's pulse plugin (libasound2-plugins) is not installed"
    command -v parecord >/dev/null || skip "parecord (pulseaudio-utils) is not installed"
    pulse_dir=$work/pulse
    make_runtime_dir "$pulse_dir"
    mkdir -p "$pulse_dir/config"
    pulse_env=(HOME="$pulse_dir" XDG_RUNTIME_DIR="$pulse_dir" XDG_CONFIG_HOME="$pulse_dir/config"
        PULSE_RUNTIME_PATH="$pulse_dir/run" PULSE_STATE_PATH="$pulse_dir/state"
        PULSE_SERVER="unix:$pulse_dir/native" DBUS_SESSION_BUS_ADDRESS="unix:path=$pulse_dir/no-bus")
    cat >"$pulse_dir/test.pa" <<PA
load-module module-native-protocol-unix socket=$pulse_dir/native auth-anonymous=1
load-module module-null-sink sink_name=test-sink
set-default-sink test-sink
PA
    pulse_command=(env "${pulse_env[@]}" "${libraries[@]}" "$daemon" -n -F "$pulse_dir/test.pa"
        --daemonize=no --exit-idle-time=-1 --use-pid-file=no --log-target=stderr
        "${modules[@]}")
    start_pulseaudio_daemon
    printf 'pcm.!default { type pulse; server "unix:%s/native" }\n' "$pulse_dir" \
        >"$work/asound.conf"
    game_env+=(ALSA_CONFIG_PATH="$work/asound.conf")
}

# The server alone, as again after it has been stopped; its log goes on in the same file.
pulse_command=()
pulse_pid=""
start_pulseaudio_daemon() {
    "${pulse_command[@]}" >>"$work/pulseaudio.log" 2>&1 &
    pulse_pid=$!
    daemon_pids+=("$pulse_pid")
    wait_until 15 pulse_answers || fail "PulseAudio did not start (see pulseaudio.log)"
}

# The application names of the playback streams the server knows, one a line.
pulse_playback_stream_names() {
    env "${pulse_env[@]}" pactl list sink-inputs 2>/dev/null |
        sed -n 's/^[[:space:]]*application.name = "\(.*\)"$/\1/p'
}

recorder_connected() { [ -n "$(env "${pulse_env[@]}" pactl list short source-outputs)" ]; }

# Everything the sink plays, as a 48 kHz mono WAV file, by a recorder that asks for no
# latency of its own, as most do, unless given one in ms. The first sample is taken as
# played at recording_began.
# Usage: start_pulse_recording [FILE [LATENCY_MS]], sink.wav unless named.
recording_began=""
recording_file=""
start_pulse_recording() {
    local latency=()
    [ -z "${2:-}" ] || latency=(--latency-msec="$2")
    recording_file=$work/${1:-sink.wav}
    recording_began=$(now_ms)
    env "${pulse_env[@]}" parecord "${latency[@]}" --device test-sink.monitor --rate 48000 \
        --channels 1 --format s16le --file-format=wav "$recording_file" \
        >>"$work/parecord.log" 2>&1 &
    recorder_pid=$!
    daemon_pids+=("$recorder_pid")
    wait_until 10 recorder_connected || fail "the sink is not being recorded"
}

# The recorder hands on what it has in fragments of its latency, seconds long: the recording
# is stopped once its file holds the moment given (in ms, as now_ms tells it) and a little
# after (mono, 2 bytes a sample, behind a header).
stop_pulse_recording_after() {
    local moment=$1
    holds_the_moment() {
        [ "$(stat -c %s "$recording_file")" -gt $(((moment + 300 - recording_began) * 96 + 44)) ]
    }
    wait_until 15 holds_the_moment || fail "the recording stopped before $moment"
    stop_recording
}
