#!/usr/bin/env bash
# Builds the 64-bit Windows game with the Qt of windows/qt.sh and packs it into dist/.
# Usage: windows/build.sh BUILD_DIR [CMAKE_OPTION...]; prints the package's path.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$1
shift

qt_prefix=$(bash windows/qt.sh)
mkdir -p "$build_dir"
build_dir=$(cd "$build_dir" && pwd)
# Qt's own wrapper brings its toolchain, which goes on to ours. The tests' programs run
# under Wine, in a prefix of their own inside the build, with Wine's own errors kept: a test
# that fails by chance then says what Wine saw.
"$qt_prefix/bin/qt-cmake" -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DORBAVEL_BUILD_BENCH=OFF \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=env;WINEDEBUG=-all,err+all,err-winediag,err-systray,err-wineboot,err-ole;bash;$PWD/windows/wine_run.sh;$build_dir/wine-prefix" \
    "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)" >&2
dist=$PWD/dist
rm -rf "$dist/cpack"
(cd "$build_dir" && cpack -G ZIP -B "$dist/cpack" >/dev/null)
package=$(find "$dist/cpack" -maxdepth 1 -name 'orbavel-*-windows-x86_64.zip')
mv -f "$package" "$dist/"
rm -rf "$dist/cpack"
echo "dist/${package##*/}"
