#!/bin/sh
# screen_reader_pace.sh PROGRAM: a screen reader that follows the readings
# at 1/100秒 hears of each at most ten times a second and is left with the
# last text once the ticks stop; run it under dbus-run-session.
PROGRAM=$1
# shellcheck source=tests/qt/program/common.sh
. "$(dirname "$0")/common.sh"
start_accessibility_bus
start_program
/usr/bin/python3 -B "$(dirname "$0")/atspi_pace.py" || fail "the pace of the readings' name changes"
stop_program
echo "screen reader pace ok"
