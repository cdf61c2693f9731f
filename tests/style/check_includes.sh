#!/usr/bin/env bash
# Fails on an include that runs against the arrows app -> ui -> platform, sim:
# sim/ sees the standard library only, platform/ nothing of the game, ui/ no ALSA. Inside
# platform/ the rooms point one way too, as platform/CMakeLists.txt links them: each room
# reaches the rooms it links and seam, which sees the standard library only.
# Usage: check_includes.sh SOURCE_DIR ROOMS_FILE, the rooms file as CMake writes it, one line
# a room: "window:controls".
set -uo pipefail
rooms_file=$(realpath "$2") || exit 1
cd "$1" || exit 1
status=0

# Prints the include lines of the sources under a folder that match a pattern.
includes_matching() {
    local folder=$1 pattern=$2
    find "$folder" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 |
        xargs -0 grep -HnE '^[[:space:]]*#[[:space:]]*include' | grep -E "$pattern"
}

forbid() {
    local folder=$1 pattern=$2 rule=$3 found
    found=$(includes_matching "$folder" "$pattern")
    if [ -n "$found" ]; then
        echo "$rule:" >&2
        echo "$found" >&2
        status=1
    fi
}

# The standard library's headers are lower-case names without a folder or an extension.
beyond_std='#[[:space:]]*include[[:space:]]*(<([^a-z_>]|[a-z_]*[^a-z_>])'
forbid sim "$beyond_std"'|"([^s]|s[^i]|si[^m]|sim[^/]))' \
    "sim/ may include only the standard library and its own headers"
forbid platform '#[[:space:]]*include[[:space:]]*["<](ui|sim|res)/|ui_[a-z0-9_]*\.h' \
    "platform/ may include nothing of ui/, sim/ or res/"
# A room may include only the rooms it links, besides its own and seam.
declare -A reaches=()
while IFS=: read -r room reached; do
    [ -n "$room" ] && reaches[$room]=$reached
done <"$rooms_file"
# The arrows may not run in a circle: rooms that reach each other, through any number of
# others, are one room in two folders. The search goes down the arrows from each room in
# turn and stops at the first circle, as "a -> b -> a".
declare -A visiting=() visited=()
path=()
circle=""
circle_from() {
    local room=$1 next at
    visiting[$room]=1
    path+=("$room")
    for next in ${reaches[$room]}; do
        [ -n "${reaches[$next]+declared}" ] || continue
        if [ -n "${visiting[$next]:-}" ]; then
            for at in "${!path[@]}"; do [ "${path[$at]}" = "$next" ] && break; done
            circle=$(printf '%s -> ' "${path[@]:$at}")$next
            return 0
        fi
        [ -z "${visited[$next]:-}" ] && circle_from "$next" && return 0
    done
    unset "visiting[$room]" 'path[-1]'
    visited[$room]=1
    return 1
}
while read -r room; do
    [ -z "${visited[$room]:-}" ] && circle_from "$room" && break
done < <(printf '%s\n' "${!reaches[@]}" | sort)
if [ -n "$circle" ]; then
    echo "the rooms' arrows in platform/CMakeLists.txt run in a circle: $circle" >&2
    status=1
fi
for folder in platform/*/; do
    room=$(basename "$folder")
    if [ "$room" != seam ] && [ -z "${reaches[$room]+declared}" ]; then
        echo "platform/$room/ is no room of platform/CMakeLists.txt: add it with add_platform_room" >&2
        status=1
    fi
done
for room in "${!reaches[@]}"; do
    allowed=${reaches[$room]}
    for other in "${!reaches[@]}"; do
        [[ " $room $allowed " == *" $other "* ]] && continue
        forbid "platform/$room" "#[[:space:]]*include[[:space:]]*[\"<]platform/$other/" \
            "platform/$room/ may include only platform/{$room${allowed:+,${allowed// /,}}}/"
    done
done
forbid platform/seam "$beyond_std"'|")' "platform/seam/ may include only the standard library"
forbid ui '#[[:space:]]*include[[:space:]]*[<"](alsa/|asoundlib\.h)' "ui/ may not include ALSA"
[ "$status" -eq 0 ] && echo "includes follow the arrows"
exit "$status"
