#!/usr/bin/env bash
# The game's costs against the cheapest captioned Qt window that does the same at rest
# (orbavel_baseline: the game's captions, font and places, a 550 x 550 sky kept in a picture
# and a 16 ms tile timer), both on a private Xvfb with a null sound device and a private
# session bus, as on a desktop, in alternating rounds:
#   - start-up: from starting the program to its window mapped (MapNotify) and to its first
#     frame on the X server (first_frame);
#   - processor time (all threads' schedstat) and wakeups (voluntary context switches) over
#     20 s at rest, the Moon moving;
#   - processor time over the 5 s from a click on Start to the launch, and over 15 s of flight
#     from 2 s after it, with the wakeups; the baseline, which has neither, at rest meanwhile;
#   - peak resident memory, VmHWM in /proc/<pid>/status at the end of the run.
# Each figure: the median of RUNS rounds (5 unless set) with its range, and the median of the
# rounds' ratios game / baseline with theirs, judged against its goal. Then (unless CALLGRIND=0)
# the instructions each program runs to its first frame, from one start-up under callgrind,
# whose profiles stay in the build's bench folder for callgrind_annotate.
#
#   bench/compare.sh [build-dir]      (default: build-bench at the top of the tree)
# shellcheck source-path=SCRIPTDIR/../tests/e2e
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-bench}
runs=${RUNS:-5}
settle_s=2
idle_s=20
countdown_s=5
takeoff_s=2
flight_s=15

[[ -f $build/CMakeCache.txt ]] || cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target orbavel orbavel_baseline first_frame layout_places >/dev/null
game=$build/app/orbavel
baseline=$build/bench/orbavel_baseline
first_frame=$build/bench/first_frame
# Where the controls stand, for the baseline to copy and for the click on Start.
export ORBAVEL_LAYOUT_PLACES=$build/layout.places
# shellcheck source=../tests/support/layout_places.sh
source "$top/tests/support/layout_places.sh"
read_places "$ORBAVEL_LAYOUT_PLACES"
read -r start_x start_y <<<"$(centre_of comstart)"

work=$(mktemp -d)
xvfb_pid=
program_pid=
# shellcheck source=../tests/e2e/session.sh
source "$top/tests/e2e/session.sh"
# A program ended by a signal reports a failure; that must not cut the cleaning short.
cleanup() {
    set +e
    for pid in $program_pid $xvfb_pid $session_bus_group; do
        kill -- "$pid" 2>/dev/null
        wait "${pid#-}" 2>/dev/null
    done
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The countdown beeps; no sound hardware is needed for that.
printf 'pcm.!default { type null }\n' >"$work/asound.conf"
export ALSA_CONFIG_PATH=$work/asound.conf

# The X server as the tests start theirs.
# shellcheck source=../tests/e2e/virtual_display.sh
source "$top/tests/e2e/virtual_display.sh"
start_virtual_display "$work" || exit 1
make_runtime_dir "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
# One private session bus for the whole run, shared by both programs as a desktop's would be,
# and gone with it.
start_session_bus "$work/runtime/bus" "$work/bus.log" || {
    echo "the session bus did not start: $(cat "$work/bus.log")" >&2
    exit 1
}
export DBUS_SESSION_BUS_ADDRESS=$session_bus
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

# Processor time of the program's living threads so far, in nanoseconds: the first field of
# each thread's schedstat, exact where utime and stime count 10 ms ticks.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ n += $1 } END { printf "%.0f", n }'; }

# Voluntary context switches of all threads: each is the process going to sleep, so one wakeup.
wakeups() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches:/ { n += $2 } END { print n }'; }

per_second() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%.1f", n / s }'; }

cpu_percent() { awk -v ns="$1" -v s="$2" 'BEGIN { printf "%.3f", 100 * ns / 1e9 / s }'; }

peak_rss_mib() { awk '/^VmHWM:/ { printf "%.2f", $2 / 1024 }' "/proc/$1/status"; }

# One run: rest; then the click on Start (the game only), the five seconds to the launch, a
# pause while the flight gets going, and the flight. The baseline, which has no countdown or
# flight, is measured over the same spans at rest. Sets run[figure] for each figure; no
# subshell, so that the exit trap knows the pid.
declare -A run
measure_run() {
    local program=$1 clicks=$2 window c0 c1 c2 c3 c4 w0 w1 w3 w4
    "$program" 2>>"$work/programs.log" &
    program_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n 1) || true
    if [[ -z $window ]]; then
        echo "$program showed no window; it said:" >&2
        tail -n 5 "$work/programs.log" >&2
        exit 1
    fi
    sleep "$settle_s"
    c0=$(cpu_ns "$program_pid") w0=$(wakeups "$program_pid")
    sleep "$idle_s"
    c1=$(cpu_ns "$program_pid") w1=$(wakeups "$program_pid")
    [[ $clicks == yes ]] && xdotool mousemove --window "$window" "$start_x" "$start_y" click 1
    sleep "$countdown_s"
    c2=$(cpu_ns "$program_pid")
    sleep "$takeoff_s"
    c3=$(cpu_ns "$program_pid") w3=$(wakeups "$program_pid")
    sleep "$flight_s"
    c4=$(cpu_ns "$program_pid") w4=$(wakeups "$program_pid")
    run[idle]=$(cpu_percent $((c1 - c0)) "$idle_s")
    run[idle_wakeups]=$(per_second $((w1 - w0)) "$idle_s")
    run[countdown]=$(cpu_percent $((c2 - c1)) "$countdown_s")
    run[flight]=$(cpu_percent $((c4 - c3)) "$flight_s")
    run[flight_wakeups]=$(per_second $((w4 - w3)) "$flight_s")
    run[rss]=$(peak_rss_mib "$program_pid")
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
}

# Each figure's values, one per round, in the order of the rounds: values[game.idle] and
# values[baseline.idle] hold the same rounds, so that their ratios pair the runs alternated.
declare -A values
note() { values[$1.$2]+=" $3"; }
program_of() { [[ $1 == game ]] && echo "$game" || echo "$baseline"; }

echo "Start-up: $runs rounds after one warm-up each, alternating." >&2
for name in game baseline; do "$first_frame" "$(program_of $name)" >/dev/null; done
for round in $(seq "$runs"); do
    for name in game baseline; do
        read -r map frame < <("$first_frame" "$(program_of $name)")
        note $name mapped "$map"
        note $name frame "$frame"
    done
done

echo "CPU and memory: $runs rounds of ${settle_s} + ${idle_s} + ${countdown_s} + ${takeoff_s}" \
    "+ ${flight_s} s each, alternating." >&2
for round in $(seq "$runs"); do
    for name in game baseline; do
        clicks=no
        [[ $name == game ]] && clicks=yes
        measure_run "$(program_of $name)" "$clicks"
        for figure in idle idle_wakeups countdown flight flight_wakeups rss; do
            note $name $figure "${run[$figure]}"
        done
        echo "  round $round $name: rest ${run[idle]}% (${run[idle_wakeups]} wakeups/s)," \
            "click to launch ${run[countdown]}%, flight ${run[flight]}%" \
            "(${run[flight_wakeups]}/s), peak ${run[rss]} MiB" >&2
    done
done

if [[ ${CALLGRIND:-1} == 1 ]]; then
    echo "Instructions to the first frame: one start-up of each under callgrind." >&2
    for name in game baseline; do
        profile=$build/bench/$name.callgrind
        "$first_frame" valgrind -q --tool=callgrind --callgrind-out-file="$profile" \
            "$(program_of $name)" >/dev/null
        note $name instructions "$(awk '/^totals:/ { printf "%.1f", $2 / 1e6 }' "$profile")"
    done
fi

# "median min max" of one figure's values.
spread() { tr ' ' '\n' <<<"$1" | sed '/^$/d' | sort -g | awk '{ v[NR] = $1 } END {
    print v[int((NR + 1) / 2)], v[1], v[NR] }'; }

# "median min max" of the round-by-round ratios of two figures' values.
ratio_spread() {
    spread "$(awk -v g="$1" -v b="$2" 'BEGIN { n = split(g, x, " "); split(b, y, " ")
        for (i = 1; i <= n; ++i) printf " %.3f", (y[i] > 0 ? x[i] / y[i] : 0) }')"
}

figure() { printf '%s (%s-%s)' "$1" "$2" "$3"; }

verdict() { awk -v v="$1" -v goal="$2" 'BEGIN { print v <= goal ? "met" : "missed" }'; }

# A figure judged as the ratio of the game's to the baseline's: the medians of the rounds and
# their range, then the median of the rounds' ratios and their range.
ratio_row() {
    local label=$1 unit=$2 goal=$3 game_values=$4 baseline_values=$5 g b r
    read -r -a g <<<"$(spread "$game_values")"
    read -r -a b <<<"$(spread "$baseline_values")"
    read -r -a r <<<"$(ratio_spread "$game_values" "$baseline_values")"
    printf '%-40s %-24s %-24s %-20s <= %-5s %s\n' "$label ($unit)" "$(figure "${g[@]}")" \
        "$(figure "${b[@]}")" "$(figure "${r[@]}")" "$goal x" "$(verdict "${r[0]}" "$goal")"
}

# A figure judged as the game's own count, the baseline's beside it.
count_row() {
    local label=$1 unit=$2 goal=$3 game_values=$4 baseline_values=$5 g b
    read -r -a g <<<"$(spread "$game_values")"
    read -r -a b <<<"$(spread "$baseline_values")"
    printf '%-40s %-24s %-24s %-20s <= %-5s %s\n' "$label ($unit)" "$(figure "${g[@]}")" \
        "$(figure "${b[@]}")" "" "$goal" "$(verdict "${g[0]}" "$goal")"
}

v() { echo "${values[$1]:-}"; }

echo
echo "Medians of $runs alternating rounds (min-max); the ratio is the median of the rounds' ratios."
printf '%-40s %-24s %-24s %-20s %-8s %s\n' figure game baseline ratio goal ""
count_row "wakeups a second at rest" /s 10 "$(v game.idle_wakeups)" "$(v baseline.idle_wakeups)"
ratio_row "CPU at rest, ${idle_s} s" "%" 0.08 "$(v game.idle)" "$(v baseline.idle)"
count_row "wakeups a second in flight" /s 25 "$(v game.flight_wakeups)" \
    "$(v baseline.idle_wakeups)"
ratio_row "CPU in flight, vs. baseline at rest" "%" 0.2 "$(v game.flight)" "$(v baseline.idle)"
ratio_row "CPU from the click to the launch" "%" 1.0 "$(v game.countdown)" \
    "$(v baseline.countdown)"
ratio_row "exec to the window mapped" ms 1.05 "$(v game.mapped)" "$(v baseline.mapped)"
ratio_row "exec to the first frame" ms 1.0 "$(v game.frame)" "$(v baseline.frame)"
if [[ ${CALLGRIND:-1} == 1 ]]; then
    ratio_row "instructions to the first frame" M 1.05 "$(v game.instructions)" \
        "$(v baseline.instructions)"
fi
ratio_row "peak resident memory" MiB 1.02 "$(v game.rss)" "$(v baseline.rss)"
echo "(CPU in per cent of one core; display $DISPLAY, $(nproc) cores, load average" \
    "$(cut -d ' ' -f 1-3 /proc/loadavg) at the end)"
