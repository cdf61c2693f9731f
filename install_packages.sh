#!/usr/bin/env bash
# Installs the Debian packages named that are missing, and never takes one away: a package
# that could only come in by removing another (a sound server the desktop runs on, say) is
# left out with a line saying so, and the tests that need it report themselves skipped.
# Usage: install_packages.sh PACKAGE...
set -euo pipefail

missing=()
for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        sudo=(sudo)
    else
        echo "Missing packages. Run: sudo apt-get install -y --no-remove ${missing[*]}" >&2
        exit 1
    fi
fi
apt=("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get)
"${apt[@]}" update -qq

# What installing these packages would remove, one name a line; apt only simulates.
removed_by() {
    apt-get -s install --no-install-recommends "$@" 2>/dev/null | awk '$1 == "Remv" { print $2 }'
}

wanted=()
if [ -n "$(removed_by "${missing[@]}")" ]; then
    for package in "${missing[@]}"; do
        removed=$(removed_by "$package" | tr '\n' ' ')
        if [ -n "$removed" ]; then
            echo "Not installing $package: it would remove ${removed% }; the tests that need it are skipped."
        else
            wanted+=("$package")
        fi
    done
else
    wanted=("${missing[@]}")
fi
[ ${#wanted[@]} -eq 0 ] && exit 0
echo "Installing missing packages: ${wanted[*]}"
"${apt[@]}" install -y -qq --no-install-recommends --no-remove "${wanted[@]}" >/dev/null
