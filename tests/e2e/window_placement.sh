#!/usr/bin/env bash
# The window as openbox frames it, over several starts (a placement that races the window
# manager goes wrong only now and then): on a screen that holds it, the frame's centre is the
# screen's; on a screen too small for it, the frame's top-left corner is the screen's, so the
# title bar and the controls stay in reach. (On 640 x 480 the logo cannot be: it starts 649
# pixels in.)
# Usage: window_placement.sh GAME WORK_DIR WIDTHxHEIGHT
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=window_manager.sh
source "$e2e_dir/window_manager.sh"
# shellcheck source=sanitizer.sh
source "$e2e_dir/sanitizer.sh"
begin_test "$1" "$2"
screen=$3

starts=8

no_window() { [ -z "$(xdotool search --name "^$window_title\$" 2>/dev/null)" ]; }

start_display "${screen}x24"
start_window_manager
# The window only has to be shown: a window misplaced off the screen cannot have its sky read.
for ((start = 1; start <= starts; start++)); do
    open_game_window
    wait_until 10 measure_frame || fail "the window manager never framed the window"
    fits=no
    [ "$frame_width" -le "$screen_width" ] && [ "$frame_height" -le "$screen_height" ] && fits=yes
    # The game may place its window once more when the frame becomes known: the frame is
    # measured until it is where it belongs, or the game has had ample time to put it there.
    if [ "$fits" = yes ]; then
        wait_until 10 frame_centred || complain "start $start: the frame is not centred on $screen" \
            "(${frame_width}x$frame_height at $frame_left,$frame_top)"
    else
        wait_until 10 frame_at_top_left || complain "start $start: the frame is not at the top left" \
            "of the $screen screen (${frame_width}x$frame_height at $frame_left,$frame_top)"
    fi
    note "start $start: frame at $frame_left,$frame_top, ${frame_width}x$frame_height, on $screen"
    expect "start $start: the sanitizer reported a fault (see sanitizer-reports)" sanitizer_quiet
    [ "$start" -lt "$starts" ] || break
    stop "$game_pid"
    game_pid=""
    wait_until 10 no_window || fail "the window outlived the game"
done

# Each control, as "name x y w h" in client coordinates, must be within reach: wholly on a
# screen that holds the window, and with its top-left corner on a smaller one, wherever the
# screen could show that corner at all.
while read -r name cx cy cw ch; do
    if [ "$fits" = yes ]; then
        right_edge=$((x + cx + cw)) bottom_edge=$((y + cy + ch))
    elif [ $((left + cx)) -lt "$screen_width" ] && [ $((top + cy)) -lt "$screen_height" ]; then
        right_edge=$((x + cx + 1)) bottom_edge=$((y + cy + 1))
    else
        note "$name cannot be on a $screen screen at all"
        continue
    fi
    if [ $((x + cx)) -lt 0 ] || [ $((y + cy)) -lt 0 ] ||
        [ "$right_edge" -gt "$screen_width" ] || [ "$bottom_edge" -gt "$screen_height" ]; then
        complain "$name is out of reach, off the screen"
    fi
done < <(for name in comstart comup comleft comright comdown power Label2 colorbox comcls Image1; do
    echo "$name $(place_of "$name")"
done)
