#!/bin/bash
# The Windows game as the end-to-end harness starts a program: under Wine, in the prefix the
# test chose inside its own folder.
# Usage: WINE_GAME=orbavel.exe WINE_GAME_PREFIX=DIR wine_game.sh
# A Wine server left by an earlier start of the prefix (its preparation, say) serves the X
# server it was started with, or none: the game waits for it to end, within seconds.
WINEPREFIX=$WINE_GAME_PREFIX /usr/bin/wineserver -w 2>/dev/null || true
exec "$BASH" "${0%/*}/../../windows/wine_run.sh" "$WINE_GAME_PREFIX" "$WINE_GAME" "$@"
