#!/usr/bin/env bash
# Through PipeWire, as on today's desktops: Start pressed, five 5000 Hz tones of 100 ms
# reach the sink a little over a second apart, the launch follows the fifth, and the server
# knows the stream as the game's.
# Usage: pipewire_tones.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=pipewire.sh
source "$(dirname "$0")/pipewire.sh"
begin_test "$1" "$2"

start_display
start_pipewire
start_recording
start_game
click_start_watched 30
watch_label "$work/label-5s.ppm" 5 20 || fail "the countdown did not run to 0 s"
launch_seen || fail "no launch after the countdown"
expect_launch_on_time "$clicked" "$launched"

mapfile -t names < <(playback_stream_names)
note "playback streams: ${names[*]}"
expect "the server does not know the stream as $window_title's (${names[*]})" \
    test "${names[*]}" = "$window_title"

stop_recording_after_last_tone
mapfile -t tones < <(inspect recorded_tones "$work/sink.wav")
# What the recorder can have missed cannot count against the game: a tone may be short by
# it, a gap long by it, and tones may be missing when it can have missed as much as they hold.
lost_ms=$((recorder_lost_frames / 48))
if [ ${#tones[@]} -ne 5 ]; then
    if [ ${#tones[@]} -gt 5 ] ||
        [ "$recorder_lost_frames" -lt $(((5 - ${#tones[@]}) * tone_frames[0])) ]; then
        fail "${#tones[@]} tones recorded, not 5: ${tones[*]}"
    fi
    note "${#tones[@]} tones recorded; the recorder missed the others"
fi
previous=""
for ((i = 0; i < ${#tones[@]}; i++)); do
    read -r onset frames hertz _ <<<"${tones[i]}"
    note "tone $((i + 1)): onset at $onset ms, $frames frames, $hertz Hz"
    expect_between "$frames" $((tone_frames[0] - recorder_lost_frames)) "${tone_frames[1]}" \
        "frames of tone $((i + 1)) at 48 kHz, as the recorder got them"
    expect_between "$hertz" 4750 5250 "pitch of tone $((i + 1))"
    [ -z "$previous" ] || [ ${#tones[@]} -ne 5 ] || expect_beep_spacing "tones $i and $((i + 1))" \
        "$previous $previous" "$onset $((onset + lost_ms))"
    previous=$onset
done
expect "something was printed on stderr: $(cat "$work/game.err")" test ! -s "$work/game.err"
