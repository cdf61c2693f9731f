#!/usr/bin/env bash
# The game stopped and continued, as Ctrl+Z, a paused virtual machine or a debugger does it,
# at rest and in flight: the Moon carries on from where it was instead of jumping ahead by
# the time it did not see.
# Usage: stall.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
begin_test "$1" "$2"

# Long enough that the steps of the stop would carry the Moon far (over 80 pixels) from where
# it stood.
stop_s=15
# The Moon's path is 2π × 200 pixels long and takes about three minutes: 7 pixels a second
# while the game runs.
moon_px_per_s=7
# The Moon's picture stands on whole pixels, and its tile moves on only once it has gone
# most of a pixel.
moon_slack_px=2

# Stops the game for stop_s between two shots, then checks how far the Moon moved between
# them against how long the game really ran.
stop_and_continue() {
    local when=$1 before after began stopped continued ended
    began=$(now_ms)
    before=$(shot "$when-before")
    kill -STOP "$game_pid"
    stopped=$(now_ms)
    sleep "$stop_s"
    kill -CONT "$game_pid"
    continued=$(now_ms)
    after=$(shot "$when-after")
    ended=$(now_ms)
    read -r -a moon_before <<<"$(moon_box "$before")"
    read -r -a moon_after <<<"$(moon_box "$after")"
    if [ "${#moon_before[@]}" != 4 ] || [ "${#moon_after[@]}" != 4 ]; then
        fail "$when: no Moon in the shots"
    fi
    local ran_ms=$((stopped - began + ended - continued))
    local dx=$((moon_after[0] - moon_before[0])) dy=$((moon_after[1] - moon_before[1]))
    local moved=$((${dx#-} > ${dy#-} ? ${dx#-} : ${dy#-}))
    note "$when: the Moon moved $moved pixels while the game ran $ran_ms ms around a ${stop_s} s stop"
    expect_between "$moved" 0 $((moon_px_per_s * ran_ms / 1000 + moon_slack_px)) \
        "$when: pixels the Moon moved across the stop"
}

start_display
use_recorded_sound
start_game
stop_and_continue "at rest"

launch_area_frame "$work/launch-0.ppm"
watch_for_launch "$work/launch-0.ppm" 30
press Return
launch_seen || fail "no launch after Enter"
stop_and_continue "in flight"
