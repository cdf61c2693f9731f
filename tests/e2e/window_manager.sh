# Sourced after harness.sh by the scripts that need a real window manager: openbox, with its
# own empty settings, framing the game's window as it would on a desktop.
# shellcheck shell=bash
wm_pid=""

# Stops the window manager too, keeping the status the test ended with.
end_window_manager_test() {
    local status=$?
    stop "$wm_pid"
    (exit "$status")
    end_test
}

start_window_manager() {
    mkdir -p "$work/wm-config" "$work/wm-cache"
    XDG_CONFIG_HOME="$work/wm-config" XDG_CACHE_HOME="$work/wm-cache" \
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
    wm_pid=$!
    trap end_window_manager_test EXIT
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
