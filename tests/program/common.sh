# Helpers for the checks that run the real program on the X server named
# by DISPLAY (the test command provides one). Sourced; PROGRAM is its path.
set -eu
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

# start_private_x [XVFB OPTION...]: an X server of the script's own, named
# by DISPLAY from then on; its PID in server.
start_private_x() {
    Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp "$@" 5>"$work/display" 2>/dev/null &
    server=$!
    pids="$pids $server"
    for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || fail "Xvfb did not start"
    export DISPLAY=":$(cat "$work/display")"
}

# start_accessibility_bus: the accessibility bus of the D-Bus session that
# runs this script (dbus-run-session), as a desktop starts it at log-in, and
# the toolkit's bridge on. A program started after it is a screen reader's.
start_accessibility_bus() {
    [ -n "${DBUS_SESSION_BUS_ADDRESS:-}" ] || fail "no D-Bus session to start the accessibility bus on"
    /usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
    pids="$pids $!"
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

click_hundredths() {
    xdotool mousemove --window "$window" 212 124 click 1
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
