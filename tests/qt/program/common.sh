# Helpers for the checks that run the real program on the X server named
# by DISPLAY (the test command provides one). Sourced by the checks in this
# directory; PROGRAM is its path.
# shellcheck shell=sh
set -eu
# The checks live two folders down; a caller elsewhere names the top.
source_root=${source_root:-$(cd "$(dirname "$0")/../../.." && pwd)}
# shellcheck source=scripts/session.sh
. "$source_root/scripts/session.sh"
work=$(mktemp -d)
export XDG_RUNTIME_DIR=$work/runtime QT_QPA_PLATFORM=xcb
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=""
cleanup() {
    for pid in $pids; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    exit 1
}

# start_program [COMMAND PREFIX...]: sets pid and window; stderr goes to
# $work/stderr.
start_program() {
    "$@" "$PROGRAM" 2>"$work/stderr" &
    pid=$!
    pids="$pids $pid"
    window=$(timeout 20 xdotool search --sync --name '^Form1$' | head -1) ||
        fail "no window appeared"
}

# start_private_x [XVFB OPTION...]: an X server of the check's own, named
# by DISPLAY from then on; its PID in server.
start_private_x() {
    start_x_server "$work" "$@" || fail "Xvfb did not start"
    server=$x_server
    pids="$pids $server"
}

start_accessibility_bus() {
    start_a11y_bus || fail "no accessibility bus"
    pids="$pids $a11y_bus"
}

click_hundredths() {
    press_button "$window" '1/100秒'
}

resident_kib() {
    awk '/VmRSS/ {print $2}' "/proc/$1/status"
}

# stop_program: SIGTERM, then the exit status must be 0.
stop_program() {
    kill -TERM "$pid"
    status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status after SIGTERM"
}
