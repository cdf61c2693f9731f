#!/usr/bin/env bash
# The build's package step against a simulated apt in which one missing package conflicts
# with an installed one: that package is left out with a line naming what it would have
# removed, the rest are installed with removals refused, and the step succeeds. Another
# program holds the package lock at the first try of each step: the step names it and waits.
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
    *)
        echo "\$*" >>"$work/apt.log"
        for step in update install; do
            case " \$* " in *" \$step "*) ;; *) continue ;; esac
            [ -e "$work/held-\$step" ] || continue
            rm "$work/held-\$step"
            echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 42 (unattended-upgr)" >&2
            exit 100
        done ;;
esac
FAKE
touch "$work/held-update" "$work/held-install"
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
check "no line says which program holds the lock" \
    grep -q '^Waiting for the package lock.*held by process 42 (unattended-upgr)' <<<"$output"
installs=$(grep -E '(^| )install ' "$work/apt.log" | tail -n 1 || true)
check "the install did not wait for the lock: $installs" \
    grep -qE 'DPkg::Lock::Timeout=[1-9]' <<<"$installs"
check "the install does not refuse removals: $installs" grep -q -- '--no-remove' <<<"$installs"
check "the install did not take helper alone: $installs" grep -qE ' helper$' <<<"$installs"
check "an installed package was asked for again: $installs" test "$(grep -c present <<<"$installs")" = 0
exit "$failed"
