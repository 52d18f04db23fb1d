#!/bin/sh
# high_dpi.sh COMMAND...: runs COMMAND on an X server of its own whose
# Xft.dpi is 192, as a desktop at 200 % sets it.
PROGRAM=$1
# shellcheck source=tests/qt/program/common.sh
. "$(dirname "$0")/common.sh"
# -noreset: the resources must outlive xrdb, the server's only client yet.
start_private_x -noreset
echo "Xft.dpi: 192" | xrdb -nocpp -merge - || fail "xrdb"
"$@" || fail "on a 192 dpi screen"
echo "high dpi ok"
