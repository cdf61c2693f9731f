#!/usr/bin/env bash
# The game sends its frames to the X server through the socket, so that no paint waits for
# the server to finish reading a shared picture: once the sky is shown, the game maps no
# memory it shares with the server.
# Usage: frames_through_socket.sh GAME WORK_DIR
# shellcheck source=harness.sh
source "$(dirname "$0")/harness.sh"
begin_test "$1" "$2"

start_display
start_game
shared=$(grep -E ' rw-s .*(/memfd:|/SYSV|/dev/shm/)' "/proc/$game_pid/maps" || true)
expect "the game shares memory with the X server: $shared" test -z "$shared"
