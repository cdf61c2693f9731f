#!/usr/bin/env bash
# Through PipeWire, as on today's desktops: Start pressed, five 5000 Hz tones of 100 ms
# reach the sink, their onsets 1.08 to 1.15 s apart, the launch comes at most 5.65 s after
# the click, and the server knows the stream as the game's.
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
label_frame "$work/label-5s.ppm"
launch_area_frame "$work/launch-0.ppm"
clicked=$(now_ms)
click "${start_button[@]}"
watch_label "$work/label-5s.ppm" 5 12 || fail "the countdown did not run to 0 s"
launched=$(wait_for_launch "$work/launch-0.ppm" 5) || fail "no launch after the countdown"
launched=$((launched - clicked))
note "countdown through PipeWire: trace seen $((launched)) ms after the click"
expect_between "$launched" 5300 5650 "time from the click to the launch, ms"

mapfile -t names < <(playback_stream_names)
note "playback streams: ${names[*]}"
expect "the server does not know the stream as Orbavel's (${names[*]})" \
    test "${names[*]}" = "Orbavel"

sleep 0.3  # the last tone's way through the server
stop_recording
mapfile -t tones < <(inspect recorded_tones "$work/sink.wav")
[ ${#tones[@]} -eq 5 ] || fail "${#tones[@]} tones recorded, not 5: ${tones[*]}"
# The server starts a tone only at the next of its cycles (1024 frames, 21 ms at 48 kHz), so
# one gap may be a cycle shorter or longer than the game's; their mean may not.
cycle_ms=21
previous=""
first=""
for ((i = 0; i < 5; i++)); do
    read -r onset frames hertz <<<"${tones[i]}"
    note "tone $((i + 1)): onset at $onset ms, $frames frames, $hertz Hz"
    expect_between "$frames" 4320 5280 "frames of tone $((i + 1)) at 48 kHz"
    expect_between "$hertz" 4750 5250 "pitch of tone $((i + 1))"
    [ -z "$previous" ] || expect_between $((onset - previous)) $((1080 - cycle_ms)) \
        $((1150 + cycle_ms)) "ms between tones $i and $((i + 1))"
    previous=$onset
    first=${first:-$onset}
done
expect_between $(((previous - first) / 4)) 1080 1150 "mean ms between tones"
expect "something was printed on stderr: $(cat "$work/game.err")" test ! -s "$work/game.err"
