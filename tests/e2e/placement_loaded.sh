#!/usr/bin/env bash
# The window is centred with its frame on every start, also while the machine is busy and
# the window manager frames it late: started several times under openbox with half the
# cores kept busy, the frame's centre is the screen's each time.
# Usage: placement_loaded.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=window_manager.sh
source "$e2e_dir/window_manager.sh"
begin_test "$1" "$2"

starts=6
screen_width=1024 screen_height=768

# Both ways a frame went wrong: its corner at the screen's centre, or the window centred
# without it (half a title bar low).
frame_centre_offset() {
    local left right top bottom info x y width height
    read -r left right top bottom <<<"$(frame_extents)"
    [ -n "$bottom" ] || return 1
    info=$(xwininfo -id "$window")
    x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    width=$(awk '/Width:/ {print $2}' <<<"$info")
    height=$(awk '/Height:/ {print $2}' <<<"$info")
    echo $((2 * (x - left) + width + left + right - screen_width)) \
        $((2 * (y - top) + height + top + bottom - screen_height))
}
frame_centred() {
    local dx dy
    read -r dx dy <<<"$(frame_centre_offset)" || return 1
    [ -n "$dy" ] && [ "${dx#-}" -le 1 ] && [ "${dy#-}" -le 1 ]
}

start_display "${screen_width}x${screen_height}x24"
start_window_manager
for ((i = 0; i < $(nproc) / 2; i++)); do
    bash -c 'while :; do :; done' &
    daemon_pids+=($!)
done
for ((run = 1; run <= starts; run++)); do
    start_game
    if wait_until 10 frame_centred; then
        note "start $run: frame centred"
    else
        complain "start $run: the frame is not centred (twice its centre is off by $(frame_centre_offset))"
    fi
    stop "$game_pid"
    game_pid=""
done
