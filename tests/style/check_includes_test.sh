#!/usr/bin/env bash
# The include check refuses rooms whose arrows run in a circle: each arrow of the rooms file
# turned round, and the longest chain of first arrows closed from its end back to its second
# room, each in a copy of the file, must fail the check with a circle that runs along that
# copy's arrows. Turned round, an arrow allows includes rather than forbidding them, so the
# circle is all the check can fail on.
# Usage: check_includes_test.sh SOURCE_DIR ROOMS_FILE
set -euo pipefail
source_dir=$1
rooms_file=$2
check=$(dirname "$0")/check_includes.sh
work=$(mktemp -d "${TMPDIR:-/tmp}/orbavel-includes-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
failures=0

declare -A reaches=()
rooms=()
while IFS=: read -r room reached; do
    [ -n "$room" ] && reaches[$room]=$reached && rooms+=("$room")
done <"$rooms_file"

# Checks the rooms file with one arrow more, FROM -> TO.
expect_circle_with() {
    local from=$1 to=$2 copy=$work/rooms-$1-$2.txt room output circle step
    for room in "${rooms[@]}"; do
        if [ "$room" = "$from" ]; then
            echo "$room:${reaches[$room]:+${reaches[$room]} }$to"
        else
            echo "$room:${reaches[$room]}"
        fi
    done >"$copy"
    if output=$(bash "$check" "$source_dir" "$copy" 2>&1); then
        echo "FAIL: with $from -> $to added the check passed" >&2
        failures=$((failures + 1))
        return
    fi
    circle=$(sed -n 's/.* run in a circle: //p' <<<"$output")
    read -ra step <<<"${circle//->/}"
    local ok=yes at
    [ "${#step[@]}" -ge 2 ] && [ "${step[0]}" = "${step[-1]}" ] || ok=""
    for ((at = 1; at < ${#step[@]}; at++)); do
        grep -qE "^${step[at - 1]}:(.* )?${step[at]}( |$)" "$copy" || ok=""
    done
    if [ -z "$ok" ]; then
        echo "FAIL: with $from -> $to added the check said no circle along the arrows:" >&2
        echo "$output" >&2
        failures=$((failures + 1))
    else
        echo "$from -> $to added: $circle"
    fi
}

checked=0
longest=()
for room in "${rooms[@]}"; do
    for next in ${reaches[$room]}; do
        expect_circle_with "$next" "$room"
        checked=$((checked + 1))
    done
    read -r next _ <<<"${reaches[$room]}"
    chain=("$room")
    while [ -n "$next" ] && [ -n "${reaches[$next]+declared}" ]; do
        chain+=("$next")
        read -r next _ <<<"${reaches[$next]}"
    done
    [ "${#chain[@]}" -gt "${#longest[@]}" ] && longest=("${chain[@]}")
done
[ "${#longest[@]}" -ge 3 ] && expect_circle_with "${longest[-1]}" "${longest[1]}"
[ "$checked" -gt 0 ] || { echo "FAIL: $rooms_file has no arrows to turn round" >&2; exit 1; }
[ "$failures" -eq 0 ]
