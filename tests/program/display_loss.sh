#!/bin/sh
# display_loss.sh PROGRAM: the X server ends under the running program; it
# says so in one line and exits with a non-zero status, without a core.
PROGRAM=$1
. "$(dirname "$0")/common.sh"
Xvfb -displayfd 5 -nolisten tcp 5>"$work/display" 2>/dev/null &
server=$!
pids="$pids $server"
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
start_program
kill "$server"
status=0
wait "$pid" || status=$?
echo "exit status $status; stderr: $(cat "$work/stderr")"
[ "$status" -ne 0 ] && [ "$status" -lt 128 ] || fail "exit status $status"
[ "$(wc -l <"$work/stderr")" -eq 1 ] || fail "expected one line on stderr"
grep -q '^counter: ' "$work/stderr" || fail "the line does not name the program"
echo "display loss ok"
