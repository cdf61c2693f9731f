#!/bin/bash
# The Windows game as the end-to-end harness starts a program: under Wine, in the prefix the
# test chose inside its own folder.
# Usage: WINE_GAME=orbavel.exe WINE_GAME_PREFIX=DIR wine_game.sh
exec "$BASH" "${0%/*}/../../windows/wine_run.sh" "$WINE_GAME_PREFIX" "$WINE_GAME" "$@"
