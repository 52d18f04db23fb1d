#!/bin/sh
# display_loss.sh PROGRAM [bridge]: the X server ends under the program
# running at 100 Hz; it says so in exactly one line and exits with status 1,
# without a core. With "bridge", the accessibility bridge is on as well (run
# it inside dbus-run-session): another path that may notice the loss first.
PROGRAM=$1
# shellcheck source=tests/qt/program/common.sh
. "$(dirname "$0")/common.sh"
start_private_x
[ "${2:-}" != bridge ] || start_accessibility_bus
start_program
# Whether the loss is noticed by a read or by a write is a race; a write
# would kill a program that does not ignore SIGPIPE (bit 13 of SigIgn).
ignored=$(awk '/^SigIgn:/ { print $2 }' "/proc/$pid/status")
[ $((0x$ignored >> 12 & 1)) -eq 1 ] || fail "SIGPIPE is not ignored: a write to the lost display would kill the program"
click_hundredths
sleep 1
kill "$server"
status=0
wait "$pid" || status=$?
echo "exit status $status; stderr: $(cat "$work/stderr")"
[ "$status" -eq 1 ] || fail "exit status $status"
[ "$(cat "$work/stderr")" = "counter: the connection to the display was lost" ] ||
    fail "expected exactly the one line about the lost display"
echo "display loss ok"
