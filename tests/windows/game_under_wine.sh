#!/usr/bin/env bash
# The Windows game under Wine, on an X server with a window manager, played as on Linux: its
# window and pictures, a countdown with its five tones through Wine's ALSA driver, the launch,
# the crash and the close.
# Usage: WINE_GAME=orbavel.exe WINE_GAME_PREFIX=DIR game_under_wine.sh wine_game.sh WORK_DIR
# shellcheck source-path=SCRIPTDIR source-path=SCRIPTDIR/../e2e
# shellcheck source=../e2e/harness.sh
source "$(dirname "$0")/../e2e/harness.sh"
# shellcheck source=../e2e/window_manager.sh
source "$e2e_dir/window_manager.sh"
# shellcheck source=../e2e/player_checks.sh
source "$e2e_dir/player_checks.sh"
begin_test "$1" "$2"

start_display
start_window_manager
use_recorded_sound
start_game
# First, while the Moon is near its start; then once the frame has settled.
check_first_display
wait_until_placed
read -r width height <<<"$(xwininfo -id "$window" | awk '/Width:/ {w = $2} /Height:/ {h = $2} END {print w, h}')"
[ "$width $height" = "$window_width $window_height" ] ||
    complain "client area is ${width}x$height, not ${window_width}x$window_height"
# Wine hands the window's icon on to the window manager, its 32 x 32 picture first.
icon_size=$(xprop -id "$window" -notype 32c _NET_WM_ICON | sed -n 's/^_NET_WM_ICON = \([0-9]*\), \([0-9]*\),.*/\1x\2/p')
[ -n "$icon_size" ] || complain "the window has no icon"
note "window ${width}x$height, icon $icon_size"
check_countdown
wait_until 30 marker_shown || fail "the satellite never crashed (see crash.png)"
close_game_window
[ "$game_status" = 0 ] || complain "the game ended with status $game_status after the close"
