#!/usr/bin/env bash
# A private X server, started the one way every test and benchmark starts theirs. Xvfb picks
# a free display number itself, so that runs can go side by side, and never resets when its
# last client leaves: polling tools come and go, and a reset drops whoever was connecting
# just then (the game, the window manager).
#
# Sourced: start_virtual_display DIR [WIDTHxHEIGHTxDEPTH] starts one, its log in DIR/xvfb.log,
# exports DISPLAY once the server answers and leaves its pid in xvfb_pid for the caller to
# stop; when it does not answer, says so on stderr and returns 1.
# Run with the same arguments: prints the display's name once the server answers, and keeps
# the server until it is itself ended.

# How long a server may take to start and answer on a loaded machine.
virtual_display_timeout_s=15

start_virtual_display() {
    local dir=$1 screen=${2:-1024x768x24} began deadline
    local number_file=$dir/display-number
    Xvfb -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp 3>"$number_file" \
        >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    deadline=$((SECONDS + virtual_display_timeout_s))
    # Xvfb writes its display's number once it takes clients; a client's look tells that the
    # server answers them. A try that began before the deadline gets another.
    while began=$SECONDS && ! { [ -s "$number_file" ] &&
        DISPLAY=:$(head -n 1 "$number_file") xdpyinfo >/dev/null 2>&1; }; do
        if [ "$began" -ge "$deadline" ] || ! kill -0 "$xvfb_pid" 2>/dev/null; then
            echo "the X server did not answer (see $dir/xvfb.log)" >&2
            return 1
        fi
        sleep 0.1
    done
    DISPLAY=:$(head -n 1 "$number_file")
    export DISPLAY
}

if [ "${BASH_SOURCE[0]}" = "$0" ]; then
    set -euo pipefail
    xvfb_pid=""
    trap '[ -z "$xvfb_pid" ] || { kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; } || true' EXIT
    trap 'exit 0' INT TERM
    start_virtual_display "$@" || exit 1
    echo "$DISPLAY"
    wait "$xvfb_pid"
fi
