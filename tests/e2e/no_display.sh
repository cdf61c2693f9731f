#!/usr/bin/env bash
# Started where there is no display at all: one clear line on stderr and status 1, not an
# abort with a core dump, and no waiting about.
# Usage: no_display.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
begin_test "$1" "$2"

status=0
(cd "$work" && timeout 20 env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$game" \
    >"$work/game.out" 2>"$work/game.err") || status=$?
[ "$status" -ne 124 ] || fail "the game was still running 20 s after starting without a display"
note "without a display: status $status, stderr: $(cat "$work/game.err")"
expect_between "$status" 1 1 "exit status without a display"
expect_between "$(wc -l <"$work/game.err")" 1 1 "lines on stderr"
expect "the stderr line does not mention the display" grep -qi display "$work/game.err"
expect "something was printed on stdout" test ! -s "$work/game.out"
expect "a core file was left behind" test -z "$(find "$work" -maxdepth 1 -name 'core*' -print -quit)"
