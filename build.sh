#!/usr/bin/env bash
# Installs what is missing, builds, then starts the game (run) or runs every test (test).
# Safe to run again and again: it installs and rebuilds only what is out of date.
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-run}
case "$mode" in
    run | test | windows) ;;
    *) echo "usage: bash build.sh [run|test|windows]" >&2; exit 2 ;;
esac

build_packages=(cmake g++ make pkg-config qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins
    libasound2-dev libgtest-dev libgmock-dev libbenchmark-dev fonts-dejavu-core
    libx11-dev libxcb1-dev libxcb-xkb-dev)
# The game at run time, as its package depends on them and recommends them: the font its
# layout (and the tests' eyes) are measured in, Wayland and Qt's own French strings.
mapfile -t runtime_packages < <(bash cmake/listed_packages.sh Depends Recommends)
[ ${#runtime_packages[@]} -gt 0 ] || { echo "no packages read from cmake/packages.txt" >&2; exit 1; }
# The desktops the end-to-end tests start for themselves: X with a window manager, Wayland,
# PipeWire, a session bus with the accessibility bus, a screen reader with its speech server;
# and the package's checkers.
test_packages=(xvfb xdotool x11-utils xdg-utils sox alsa-utils desktop-file-utils appstream
    appstream-compose
    dpkg-dev file imagemagick python3 openbox weston wayland-utils pipewire pipewire-bin
    wireplumber pipewire-alsa libasound2-plugins dbus at-spi2-core python3-pyatspi orca
    speech-dispatcher espeak-ng lintian man-db clang-format shellcheck python3-xlib pulseaudio-utils
    x11-xserver-utils)

# The Windows game: Debian's cross compiler, Qt's source through apt-get source, and Wine to
# play it in the tests.
windows_packages=(g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix dpkg-dev wine wine64)

install_missing() { bash ./install_packages.sh "$@"; }

# PulseAudio's daemon for its end-to-end test. Installed, it would take the place of the
# machine's sound server, so the test runs it from its package, unpacked into the build tree.
unpack_pulseaudio() {
    local dir=build/pulseaudio
    command -v pulseaudio >/dev/null || [ -x "$dir/usr/bin/pulseaudio" ] && return 0
    mkdir -p "$dir"
    (cd "$dir" && apt-get download -qq pulseaudio 2>/dev/null) &&
        dpkg-deb -x "$dir"/pulseaudio_*.deb "$dir" ||
        echo "Could not fetch PulseAudio's package; its test is skipped."
}

jobs=$(nproc 2>/dev/null || echo 2)

# CMake itself builds a new folder for release with warnings as errors, as CI wants; a folder
# the developer configured otherwise keeps its build type, and is said to.
configure() {
    local dir=$1 type
    shift
    cmake -S . -B "$dir" "$@" >/dev/null
    type=$(sed -n 's/^CMAKE_BUILD_TYPE:[A-Z]*=//p' "$dir/CMakeCache.txt")
    [ "$type" = Release ] || echo "Note: $dir/ is built as ${type:-no build type}, not Release." >&2
}

if [ "$mode" = windows ]; then
    install_missing "${build_packages[@]}" "${runtime_packages[@]}" "${windows_packages[@]}"
    package=$(bash windows/build.sh build-windows)
    echo "Windows package: $package"
    exit 0
fi

if [ "$mode" = run ]; then
    install_missing "${build_packages[@]}" "${runtime_packages[@]}"
    configure build
    cmake --build build -j "$jobs" --target orbavel
    exec build/app/orbavel
fi

install_missing "${build_packages[@]}" "${runtime_packages[@]}" "${test_packages[@]}"
# What PulseAudio's daemon needs beside it, less itself, read once the package lists are there.
mapfile -t pulseaudio_needs < <(apt-cache depends --important pulseaudio 2>/dev/null |
    awk '$1 == "Depends:" && $2 !~ /^</ { print $2 }')
[ ${#pulseaudio_needs[@]} -eq 0 ] || install_missing "${pulseaudio_needs[@]}"
configure build
unpack_pulseaudio
cmake --build build -j "$jobs"
# Then the unit and window suites again, with AddressSanitizer and UndefinedBehaviorSanitizer,
# and the end-to-end tests of players and screens that once crashed the game: any report they
# make fails the run. The style checks, and the check of the logo address setting, which
# configures a project of its own without the sanitizers, run once, in the first pass. That
# build needs nothing from the first pass's tests, which mostly wait on their daemons and the
# clock: it runs beside them on the processor time they leave, at the idle priority, its
# output kept for the end.
configure build-sanitize -DORBAVEL_SANITIZE=ON -DORBAVEL_BUILD_BENCH=OFF
chrt --idle 0 cmake --build build-sanitize -j "$jobs" >build-sanitize/build.log 2>&1 &
sanitize_build=$!
status=0
ctest --test-dir build --output-on-failure -j "$jobs" -LE '^e2e-sanitize$' || status=1
if wait "$sanitize_build"; then
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir build-sanitize --output-on-failure -j "$jobs" \
        -LE '^(e2e|install|style|configure)$' || status=1
else
    cat build-sanitize/build.log >&2
    echo "The sanitizer build failed (its output is above)." >&2
    status=1
fi

# Last, the Windows game and its tests under Wine, measured against the window's places as
# the Linux build wrote them. Where the cross compiler, Wine or Qt for Windows (built once,
# from Debian's sources) cannot be had, they are skipped, with the reason.
windows_skipped=""
install_missing "${windows_packages[@]}" || true
for tool in x86_64-w64-mingw32-g++-posix wine wineboot; do
    command -v "$tool" >/dev/null || windows_skipped="$tool is not installed"
done
[ -n "$windows_skipped" ] || bash windows/qt.sh >/dev/null ||
    windows_skipped="Qt for Windows could not be built (its log is named above)"
if [ -n "$windows_skipped" ]; then
    echo "SKIPPED: the Windows tests: $windows_skipped"
elif bash windows/build.sh build-windows \
    -DORBAVEL_NATIVE_LAYOUT_PLACES="$PWD/build/layout.places" >/dev/null; then
    ctest --test-dir build-windows --output-on-failure -j "$jobs" || status=1
else
    status=1
fi
exit "$status"
