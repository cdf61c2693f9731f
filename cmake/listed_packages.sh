#!/usr/bin/env bash
# Prints the packages that packages.txt, beside this script, lists under the fields named on
# the command line (Depends, Recommends), one a line, in the list's order. The one reader of
# the list: build.sh installs what it prints, CMake names it in the Debian package and the
# package's test expects it there.
set -euo pipefail
list=$(dirname "${BASH_SOURCE[0]}")/packages.txt
[ -r "$list" ] || { echo "cannot read $list" >&2; exit 1; }
awk -v fields="$*" 'BEGIN { split(fields, named); for (i in named) wanted[named[i]] = 1 }
    $1 in wanted { print $2 }' "$list"
