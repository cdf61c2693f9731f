#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of the caller's choosing, made on first use;
# the tests' programs share one, beside them, and never the person's own.
# Usage: windows/wine_run.sh PREFIX PROGRAM [ARGUMENT...]
set -euo pipefail
prefix=$1
shift
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEARCH=win64
# No browser engine nor .NET to install into the prefix: the game needs neither.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=}
mkdir -p "$(dirname "$prefix")"
# One caller makes the prefix while the others wait for it.
exec 9>"$prefix.lock"
flock 9
[ -f "$prefix/system.reg" ] || wineboot -i >/dev/null 2>&1
flock -u 9
exec wine "$@"
