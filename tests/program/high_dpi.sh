#!/bin/sh
# high_dpi.sh COMMAND...: runs COMMAND on an X server of its own whose
# Xft.dpi is 192, as a desktop at 200 % sets it.
PROGRAM=$1
. "$(dirname "$0")/common.sh"
# -noreset: the resources must outlive xrdb, the server's only client yet.
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp -noreset 5>"$work/display" 2>/dev/null &
pids="$pids $!"
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
echo "Xft.dpi: 192" | xrdb -nocpp -merge - || fail "xrdb"
"$@" || fail "on a 192 dpi screen"
echo "high dpi ok"
