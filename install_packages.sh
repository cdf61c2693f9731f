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

# Runs apt-get, its output dropped and its complaints shown. Another program may hold the
# package lock a while (an unattended upgrade, another install): the first try, which does
# not wait, names that program, and the next ones wait for it up to ten minutes, through
# apt's own time-out for the dpkg lock and by trying again for the package lists' lock,
# which apt-get update does not wait for.
lock_wait_s=600
apt_get() {
    local errors held status timeout=0 deadline=$((SECONDS + lock_wait_s)) told=""
    while :; do
        status=0
        errors=$("${apt[@]}" -o DPkg::Lock::Timeout="$timeout" "$@" 2>&1 >/dev/null) ||
            status=$?
        held=$(grep -m 1 '^E: Could not get lock' <<<"$errors" || true)
        if [ -z "$held" ] || [ "$SECONDS" -ge "$deadline" ]; then break; fi
        if [ -z "$told" ]; then
            echo "Waiting for the package lock, up to $((lock_wait_s / 60)) min: ${held#E: }" >&2
            told=yes
        else
            sleep 5
        fi
        timeout=$((deadline - SECONDS))
    done
    [ -z "$errors" ] || echo "$errors" >&2
    return "$status"
}

apt_get update -qq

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
apt_get install -y -qq --no-install-recommends --no-remove "${wanted[@]}"
