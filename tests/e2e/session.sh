# shellcheck shell=bash
# shellcheck disable=SC2034  # the values here are for the scripts that source it
# The few ways every script that starts programs of its own does the same things, one way
# each: the end-to-end tests (through harness.sh), the install check and the benchmark.
# Sourced: wait_until, the python to run, where the libraries are, a runtime folder, a
# private session bus, and the fields of a process's /proc stat file.

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# Runs the command until it succeeds; gives up once a try that began after the timeout (in
# seconds) has failed, so a machine too slow to try often still gets a last look.
wait_until() {
    local timeout=$1 began
    shift
    local deadline=$(($(now_ms) + timeout * 1000))
    while began=$(now_ms) && ! "$@"; do
        [ "$began" -lt "$deadline" ] || return 1
        sleep 0.1
    done
}

# Debian's own interpreter, which has the X library and the accessibility bindings whatever
# python comes first on PATH.
system_python=/usr/bin/python3

# Where this machine keeps its libraries and their plugins (ALSA's among them), as Debian
# names the folder after the architecture.
system_library_dir() { echo "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH 2>/dev/null)"; }

# The folder a desktop gives a session for its sockets: there if missing, and its owner's
# alone, as the daemons that put their sockets there insist.
make_runtime_dir() {
    mkdir -p "$1"
    chmod 700 "$1"
}

# A session bus of its own at the socket given, in a process group of its own, so that what
# it starts on request (the accessibility bus's launcher, for one) goes with it. Sets
# session_bus to its address once it answers, and session_bus_group to "-PGID" for the
# caller to stop; returns 1 when it does not answer.
# Usage: start_session_bus SOCKET LOG
session_bus=""
session_bus_group=""
start_session_bus() {
    session_bus=unix:path=$1
    # Not a process group's leader, setsid makes the daemon itself one: $! is its group.
    setsid dbus-daemon --session --nofork --nopidfile --address="$session_bus" >"$2" 2>&1 &
    session_bus_group=-$!
    wait_until 15 session_bus_answers
}

session_bus_answers() {
    timeout 5 dbus-send --bus="$session_bus" --print-reply --dest=org.freedesktop.DBus \
        /org/freedesktop/DBus org.freedesktop.DBus.GetId >/dev/null 2>&1
}

# A process's /proc/PID/stat (or a thread's) from its third field, its state, on: the second,
# the command's name in brackets, may itself hold spaces, brackets and even line breaks, so
# everything up to the last ')' goes.
stat_fields_from_state() {
    local stat
    stat=$(<"$1") || return 1
    echo "${stat##*) }"
}
