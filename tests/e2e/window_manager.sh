# Sourced after harness.sh: a window manager on the test's display, so the game's window
# can be closed as a player closes it.

window_manager_ready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

# The game starts only once the window manager is in charge: a window mapped while it is
# still starting may stay unmapped.
start_window_manager() {
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    daemon_pids+=($!)
    wait_until 10 window_manager_ready || fail "the window manager did not start"
}

game_ended() { ! game_running; }

# Closes the window with the window manager's Alt+F4 and waits for the game to end; sets
# game_status to how it ended: its exit status, or "hung".
close_game_window() {
    press alt+F4
    game_status=hung
    wait_until 10 game_ended || return 0
    game_status=0
    wait "$game_pid" || game_status=$?
    game_pid=""
}
