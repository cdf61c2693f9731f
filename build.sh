#!/usr/bin/env bash
# Installs what is missing, builds, then starts the game (run) or runs every test (test).
# Safe to run again and again: it installs and rebuilds only what is out of date.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
case "$mode" in
    run | test) ;;
    *) echo "usage: bash build.sh [run|test]" >&2; exit 2 ;;
esac

build_packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
    libasound2-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core fonts-liberation
    libx11-dev libxcb1-dev)
# The game at run time on today's desktops: Wayland and Qt's own French strings.
runtime_packages=(qt6-wayland qt6-translations-l10n)
# The desktops the end-to-end tests start for themselves: X with a window manager, Wayland,
# PipeWire, a session bus with the accessibility bus; and the package's checkers.
test_packages=(xvfb xdotool x11-utils xdg-utils sox alsa-utils desktop-file-utils appstream
    dpkg-dev file imagemagick python3 openbox weston wayland-utils pipewire pipewire-bin
    wireplumber pipewire-alsa libasound2-plugins dbus at-spi2-core python3-pyatspi python3-xlib
    lintian man-db clang-format)

install_missing() {
    local missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing packages: ${missing[*]}"
    local sudo=()
    if [ "$(id -u)" -ne 0 ]; then
        if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
            sudo=(sudo)
        else
            echo "Missing packages. Run: sudo apt-get install -y ${missing[*]}" >&2
            exit 1
        fi
    fi
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >/dev/null
}

jobs=$(nproc 2>/dev/null || echo 2)

configure() {
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
}

if [ "$mode" = run ]; then
    install_missing "${build_packages[@]}" "${runtime_packages[@]}"
    configure build
    cmake --build build -j "$jobs" --target orbavel
    exec build/app/orbavel
fi

install_missing "${build_packages[@]}" "${runtime_packages[@]}" "${test_packages[@]}"
configure build
cmake --build build -j "$jobs"
status=0
ctest --test-dir build --output-on-failure -j "$jobs" -LE '^e2e-sanitize$' || status=1
# Then the unit and window suites again, with AddressSanitizer and UndefinedBehaviorSanitizer,
# and the end-to-end tests of players and screens that once crashed the game: any report they
# make fails the run. The style checks read the same sources and run once, above.
configure build-sanitize -DORBAVEL_SANITIZE=ON -DORBAVEL_BUILD_BENCH=OFF
cmake --build build-sanitize -j "$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs" -LE '^(e2e|install|style)$' || status=1
exit "$status"
