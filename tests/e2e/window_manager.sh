# Sourced after harness.sh by the scripts that need a real window manager: openbox, with its
# own empty settings, framing the game's window as it would on a desktop, and closing it as a
# player does.
# shellcheck shell=bash

start_window_manager() {
    mkdir -p "$work/wm-config" "$work/wm-cache"
    XDG_CONFIG_HOME="$work/wm-config" XDG_CACHE_HOME="$work/wm-cache" \
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
    daemon_pids+=($!)
    # Openbox names itself on the root window before it frames windows; a window mapped in
    # between stays unmapped. A throwaway window that gets framed shows it is ready.
    xev -name wm-probe >/dev/null 2>&1 &
    local probe_pid=$!
    wait_until 15 probe_framed || fail "the window manager did not start (see openbox.log)"
    stop "$probe_pid"
}

probe_framed() {
    local probe
    probe=$(xdotool search --name '^wm-probe$' 2>/dev/null | head -n 1) || return 1
    [ -n "$probe" ] && xprop -id "$probe" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '
}

# The frame's extents as "left right top bottom", once the window manager has framed the game.
frame_extents() {
    xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,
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
