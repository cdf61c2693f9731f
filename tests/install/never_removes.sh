#!/usr/bin/env bash
# The build's package step against a simulated apt in which one missing package conflicts
# with an installed one: that package is left out with a line naming what it would have
# removed, the rest are installed with removals refused, and the step succeeds.
# Usage: never_removes.sh INSTALL_SCRIPT WORK_DIR
set -euo pipefail
script=$1
work=$2
rm -rf "$work"
mkdir -p "$work/bin"

# Installed: only "present". Simulating "server-b" removes "server-a", as two sound servers'
# packages would; "helper" comes in alone. Every real run is logged.
cat >"$work/bin/dpkg-query" <<'FAKE'
#!/bin/sh
for last; do :; done
[ "$last" = present ] && echo "install ok installed"
exit 0
FAKE
cat >"$work/bin/apt-get" <<FAKE
#!/bin/sh
case " \$* " in
    *" -s "*) for p; do [ "\$p" = server-b ] && echo "Remv server-a [1.0]"; echo "Inst \$p"; done ;;
    *) echo "\$*" >>"$work/apt.log" ;;
esac
FAKE
printf '#!/bin/sh\necho 0\n' >"$work/bin/id"
chmod +x "$work/bin/"*

output=$(PATH="$work/bin:$PATH" bash "$script" present helper server-b 2>&1) ||
    { echo "FAIL: the step failed: $output"; exit 1; }
echo "$output"
failed=0
check() {
    local message=$1
    shift
    "$@" || { echo "FAIL: $message"; failed=1; }
}
check "no line names the package left out and what it would remove" \
    grep -q '^Not installing server-b: it would remove server-a' <<<"$output"
installs=$(grep '^install ' "$work/apt.log" || true)
check "the install does not refuse removals: $installs" grep -q -- '--no-remove' <<<"$installs"
check "the install did not take helper alone: $installs" grep -qE ' helper$' <<<"$installs"
check "an installed package was asked for again: $installs" test "$(grep -c present <<<"$installs")" = 0
exit "$failed"
