#!/usr/bin/env bash
# What a dock reads from the window on X11: its class, which must be the one the desktop
# entry names so the dock links the two (the dock then takes the larger icons from the
# installed theme through that entry), and the window's own icon at title-bar size.
# Usage: dock.sh GAME WORK_DIR DESKTOP_ENTRY ICON_SIZE...
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
begin_test "$1" "$2"
desktop_entry=$3
icon_sizes=("${@:4}")

start_display
use_absent_sound
start_game
wm_class=$(xprop -id "$window" WM_CLASS)
note "$wm_class"
window_class=$(sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p' <<<"$wm_class")
entry_class=$(sed -n 's/^StartupWMClass=//p' "$desktop_entry")
[ -n "$window_class" ] || fail "the window has no class: $wm_class"
expect "the desktop entry names the class '$entry_class', the window has '$window_class'" \
    test "$window_class" = "$entry_class"

# xprop reads only the first few kilobytes of a property unless told otherwise.
icons=$(xprop -len 4000000 -id "$window" _NET_WM_ICON | grep -ao 'Icon ([0-9]* x [0-9]*)' |
    sed 's/Icon (\([0-9]*\) x \([0-9]*\))/\1x\2/' | sort -n | tr '\n' ' ')
note "window icons: $icons"
for size in "${icon_sizes[@]}"; do
    expect "the window has no ${size}x$size icon (it has: $icons)" \
        grep -qw "${size}x$size" <<<"$icons"
done
