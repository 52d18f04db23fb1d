#!/bin/sh
# soak.sh PROGRAM SECONDS: the program at 100 Hz for SECONDS; its resident
# memory may grow by less than 256 KiB, and it writes nothing to stderr.
PROGRAM=$1
seconds=$2
# shellcheck source=tests/qt/program/common.sh
. "$(dirname "$0")/common.sh"
start_program
click_hundredths
sleep 5
before=$(resident_kib "$pid")
sleep "$seconds"
after=$(resident_kib "$pid")
echo "resident: $before KiB after 5 s, $after KiB after $((seconds + 5)) s"
[ $((after - before)) -lt 256 ] || fail "resident memory grew by $((after - before)) KiB"
[ ! -s "$work/stderr" ] || fail "stderr: $(cat "$work/stderr")"
stop_program
echo "soak ok"
