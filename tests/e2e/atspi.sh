# shellcheck shell=bash
# Sourced after harness.sh by the tests that play through the accessibility interface: a
# private session bus with the accessibility bus behind it, as a desktop with a screen
# reader has, and the reader's side in python (atspi_player.py).
# Usage: source atspi.sh; start_game_with_screen_reader; play WHAT...
# shellcheck disable=SC2154  # work, e2e_dir, game_env and session_bus come from harness.sh

accessibility_bus_up() {
    DBUS_SESSION_BUS_ADDRESS=$session_bus timeout 5 dbus-send --session --print-reply \
        --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1
}

# The session bus starts the accessibility bus's launcher at the first request for it, as
# on a desktop; the launcher then starts that bus and its registry.
start_accessibility_bus() {
    start_session_bus "$work/runtime/bus" "$work/buses.log" ||
        fail "the session bus did not start (see buses.log)"
    daemon_pids+=("$session_bus_group")
    wait_until 15 accessibility_bus_up || fail "the accessibility bus did not start (see buses.log)"
    export DBUS_SESSION_BUS_ADDRESS=$session_bus
    game_env+=(DBUS_SESSION_BUS_ADDRESS="$session_bus" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1)
}

# The opening every screen reader's test shares: the game on a display and buses of its own.
start_game_with_screen_reader() {
    start_display
    use_recorded_sound
    start_accessibility_bus
    start_game
}

# Runs one part of the screen reader's play; its findings go to the test's failures.
play() {
    XDG_RUNTIME_DIR=$work/runtime timeout 100 "$system_python" "$e2e_dir/atspi_player.py" \
        "$work" "$@" || complain "playing '$*' through the accessibility bus failed"
}
