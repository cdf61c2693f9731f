#!/usr/bin/env bash
# The game on a Wayland desktop: started natively, it names itself by its desktop entry and
# title and asks for a fixed size; Qt's own title bar, whose maximise button ignores that, is
# replaced by the game's, with only minimise and close, and Tab still visits the controls in
# the layout's order. Maximised all the same, as Qt's button would, it stays alive with its
# layout at the top left, and Start still counts down and launches over the drawn sky; asked
# back, it comes back to its fixed size, alive; its title bar's close button ends it.
# Usage: wayland_maximised.sh GAME WORK_DIR TITLE_BAR_HAND DESKTOP_ENTRY
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=wayland.sh
source "$(dirname "$0")/wayland.sh"
begin_test "$1" "$2"
hand=$3
# Docks match a Wayland window to the desktop entry of the same name.
app_id=$(basename "$4" .desktop)

start_compositor
use_absent_sound
# The preloaded hand may run under a sanitised build's runtime, which wants to come first.
game_env+=(WAYLAND_DEBUG=client LD_PRELOAD="$hand" ASAN_OPTIONS=verify_asan_link_order=0
    HAND_MAY_CLOSE="$work/may-close")
start_wayland_game

# A request the game sent to the compositor, as WAYLAND_DEBUG shows it.
requested() {
    awk -v wanted="$1" 'index($0, " -> ") && index($0, wanted) { found = 1; exit }
        END { exit !found }' "$work/game.err"
}
wait_until 20 requested 'xdg_toplevel@' || fail "the game made no Wayland window: $(tail -n 5 "$work/game.err")"
expect "the window's app id is not its desktop entry's, $app_id" \
    requested ".set_app_id(\"$app_id\")"
expect "the window's title is not $window_title" requested ".set_title(\"$window_title\")"

hand_did() { grep -qF "hand: $1" "$work/game.err"; }
wait_until 20 hand_did "Tab order" || fail "the hand never saw the window: $(tail -n 5 "$work/game.err")"
note "$(grep -F 'hand: ' "$work/game.err")"
expect "Qt still draws a title bar of its own" hand_did "Qt's frame 0 0 0 0"
expect "the title bar does not offer exactly minimise and close" \
    hand_did "title bar buttons: Réduire Fermer"
expect "Tab does not visit the controls in the layout's order" \
    hand_did "Tab order: comstart comup comleft comdown comright colorbox comcls"
# All a Wayland client can say against maximising: its smallest and largest sizes are one,
# the layout's with the title bar above it, as last asked before the maximise.
fixed_size_asked() {
    awk -v width="$window_width" -v height="$window_height" '
        index($0, " -> ") && /\.set_maximized\(/ { exit }
        index($0, " -> ") && match($0, /\.set_(min|max)_size\([0-9]+, [0-9]+\)/) {
            split(substr($0, RSTART, RLENGTH), part, /[(), ]+/)
            size[substr($0, RSTART + 5, 3)] = part[2] " " part[3]
        }
        END {
            split(size["min"], smallest, " ")
            exit !(size["min"] == size["max"] && smallest[1] == width && smallest[2] > height)
        }' "$work/game.err"
}
expect "the window does not ask for one fixed size, its layout's and its title bar's" \
    fixed_size_asked

wait_until 20 hand_did "maximised" || fail "the window was never maximised: $(tail -n 5 "$work/game.err")"
note "$(grep -F 'hand: maximised' "$work/game.err")"
wait_until 10 hand_did "clicked Start" || fail "Start was never clicked"

# Left of the panel and below weston's own panel and the title bar, where only the sky is
# navy (the window's icon and the countdown's frame have some too).
read -ra panel_rect <<<"$(place_of Panel1)"
sky_search=(0 60 "${panel_rect[0]}" 708)

# The trace is drawn white from the launch on, once the countdown has run its course.
trace_drawn() {
    picture=$(output_shot maximised)
    read -r -a sky <<<"$(inspect bbox "$picture" "${sky_search[@]}" only "$navy")"
    [ "${sky[0]}" != none ] && [ "$(inspect count "$picture" "$white" "${sky[@]}")" -ge 5 ]
}
wait_until 20 trace_drawn || fail "no trace in the sky after Start (see $picture)"
note "navy sky at ${sky[*]}"
expect_between "${sky[2]}" "${sky_inside[2]}" "${sky_inside[2]}" "width of the navy sky inside its frame"
expect_between "${sky[3]}" "${sky_inside[3]}" "${sky_inside[3]}" "height of the navy sky inside its frame"
expect_between "$(inspect count "$picture" "$navy" "${sky[@]}")" 290000 300304 "navy sky pixels"
expect "the game ended once maximised: $(grep -iE 'error|fatal' "$work/game.err" | tail -n 3)" \
    game_running
wait_until 15 hand_did "back to the layout's size" ||
    fail "the window did not come back from maximised: $(tail -n 3 "$work/game.err")"
sleep 1  # nothing may happen: the game must still be there a second after the restore
expect "the game ended once restored: $(grep -iE 'error|fatal' "$work/game.err" | tail -n 3)" \
    game_running
touch "$work/may-close"
wait_until 15 hand_did "clicking the title bar's close button" ||
    fail "the title bar's close button was never clicked: $(tail -n 3 "$work/game.err")"
game_ended() { ! game_running; }
wait_until 15 game_ended || fail "the game did not end when its title bar's close button was clicked"
