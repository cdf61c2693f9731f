#!/usr/bin/env bash
# Prints the Debian mirror, suite and keyring the machine's apt already uses, for a deb-src
# line: the first main archive in its sources (one-line or deb822), security updates aside.
set -euo pipefail
{
    [ -f /etc/apt/sources.list ] && awk '$1 == "deb" {
        keyring = ""
        if (match($0, /signed-by=[^] ]+/)) keyring = substr($0, RSTART + 10, RLENGTH - 10)
        gsub(/\[[^]]*\]/, ""); $0 = $0
        print $2, $3, keyring }' /etc/apt/sources.list
    for file in /etc/apt/sources.list.d/*.sources; do
        [ -f "$file" ] || continue
        awk 'BEGIN { RS = ""; FS = "\n" }
            {
                types = uri = suite = keyring = ""
                for (i = 1; i <= NF; i++) {
                    split($i, kv, ":[ \t]*")
                    value = substr($i, length(kv[1]) + 2); sub(/^[ \t]+/, "", value)
                    if (kv[1] == "Types") types = value
                    if (kv[1] == "URIs") { split(value, w, " "); uri = w[1] }
                    if (kv[1] == "Suites") { split(value, w, " "); suite = w[1] }
                    if (kv[1] == "Signed-By" && value ~ /^\//) keyring = value
                }
                if (types ~ /deb/ && uri != "") print uri, suite, keyring
            }' "$file"
    done
} | awk '$1 ~ /^https?:/ && $1 !~ /security/ && $2 !~ /-(security|updates)/ { print; exit }'
