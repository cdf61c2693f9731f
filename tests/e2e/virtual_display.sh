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

# shellcheck source=session.sh
source "$(dirname "${BASH_SOURCE[0]}")/session.sh"

# How long a server may take to start and answer on a loaded machine.
virtual_display_timeout_s=15

start_virtual_display() {
    local dir=$1 screen=${2:-1024x768x24}
    virtual_display_number_file=$dir/display-number
    Xvfb -displayfd 3 -noreset -screen 0 "$screen" -nolisten tcp \
        3>"$virtual_display_number_file" >"$dir/xvfb.log" 2>&1 &
    xvfb_pid=$!
    # Waiting ends early for a server that has gone.
    wait_until "$virtual_display_timeout_s" virtual_display_answers_or_ended
    if ! virtual_display_answers; then
        echo "the X server did not answer (see $dir/xvfb.log)" >&2
        return 1
    fi
    DISPLAY=:$(head -n 1 "$virtual_display_number_file")
    export DISPLAY
}

# Xvfb writes its display's number once it takes clients; a client's look tells that the
# server answers them.
virtual_display_answers() {
    [ -s "$virtual_display_number_file" ] &&
        DISPLAY=:$(head -n 1 "$virtual_display_number_file") xdpyinfo >/dev/null 2>&1
}
virtual_display_answers_or_ended() {
    ! kill -0 "$xvfb_pid" 2>/dev/null || virtual_display_answers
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
