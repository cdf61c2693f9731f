#!/usr/bin/env bash
# Started on an 8-bit screen, which cannot show the game's colours: one line naming the
# cause and status 1, as without a display, instead of a black window and endless warnings.
# Usage: low_color_screen.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
begin_test "$1" "$2"

start_display 640x480x8
status=0
make_game_command
timeout 20 "${game_command[@]}" >"$work/game.out" 2>"$work/game.err" || status=$?
[ "$status" -ne 124 ] || fail "the game was still running 20 s after starting on an 8-bit screen"
note "on an 8-bit screen: status $status, stderr: $(head -c 2000 "$work/game.err")"
expect_between "$status" 1 1 "exit status on an 8-bit screen"
expect_between "$(wc -l <"$work/game.err")" 1 1 "lines on stderr"
expect "the stderr line does not name the colour depth" grep -q '8-bit colour' "$work/game.err"
expect "something was printed on stdout" test ! -s "$work/game.out"
