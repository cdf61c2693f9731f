#!/usr/bin/env bash
# Through PulseAudio, as on desktops that run it, with a recorder at the server's default
# latency that joins long after the game opened its device: Start pressed, each of the five
# tones reaches the sink soon after its beep, and the launch comes on time.
# Usage: pulseaudio_tones.sh GAME WORK_DIR UNPACKED_PULSEAUDIO
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=pulseaudio.sh
source "$(dirname "$0")/pulseaudio.sh"
begin_test "$1" "$2"

start_display
start_pulseaudio "$3"
start_game
# The scene itself, not a wait for a state: the game's stream has sat idle this long when a
# recorder asking for the server's long default latency comes along.
sleep 20
start_pulse_recording
click_start_watched 30
watch_label "$work/label-5s.ppm" 5 12 || fail "the countdown did not run to 0 s"
launch_seen || fail "no launch after the countdown"
expect_launch_on_time "$clicked" "$launched"
read -r clicked_ms _ <<<"$clicked"
read -r _ launched_by <<<"$launched"

stop_pulse_recording_after "$launched_by"
mapfile -t tones < <(inspect recorded_tones "$work/sink.wav")
[ ${#tones[@]} -eq 5 ] || fail "${#tones[@]} tones recorded, not 5: ${tones[*]}"
# Beep n comes as the countdown's n-th second has passed, after n - 1 beeps of 100 ms; the
# recording's first sample is taken as played when the recorder was started, which is a few
# hundredths of a second before it joined: a tone may seem that much early.
for ((i = 0; i < 5; i++)); do
    read -r onset frames hertz opening <<<"${tones[i]}"
    late=$((recording_began + onset - clicked_ms - 1001 * (i + 1) - 100 * i))
    note "tone $((i + 1)): $late ms after its beep, $frames frames, $hertz Hz"
    expect_between "$frames" "${tone_frames[0]}" "${tone_frames[1]}" "frames of tone $((i + 1)) at 48 kHz"
    expect_between "$late" -50 150 "ms from beep $((i + 1)) to its tone"
    # A tone fades in from silence; one that starts at full swing has lost its start.
    expect_between "$opening" 0 $((tone_amplitude / 2)) "first loud sample of tone $((i + 1))"
done
