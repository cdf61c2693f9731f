# Sourced after harness.sh by the tests of the Windows game: Wine in a prefix inside the
# test's own folder, stopped with the test.
# shellcheck shell=bash

# Usage: use_wine_game GAME.exe
use_wine_game() {
    wine_prefix=$work/wine
    game_env+=(WINE_GAME="$1" WINE_GAME_PREFIX="$wine_prefix")
    end_commands+=(stop_wine)
}

# Wine's server stays a few seconds after the last program of a prefix ends; not ours.
stop_wine() { WINEPREFIX=$wine_prefix wineserver -k 2>/dev/null || true; }
