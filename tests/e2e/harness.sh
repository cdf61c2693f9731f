# Sourced by every end-to-end script: a private X server, sound device and browser for one
# run of the real game, and the player's hands and eyes on it.
# Usage from a script: source harness.sh; begin_test GAME WORK_DIR; ...
# shellcheck disable=SC2034  # the layout and colours here are for the scripts that source it
set -euo pipefail

e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

# Where things are in the game window, as "x y w h" or "x y" in its client coordinates.
sky_rect=(8 8 550 550)
earth_rect=(263 263 40 40)
near_earth_rect=(213 213 140 140)
launch_area=(268 223 30 40)
label_rect=(600 246 63 20)
gauge_row=(583 116 97 1)
start_button=(629 48)
down_button=(629 68)
colour_picker=(628 365)
clear_button=(630 396)
logo=(670 534)
navy=0,0,128
black=0,0,0
white=255,255,255
yellow=255,255,0
red=255,0,0

game=""
work=""
game_env=()
game_command=()
game_pid=""
xvfb_pid=""
window=""
daemon_pids=()  # what a test starts besides the game and the X server (a pid, or -pgid),
# stopped at its end
recorder_pid=""  # the one of them that records the sound server's sink
skipped=""

begin_test() {
    game=$1
    work=$2
    rm -rf "$work"
    mkdir -p "$work"
    trap end_test EXIT
    trap 'exit 1' INT TERM
}

end_test() {
    local status=$?
    stop "$game_pid"
    local pid
    for pid in "${daemon_pids[@]}"; do stop "$pid"; done
    stop "$xvfb_pid"
    if [ -s "$work/failures" ]; then
        echo "Failed checks:" >&2
        cat "$work/failures" >&2
        status=1
    fi
    if [ -n "$skipped" ]; then
        echo "SKIP: $skipped"
        exit 77
    elif [ "$status" -eq 0 ]; then
        echo "PASS (files in $work)"
    else
        echo "FAIL: screenshots and logs are in $work" >&2
    fi
    exit "$status"
}

# Stops a process, or a whole process group given as -PGID.
stop() {
    [ -n "$1" ] || return 0
    kill -- "$1" 2>/dev/null || return 0
    wait "${1#-}" 2>/dev/null || true
}

# For steps the rest of the test cannot do without.
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# For checks the later steps do not depend on: noted, and the test goes on to fail at its end.
complain() {
    echo "FAIL: $*" >&2
    echo "FAIL: $*" >>"$work/failures"
}

# For a test whose surroundings cannot be had on this machine: reported as skipped, with
# the reason, and neither passed nor failed.
skip() {
    skipped=$*
    exit 0
}

note() { echo "$*"; }

expect() {
    local message=$1
    shift
    "$@" || complain "$message"
}

expect_between() {
    local value=$1 low=$2 high=$3
    shift 3
    if [ "$value" -lt "$low" ] || [ "$value" -gt "$high" ]; then
        complain "$* (got $value, wanted $low to $high)"
    fi
}

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# A recorder started in the background ends on ^C, writing out what it holds.
stop_recording() {
    kill -INT "$recorder_pid" 2>/dev/null || true
    wait "$recorder_pid" 2>/dev/null || true
}

# Runs the command until it succeeds; gives up after the timeout in seconds.
wait_until() {
    local timeout=$1
    shift
    local deadline=$(($(now_ms) + timeout * 1000))
    until "$@"; do
        [ "$(now_ms)" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Each test gets its own display number, picked by the server, so tests can run side by side.
# The server must not reset when its last client leaves: the test's own polling tools come and
# go, and a reset drops whoever was connecting just then (the game, the window manager).
# Usage: start_display [WIDTHxHEIGHTxDEPTH]
start_display() {
    local number_file=$work/display-number
    Xvfb -displayfd 3 -noreset -screen 0 "${1:-1024x768x24}" -nolisten tcp 3>"$number_file" \
        >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    wait_until 15 test -s "$number_file" || fail "the X server did not start (see xvfb.log)"
    DISPLAY=:$(head -n 1 "$number_file")
    export DISPLAY
}

# The tones the game plays arrive one file each, named after the time they started.
use_recorded_sound() {
    mkdir -p "$work/tones"
    cat >"$work/asound.conf" <<EOF
pcm.!default { type file; slave.pcm "null"; file "|python3 $e2e_dir/record_tones.py $work/tones"; format "raw" }
pcm.null { type null }
EOF
    game_env+=(ALSA_CONFIG_PATH="$work/asound.conf")
}

# Like a desktop whose chosen sound card has been unplugged.
use_absent_sound() {
    echo 'pcm.!default { type hw; card 31 }' >"$work/asound.conf"
    game_env+=(ALSA_CONFIG_PATH="$work/asound.conf")
}

opened_address_file() { echo "$work/opened-address"; }

use_recording_browser() {
    game_env+=(BROWSER="$e2e_dir/record_browser.sh" RECORDED_ADDRESS_FILE="$(opened_address_file)")
}

# Neither a browser nor the desktop's opener can be found.
use_absent_browser() {
    mkdir -p "$work/empty-path"
    game_env+=(BROWSER="$work/no-such-browser" PATH="$work/empty-path")
}

game_running() { kill -0 "$game_pid" 2>/dev/null; }

find_window() {
    game_running || fail "the game ended at start-up: $(cat "$work/game.err")"
    window=$(xdotool search --onlyvisible --name '^Orbavel$' 2>/dev/null | head -n 1)
    [ -n "$window" ]
}

sky_painted() {
    local picture
    picture=$(shot painted)
    [ "$(inspect pixel "$picture" 400 450)" = "$navy" ]
}

# Sets game_command to what starts the game on our display with only the surroundings the
# test chose. A session bus only where the test gives one: left to itself, the desktop's bus
# library would start one behind the test's back and leave it running.
make_game_command() {
    mkdir -p "$work/runtime"
    chmod 700 "$work/runtime"
    game_command=(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$DISPLAY"
        XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/no-session-bus"
        "${game_env[@]}" "$game")
}

start_game() {
    make_game_command
    "${game_command[@]}" >"$work/game.out" 2>"$work/game.err" &
    game_pid=$!
    wait_until 20 find_window || fail "no visible window titled Orbavel"
    wait_until 10 sky_painted || fail "the sky was never painted navy"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

focus_game() {
    timeout 5 xdotool windowfocus --sync "$window" || fail "the game window does not take focus"
}

press() {
    focus_game
    xdotool key "$1"
}

# Saves a screenshot of the window under the name given and prints its path.
shot() {
    local picture=$work/$1.png
    import -window "$window" "$picture"
    echo "$picture"
}

inspect() { python3 "$e2e_dir/inspect.py" "$@"; }

# Part of the window, "x y w h", as a raw picture that compares byte for byte.
frame() {
    import -window "$window" -crop "$3x$4+$1+$2" +repage -depth 8 "$5"
}

# Watches one part of the window, "x y w h", from the frame given until it has changed the
# wanted number of times, or fails after the timeout in seconds. Each change goes into
# NAME-changes as "time_ms frame", the time being when the capture that showed it began.
watch() {
    local name=$1 previous=$2 wanted=$3 timeout=$4 seen=0 began frame
    shift 4
    local deadline=$(($(now_ms) + timeout * 1000))
    : >"$work/$name-changes"
    while [ "$seen" -lt "$wanted" ]; do
        began=$(now_ms)
        [ "$began" -lt "$deadline" ] || return 1
        frame=$work/$name-$((seen + 1)).ppm
        frame "$@" "$frame"
        if ! cmp -s "$frame" "$previous"; then
            seen=$((seen + 1))
            echo "$began $frame" >>"$work/$name-changes"
            previous=$frame
        fi
    done
}

label_frame() { frame "${label_rect[@]}" "$1"; }

watch_label() { watch label "$1" "$2" "$3" "${label_rect[@]}"; }

launch_area_frame() { frame "${launch_area[@]}" "$1"; }

# The time of the first trace pixels, from a frame of the launch area taken before them.
wait_for_launch() {
    watch launch "$1" 1 "$2" "${launch_area[@]}" || return 1
    cut -d ' ' -f 1 "$work/launch-changes"
}

sky_count() { inspect count "$1" "$2" "${sky_rect[@]}"; }

marker_shown() { [ "$(inspect count "$(shot crash)" "$red" "${near_earth_rect[@]}")" -ge 30 ]; }

# The Moon is what is left in the sky besides its frame, the Earth and the traces.
moon_box() {
    inspect bbox "$1" "${sky_rect[@]}" except "$navy" except "$black" except "$white" \
        except "$yellow" skip "${earth_rect[@]}"
}

# The frame of the sky, one black pixel wide all round.
outline_length=2196
outline_pixels() { inspect count "$1" "$black" "${sky_rect[@]}" skip 9 9 548 548; }
