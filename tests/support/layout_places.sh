# Sourced by scripts that click or measure the game window: the places of its controls, as
# the build wrote them from the stored layout (orbavel_layout_places), in client coordinates,
# and the standard colours it is drawn in.
# Usage: source layout_places.sh; read_places FILE; place_of NAME; centre_of NAME; colour_of NAME
# shellcheck shell=bash

declare -gA layout_places=() layout_colours=()

read_places() {
    [[ -s $1 ]] || { echo "no layout places in ${1:-(unset)}: build the layout_places target" >&2; return 1; }
    local name x y w h
    while read -r name x y w h; do
        if [[ $name == colour ]]; then
            layout_colours[$x]=$y
        else
            layout_places[$name]="$x $y $w $h"
        fi
    done <"$1"
}

# "x y w h" of a control.
place_of() {
    [[ -n ${layout_places[$1]:-} ]] || { echo "the layout has no control named $1" >&2; return 1; }
    echo "${layout_places[$1]}"
}

# "x y" of a control's middle, where a player clicks it.
centre_of() {
    local x y w h
    read -r x y w h <<<"$(place_of "$1")"
    echo "$((x + w / 2)) $((y + h / 2))"
}

# "red,green,blue" of a standard colour, as inspect.py takes colours.
colour_of() {
    [[ -n ${layout_colours[$1]:-} ]] || { echo "the layout has no colour named $1" >&2; return 1; }
    echo "${layout_colours[$1]}"
}
