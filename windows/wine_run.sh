#!/usr/bin/env bash
# Runs a Windows program under Wine in a prefix of the caller's choosing, made on first use;
# the tests' programs share one, beside them, and never the person's own.
# Usage: windows/wine_run.sh PREFIX PROGRAM [ARGUMENT...]
set -euo pipefail
# The program runs with the caller's PATH, which may lead nowhere on purpose (no browser to be
# found); the runner's own tools are found wherever it leads.
caller_path=$PATH
PATH=$PATH:/usr/bin:/bin
prefix=$1
shift
export WINEPREFIX=$prefix WINEDEBUG=${WINEDEBUG:--all} WINEARCH=win64
# No browser engine nor .NET to install into the prefix: the game needs neither. Nor menu
# entries for the person's desktop, which Wine would otherwise write for each prefix it makes.
export WINEDLLOVERRIDES=${WINEDLLOVERRIDES:-mscoree,mshtml=;winemenubuilder.exe=d}
# Wine keeps its settings and caches under the home: the prefix's own, never the person's.
home=$prefix-home
export HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
    XDG_CACHE_HOME=$home/.cache XDG_STATE_HOME=$home/.local/state
# Wine keeps Qt's variables of the host from its programs, and hands on those named WINEQT_.
for name in $(compgen -e); do
    if [[ $name == QT_* ]]; then export "WINE$name=${!name}"; fi
done
mkdir -p "$(dirname "$prefix")" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
# Qt's offscreen platform on Windows reads its fonts from one folder: there, the family the
# game's captions are measured in and the one the tests know as installed besides.
fonts=$prefix-fonts
export WINEQT_QPA_FONTDIR=${WINEQT_QPA_FONTDIR:-$fonts}
# One caller makes the prefix and the fonts' folder while the others wait for them.
exec 9>"$prefix.lock"
flock 9
if [ ! -d "$fonts" ]; then
    mkdir -p "$fonts.new"
    ln -sf /usr/share/fonts/truetype/liberation/*.ttf /usr/share/fonts/truetype/dejavu/*.ttf \
        "$fonts.new/"
    mv -T "$fonts.new" "$fonts"
fi
# A prefix counts as made once its making has ended, server and all: one cut short (a test
# killed meanwhile) lacks half its system files, fails every later start, and is made again.
made=$prefix/.made-whole
if [ ! -f "$made" ]; then
    rm -rf "$prefix"
    if ! { wineboot -i && wineserver -w; } >/dev/null 2>&1; then
        echo "$0: Wine could not make its prefix $prefix" >&2
        exit 1
    fi
    touch "$made"
fi
# Wine's server for the prefix, told to end with its last program rather than linger, so
# that nothing of ours outlives the program; one already running is kept.
wineserver -p0 2>/dev/null || true
flock -u 9
# Wine's loader sits at a fixed low address here, without the preloader that would keep the
# addresses Windows reserves free; a heap started at a random offset after it now and then
# reaches one of them first ("failed to map the shared user data"), and the program never
# starts. Where the system allows it, the program's addresses are not randomised.
fixed_addresses=()
if setarch "$(uname -m)" -R true 2>/dev/null; then
    fixed_addresses=("$(command -v setarch)" "$(uname -m)" -R)
fi
exec env PATH="$caller_path" "${fixed_addresses[@]}" "$(command -v wine)" "$@"
