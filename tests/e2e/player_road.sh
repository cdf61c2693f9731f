#!/usr/bin/env bash
# One game played the way a player would: look, count down, fly, steer, change the colour,
# crash, clear the sky, start again and click the logo. Any step that breaks fails the test.
# Usage: player_road.sh GAME WORK_DIR ADDRESS_PRINTER (prints what the logo must open)
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=player_checks.sh
source "$e2e_dir/player_checks.sh"
begin_test "$1" "$2"
expected_address=$("$3")

check_window_shape() {
    local info
    info=$(xwininfo -id "$window")
    local width height left top screen_width screen_height
    read -r screen_width screen_height <<<"$(xdotool getdisplaygeometry)"
    width=$(awk '/Width:/ {print $2}' <<<"$info")
    height=$(awk '/Height:/ {print $2}' <<<"$info")
    left=$(awk '/Absolute upper-left X:/ {print $4}' <<<"$info")
    top=$(awk '/Absolute upper-left Y:/ {print $4}' <<<"$info")
    if [ "$width" != "$window_width" ] || [ "$height" != "$window_height" ]; then
        complain "client area is ${width}x$height, not ${window_width}x$window_height"
    fi
    # Within a pixel of the middle: an odd margin cannot be split evenly.
    local centred_left=$(((screen_width - window_width) / 2)) centred_top=$(((screen_height - window_height) / 2))
    expect_between "$left" $((centred_left - 1)) $((centred_left + 1)) "the window is not centred across the screen"
    expect_between "$top" $((centred_top - 1)) $((centred_top + 1)) "the window is not centred down the screen"
}

check_trace_grows() {
    local first second start_box
    read -r -a start_box <<<"$(inspect bbox "$work/trace-start.png" "${sky_rect[@]}" only "$white")"
    expect_between $((start_box[1] + start_box[3])) $((sky_centre - 33)) $((sky_centre - 17)) \
        "bottom of the trace, just above the Earth"
    expect_between "${start_box[0]}" $((sky_centre - 8)) $((sky_centre + 12)) "left of the trace, at the top of the Earth"
    local picture moon_then
    picture=$(shot trace-a)
    first=$(sky_count "$picture" "$white")
    read -r -a moon_then <<<"$(moon_box "$picture")"
    # Clockwise from the top: the Moon has gone right and a little down since the start.
    expect_between $((moon_then[0] - first_moon[0])) 10 200 "Moon's way right since the first display"
    expect_between $((moon_then[1] - first_moon[1])) 0 100 "Moon's way down since the first display"
    wait_until 10 trace_grown_beyond "$first" ||
        fail "the trace did not grow ($first then $second pixels)"
    note "trace: $first then $second white pixels"
}

trace_grown_beyond() {
    second=$(sky_count "$(shot trace-b)" "$white")
    [ "$second" -gt "$1" ]
}

check_thrust_spends_fuel() {
    local full
    read_gauge_colour
    full=$(gauge_fill gauge-full)
    click "${down_button[@]}"
    click "${down_button[@]}"
    wait_until 5 gauge_at_most $((full - 1)) || complain "two thrusts left the gauge full"
    note "gauge: $full filled pixels, $gauge_now after two thrusts"
    expect_between "$full" 85 97 "filled pixels of the full gauge"
    expect_between $((full - gauge_now)) 1 4 "gauge pixels spent by two thrusts"
}

yellow_trace_seen() { [ "$(sky_count "$(shot yellow-trace)" "$yellow")" -gt 3 ]; }

visible_windows() { xdotool search --onlyvisible --class . 2>/dev/null | wc -l; }
more_visible_windows_than() { [ "$(visible_windows)" -gt "$1" ]; }

# Blanc is selected; four steps up the list is Jaune.
check_color_choice() {
    local windows
    windows=$(visible_windows)
    click "${color_picker[@]}"
    wait_until 5 more_visible_windows_than "$windows" || fail "the colour list did not open"
    shot picker-open >/dev/null
    xdotool key Up Up Up Up Return
    wait_until 5 yellow_trace_seen || fail "no yellow trace after choosing Jaune"
}

check_crash() {
    wait_until 45 marker_shown || fail "no red marker near the Earth within 45 s of the launch"
    local crashed marker
    crashed=$(now_ms)
    # From the earliest the launch can have been: a flight seen short was short.
    note "flight: marker seen $((crashed - ${launched% *})) ms after the trace started"
    expect_between $((crashed - ${launched% *})) 8000 45000 "flight length, ms"
    read -r -a marker <<<"$(inspect bbox "$work/crash.png" "${near_earth_rect[@]}" only "$red")"
    expect_between "${marker[2]}" 6 10 "width of the red marker"
    expect_between "${marker[3]}" 6 10 "height of the red marker"
    expect_between $((marker[0] + marker[2] / 2)) $((sky_centre - 25)) $((sky_centre + 25)) \
        "marker centre across, near the Earth"
    expect_between $((marker[1] + marker[3] / 2)) $((sky_centre - 25)) $((sky_centre + 25)) \
        "marker centre down, near the Earth"
    marker_rect=($((marker[0] - 2)) $((marker[1] - 2)) $((marker[2] + 4)) $((marker[3] + 4)))
}

trace_cleared() {
    [ "$(inspect count "$(shot cleared)" "$white" "${sky_rect[@]}" skip "${marker_rect[@]}")" -eq 0 ]
}

check_clear() {
    click "${clear_button[@]}"
    local picture color others
    wait_until 5 trace_cleared || complain "the sky still shows a trace after clearing"
    picture=$work/cleared.png
    for color in "$white" "$yellow"; do
        expect_between "$(inspect count "$picture" "$color" "${sky_rect[@]}" skip "${marker_rect[@]}")" \
            0 0 "trace pixels of colour $color left after clearing"
    done
    expect_between "$(outline_pixels "$picture")" $outline_length $outline_length "black outline pixels"
    read -r -a others <<<"$(inspect bbox "$picture" "${sky_rect[@]}" except "$navy" except "$black" \
        skip "${earth_rect[@]}" skip "${marker_rect[@]}")"
    [ "${others[0]}" = none ] && return
    expect_between "${others[2]}" 1 20 "width of what is left in the sky besides the Moon"
    expect_between "${others[3]}" 1 20 "height of what is left in the sky besides the Moon"
}

# The label kept "0 s"; a new click shows "5 s" and then "4 s" again.
check_start_again() {
    expect "the label no longer shows 0 s after the flight" label_shows "$work/label-5.ppm"
    click "${start_button[@]}"
    wait_until 3 label_shows "$work/label-5s.ppm" || fail "Start after the crash did not show 5 s"
    wait_until 4 label_shows "$work/label-1.ppm" || fail "the second countdown did not reach 4 s"
}

check_logo_link() {
    click "${logo[@]}"
    wait_until 10 test -s "$(opened_address_file)" || fail "the logo click reached no browser"
    local address
    address=$(head -n 1 "$(opened_address_file)")
    note "logo: the browser was asked for $address"
    [ "$address" = "$expected_address" ] || fail "the browser got '$address', not '$expected_address'"
}

start_display
use_recorded_sound
use_recording_browser
start_game
check_window_shape
check_first_display
check_countdown
check_trace_grows
check_thrust_spends_fuel
check_color_choice
check_crash
check_clear
check_start_again
check_logo_link
expect "the game ended during the road" game_running
