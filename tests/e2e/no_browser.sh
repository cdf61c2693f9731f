#!/usr/bin/env bash
# With no browser to be found the logo click changes nothing on screen and the game goes on.
# Usage: no_browser.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
begin_test "$1" "$2"

# Everything right of the sky, down the whole window, but the controls the platform's own
# style animates by itself (Windows' makes the default button glow on and off), which the
# caller names.
panel_rect=($((sky_rect[0] + sky_rect[2])) 0 $((window_width - sky_rect[0] - sky_rect[2])) "$window_height")
animated=()
for control in ${ORBAVEL_ANIMATED_CONTROLS:-}; do
    read -ra place <<<"$(place_of "$control")"
    animated+=(skip "${place[@]}")
done

start_display
use_absent_browser
start_game
before=$(shot before-logo)
windows_before=$(xdotool search --onlyvisible --name . 2>/dev/null | wc -l)
click "${logo[@]}"
sleep 2  # nothing may happen: two seconds is longer than any browser or opener takes to show
after=$(shot after-logo)
expect "the game ended after the logo click" game_running
expect "the panel changed after the logo click" inspect same "$before" "$after" "${panel_rect[@]}" \
    "${animated[@]}"
expect_between "$(xdotool search --onlyvisible --name . 2>/dev/null | wc -l)" "$windows_before" \
    "$windows_before" "visible windows after the logo click"
moon_moved_since() { [ "$(moon_box "$(shot later)")" != "$1" ]; }
expect "the Moon stopped after the logo click" wait_until 10 moon_moved_since "$(moon_box "$after")"
note "no browser: stderr says: $(cat "$work/game.err")"
