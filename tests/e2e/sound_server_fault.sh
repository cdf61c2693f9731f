#!/usr/bin/env bash
# The sound server fails during a countdown, as one may on a desktop: killed outright and gone
# for a while, paused for half a minute, or stopped and started again at once. The countdown
# keeps its time, the game costs next to nothing while the server is away, and once it is back
# the next countdown is heard, all five tones, from a stream that still carries the game's name.
# Usage: sound_server_fault.sh GAME WORK_DIR pipewire|pulseaudio killed|paused|restarted
#        [UNPACKED_PULSEAUDIO]
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
begin_test "$1" "$2"
server=$3
kind=$4
case "$kind" in killed | paused | restarted) ;; *) fail "unknown fault: $kind" ;; esac

# Each server as the test meets it: server_pids are what make it up, session manager first,
# server_pid the server itself.
case "$server" in
    pipewire)
        # shellcheck source=pipewire.sh
        source "$e2e_dir/pipewire.sh"
        start_server() { start_pipewire; }
        server_pid() { echo "$pipewire_pid"; }
        server_pids() { echo "$wireplumber_pid $pipewire_pid"; }
        start_server_again() { start_pipewire_daemons; }
        server_ready() { pipewire_answers && sink_is_default; }
        start_server_recording() { start_recording "$1"; }
        stop_server_recording() { stop_recording_after_last_tone; }
        server_stream_names() { playback_stream_names; }
        ;;
    pulseaudio)
        # shellcheck source=pulseaudio.sh
        source "$e2e_dir/pulseaudio.sh"
        start_server() { start_pulseaudio "$1"; }
        server_pid() { echo "$pulse_pid"; }
        server_pids() { echo "$pulse_pid"; }
        start_server_again() { start_pulseaudio_daemon; }
        server_ready() { pulse_answers; }
        # A null sink left without a client after a fault runs in two-second cycles, and
        # serves a stream that starts within one only at the next; a hardware sink takes it
        # at once by rewinding. A recorder asking for a short latency keeps the null sink's
        # cycles as short as a hardware sink's answer.
        start_server_recording() { start_pulse_recording "$1" 10; }
        stop_server_recording() { stop_pulse_recording_after "${launched#* }"; }
        server_stream_names() { pulse_playback_stream_names; }
        ;;
    *) fail "unknown sound server: $server" ;;
esac

# The processor time so far of the game besides its window's thread, in clock ticks: the
# window's thread is busy through a countdown by design, the sound thread should not be. The
# process's own figure keeps the time of threads that have ended (a server's client thread
# ends with its server): utime and stime, the stat file's 14th and 15th fields.
cpu_ticks() { stat_fields_from_state "$1" | awk '{ print $12 + $13 }'; }
game_ticks() { echo $(($(cpu_ticks "/proc/$game_pid/stat") - $(cpu_ticks "/proc/$game_pid/task/$game_pid/stat"))); }

# How long the server stays away, and the share of one core the game may use meanwhile:
# a thread that spins takes all of it.
case "$kind" in
    killed) away_s=4 ;;
    paused) away_s=30 ;;
    restarted) away_s=4 ;;
esac
most_cpu_percent=10

# Killed as the kernel would kill it, with no goodbye to its clients.
kill_server() {
    local pid
    for pid in $(server_pids); do
        kill -KILL "$pid"
        wait_daemon "$pid" || true
    done
}

start_display
start_server "${5:-}"
start_game
label_frame "$work/label-5s.ppm"
launch_area_frame "$work/launch-0.ppm"
watch_for_launch "$work/launch-0.ppm" $((away_s + 30))
timed_click "${start_button[@]}"
watch first-beep "$work/label-5s.ppm" 1 3 "${label_rect[@]}" || fail "the countdown did not start"

ticks=$(game_ticks)
case "$kind" in
    killed)
        kill_server
        sleep "$away_s"
        ;;
    paused)
        paused_pid=$(server_pid)
        kill -STOP "$paused_pid"
        sleep "$away_s"
        ;;
    restarted)
        for pid in $(server_pids); do stop "$pid"; done
        start_server_again
        sleep "$away_s"
        ;;
esac
used=$(($(game_ticks) - ticks))
percent=$((used * 100 / ($(getconf CLK_TCK) * away_s)))
note "$kind: the game besides its window's thread used $percent% of a core meanwhile"
expect_between "$percent" 0 "$most_cpu_percent" "its share of a core, %"
case "$kind" in
    killed) start_server_again ;;
    paused) kill -CONT "$paused_pid" ;;
    restarted) ;;
esac

launch_seen || fail "no launch after the countdown"
# A server paused for longer than the countdown holds the window no more than a live one.
expect_launch_on_time "$clicked" "$launched"

# Down twice brings the satellite back to the Earth; Start works again after the crash.
click "${down_button[@]}"
click "${down_button[@]}"
wait_until 60 marker_shown || fail "no crash within a minute of the launch"
# Left alone through a long fault the satellite falls back by itself, and the next one would
# retrace its path unseen: the traces are wiped first.
launch_area_frame "$work/flown.ppm"
click "${clear_button[@]}"
launch_area_wiped() { launch_area_frame "$work/wiped.ppm" && ! cmp -s "$work/wiped.ppm" "$work/flown.ppm"; }
wait_until 5 launch_area_wiped || fail "Effacer orbites did not wipe the traces"
wait_until 10 server_ready || fail "the server did not come back"
start_server_recording again.wav
click "${start_button[@]}"
wait_until 3 label_shows "$work/label-5s.ppm" || fail "Start after the crash did not show 5 s"
launch_area_frame "$work/launch-again-0.ppm"
watch_for_launch "$work/launch-again-0.ppm" 12
launch_seen || fail "no launch after the second countdown"
# A server that was stopped knows only streams opened since it came back: one, the game's.
if [ "$kind" != paused ]; then
    mapfile -t names < <(server_stream_names)
    expect "the reopened stream is not known as $window_title's (${names[*]})" \
        test "${names[*]}" = "$window_title"
fi
stop_server_recording
mapfile -t tones < <(inspect recorded_tones "$work/again.wav")
note "$kind: the second countdown's tones: ${tones[*]}"
expect "${#tones[@]} tones of the second countdown recorded, not 5" test ${#tones[@]} -eq 5
expect "the game crashed or printed: $(cat "$work/game.err")" test ! -s "$work/game.err"
