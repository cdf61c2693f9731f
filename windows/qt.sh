#!/usr/bin/env bash
# Builds Qt for 64-bit Windows once per machine, from Debian's own source of the Qt the
# machine's host tools come from, and prints where it is installed. Run again, it reuses it.
# Usage: windows/qt.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

# The host's moc, rcc and uic build the target's code, so both are the same Qt.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
options=(-static -static-runtime -release -xplatform win32-g++
    -qt-host-path /usr -nomake examples -nomake tests
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -qt-doubleconversion
    -no-icu -no-fontconfig -no-opengl -no-vulkan -no-dbus -no-feature-zstd
    -no-feature-tabletevent -no-feature-network -no-feature-sql -no-feature-printsupport
    -no-feature-concurrent -no-feature-xml)
# Qt's installed wrapper names the toolchain it was built with by its path: a copy of ours
# beside the build, so that the build outlives the tree that made it.
key=$(printf '%s\n' "$version" "${options[@]}" toolchain-copy | cat - "$here/toolchain.cmake" |
    sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/orbavel
prefix=$cache/qt6-win64-${version%%+*}-$key
toolchain=$cache/toolchain-$key.cmake
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# Debian's source of that version, through an apt of our own: its own list holding one
# deb-src line for the mirror and suite the machine already uses, its own state and cache.
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/archives/partial" "$apt_dir/sources.list.d"
read -r uri suite signed_by < <(bash "$here/apt_mirror.sh")
echo "deb-src ${signed_by:+[signed-by=$signed_by] }$uri $suite main" >"$apt_dir/sources.list"
cat >"$apt_dir/apt.conf" <<CONF
Dir::Etc::SourceList "$apt_dir/sources.list";
Dir::Etc::SourceParts "$apt_dir/sources.list.d";
Dir::State::Lists "$apt_dir/lists";
Dir::Cache "$apt_dir";
Dir::Cache::archives "$apt_dir/archives";
// Our own folders belong to root, whom apt would otherwise leave for its own user.
APT::Sandbox::User "root";
CONF
export APT_CONFIG=$apt_dir/apt.conf
src_root=$cache/src
source_dir=$src_root/qt6-base-${version%%+*}
if [ ! -f "$source_dir/.complete" ]; then
    echo "Fetching Qt $version's source from $uri $suite" >&2
    rm -rf "$src_root"
    mkdir -p "$src_root"
    apt-get update -qq >&2
    (cd "$src_root" && apt-get source -qq "qt6-base=$version" >&2)
    mv "$src_root"/qtbase-*/ "$source_dir" 2>/dev/null ||
        mv "$(find "$src_root" -mindepth 1 -maxdepth 1 -type d -name 'qt6-base-*' -o -type d -name 'qtbase*' | head -n1)" "$source_dir"
    touch "$source_dir/.complete"
fi

build_dir=$cache/build-qt6-win64-$key
rm -rf "$build_dir" "$prefix"
mkdir -p "$build_dir"
cp "$here/toolchain.cmake" "$toolchain"
echo "Building Qt $version for Windows into $prefix (once per machine)" >&2
(
    cd "$build_dir"
    "$source_dir/configure" -prefix "$prefix" "${options[@]}" -- \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
    cmake --build . --parallel "$(nproc)"
    cmake --install .
) >"$cache/qt-build-$key.log" 2>&1 || {
    echo "Qt's build failed; its log: $cache/qt-build-$key.log" >&2
    exit 1
}
rm -rf "$build_dir"
touch "$prefix/.complete"
echo "$prefix"
