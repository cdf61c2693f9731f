# Sourced after harness.sh: what a player sees of a fresh window and of a countdown, judged
# alike wherever the game runs (on Linux, under Wine).
# shellcheck shell=bash disable=SC2034  # first_moon and moments are for the callers

check_first_display() {
    local picture earth
    picture=$(shot first-display)
    expect_between "$(sky_count "$picture" "$navy")" 295000 302500 "navy sky pixels"
    expect_between "$(outline_pixels "$picture")" $outline_length $outline_length "black outline pixels"
    read -r -a earth <<<"$(inspect bbox "$picture" "${near_earth_rect[@]}" except "$navy")"
    expect_between "${earth[2]}" 30 40 "width of the Earth"
    expect_between "${earth[3]}" 30 40 "height of the Earth"
    expect_between $((2 * earth[0] + earth[2])) $((2 * sky_centre - 4)) $((2 * sky_centre + 4)) \
        "twice the Earth's centre across"
    expect_between $((2 * earth[1] + earth[3])) $((2 * sky_centre - 4)) $((2 * sky_centre + 4)) \
        "twice the Earth's centre down"
    read -r -a first_moon <<<"$(moon_box "$picture")"
    [ "${first_moon[0]}" != none ] || fail "no Moon in the sky"
    # The Moon starts 200 pixels straight above the Earth's centre and heads right.
    expect_between "${first_moon[0]}" $((sky_centre - 12)) $((sky_centre + 22)) "left of the Moon, near its start"
    expect_between "${first_moon[1]}" $((sky_centre - 212)) $((sky_centre - 205)) "top of the Moon, near its start"
    expect_between "${first_moon[2]}" 15 20 "width of the Moon"
    expect_between "${first_moon[3]}" 15 20 "height of the Moon"
}

# Five label changes about a second apart, six different faces, and five tones of about
# 5000 Hz and 100 ms, each with its change.
check_countdown() {
    click_start_watched 30
    watch_label "$work/label-5s.ppm" 5 20 ||
        fail "the countdown label changed $(wc -l <"$work/label-changes") times, not 5"
    local frames=("$work/label-5s.ppm") moments=("$clicked") i j
    for ((i = 1; i <= 5; i++)); do
        frames+=("$(sed -n "${i}p" "$work/label-changes" | cut -d ' ' -f 2)")
        moments+=("$(change_moment label "$i")")
    done
    for ((i = 0; i < 6; i++)); do
        for ((j = i + 1; j < 6; j++)); do
            cmp -s "${frames[i]}" "${frames[j]}" && fail "countdown faces $i and $j look the same"
        done
    done
    # The first change comes a second after the click, the others a beep apart.
    for ((i = 2; i < 6; i++)); do
        expect_beep_spacing "countdown changes $((i - 1)) and $i" "${moments[i - 1]}" "${moments[i]}"
    done
    launch_seen || fail "no trace after the countdown"
    shot trace-start >/dev/null
    expect_launch_on_time "$clicked" "$launched"

    local tones=() start frames_played hertz tone_ms
    mapfile -t tones < <(inspect tones "$work/tones")
    [ ${#tones[@]} -eq 5 ] || fail "${#tones[@]} tones recorded, not 5"
    for ((i = 0; i < 5; i++)); do
        read -r start frames_played hertz <<<"${tones[i]}"
        tone_ms=$((start / 1000000))
        note "tone $((i + 1)): $frames_played frames, $hertz Hz"
        expect_between "$frames_played" "${tone_frames[@]}" "frames of tone $((i + 1)) at 48 kHz"
        expect_between "$hertz" 4750 5250 "pitch of tone $((i + 1))"
        expect_timed "tone $((i + 1)) after its change" "${moments[i + 1]}" "$tone_ms $tone_ms" 0 \
            "$together_ms" "$together_ms"
    done
}
