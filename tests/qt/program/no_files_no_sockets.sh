#!/bin/sh
# no_files_no_sockets.sh PROGRAM: a run traced from start to SIGTERM opens
# no file for writing and no socket but the display's.
PROGRAM=$1
# shellcheck source=tests/qt/program/common.sh
. "$(dirname "$0")/common.sh"
# The toolkit asks the session bus whether accessibility is on; on a desktop
# that is the one other connection. Here there is no bus, and none may be
# started on the program's behalf (X11 autolaunch), so only the display is
# expected.
export DBUS_SESSION_BUS_ADDRESS=disabled:
# A font cache found stale is written anew by the first fontconfig client
# that reads it, whichever it is: the caches are brought up to date before
# the trace. Where they cannot be written, the program cannot write them
# either, and an open that failed does not count.
fc-cache >/dev/null 2>&1 || true
start_program strace -f -qq -e trace=openat,open,creat,socket,connect -o "$work/trace"
click_hundredths
sleep 2
# The traced program is strace's child; end it and let strace finish.
kill -TERM "$(pgrep -P "$pid" | head -1)"
wait "$pid" || true
written=$(grep -E 'open(at)?\(.*O_(WRONLY|RDWR|CREAT)' "$work/trace" | grep -v -e '= -1' -e '"/dev/' || true)
[ -z "$written" ] || fail "files opened for writing: $written"
display=${DISPLAY#:}
display=${display%%.*}
sockets=$(grep -E '^[0-9]+ +connect\(' "$work/trace" | grep -v -e "X11-unix/X$display\"" -e '= -1 ENOENT' || true)
[ -z "$sockets" ] || fail "other connections: $sockets"
grep -qE "connect\(.*X11-unix/X$display\"" "$work/trace" || fail "the display's connection was not seen"
echo "no files, no sockets ok"
