#!/usr/bin/env bash
# Packs the build with cpack into a fresh folder, unpacks the Debian package and checks its
# name, control fields and files, that lintian finds nothing to say against it and that its
# manual page renders.
set -euo pipefail
build_dir=$1 app_id=$2 component_id=$3 version=$4 package_lister=$5
shift 5
sizes=("$@")

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

command -v dpkg-deb >/dev/null || fail "dpkg-deb is missing: install the dpkg package"
command -v dpkg-shlibdeps >/dev/null || fail "dpkg-shlibdeps is missing: install the dpkg-dev package"
command -v lintian >/dev/null || fail "lintian is missing: install the lintian package"
command -v man >/dev/null || fail "man is missing: install the man-db package"

work=$(mktemp -d "${TMPDIR:-/tmp}/orbavel-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
(cd "$build_dir" && cpack -G DEB -B "$work/out") >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack failed"; }

arch=$(dpkg --print-architecture)
package=$work/out/orbavel_${version}_${arch}.deb
[ -f "$package" ] || fail "no $(basename "$package") in: $(ls "$work/out")"

field() { dpkg-deb --field "$package" "$1"; }
[ "$(field Package)" = orbavel ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)'"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture is '$(field Architecture)'"
[ "$(field Section)" = games ] || fail "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
[ -n "$(field Description)" ] || fail "no Description"
# The packages of a field in the list that build.sh installs from, one a line.
listed() { bash "$package_lister" "$1"; }
mapfile -t listed_depends < <(listed Depends)
mapfile -t listed_recommends < <(listed Recommends)
[ ${#listed_depends[@]} -gt 0 ] || fail "no Depends listed by $package_lister"
depends=$(field Depends)
recommends=$(printf '%s, ' "${listed_recommends[@]}")
recommends=${recommends%, }
[ "$(field Recommends)" = "$recommends" ] ||
    fail "Recommends is '$(field Recommends)', not '$recommends' as $package_lister lists"
# The libraries the program links, found by dpkg-shlibdeps, and what the list adds: the font
# the captions are measured in, without which another family could cut them.
for library in libqt6widgets6 libasound2 "${listed_depends[@]}"; do
    [[ "$depends" == *"$library"* ]] || fail "Depends lacks $library: $depends"
done

expected=(usr/games/orbavel "usr/share/applications/$app_id.desktop"
    "usr/share/metainfo/$component_id.metainfo.xml" usr/share/doc/orbavel/copyright
    usr/share/doc/orbavel/changelog.gz usr/share/man/man6/orbavel.6.gz)
for size in "${sizes[@]}"; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/orbavel.png")
done

dpkg-deb --extract "$package" "$work/root"
[ -x "$work/root/usr/games/orbavel" ] || fail "usr/games/orbavel is missing or not executable"
unexpected=$(comm -3 <(printf '%s\n' "${expected[@]}" | sort) \
    <(cd "$work/root" && find . -type f -printf '%P\n' | sort))
[ -z "$unexpected" ] || fail "the package's files differ from the expected ones (left: missing, right: extra):
$unexpected"

# Errors, warnings and the hardening notes fail the package; other notes are only shown.
lintian --display-info --tag-display-limit 0 "$package" >"$work/lintian.log" 2>&1 ||
    { cat "$work/lintian.log" >&2; fail "lintian failed"; }
cat "$work/lintian.log"
if grep -E '^(E|W): |^I: [^ ]+ hardening-' "$work/lintian.log" >&2; then
    fail "lintian found the faults above"
fi

manual=$work/root/usr/share/man/man6/orbavel.6.gz
page=$(LC_ALL=C.UTF-8 MANWIDTH=80 man -l "$manual" 2>"$work/man.err") ||
    { cat "$work/man.err" >&2; fail "the manual page does not render"; }
[ ! -s "$work/man.err" ] || { cat "$work/man.err" >&2; fail "man complained about the page"; }
for words in "ORBAVEL(6)" "n'accepte aucune option" "compte à rebours"; do
    [[ "$page" == *"$words"* ]] || fail "the manual page does not say '$words'"
done
