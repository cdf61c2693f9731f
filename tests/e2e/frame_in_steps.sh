#!/usr/bin/env bash
# The window is centred with the frame the window manager finishes, not with one it is still
# building: under a window manager that shows the window a full-sized frame before it has put
# the window in place and said how wide the frame's edges are, the frame ends up centred.
# Usage: frame_in_steps.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=window_manager.sh
source "$e2e_dir/window_manager.sh"
begin_test "$1" "$2"

start_display
# The window manager's own modules come with the system's Python.
"$system_python" "$e2e_dir/frame_in_steps.py" >"$work/window-manager.log" 2>&1 &
daemon_pids+=($!)
wait_until 15 grep -q '^ready$' "$work/window-manager.log" ||
    fail "the window manager did not start (see window-manager.log)"
watch_root_windows "$work/root-events"
daemon_pids+=("$root_watch_pid")
start_game
expect_frame_centred "framed in steps" "$work/root-events"
note "the window manager's log:"
sed 's/^/  /' "$work/window-manager.log"
