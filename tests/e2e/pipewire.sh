# Sourced after harness.sh: the sound path of today's desktops, for one test. A private
# PipeWire server with WirePlumber as its session manager, whose only sink is a null one
# recorded through its monitor, and the game's ALSA routed to it through pipewire-alsa.
# Everything lives in $work/pipewire and is stopped at the end of the test.

pipewire_dir=""
recording_file=""
recording_began=""
recorder_lost_frames=0

# The daemons see only this folder: no session of the machine, no home of the user. Started
# as simple commands, so that $! is the daemon itself and stopping it stops it.
pipewire_env=()

sink_is_default() {
    env "${pipewire_env[@]}" pw-metadata 0 default.audio.sink 2>/dev/null | grep -q test-sink
}

start_pipewire() {
    [ -e "$(system_library_dir)/alsa-lib/libasound_module_pcm_pipewire.so" ] ||
        skip "PipeWire's ALSA plugin (pipewire-alsa) is not installed"
    pipewire_dir=$work/pipewire
    make_runtime_dir "$pipewire_dir"
    mkdir -p "$pipewire_dir/config" "$pipewire_dir/state"
    pipewire_env=(XDG_RUNTIME_DIR="$pipewire_dir" PIPEWIRE_RUNTIME_DIR="$pipewire_dir"
        XDG_CONFIG_HOME="$pipewire_dir/config" XDG_STATE_HOME="$pipewire_dir/state"
        DBUS_SESSION_BUS_ADDRESS="unix:path=$pipewire_dir/bus")
    # WirePlumber wants a session bus; a private one keeps the machine's out of the test.
    start_session_bus "$pipewire_dir/bus" "$work/dbus.log" || fail "no session bus (see dbus.log)"
    daemon_pids+=("$session_bus_group")
    start_pipewire_daemons
    echo 'pcm.!default { type pipewire }' >"$work/asound.conf"
    game_env+=(ALSA_CONFIG_PATH="$work/asound.conf" PIPEWIRE_RUNTIME_DIR="$pipewire_dir")
}

# The server and its session manager alone, as again after they have been stopped.
pipewire_pid=""
wireplumber_pid=""
start_pipewire_daemons() {
    env "${pipewire_env[@]}" pipewire -c "$e2e_dir/pipewire.conf" >>"$work/pipewire.log" 2>&1 &
    pipewire_pid=$!
    daemon_pids+=("$pipewire_pid")
    wait_until 10 pipewire_answers || fail "PipeWire did not start"
    env "${pipewire_env[@]}" wireplumber >>"$work/wireplumber.log" 2>&1 &
    wireplumber_pid=$!
    daemon_pids+=("$wireplumber_pid")
    wait_until 15 sink_is_default || fail "WirePlumber did not choose the null sink"
}

pipewire_answers() { env "${pipewire_env[@]}" pw-cli info 0 >/dev/null 2>&1; }

# Everything the sink plays, as a 48 kHz mono WAV file.
# Usage: start_recording [FILE], sink.wav unless named.
start_recording() {
    recording_file=$work/${1:-sink.wav}
    env "${pipewire_env[@]}" pw-record --target test-sink -P '{ stream.capture.sink = true }' \
        --rate 48000 --channels 1 --format s16 "$recording_file" >>"$work/pw-record.log" 2>&1 &
    recorder_pid=$!
    daemon_pids+=("$recorder_pid")
    # The monitor gives silence on every server cycle once the recorder is linked to it.
    wait_until 10 recorded_beyond 4096 || fail "the sink is not being recorded"
    recording_began="$(now_ms) $(recorded_bytes)"
}

# The launch comes when the last tone has left the game; once the recorder has written as
# much again as two tones, the tone has come through the sink too. Sets recorder_lost_frames
# to the most the recorder can have missed of the sink's steady flow meanwhile: a recorder
# that a busy machine holds back loses parts of server cycles, even whole tones, which the
# sink played all the same (a second recorder beside it gets them whole). Its file grows a
# cycle at a time, so what it missed is known to within one.
stop_recording_after_last_tone() {
    local size began_ms began_bytes ended_ms ended_bytes
    size=$(recorded_bytes)
    wait_until 10 recorded_beyond $((size + 2 * 2 * 48000 / 10)) ||
        fail "the recorder stopped writing (see pw-record.log)"
    ended_ms=$(now_ms)
    ended_bytes=$(recorded_bytes)
    stop_recording
    read -r began_ms began_bytes <<<"$recording_began"
    recorder_lost_frames=$(((ended_ms - began_ms) * 48 - (ended_bytes - began_bytes) / 2))
    [ "$recorder_lost_frames" -gt 0 ] || recorder_lost_frames=0
    recorder_lost_frames=$((recorder_lost_frames + server_cycle_frames))
    note "the recorder can have missed up to $recorder_lost_frames frames of the sink's flow"
}

recorded_bytes() { stat -c %s "$recording_file" 2>/dev/null || echo 0; }
recorded_beyond() { [ "$(recorded_bytes)" -ge "$1" ]; }

# The application names of the playback streams the server knows, one a line.
playback_stream_names() {
    env "${pipewire_env[@]}" pw-dump 2>/dev/null | "$system_python" -c '
import json, sys
for item in json.load(sys.stdin):
    props = (item.get("info") or {}).get("props") or {}
    if props.get("media.class") == "Stream/Output/Audio":
        print(props.get("application.name", ""))'
}
