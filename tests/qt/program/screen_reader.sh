#!/bin/sh
# screen_reader.sh PROGRAM: the program as a screen reader sees it, inside a
# private D-Bus session (run it under dbus-run-session) with the
# accessibility bus, on the X server named by DISPLAY.
PROGRAM=$1
# shellcheck source=tests/qt/program/common.sh
. "$(dirname "$0")/common.sh"
start_accessibility_bus
start_program
# No window manager here: the window is given the input focus directly.
xdotool windowfocus --sync "$window"
/usr/bin/python3 -B "$(dirname "$0")/atspi_client.py" "$window" || fail "the screen reader's view"
stop_program
echo "screen reader ok"
