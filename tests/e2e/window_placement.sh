#!/usr/bin/env bash
# The window as openbox frames it: on a screen that holds it, the frame is centred; on a
# screen too small for it, the frame's top-left corner is the screen's, so the title bar and
# the controls stay in reach. (On 640 x 480 the logo cannot be: it starts 649 pixels in.)
# Usage: window_placement.sh GAME WORK_DIR WIDTHxHEIGHT
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=window_manager.sh
source "$e2e_dir/window_manager.sh"
# shellcheck source=sanitizer.sh
source "$e2e_dir/sanitizer.sh"
begin_test "$1" "$2"
screen=$3
screen_width=${screen%x*}
screen_height=${screen#*x}

start_display "${screen}x24"
start_window_manager
start_game
wait_until 10 test -n "$(frame_extents)" || fail "the window manager never framed the window"
frame_at_top_left() {
    local left right top bottom info
    read -r left right top bottom <<<"$(frame_extents)"
    info=$(xwininfo -id "$window")
    [ "$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")" = "$left" ] &&
        [ "$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")" = "$top" ]
}
# The game moves the window once more when it learns of the frame: measured once the frame is
# at one of the places the rule allows, or as it stays; the checks below say which was right.
wait_until 10 eval 'frame_centred || frame_at_top_left' || true
read -r left right top bottom <<<"$(frame_extents)"
info=$(xwininfo -id "$window")
x=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
y=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
frame_left=$((x - left))
frame_top=$((y - top))
frame_width=$(($(awk '/Width:/ {print $2}' <<<"$info") + left + right))
frame_height=$(($(awk '/Height:/ {print $2}' <<<"$info") + top + bottom))
note "frame at $frame_left,$frame_top, ${frame_width}x$frame_height, on $screen"
fits=no
[ "$frame_width" -le "$screen_width" ] && [ "$frame_height" -le "$screen_height" ] && fits=yes

if [ "$fits" = yes ]; then
    expect_between $((2 * frame_left + frame_width)) $((screen_width - 1)) $((screen_width + 1)) \
        "the frame is not centred across the screen"
    expect_between $((2 * frame_top + frame_height)) $((screen_height - 1)) $((screen_height + 1)) \
        "the frame is not centred down the screen"
else
    expect_between "$frame_left" 0 0 "the frame's left edge on a small screen"
    expect_between "$frame_top" 0 0 "the title bar's top edge on a small screen"
fi
# Each control, as "name x y w h" in client coordinates, must be within reach: wholly on a
# screen that holds the window, and with its top-left corner on a smaller one, wherever the
# screen could show that corner at all.
while read -r name cx cy cw ch; do
    if [ "$fits" = yes ]; then
        right_edge=$((x + cx + cw)) bottom_edge=$((y + cy + ch))
    elif [ $((left + cx)) -lt "$screen_width" ] && [ $((top + cy)) -lt "$screen_height" ]; then
        right_edge=$((x + cx + 1)) bottom_edge=$((y + cy + 1))
    else
        note "$name cannot be on a $screen screen at all"
        continue
    fi
    if [ $((x + cx)) -lt 0 ] || [ $((y + cy)) -lt 0 ] ||
        [ "$right_edge" -gt "$screen_width" ] || [ "$bottom_edge" -gt "$screen_height" ]; then
        complain "$name is out of reach, off the screen"
    fi
done <<'EOF_CONTROLS'
start 613 40 33 17
up 613 16 33 25
left 588 32 25 33
right 646 32 25 33
down 613 56 33 25
gauge 583 112 97 9
countdown 600 246 63 20
colours 568 354 120 22
clear 584 383 92 27
logo 648 512 45 45
EOF_CONTROLS
expect "the sanitizer reported a fault (see sanitizer-reports)" sanitizer_quiet
