#!/usr/bin/env bash
# Installs the build with DESTDIR into a fresh folder and checks one thing about the result:
#   tree           the program, desktop entry, metainfo file and every icon are in place
#   desktop-entry  the installed desktop entry passes desktop-file-validate
#   metainfo       the installed metainfo file passes appstreamcli validate
set -euo pipefail
check=$1 build_dir=$2 app_id=$3 icon_source=$4
shift 4
sizes=("$@")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

root=$(mktemp -d "${TMPDIR:-/tmp}/orbavel-install.XXXXXX")
trap 'rm -rf "$root"' EXIT
if ! output=$(DESTDIR=$root cmake --install "$build_dir" --prefix /usr 2>&1); then
    echo "$output" >&2
    fail "cmake --install failed"
fi

share=$root/usr/share
desktop_entry=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml

require_tool() {
    command -v "$1" >/dev/null || fail "$1 is missing: install the $2 package"
}

case "$check" in
tree)
    [ -x "$root/usr/games/orbavel" ] || fail "usr/games/orbavel is missing or not executable"
    [ -f "$desktop_entry" ] || fail "desktop entry missing: $desktop_entry"
    [ -f "$metainfo" ] || fail "metainfo file missing: $metainfo"
    for size in "${sizes[@]}"; do
        icon=icons/hicolor/${size}x${size}/apps/orbavel.png
        [ -f "$share/$icon" ] || fail "icon missing: $icon"
        cmp -s "$share/$icon" "$icon_source/${size}x${size}/apps/orbavel.png" ||
            fail "$icon differs from the one in res/"
    done
    # Started through the PATH, which holds /usr/games as it holds /usr/bin.
    grep -qx 'Exec=orbavel' "$desktop_entry" || fail "desktop entry does not start orbavel"
    grep -qx 'Icon=orbavel' "$desktop_entry" || fail "desktop entry does not name the icon"
    ;;
desktop-entry)
    require_tool desktop-file-validate desktop-file-utils
    desktop-file-validate "$desktop_entry"
    ;;
metainfo)
    require_tool appstreamcli appstream
    appstreamcli validate --no-net "$metainfo"
    ;;
*)
    fail "unknown check: $check"
    ;;
esac
