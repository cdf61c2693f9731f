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
    # between stays unmapped. A throwaway window that gets framed, asking again while it is
    # not, shows it is ready.
    xev -name wm-probe >/dev/null 2>&1 &
    local probe_pid=$!
    wait_until 15 probe_framed || fail "the window manager did not start (see openbox.log)"
    stop "$probe_pid"
}

probe_framed() {
    local probe
    probe=$(xdotool search --name '^wm-probe$' 2>/dev/null | head -n 1) || return 1
    [ -n "$probe" ] || return 1
    xprop -id "$probe" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = ' && return 0
    # Its request to be mapped came while openbox was starting, and was lost: it asks again.
    xdotool windowmap "$probe" 2>/dev/null || true
    return 1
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

# Twice the offset of the frame's centre from the screen's, as "dx dy", once the window manager
# has framed the game; the caller sets screen_width and screen_height.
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

# Records every change of the root's children (frames, and windows not yet framed) into the
# file given, until root_watch_pid is stopped.
watch_root_windows() {
    xev -root -event substructure >"$1" 2>&1 &
    root_watch_pid=$!
}

# Waits for the game's frame to be centred; if it never is, says what a miss needs to explain
# itself: each window from the game's up to the root as the X server has it, the frame's
# extents the window manager announced, the position the game asked for, and the root's
# children as they changed.
expect_frame_centred() {
    if wait_until 10 frame_centred; then
        note "$1: frame centred"
        return 0
    fi
    complain "$1: the frame is not centred (twice its centre is off by $(frame_centre_offset))"
    local id=$window info parent
    while [ -n "$id" ]; do
        info=$(xwininfo -children -id "$id" 2>/dev/null) || break
        note "  window $(printf '0x%x' "$id"): $(xwininfo -id "$id" | awk '
            /Absolute upper-left X:/ {x = $4} /Absolute upper-left Y:/ {y = $4}
            /Width:/ {w = $2} /Height:/ {h = $2} END {print "at " x "," y ", " w "x" h}')"
        grep -q 'Parent window id:.*(the root window)' <<<"$info" && break
        parent=$(awk '/Parent window id:/ {print $4}' <<<"$info")
        id=$parent
    done
    note "  $(xprop -id "$window" _NET_FRAME_EXTENTS)"
    note "  $(xprop -id "$window" WM_NORMAL_HINTS | tr '\n' ' ' | tr -s ' \t' ' ')"
    note "  the root's children as they changed:"
    awk 'BEGIN {RS = ""} {gsub(/\n */, " "); print "    " $0}' "$2" |
        grep -E 'CreateNotify|ReparentNotify|ConfigureNotify|MapNotify|UnmapNotify' |
        sed -E 's/ serial [0-9]+, synthetic (NO|YES), window 0x[0-9a-f]+, (event|parent) 0x[0-9a-f]+,/ synthetic \1,/' || true
}
