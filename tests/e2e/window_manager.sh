# Sourced after harness.sh by the scripts that need a real window manager: openbox, with its
# own empty settings, framing the game's window as it would on a desktop, and closing it as a
# player does.
# shellcheck shell=bash disable=SC2034  # game_status, window_gone_ns and root_watch_pid are for the callers

start_window_manager() {
    mkdir -p "$work/wm-config" "$work/wm-cache"
    XDG_CONFIG_HOME="$work/wm-config" XDG_CACHE_HOME="$work/wm-cache" \
        openbox --sm-disable >"$work/openbox.log" 2>&1 &
    daemon_pids+=($!)
    # Openbox names itself on the root window before it frames windows; a window mapped in
    # between stays unmapped. A throwaway window that gets framed shows it is ready, so one
    # is mapped afresh on each try until one is.
    wait_until 30 fresh_probe_framed || fail "the window manager did not start (see openbox.log)"
    stop "$probe_pid"
    probe_pid=""
}

probe_pid=""

fresh_probe_framed() {
    stop "$probe_pid"
    stdbuf -oL xev -name wm-probe >"$work/wm-probe.log" 2>&1 &
    probe_pid=$!
    wait_until 3 probe_framed
}

# xev names its window first thing.
probe_framed() {
    local probe
    probe=$(sed -n 's/^Outer window is \(0x[0-9a-f]*\),.*/\1/p' "$work/wm-probe.log")
    [ -n "$probe" ] && xprop -id "$probe" _NET_FRAME_EXTENTS 2>/dev/null | grep -q ' = '
}

# The frame's extents as "left right top bottom", once the window manager has framed the game.
frame_extents() {
    xprop -id "$window" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.* = //p' | tr -d ,
}

# Where the window manager has put the game's frame: sets x and y (the client's corner), left,
# right, top and bottom (the frame's extents), frame_left, frame_top, frame_width and
# frame_height, and screen_width and screen_height. Fails while the window has no frame.
measure_frame() {
    local extents info
    extents=$(frame_extents)
    [ -n "$extents" ] || return 1
    read -r left right top bottom <<<"$extents"
    read -r screen_width screen_height <<<"$(xdotool getdisplaygeometry)"
    info=$(xwininfo -id "$window")
    x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    frame_left=$((x - left))
    frame_top=$((y - top))
    frame_width=$(($(awk '/Width:/ {print $2}' <<<"$info") + left + right))
    frame_height=$(($(awk '/Height:/ {print $2}' <<<"$info") + top + bottom))
}

# Twice the frame's centre is the screen's size, give or take the odd pixel of a halving.
frame_centred() {
    measure_frame || return 1
    local across=$((2 * frame_left + frame_width - screen_width))
    local down=$((2 * frame_top + frame_height - screen_height))
    [ "$across" -ge -1 ] && [ "$across" -le 1 ] && [ "$down" -ge -1 ] && [ "$down" -le 1 ]
}

frame_at_top_left() { measure_frame && [ "$frame_left" -eq 0 ] && [ "$frame_top" -eq 0 ]; }

# The game places its window again once its frame is known, and a click aimed before that
# may land beside the control: tests that play wait for the frame to be centred. Whether it
# always gets there is the placement test's to judge; here it is only noted.
wait_until_placed() {
    wait_until 10 measure_frame || fail "the window manager never framed the window"
    wait_until 10 frame_centred ||
        note "the frame is not centred (${frame_width}x$frame_height at $frame_left,$frame_top)"
}

game_ended() { ! game_running; }

window_gone() { ! xwininfo -id "$window" >/dev/null 2>&1; }

game_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$window" ]; }

# Where each thread of the game waits, as the kernel tells it: name, state, wait channel and
# system call number, a thread a line.
thread_waits() {
    local task
    for task in /proc/"$game_pid"/task/*; do
        printf '%s %s %s syscall %s\n' "$(cat "$task/comm")" \
            "$(stat_fields_from_state "$task/stat" | cut -d' ' -f1)" "$(cat "$task/wchan")" \
            "$(cut -d' ' -f1 "$task/syscall")"
    done 2>/dev/null
}

# Closes the window with the window manager's Alt+F4 and waits for the game to end; sets
# window_gone_ns to when the window was seen gone (to the press if it never went), and
# game_status to how the game ended: its exit status, or how it hung, with its window or after
# it, and where its threads then wait.
# The window manager closes the window it has made active, which on a busy machine may lag
# behind the focus the test gave.
close_game_window() {
    focus_game
    wait_until 10 game_active || fail "the window manager never made the game's window active"
    press alt+F4
    window_gone_ns=$(date +%s%N)
    if ! wait_until 10 window_gone; then
        game_status="hung with its window open: $(thread_waits | tr '\n' ';')"
        return 0
    fi
    window_gone_ns=$(date +%s%N)
    if ! wait_until 10 game_ended; then
        game_status="hung after its window went: $(thread_waits | tr '\n' ';')"
        return 0
    fi
    game_status=0
    wait "$game_pid" || game_status=$?
    game_pid=""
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
    complain "$1: the frame is not centred (${frame_width}x$frame_height at $frame_left,$frame_top" \
        "on ${screen_width}x$screen_height)"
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
