# Sourced after harness.sh by the scripts that run the sanitizer build: whether the game has
# reported a fault of its own on stderr.
# shellcheck shell=bash
sanitizer_quiet() {
    ! grep -E 'ERROR: AddressSanitizer|ERROR: LeakSanitizer|runtime error:|SUMMARY: ' \
        "$work/game.err" >"$work/sanitizer-reports"
}

# The game is alive and its event loop runs: the Moon keeps moving across the sky.
expect_answering() {
    game_running || fail "the game ended: $(tail -n 20 "$work/game.err")"
    frame "${sky_rect[@]}" "$work/sky-before.ppm"
    watch sky "$work/sky-before.ppm" 2 10 "${sky_rect[@]}" || complain "the Moon stopped: the window no longer answers"
    expect "the sanitizer reported a fault (see sanitizer-reports)" sanitizer_quiet
}
