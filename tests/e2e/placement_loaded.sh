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

start_display
start_window_manager
for ((i = 0; i < $(nproc) / 2; i++)); do
    bash -c 'while :; do :; done' &
    daemon_pids+=($!)
done
for ((run = 1; run <= starts; run++)); do
    watch_root_windows "$work/root-events-$run"
    start_game
    expect_frame_centred "start $run" "$work/root-events-$run"
    stop "$game_pid"
    stop "$root_watch_pid"
    game_pid=""
done
