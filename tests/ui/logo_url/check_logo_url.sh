#!/usr/bin/env bash
# Configures the logo address check with good and bad values of LOGO_URL: the good ones build
# and reach the program byte for byte, under make; each bad one stops the configuration with
# one message that names the setting and what is wrong; in the listing's XML they read back
# as the home page a browser opens. The screenshot's address is checked the same way.
# Usage: check_logo_url.sh WORK_DIR
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
work=$1
rm -rf "$work"
mkdir -p "$work"
failures=0

complain() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

accepts() {
    local value=$1
    if ! cmake -S "$here" -B "$work/good" -G "Unix Makefiles" "-DLOGO_URL=$value" \
        >"$work/good.log" 2>&1; then
        complain "[$value] was refused: $(cat "$work/good.log")"
        return
    fi
    if ! cmake --build "$work/good" >>"$work/good.log" 2>&1; then
        complain "[$value] did not build: $(cat "$work/good.log")"
        return
    fi
    local printed
    printed=$("$work/good/print_logo_url")
    [ "$printed" = "$value" ] || complain "[$value] reached the program as [$printed]"
    # The listing's home page, with the scheme a browser would add.
    local homepage=$value listed
    [[ ${value,,} == http://* || ${value,,} == https://* ]] || homepage=http://$value
    listed=$(python3 -c 'import sys, xml.etree.ElementTree as t
print(t.parse(sys.argv[1]).getroot().findtext("homepage"))' "$work/good/listing.xml" 2>&1)
    [ "$listed" = "$homepage" ] || complain "[$value] reached the listing as [$listed]"
}

# The setting that refuses() gives its values to.
setting=LOGO_URL

refuses() {
    local value=$1 reason=$2 log=$work/bad.log
    rm -rf "$work/bad"
    if cmake -S "$here" -B "$work/bad" "-D$setting=$value" >"$log" 2>&1; then
        complain "$setting [$value] was accepted"
        return
    fi
    grep -q "$setting" "$log" || complain "[$value]: the message does not name $setting: $(cat "$log")"
    grep -qF -- "$reason" "$log" || complain "[$value]: the message does not say [$reason]: $(cat "$log")"
    [ "$(grep -c 'CMake Error' "$log")" -eq 1 ] || complain "[$value]: not one message: $(cat "$log")"
}

accepts 'www.orbavel.example/jeux/'
accepts 'orbavel.example/'
accepts 'http://www.orbavel.example/jeux/'
accepts 'https://www.orbavel.example/jeux/'
accepts 'localhost/~jeu/index.html?a=1&b=(2);c=[3]*!,+@:#haut'
# shellcheck disable=SC2016  # the dollars are the address's own, left for make and the shell
accepts 'www.orbavel.example/$(MAKE)/$$/$HOME/'
accepts "a.example/$(printf 'x%.0s' $(seq 245))"  # 255 characters in all

refuses 'www.orbavel.example/"jeux/' "the character '\"'"
refuses "www.orbavel.example/'jeux/" "the character '''"
refuses 'www.orbavel.example/\jeux/' "the character '\\'"
refuses 'www.orbavel.example/ jeux/' 'a space at position 21'
refuses ' www.orbavel.example/' 'a space at position 1'
refuses $'www.orbavel.example/\njeux/' 'a newline'
refuses $'www.orbavel.example/\tjeux/' 'a tab'
refuses 'www.orbavel.example/100%/' "the character '%'"
refuses 'www.orbavel.example/é/' 'not ASCII'
refuses 'javascript:alert(1)/' "the character ':' after its host name"
refuses 'ftp://www.orbavel.example/' "the character ':' after its host name"
refuses 'file:/etc/passwd' "the character ':' after its host name"
refuses 'www.orbavel.example:8080/' "the character ':' after its host name"
refuses 'www.orbavel.example' 'no path after its host name'
refuses 'http:///jeux/' 'does not start with a host name'
refuses '' 'is empty'
refuses "a.example/$(printf 'x%.0s' $(seq 246))" 'has 256 characters'

setting=SCREENSHOT_URL
refuses 'www.orbavel.example/jeux/<b>.png' "the character '<'"
refuses 'javascript:alert(1)/' "the character ':' after its host name"
refuses '' 'is empty'

[ "$failures" -eq 0 ] || exit 1
echo PASS
