# Sourced after harness.sh by the Wayland scripts: a private headless weston for one run of
# the real game, started the way a Wayland desktop starts it, and screenshots of its output.
# shellcheck disable=SC2034  # the output's size is for the scripts that source it
output_size=(1100 768)

# Weston wants its runtime folder to be the user's alone, root included.
start_compositor() {
    wayland_runtime=$work/wayland-runtime
    make_runtime_dir "$wayland_runtime"
    XDG_RUNTIME_DIR=$wayland_runtime weston --backend=headless-backend.so --use-pixman \
        --socket=orbavel-test --width="${output_size[0]}" --height="${output_size[1]}" \
        --idle-time=0 --debug >"$work/weston.log" 2>&1 &
    daemon_pids+=($!)
    wait_until 15 test -S "$wayland_runtime/orbavel-test" ||
        fail "weston did not start (see weston.log)"
}

# Natively on Wayland: no X display, no platform chosen, Qt finds the compositor by itself.
start_wayland_game() {
    env -u DISPLAY -u QT_QPA_PLATFORM XDG_RUNTIME_DIR="$wayland_runtime" \
        WAYLAND_DISPLAY=orbavel-test "${game_env[@]}" "$game" >"$work/game.out" 2>"$work/game.err" &
    game_pid=$!
}

# Saves the compositor's whole output under the name given and prints its path.
output_shot() {
    local picture=$work/$1.png
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && XDG_RUNTIME_DIR=$wayland_runtime WAYLAND_DISPLAY=orbavel-test \
        timeout 10 weston-screenshooter) >/dev/null 2>&1 || fail "weston-screenshooter failed"
    mv "$work"/wayland-screenshot-*.png "$picture"
    echo "$picture"
}
