#!/usr/bin/env bash
# The person's desktop settings as the tests found them: a listing of ~/.config and ~/.local
# recorded before the first test and compared after the last; any change fails the run.
# Usage: untouched_home.sh record|compare LISTING
set -euo pipefail
mode=$1
listing=$2
home=${HOME:?the person running the tests has no HOME}

# Each entry with its kind, size, times of last change and, for a link, where it points: a
# write anywhere changes a line, without reading files that may be large.
list_home() {
    local dir
    for dir in "$home/.config" "$home/.local"; do
        if [ -e "$dir" ]; then
            find "$dir" -printf '%p %y %s %T@ %C@ %l\n'
        else
            echo "$dir absent"
        fi
    done | LC_ALL=C sort
}

case $mode in
    record) list_home >"$listing" ;;
    compare)
        [ -f "$listing" ] || { echo "FAIL: no listing of $home to compare with" >&2; exit 1; }
        if ! changes=$(list_home | diff "$listing" -); then
            echo "FAIL: the tests changed $home/.config or $home/.local (< before, > after):" >&2
            echo "$changes" >&2
            exit 1
        fi
        ;;
    *) echo "usage: $0 record|compare LISTING" >&2; exit 2 ;;
esac
