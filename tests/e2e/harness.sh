# Sourced by every end-to-end script: a private X server, sound device and browser for one
# run of the real game, and the player's hands and eyes on it.
# Usage from a script: source harness.sh; begin_test GAME WORK_DIR; ...
# shellcheck disable=SC2034  # the layout and colours here are for the scripts that source it
set -euo pipefail

e2e_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source=session.sh
source "$e2e_dir/session.sh"
# shellcheck source=virtual_display.sh
source "$e2e_dir/virtual_display.sh"

# Where things are in the game window, as "x y w h" or "x y" in its client coordinates: the
# controls as the build wrote them from the stored layout, the scene's parts from the sky;
# and the colours the build wrote beside them.
# shellcheck source=../support/layout_places.sh
source "$e2e_dir/../support/layout_places.sh"
read_places "${ORBAVEL_LAYOUT_PLACES:-}" || exit 1
# The window's title, the display name of the version record, as CTest passes it on; the
# game names its sound streams so too.
window_title=${ORBAVEL_WINDOW_TITLE:?"no window title: run the test through ctest"}
read -ra sky_rect <<<"$(place_of pic)"
# Inside the sky's frame, one black pixel wide all round.
sky_inside=($((sky_rect[0] + 1)) $((sky_rect[1] + 1)) $((sky_rect[2] - 2)) $((sky_rect[3] - 2)))
read -r _ _ window_width window_height <<<"$(place_of TForm1)"
sky_centre=$((sky_rect[0] + sky_rect[2] / 2))  # the Earth's centre, across and down
earth_rect=($((sky_centre - 20)) $((sky_centre - 20)) 40 40)
near_earth_rect=($((sky_centre - 70)) $((sky_centre - 70)) 140 140)
# Where the satellite's trace first shows: above the Earth, a little to the right.
launch_area=($((sky_centre - 15)) $((sky_centre - 60)) 30 40)
read -ra label_rect <<<"$(place_of Label2)"
read -r gauge_x gauge_y gauge_width gauge_height <<<"$(place_of power)"
gauge_row=("$gauge_x" $((gauge_y + gauge_height / 2)) "$gauge_width" 1)
read -ra start_button <<<"$(centre_of comstart)"
read -ra down_button <<<"$(centre_of comdown)"
read -ra color_picker <<<"$(centre_of colorbox)"
read -ra clear_button <<<"$(centre_of comcls)"
read -ra logo <<<"$(centre_of Image1)"
navy=$(colour_of navy)
black=$(colour_of black)
white=$(colour_of white)
yellow=$(colour_of yellow)
red=$(colour_of red)

# Timing as a player notices it, each figure with its one rule, for every test that judges it.
# The countdown: five times a second's wait and a 100 ms beep, the launch right after the
# fifth beep.
beep_spacing_ms=1100
launch_after_click_ms=5500
# A beep a fifth of a second off the beat is one a player hears as off; the game's own beeps
# keep within 50 ms of it on a busy machine.
beep_spacing_tolerance_ms=200
# The launch cannot come sooner than the countdown allows (the click's own way to the game is
# within this); a countdown held up by its beeps, a fifth of a second each, is over a second
# late, which a player feels as a slow countdown.
launch_early_ms=300
launch_late_ms=600
# A beep and the change of the countdown label that goes with it are one moment to a player
# when they are within a quarter of a second (the label is drawn when the beep has ended).
together_ms=250
# A beep lasts 100 ms, 4,800 frames at 48 kHz; a tenth either way is the same beep to the ear,
# and the soft ends of a tone stay under the loudness a test counts.
tone_frames=(4320 5280)
# The loudest sample of a tone (its square wave at full swing, 16-bit), as the build sets it.
tone_amplitude=${ORBAVEL_TONE_AMPLITUDE:?"no tone amplitude: run the test through ctest"}
# A sound server moves sound a cycle at a time: 1,024 frames, 21 ms at 48 kHz, in the tests'
# own servers.
server_cycle_frames=1024

game=""
work=""
game_env=()
game_command=()
game_pid=""
xvfb_pid=""
window=""
watcher=""
watcher_command=()
launch_watcher=""
launched=""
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
    use_private_home
}

# Everything the test starts (the game, the daemons, the tools that drive and watch them) gets
# a home and desktop folders of its own, and desktop settings kept in memory: the accessibility
# bus's launcher, for one, writes the screen reader's switch into the settings it is given.
use_private_home() {
    local home=$work/home
    mkdir -p "$home/.config" "$home/.local/share" "$home/.local/state" "$home/.cache"
    make_runtime_dir "$work/runtime"
    export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
        XDG_STATE_HOME=$home/.local/state XDG_CACHE_HOME=$home/.cache \
        XDG_RUNTIME_DIR=$work/runtime GSETTINGS_BACKEND=memory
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

# Waits for one of daemon_pids to end by itself and forgets it, so that the end of the test
# cannot stop another process that has since been given its number; returns its status.
wait_daemon() {
    local status=0 pid kept=()
    wait "$1" || status=$?
    for pid in "${daemon_pids[@]}"; do [ "$pid" = "$1" ] || kept+=("$pid"); done
    daemon_pids=("${kept[@]}")
    return "$status"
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

# A recorder started in the background ends on ^C, writing out what it holds.
stop_recording() {
    kill -INT "$recorder_pid" 2>/dev/null || true
    wait_daemon "$recorder_pid" 2>/dev/null || true
}


# Judges the time between two moments, each given as "not_before not_after" in ms: when it
# may at the earliest and at the latest have happened, as its witness saw it (a screenshot
# brackets what it shows between the capture before it and its own end; a busy machine widens
# that, never moves it). Only a time that was surely too short or surely too long fails.
# Usage: expect_timed WHAT EARLIER LATER NOMINAL_MS EARLY_MS LATE_MS
expect_timed() {
    local what=$1 nominal=$4 early=$5 late=$6 a0 a1 b0 b1
    read -r a0 a1 <<<"$2"
    read -r b0 b1 <<<"$3"
    local shortest=$((b0 - a1)) longest=$((b1 - a0))
    note "$what: $shortest to $longest ms (wanted $((nominal - early)) to $((nominal + late)))"
    if [ "$longest" -lt $((nominal - early)) ]; then
        complain "$what: at most $longest ms, wanted at least $((nominal - early))"
    elif [ "$shortest" -gt $((nominal + late)) ]; then
        complain "$what: at least $shortest ms, wanted at most $((nominal + late))"
    fi
}

# The two moments of a countdown judged alike by every test: the launch after the click, and
# one beep (or its label change) after the one before.
expect_launch_on_time() {
    expect_timed "time from the click to the launch" "$1" "$2" "$launch_after_click_ms" \
        "$launch_early_ms" "$launch_late_ms"
}
expect_beep_spacing() {
    expect_timed "$1" "$2" "$3" "$beep_spacing_ms" "$beep_spacing_tolerance_ms" \
        "$beep_spacing_tolerance_ms"
}

# Each test gets an X server of its own; the end of the test stops it.
# Usage: start_display [WIDTHxHEIGHTxDEPTH]
start_display() { start_virtual_display "$work" "$@" || fail "no X server for the game"; }

# The tones the game plays arrive one file each, named after the time they started, as 16-bit
# mono samples at 48 kHz: what the game asks for on Linux, and what a mixer that asks for
# more (Wine's) is brought down to.
use_recorded_sound() {
    mkdir -p "$work/tones"
    cat >"$work/asound.conf" <<EOF
pcm.!default { type plug; slave { pcm "recorder"; format S16_LE; channels 1; rate 48000 } }
pcm.recorder { type file; slave.pcm "null"; file "|$system_python $e2e_dir/record_tones.py $work/tones"; format "raw" }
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
    window=$(xdotool search --onlyvisible --name "^$window_title\$" 2>/dev/null | head -n 1)
    [ -n "$window" ]
}

sky_painted() {
    local picture
    picture=$(shot painted)
    # Below and right of the Earth, where neither the Moon nor a trace is yet.
    [ "$(inspect pixel "$picture" $((sky_centre + 117)) $((sky_centre + 167)))" = "$navy" ]
}

# Sets game_command to what starts the game on our display with only the surroundings the
# test chose. A session bus only where the test gives one: left to itself, the desktop's bus
# library would start one behind the test's back and leave it running.
make_game_command() {
    game_command=(env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY DISPLAY="$DISPLAY"
        XDG_RUNTIME_DIR="$work/runtime" DBUS_SESSION_BUS_ADDRESS="unix:path=$work/runtime/no-session-bus"
        "${game_env[@]}" "$game")
}

# Starts the game and waits for its window to be shown; start_game also waits for the sky.
open_game_window() {
    make_game_command
    "${game_command[@]}" >"$work/game.out" 2>"$work/game.err" &
    game_pid=$!
    wait_until 20 find_window || fail "no visible window titled $window_title"
}

start_game() {
    open_game_window
    wait_until 10 sky_painted || fail "the sky was never painted navy (see painted.png; the" \
        "window: $(xwininfo -id "$window" | grep -E 'Absolute|Width|Height' | tr -s ' \n' ' ')"
}

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# Clicks and sets clicked to the moment of the click as "not_before not_after".
timed_click() {
    local before
    before=$(now_ms)
    click "$@"
    clicked="$before $(now_ms)"
}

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

inspect() { "$system_python" "$e2e_dir/inspect.py" "$@"; }

# Part of the window, "x y w h", as a raw picture that compares byte for byte; FILE.began
# holds when the capture began, so a later change is known to have come after it.
frame() {
    "$system_python" "$e2e_dir/watch_region.py" frame "$window" "$@"
}

# Asks the game whether it answers, as a desktop does before it calls a window "not
# responding", and prints how long the answer took in ms; fails when none has come within
# the timeout (in seconds). The question waits behind every event the game was sent before
# it, so its answer also says that the game has worked through them all.
ping_game() { "$system_python" "$e2e_dir/watch_region.py" ping "$window" "$1"; }

# Watches one part of the window, "x y w h", from the frame given until it has changed the
# wanted number of times, or fails once a capture begun after the timeout (in seconds) shows
# no further change. Each change goes into NAME-changes as "began frame not_before
# not_after": when the capture that showed it began, its picture (NAME-N.ppm), and the
# moments between which the change came.
watch() {
    watch_command "$@"
    "${watcher_command[@]}" >"$work/$1-changes"
}

# Like watch, in the background, so that it has looked before what it waits for can come:
# started before the click, it sees every step after it. Sets watcher to its process, which
# the end of the test stops if it still runs.
watch_in_background() {
    watch_command "$@"
    "${watcher_command[@]}" >"$work/$1-changes" &
    watcher=$!
    daemon_pids+=("$watcher")
}

watch_command() {
    local name=$1 previous=$2 wanted=$3 timeout=$4
    shift 4
    watcher_command=("$system_python" "$e2e_dir/watch_region.py" watch "$window" "$@"
        "$previous" "$wanted" "$timeout" "$work/$name")
}

# Whether the watch of that name has seen at least that many changes so far.
changes_seen() { [ "$(wc -l 2>/dev/null <"$work/$1-changes" || echo 0)" -ge "$2" ]; }

# The moment of the Nth change a watch saw, as "not_before not_after".
change_moment() { sed -n "$2p" "$work/$1-changes" | cut -d ' ' -f 3,4; }

label_frame() { frame "${label_rect[@]}" "$1"; }

# Whether the countdown's label shows now what it showed in the frame given.
label_shows() { label_frame "$work/label-now.ppm" && cmp -s "$work/label-now.ppm" "$1"; }

watch_label() { watch label "$1" "$2" "$3" "${label_rect[@]}"; }

launch_area_frame() { frame "${launch_area[@]}" "$1"; }

# Watches the launch area in the background from a frame of it taken before the click;
# launch_seen then waits for the first trace pixels and sets launched to their moment,
# "not_before not_after".
# Usage: watch_for_launch FRAME TIMEOUT_S
watch_for_launch() {
    watch_in_background launch "$1" 1 "$2" "${launch_area[@]}"
    launch_watcher=$watcher
}
launch_seen() {
    wait_daemon "$launch_watcher" || return 1
    launched=$(change_moment launch 1)
}

# The click on Start that a countdown's test begins with: the label's "5 s" kept in
# label-5s.ppm, the launch watched for from before the click, and the click's moment in
# clicked.
# Usage: click_start_watched LAUNCH_TIMEOUT_S
click_start_watched() {
    label_frame "$work/label-5s.ppm"
    launch_area_frame "$work/launch-0.ppm"
    watch_for_launch "$work/launch-0.ppm" "$1"
    timed_click "${start_button[@]}"
}

sky_count() { inspect count "$1" "$2" "${sky_rect[@]}"; }

# The fuel gauge, read as the pixels of its middle row that show its fill: read_gauge_colour
# takes the fill's colour from the middle of the gauge, full at the time; gauge_fill counts
# it in a screenshot taken now under the name given; gauge_at_most tells whether it shows
# no more than so many now, leaving the count in gauge_now. The gauge is 97 pixels long for
# 100 units.
gauge_colour=""
gauge_now=""
read_gauge_colour() {
    gauge_colour=$(inspect pixel "$(shot gauge-full)" $((gauge_row[0] + gauge_row[2] / 2)) \
        "${gauge_row[1]}")
}
gauge_fill() { inspect count "$(shot "$1")" "$gauge_colour" "${gauge_row[@]}"; }
gauge_at_most() { gauge_now=$(gauge_fill gauge) && [ "$gauge_now" -le "$1" ]; }

marker_shown() { [ "$(inspect count "$(shot crash)" "$red" "${near_earth_rect[@]}")" -ge 30 ]; }

# The Moon is what is left in the sky besides its frame, the Earth and the traces.
moon_box() {
    inspect bbox "$1" "${sky_rect[@]}" except "$navy" except "$black" except "$white" \
        except "$yellow" skip "${earth_rect[@]}"
}

outline_length=$((2 * (sky_rect[2] + sky_rect[3]) - 4))
outline_pixels() { inspect count "$1" "$black" "${sky_rect[@]}" skip "${sky_inside[@]}"; }
