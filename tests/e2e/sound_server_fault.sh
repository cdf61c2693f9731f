#!/usr/bin/env bash
# The sound server fails during a countdown, as one may on a desktop: killed and gone for a
# while, paused for 4 s, or killed and started again at once. The countdown keeps its time,
# the game costs next to nothing while the server is away, and once it is back the next
# countdown is heard, all five tones, from a stream that still carries the game's name.
# Usage: sound_server_fault.sh GAME WORK_DIR killed|paused|restarted
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=pipewire.sh
source "$(dirname "$0")/pipewire.sh"
begin_test "$1" "$2"
kind=$3
case "$kind" in killed | paused | restarted) ;; *) fail "unknown fault: $kind" ;; esac

# The processor time so far of the game's threads besides the window's, in clock ticks: the
# window's thread is busy through a countdown by design, the sound thread should not be.
game_ticks() {
    local task total=0
    for task in /proc/"$game_pid"/task/*; do
        [ "${task##*/}" = "$game_pid" ] && continue
        total=$((total + $(awk '{ print $14 + $15 }' "$task/stat" 2>/dev/null || echo 0)))
    done
    echo "$total"
}

# How long the server stays away, and the share of one core the game may use meanwhile:
# a thread that spins takes all of it.
away_s=4
most_cpu_percent=10

label_shows() { label_frame "$work/label-now.ppm" && cmp -s "$work/label-now.ppm" "$1"; }

start_display
start_pipewire
start_game
label_frame "$work/label-5s.ppm"
launch_area_frame "$work/launch-0.ppm"
watch_for_launch "$work/launch-0.ppm" 30
timed_click "${start_button[@]}"
watch first-beep "$work/label-5s.ppm" 1 3 "${label_rect[@]}" || fail "the countdown did not start"

ticks=$(game_ticks)
case "$kind" in
    killed)
        stop "$wireplumber_pid"
        stop "$pipewire_pid"
        sleep "$away_s"
        ;;
    paused)
        kill -STOP "$pipewire_pid"
        sleep "$away_s"
        ;;
    restarted)
        stop "$wireplumber_pid"
        stop "$pipewire_pid"
        start_pipewire_daemons
        sleep "$away_s"
        ;;
esac
used=$(($(game_ticks) - ticks))
percent=$((used * 100 / ($(getconf CLK_TCK) * away_s)))
note "$kind: the game's threads besides the window's used $percent% of a core meanwhile"
expect_between "$percent" 0 "$most_cpu_percent" "their share of a core, %"
case "$kind" in
    killed) start_pipewire_daemons ;;
    paused) kill -CONT "$pipewire_pid" ;;
    restarted) ;;
esac

launch_seen || fail "no launch after the countdown"
expect_launch_on_time "$clicked" "$launched"

# Down twice brings the satellite back to the Earth; Start works again after the crash.
click "${down_button[@]}"
click "${down_button[@]}"
wait_until 60 marker_shown || fail "no crash within a minute of the launch"
wait_until 10 pipewire_answers || fail "the server did not come back"
wait_until 10 sink_is_default || fail "the server came back without its sink"
start_recording again.wav
click "${start_button[@]}"
wait_until 3 label_shows "$work/label-5s.ppm" || fail "Start after the crash did not show 5 s"
launch_area_frame "$work/launch-again-0.ppm"
watch_for_launch "$work/launch-again-0.ppm" 12
launch_seen || fail "no launch after the second countdown"
# A server that was stopped knows only streams opened since it came back: one, the game's.
if [ "$kind" != paused ]; then
    mapfile -t names < <(playback_stream_names)
    expect "the reopened stream is not known as Orbavel's (${names[*]})" \
        test "${names[*]}" = "Orbavel"
fi
stop_recording_after_last_tone
mapfile -t tones < <(inspect recorded_tones "$work/again.wav")
note "$kind: the second countdown's tones: ${tones[*]}"
expect "${#tones[@]} tones of the second countdown recorded, not 5" test ${#tones[@]} -eq 5
expect "the game crashed or printed: $(cat "$work/game.err")" test ! -s "$work/game.err"
