# Sourced after harness.sh by the scripts that run the sanitizer build: whether the game has
# reported a fault of its own on stderr.
# shellcheck shell=bash
sanitizer_quiet() {
    ! grep -E 'ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: ' \
        "$work/game.err" >"$work/sanitizer-reports"
}

# A game that has not worked through what it was sent in a minute has stopped answering:
# under the sanitizers on a loaded machine a storm of clicks takes it seconds, and the sky
# stands still meanwhile.
answer_within_s=60

# The game is alive, it answers, and its timers run: once it has worked through what it was
# sent, the Moon keeps moving across the sky.
expect_answering() {
    game_running || fail "the game ended: $(tail -n 20 "$work/game.err")"
    local took
    if ! took=$(ping_game "$answer_within_s"); then
        complain "the window no longer answers: no answer to a ping in $answer_within_s s"
        return
    fi
    note "the game answered $took ms after it was asked"
    frame "${sky_rect[@]}" "$work/sky-before.ppm"
    watch sky "$work/sky-before.ppm" 2 10 "${sky_rect[@]}" ||
        complain "the Moon stopped: the window answers, but its timers no longer run"
    expect "the sanitizer reported a fault (see sanitizer-reports)" sanitizer_quiet
}
