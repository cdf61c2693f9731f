#!/usr/bin/env bash
# Started where no display can be opened: one clear line on stderr and status 1, not an abort
# with a core dump, and no waiting about. Without a display the line says to set one; with a
# display named but not answering, it names that display and gives Qt's own reason.
# Usage: no_display.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
begin_test "$1" "$2"

# A display number no X server here holds: neither its socket nor its lock file exists.
silent_display=99
while [ -e "/tmp/.X11-unix/X$silent_display" ] || [ -e "/tmp/.X$silent_display-lock" ]; do
    silent_display=$((silent_display + 1))
done

# name | what the environment names | a line on stderr must hold this (fixed string)
while IFS='|' read -r name displays wanted; do
    status=0
    read -r -a named <<<"$displays"
    (cd "$work" && timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$work/runtime" "${named[@]}" "$game" \
        >"$work/$name.out" 2>"$work/$name.err") || status=$?
    [ "$status" -ne 124 ] || fail "$name: the game was still running 20 s after starting"
    note "$name: status $status, stderr: $(cat "$work/$name.err")"
    expect_between "$status" 1 1 "$name: exit status"
    expect_between "$(wc -l <"$work/$name.err")" 1 1 "$name: lines on stderr"
    expect "$name: the stderr line does not say '$wanted'" grep -qF "$wanted" "$work/$name.err"
    expect "$name: something was printed on stdout" test ! -s "$work/$name.out"
done <<EOF_CASES
no-display||cannot open the display; set DISPLAY
silent-x|DISPLAY=:$silent_display|(DISPLAY=:$silent_display): could not connect to display :$silent_display
silent-wayland|WAYLAND_DISPLAY=no-compositor|(WAYLAND_DISPLAY=no-compositor): Failed to create wl_display
EOF_CASES
expect "a core file was left behind" test -z "$(find "$work" -maxdepth 1 -name 'core*' -print -quit)"
