#!/usr/bin/env bash
# The game held off the processor for a moment, again and again, through a countdown, as a
# machine whose every core is taken does it: through PulseAudio, each of the five tones is
# heard whole, fading in, on the beat. (Through PipeWire the game's own process hands the sound
# on at every server cycle, so a game that does not run is silent meanwhile, whatever it does.)
# Usage: starved_sound.sh GAME WORK_DIR UNPACKED_PULSEAUDIO
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=pulseaudio.sh
source "$(dirname "$0")/pulseaudio.sh"
begin_test "$1" "$2"

# Long enough to empty a stream that is fed a tone in pieces of a hundredth of a second, as
# it holds a few of them; short and seldom enough that the countdown keeps its beat.
held_ms=80
every_ms=300

# Holds the game for held_ms in every every_ms until $work/fed exists, and leaves it running.
# Should the test end meanwhile, the game is stopped by a signal that waits for the next
# continue, which comes from here.
starve_game() {
    while [ ! -e "$work/fed" ] && kill -STOP "$game_pid" 2>/dev/null; do
        sleep "$(printf '0.%03d' "$held_ms")"
        kill -CONT "$game_pid" 2>/dev/null || return 0
        sleep "$(printf '0.%03d' $((every_ms - held_ms)))"
    done
}

start_display
start_pulseaudio "$3"
start_game
# A short latency, so that the recording keeps the sink's time from its first samples on.
start_pulse_recording sink.wav 10
recording_flows() { [ "$(stat -c %s "$recording_file")" -gt $((44 + 96 * 200)) ]; }
wait_until 10 recording_flows || fail "the recorder writes nothing (see parecord.log)"
click_start_watched 30
starve_game &
starver=$!
daemon_pids+=("$starver")
watch_label "$work/label-5s.ppm" 5 30 || fail "the countdown did not run to 0 s"
launch_seen || fail "no launch after the countdown"
touch "$work/fed"
wait_daemon "$starver"
kill -CONT "$game_pid"

read -r _ launched_by <<<"$launched"
stop_pulse_recording_after "$launched_by"
mapfile -t tones < <(inspect recorded_tones "$work/sink.wav")
note "the tones of the starved countdown: ${tones[*]}"
[ ${#tones[@]} -eq 5 ] || fail "${#tones[@]} tones recorded, not 5: ${tones[*]}"
previous=""
for ((i = 0; i < 5; i++)); do
    read -r onset frames hertz opening <<<"${tones[i]}"
    expect_between "$frames" "${tone_frames[@]}" "frames of tone $((i + 1)) at 48 kHz"
    expect_between "$hertz" 4750 5250 "pitch of tone $((i + 1))"
    # A tone fades in from silence; the rest of one that ran dry starts at full swing.
    expect_between "$opening" 0 $((tone_amplitude / 2)) "first loud sample of tone $((i + 1))"
    [ -z "$previous" ] || expect_beep_spacing "tones $i and $((i + 1))" \
        "$previous $previous" "$onset $onset"
    previous=$onset
done
expect "the game crashed or printed: $(cat "$work/game.err")" test ! -s "$work/game.err"
