#!/usr/bin/env bash
# ALSA pointed at a device that blocks or breaks, as a new user might have it: the beeps keep
# their time, so the countdown ends on time and the Moon moves on after each beep; nothing
# is printed twice, and the game still closes cleanly with its window.
# Usage: hostile_sound.sh GAME WORK_DIR fifo-unread|reader-never-reads|endless-pipe|closed-pipe
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
# shellcheck source=window_manager.sh
source "$(dirname "$0")/window_manager.sh"
begin_test "$1" "$2"
kind=$3

use_file_device() {
    printf 'pcm.!default { type file; slave.pcm { type null }; file "%s"; format "raw" }\n' \
        "$1" >"$work/asound.conf"
    game_env+=(ALSA_CONFIG_PATH="$work/asound.conf")
}

case "$kind" in
    fifo-unread)
        mkfifo "$work/sound.fifo"
        use_file_device "$work/sound.fifo"
        ;;
    reader-never-reads)
        # The smallest pipe buffer, so the first tone already fills it.
        mkfifo "$work/sound.fifo"
        "$system_python" -c 'import fcntl, os, sys, time
fd = os.open(sys.argv[1], os.O_RDONLY | os.O_NONBLOCK)
fcntl.fcntl(fd, 1031, 4096)  # F_SETPIPE_SZ
time.sleep(100000)' "$work/sound.fifo" &
        daemon_pids+=($!)
        use_file_device "$work/sound.fifo"
        ;;
    endless-pipe)
        # Like "|sleep 100000", but it tells the test whom to stop, and ends by itself once
        # the test has gone even if the test could not stop it.
        printf '#!/bin/sh\necho $$ >"%s"\nexec tail --pid=%s -f /dev/null\n' \
            "$work/endless.pid" "$$" >"$work/endless.sh"
        chmod +x "$work/endless.sh"
        use_file_device "|$work/endless.sh"
        ;;
    closed-pipe) use_file_device "|true" ;;
    *) fail "unknown sound device: $kind" ;;
esac

start_display
start_window_manager
start_game
wait_until_placed
[ "$kind" != endless-pipe ] || {
    wait_until 10 test -s "$work/endless.pid" || fail "the pipe command was never started"
    daemon_pids+=("$(cat "$work/endless.pid")")
}

label_frame "$work/label-5s.ppm"
launch_area_frame "$work/launch-0.ppm"
read -r -a moon_before <<<"$(moon_box "$(shot moon-0)")"
moon_moved() {
    read -r -a moon_now <<<"$(moon_box "$(shot "moon-$1")")"
    [ "${moon_now[*]}" != "${moon_before[*]}" ] && moon_before=("${moon_now[@]}")
}
watch_in_background label "$work/label-5s.ppm" 5 30 "${label_rect[@]}"
label_watcher=$watcher
watch_for_launch "$work/launch-0.ppm" 30
timed_click "${start_button[@]}"
for ((i = 1; i < 5; i++)); do
    wait_until 30 changes_seen label "$i" || fail "the countdown stopped before step $i"
    expect "the Moon stood still around beep $i" wait_until 10 moon_moved "$i"
done
wait_daemon "$label_watcher" || fail "the countdown stopped before step 5"
launch_seen || fail "no launch after the countdown"
expect_launch_on_time "$clicked" "$launched"
expect "the Moon stood still after the launch" wait_until 10 moon_moved after

close_game_window
expect "the game did not end cleanly with its window: $game_status" test "$game_status" = 0
expect "something was printed on stdout: $(cat "$work/game.out")" test ! -s "$work/game.out"
# A sound driver outside the game may print its own complaints (Wine's, which leaves ALSA's
# messages on): the caller names them, and only the game's own lines count.
repeated=$(grep -v -E "${ORBAVEL_DRIVER_NOISE:-^$}" "$work/game.err" | sort | uniq -d || true)
expect "printed more than once: $repeated" test -z "$repeated"
