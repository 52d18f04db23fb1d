#!/bin/sh
# wayland.sh COMMAND...: runs COMMAND against a Weston compositor of its
# own (headless backend), with no X display in reach and no platform named,
# so that the program chooses Wayland itself.
PROGRAM=$1
# shellcheck source=tests/qt/program/common.sh
. "$(dirname "$0")/common.sh"
unset DISPLAY QT_QPA_PLATFORM
socket=counter-wayland
weston --backend=headless-backend.so --socket=$socket --idle-time=0 >"$work/weston.log" 2>&1 &
compositor=$!
pids="$pids $compositor"
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$socket" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$socket" ] || fail "Weston did not start: $(cat "$work/weston.log")"
status=0
WAYLAND_DISPLAY=$socket "$@" || status=$?
kill "$compositor"
wait "$compositor" 2>/dev/null || true
[ "$status" -eq 0 ] || fail "exit status $status on Wayland"
echo "wayland ok"
