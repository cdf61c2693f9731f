#!/usr/bin/env bash
# Installs the build with DESTDIR into a fresh folder and checks one thing about the result:
#   tree           the program, desktop entry, metainfo file and every icon are in place
#   desktop-entry  the installed desktop entry passes desktop-file-validate
#   metainfo       the installed metainfo file passes appstreamcli validate, pedantic notes
#                  included
#   listing        what a software centre lists, as appstreamcli compose makes it from the
#                  installed tree: French at 100 %, the picture, home page, developer, icon;
#                  and the build's picture of the window ($SCREENSHOT_FILE)
#   launch         installed under a prefix of its own, the desktop entry names the program
#                  there, and starts its window when launched as a menu would, as root
# shellcheck source-path=SCRIPTDIR/../e2e
set -euo pipefail
# shellcheck source=../e2e/session.sh
source "$(dirname "$0")/../e2e/session.sh"
check=$1 build_dir=$2 app_id=$3 component_id=$4 icon_source=$5 homepage=$6 screenshot=$7
shift 7
sizes=("$@")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

root=$(mktemp -d "${TMPDIR:-/tmp}/orbavel-install.XXXXXX")
trap 'rm -rf "$root"' EXIT
# Into the folder as a staging area under /usr, or, to be started, with the folder as prefix.
install=(env DESTDIR="$root" cmake --install "$build_dir" --prefix /usr)
[ "$check" != launch ] || install=(cmake --install "$build_dir" --prefix "$root/usr")
if ! output=$("${install[@]}" 2>&1); then
    echo "$output" >&2
    fail "cmake --install failed"
fi

share=$root/usr/share
desktop_entry=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$component_id.metainfo.xml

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
    # By its full path: a user's PATH, root's for one, may lack /usr/games.
    grep -qx 'Exec=/usr/games/orbavel' "$desktop_entry" ||
        fail "desktop entry does not start /usr/games/orbavel: $(grep '^Exec=' "$desktop_entry")"
    grep -qx 'Icon=orbavel' "$desktop_entry" || fail "desktop entry does not name the icon"
    ;;
desktop-entry)
    require_tool desktop-file-validate desktop-file-utils
    desktop-file-validate "$desktop_entry"
    ;;
metainfo)
    require_tool appstreamcli appstream
    appstreamcli validate --pedantic --no-net "$metainfo" | tee "$root/validate.log"
    # Pedantic notes do not fail the validator; a listing that is complete has none.
    if grep -E '^P: ' "$root/validate.log"; then fail "appstreamcli has the pedantic notes above"; fi
    ;;
listing)
    require_tool appstreamcli appstream
    [ -x /usr/libexec/appstreamcli-compose ] || fail "appstreamcli compose is missing: install the appstream-compose package"
    # Offline, as a build machine is: the picture's address is listed, not fetched.
    appstreamcli compose --no-net --origin=orbavel --result-root="$root/catalog" "$root" ||
        fail "appstreamcli compose failed"
    catalog=$root/catalog/usr/share/swcatalog/xml/orbavel.xml.gz
    [ -f "$catalog" ] || fail "appstreamcli compose wrote no catalog"
    # One line a field, as a software centre reads them.
    listed=$(zcat "$catalog" | "$system_python" "$(dirname "$0")/read_listing.py") ||
        fail "the catalog does not read: $listed"
    echo "$listed"
    expect_listed() {
        grep -qxF -- "$1" <<<"$listed" || fail "the listing lacks [$1]"
    }
    expect_listed "id=$component_id"
    expect_listed "launchable=$app_id.desktop"
    expect_listed "lang=fr 100"
    expect_listed "homepage=$homepage"
    expect_listed "developer=Orbavel"
    expect_listed "screenshot=$screenshot"
    expect_listed "icon=$component_id.png"
    grep -qE '^caption=.{10,}' <<<"$listed" || fail "the picture has no caption"
    # The build's picture is the window itself, at the size of its layout.
    read -r _ _ _ width height <"$LAYOUT_PLACES"
    [[ "$(file -b "$SCREENSHOT_FILE")" == "PNG image data, $width x $height,"* ]] ||
        fail "$SCREENSHOT_FILE is not a ${width}x$height picture: $(file -b "$SCREENSHOT_FILE")"
    ;;
launch)
    [ "$(id -u)" -eq 0 ] || { echo "SKIP: the launch as root needs root"; exit 77; }
    window_title=${ORBAVEL_WINDOW_TITLE:?"no window title: run the test through ctest"}
    require_tool gio libglib2.0-bin
    require_tool Xvfb xvfb
    require_tool xdpyinfo x11-utils
    require_tool xdotool xdotool
    program=$root/usr/games/orbavel
    grep -qx "Exec=$program" "$desktop_entry" ||
        fail "desktop entry does not start $program: $(grep '^Exec=' "$desktop_entry")"
    # shellcheck source=../e2e/virtual_display.sh
    source "$(dirname "$0")/../e2e/virtual_display.sh"
    xvfb_pid="" game=""
    trap 'kill $game $xvfb_pid 2>/dev/null; rm -rf "$root"' EXIT
    start_virtual_display "$root" || fail "no X server for the launch"
    make_runtime_dir "$root/runtime"
    # A menu's launch: the program is found from the entry alone, whatever the PATH.
    env -i HOME="$root" PATH=/usr/sbin:/usr/bin:/sbin:/bin DISPLAY="$DISPLAY" \
        XDG_RUNTIME_DIR="$root/runtime" QT_QPA_PLATFORM=xcb \
        DBUS_SESSION_BUS_ADDRESS="unix:path=$root/runtime/no-bus" \
        gio launch "$desktop_entry" >"$root/launch.log" 2>&1 || fail "gio launch failed: $(cat "$root/launch.log")"
    window_shown() {
        window=$(xdotool search --onlyvisible --name "^$window_title\$" 2>/dev/null | head -n 1)
        [ -n "$window" ]
    }
    wait_until 20 window_shown || fail "no window titled $window_title after the launch: $(cat "$root/launch.log")"
    game=$(xdotool getwindowpid "$window")
    [ "$(readlink "/proc/$game/exe")" = "$program" ] || fail "the window is not the installed program's"
    ;;
*)
    fail "unknown check: $check"
    ;;
esac
