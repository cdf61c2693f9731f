#!/usr/bin/env bash
# Each key that presses a button held for a second and a half, with the X server's own
# repeat at a desktop's brisk setting, Num Lock off and on, at rest and in flight: a steering
# key spends one unit a hold, Enter and Space none in flight. The fuel is read through the
# accessibility bus; with "copied", a listener there makes the game hand its keys to the
# screen reader's side first and take copies back, as it does under a screen reader.
# Usage: held_keys.sh GAME WORK_DIR plain|copied
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=atspi.sh
source "$(dirname "$0")/atspi.sh"
begin_test "$1" "$2"
mode=$3

start_display
# Repeats from 300 ms on, 30 a second: a hold of 1.5 s sends some 36 of them.
xset r rate 300 30
use_recorded_sound
start_accessibility_bus
# With a screen reader on, the keypad's arrows are its own, and the table below has no rows
# for that.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Get string:org.a11y.Status string:ScreenReaderEnabled |
    grep -q "boolean false" ||
    fail "the accessibility bus says a screen reader is on: its settings are not the test's own"
start_game
focus_game
XDG_RUNTIME_DIR=$work/runtime timeout 200 "$system_python" "$e2e_dir/held_keys.py" "$mode" ||
    complain "the held keys did not each press once (see the rows above)"
expect "the game ended while keys were held" game_running
