#!/usr/bin/env bash
# Makes the Wine prefixes of the end-to-end tests before they start, side by side: a first
# start under Wine spends seconds making its prefix, which the tests would count against
# the game's own start. Each prefix's server, which knows no X server, is waited out: a game
# started while it lingers would open its window on no display.
# Usage: make_prefixes.sh PREFIX...
set -euo pipefail
runner=$(dirname "$0")/../../windows/wine_run.sh
pids=()
for prefix in "$@"; do
    { bash "$runner" "$prefix" cmd /c exit && WINEPREFIX=$prefix wineserver -w; } >/dev/null 2>&1 &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=1; done
exit "$status"
