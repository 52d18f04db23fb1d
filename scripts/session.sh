# What the scripts and the program checks share: a desktop session of the
# caller's own (an X server, the accessibility bus), the program started and
# driven as a user would, and the figures a measurement is told in. Sourced
# by sh and bash alike, from the top of the source tree or with source_root
# naming it; each function leaves the PIDs it starts in a variable for the
# caller to stop.
# shellcheck shell=sh

counter_form=${source_root:-.}/counter/counter.form

# start_x_server DIR [XVFB OPTION...]: an X server named by DISPLAY from
# then on, its screen X_SCREEN (default 1280x1024x24); its PID in x_server.
# DIR holds the session's own files from then on (session_dir).
start_x_server() {
    session_dir=$1
    shift
    Xvfb -displayfd 5 -screen 0 "${X_SCREEN:-1280x1024x24}" -nolisten tcp "$@" 5>"$session_dir/display" 2>/dev/null &
    # shellcheck disable=SC2034 # for the scripts that source this
    x_server=$!
    for _ in $(seq 50); do [ -s "$session_dir/display" ] && break; sleep 0.1; done
    if [ ! -s "$session_dir/display" ]; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    DISPLAY=":$(cat "$session_dir/display")"
    export DISPLAY
}

# start_a11y_bus: the accessibility bus of the D-Bus session that
# runs the caller (dbus-run-session), as a desktop starts it at log-in, and
# the toolkit's bridge on; its PID in a11y_bus. A program started after it
# is a screen reader's.
start_a11y_bus() {
    if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ]; then
        echo "no D-Bus session to start the accessibility bus on" >&2
        return 1
    fi
    /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
    # shellcheck disable=SC2034 # for the scripts that source this
    a11y_bus=$!
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}

# launch PROGRAM [ARG...]: starts it under the bench's start-up watcher
# (MAP_WATCH, default build/bench/bench/qt/map_watch) and returns once its
# first frame with content is up: its PID in app, the milliseconds from
# exec to its window being mapped in mapped_ms and to that frame in
# frame_ms. Needs an X server without a window manager.
launch() {
    # Through a file: the program inherits the watcher's output and keeps
    # it open.
    "${MAP_WATCH:-build/bench/bench/qt/map_watch}" "$@" >"$session_dir/launched"
    # shellcheck disable=SC2034 # for the scripts that source this
    read -r app mapped_ms frame_ms <"$session_dir/launched"
}

# control_centre FORM CAPTION: "X Y", the centre of the component with that
# caption in the client area, as the window description FORM places it.
control_centre() {
    awk -v caption="Caption = '$2'" '
        /^ *object / { left = top = width = height = ""; found = 0 }
        /^ *Left = / { left = $3 }
        /^ *Top = / { top = $3 }
        /^ *Width = / { width = $3 }
        /^ *Height = / { height = $3 }
        { line = $0; sub(/^ +/, "", line) }
        line == caption { found = 1 }
        /^ *end$/ && found { print int(left + width / 2), int(top + height / 2); done = 1; exit }
        END { if (!done) exit 1 }' "$1"
}

# press_button WINDOW CAPTION: a mouse click on the program's button with
# that caption, in its window WINDOW. A click needs neither the focus nor
# the accessibility bus, so it works alike in every session.
press_button() {
    centre=$(control_centre "$counter_form" "$2") || { echo "no button with the caption $2 in $counter_form" >&2; return 1; }
    # shellcheck disable=SC2086
    xdotool mousemove --window "$1" $centre click 1
}

# cpu_ns PID: the CPU time of the process's threads so far, in ns, from the
# scheduler's own run-time accounting: utime and stime are sampled at the
# clock tick, which a program woken by a timer 100 times a second can fall
# in step with. Printed as a float: awk's %d stops at 2^31.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }

# seconds_of NS0 NS1: the time from the one to the other, in seconds.
seconds_of() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f\n", (b - a) / 1e9}'; }

# median, middle_half: of the numbers on stdin, one a line; the middle half
# is first to third quartile, which one slow run does not stretch as it
# does the full range.
median() { sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
middle_half() { sort -n | awk '{a[NR] = $1} END {printf "%s–%s\n", a[int((NR + 3) / 4)], a[int((3 * NR + 1) / 4)]}'; }

# ratio A B [PLACES]: A / B to two places (or PLACES), "-" where B is not
# above 0.
ratio() { awk -v a="$1" -v b="$2" -v p="${3:-2}" 'BEGIN {if (b > 0) printf "%.*f\n", p, a / b; else print "-"}'; }

# reading_awk: what an awk program reads a reading of the program's with,
# "hh:nn:ss" or "hh:nn:ss:f" (the fraction may start with a space), put
# before the program: reading_fields(TEXT, F) splits it into F[1], F[2]...
# and says into how many, reading_seconds(TEXT) gives its whole seconds and
# reading_ticks(TEXT, PER_SECOND) the ticks it counts at PER_SECOND a
# second, the fraction's among them.
# shellcheck disable=SC2034 # for the scripts that source this
reading_awk='
function reading_fields(text, f) { return split(text, f, ":") }
function reading_seconds(text,   f) { reading_fields(text, f); return f[1] * 3600 + f[2] * 60 + f[3] }
function reading_ticks(text, per_second,   f, n) {
    n = reading_fields(text, f)
    return reading_seconds(text) * per_second + (n == 4 ? f[4] + 0 : 0)
}
'
