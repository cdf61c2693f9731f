#!/usr/bin/env bash
# The game's costs against the cheapest captioned Qt window that does the same at rest
# (orbavel_baseline: the game's captions, font and places, and a 16 ms tile timer), both on
# a private Xvfb with a null sound device and a private session bus, as on a desktop:
#   - start-up: from starting the program to its window mapped (MapNotify) and to its first
#     frame on the X server (first_frame);
#   - CPU over 20 s at rest (the Moon moving), from utime + stime in /proc/<pid>/stat, and the
#     wakeups a second: voluntary context switches of all its threads;
#   - the same over 15 s of flight, from 7 s after a click on Start (the countdown's busy
#     wait is over by then), against the baseline going on at rest;
#   - peak resident memory, VmHWM in /proc/<pid>/status at the end of the run.
# Medians of RUNS runs (5 unless set), then the ratio game / baseline. Then (unless CALLGRIND=0)
# the instructions each program runs to its first frame, from one start-up under callgrind,
# whose profiles stay in the build's bench folder for callgrind_annotate.
#
#   bench/compare.sh [build-dir]      (default: build-bench at the top of the tree)
set -euo pipefail

# One private session bus for the whole run, shared by both programs as a desktop's would be,
# and gone with it.
if [[ -z ${ORBAVEL_BENCH_OWN_BUS:-} ]]; then
    ORBAVEL_BENCH_OWN_BUS=1 exec dbus-run-session -- "$0" "$@"
fi

top=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$top/build-bench}
runs=${RUNS:-5}
settle_s=2
idle_s=20
countdown_s=7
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
# A program ended by a signal reports a failure; that must not cut the cleaning short.
cleanup() {
    set +e
    for pid in $program_pid $xvfb_pid; do
        kill "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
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
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime
export QT_QPA_PLATFORM=xcb
unset WAYLAND_DISPLAY

ticks_per_s=$(getconf CLK_TCK)

# utime + stime of the whole process, in clock ticks; the fields after the command name.
cpu_ticks() { sed 's/.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'; }

# Voluntary context switches of all threads: each is the process going to sleep, so one wakeup.
wakeups() { cat /proc/"$1"/task/*/status | awk '/^voluntary_ctxt_switches:/ { n += $2 } END { print n }'; }

per_second() { awk -v n="$1" -v s="$2" 'BEGIN { printf "%.1f", n / s }'; }

cpu_percent() { awk -v t="$1" -v s="$2" -v hz="$ticks_per_s" 'BEGIN { printf "%.2f", 100 * t / hz / s }'; }

peak_rss_mib() { awk '/^VmHWM:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"; }

# Of the numbers in one space-separated string.
median() { tr ' ' '\n' <<<"$1" | sed '/^$/d' | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# One run: rest, then the click on Start (the game only), the countdown, then the flight. Sets
# run_idle and run_flight (CPU %), run_idle_wakeups and run_flight_wakeups (a second) and
# run_rss (peak MiB); no subshell, so that the exit trap knows the pid.
measure_run() {
    local program=$1 clicks=$2 window c0 c1 c2 c3 w0 w1 w2 w3
    "$program" 2>>"$work/programs.log" &
    program_pid=$!
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$program_pid" | head -n 1)
    sleep "$settle_s"
    c0=$(cpu_ticks "$program_pid") w0=$(wakeups "$program_pid")
    sleep "$idle_s"
    c1=$(cpu_ticks "$program_pid") w1=$(wakeups "$program_pid")
    [[ $clicks == yes ]] && xdotool mousemove --window "$window" "$start_x" "$start_y" click 1
    sleep "$countdown_s"
    c2=$(cpu_ticks "$program_pid") w2=$(wakeups "$program_pid")
    sleep "$flight_s"
    c3=$(cpu_ticks "$program_pid") w3=$(wakeups "$program_pid")
    run_idle=$(cpu_percent $((c1 - c0)) "$idle_s")
    run_flight=$(cpu_percent $((c3 - c2)) "$flight_s")
    run_idle_wakeups=$(per_second $((w1 - w0)) "$idle_s")
    run_flight_wakeups=$(per_second $((w3 - w2)) "$flight_s")
    run_rss=$(peak_rss_mib "$program_pid")
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null || true
    program_pid=
}

declare -A mapped startup idle flight idle_wakeups flight_wakeups rss
for name in game baseline; do
    mapped[$name]='' startup[$name]='' idle[$name]='' flight[$name]='' rss[$name]=''
    idle_wakeups[$name]='' flight_wakeups[$name]=''
done
program_of() { [[ $1 == game ]] && echo "$game" || echo "$baseline"; }

echo "Start-up: $runs runs each after one warm-up, alternating." >&2
for name in game baseline; do "$first_frame" "$(program_of $name)" >/dev/null; done
for run in $(seq "$runs"); do
    for name in game baseline; do
        read -r map frame < <("$first_frame" "$(program_of $name)")
        mapped[$name]+=" $map" startup[$name]+=" $frame"
    done
done

echo "CPU and memory: $runs runs each of ${settle_s} + ${idle_s} + ${countdown_s} + ${flight_s} s." >&2
for run in $(seq "$runs"); do
    for name in game baseline; do
        clicks=no
        [[ $name == game ]] && clicks=yes
        measure_run "$(program_of $name)" "$clicks"
        idle[$name]+=" $run_idle" flight[$name]+=" $run_flight" rss[$name]+=" $run_rss"
        idle_wakeups[$name]+=" $run_idle_wakeups" flight_wakeups[$name]+=" $run_flight_wakeups"
        echo "  run $run $name: idle ${run_idle}% (${run_idle_wakeups} wakeups/s)," \
            "flight ${run_flight}% (${run_flight_wakeups}/s), peak ${run_rss} MiB" >&2
    done
done

row() {
    local label=$1 unit=$2 goal=$3 g b
    shift 3
    g=$(median "$1")
    b=$(median "$2")
    awk -v l="$label" -v u="$unit" -v g="$g" -v b="$b" -v goal="$goal" 'BEGIN {
        r = g / b
        verdict = goal == "-" ? "" : (r <= goal ? "meets" : "misses")
        printf "%-28s %10s %-4s %10s %-4s %6.2f   %s %s\n", l, g, u, b, u, r,
            goal == "-" ? "" : "goal <= " goal, verdict
    }'
}

echo
printf '%-28s %15s %15s %6s\n' "median of $runs" game baseline ratio
row "start-up to mapped window" ms 1.1 "${mapped[game]}" "${mapped[baseline]}"
row "start-up to first frame" ms 1.1 "${startup[game]}" "${startup[baseline]}"
row "CPU at rest (${idle_s} s)" "%" 0.2 "${idle[game]}" "${idle[baseline]}"
row "wakeups/s at rest" /s - "${idle_wakeups[game]}" "${idle_wakeups[baseline]}"
awk -v w="$(median "${idle_wakeups[game]}")" 'BEGIN {
    printf "%-28s %10s /s   goal <= 30/s %s\n", "  the game alone", w, w <= 30 ? "meets" : "misses" }'
row "CPU in flight vs. rest" "%" 1.0 "${flight[game]}" "${idle[baseline]}"
row "wakeups/s in flight" /s - "${flight_wakeups[game]}" "${idle_wakeups[baseline]}"
row "peak resident memory" MiB 1.05 "${rss[game]}" "${rss[baseline]}"
if [[ ${CALLGRIND:-1} == 1 ]]; then
    declare -A instructions
    for name in game baseline; do
        profile=$build/bench/$name.callgrind
        "$first_frame" valgrind -q --tool=callgrind --callgrind-out-file="$profile" \
            "$(program_of $name)" >/dev/null
        instructions[$name]=$(awk '/^totals:/ { printf "%.1f", $2 / 1e6 }' "$profile")
    done
    row "instructions to first frame" M 1.15 "${instructions[game]}" "${instructions[baseline]}"
fi
echo "(CPU in per cent of one core; display $DISPLAY, $(nproc) cores)"
