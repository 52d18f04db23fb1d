# A desktop session of the caller's own, for the scripts and the program
# checks: an X server, the accessibility bus, the place of a control as
# the window description puts it, and a process's CPU time. Sourced; each
# function leaves the PIDs it starts in a variable for the caller to stop.

# start_x_server DIR [XVFB OPTION...]: an X server named by DISPLAY from
# then on, its screen X_SCREEN (default 1280x1024x24); its PID in x_server.
start_x_server() {
    session_dir=$1
    shift
    Xvfb -displayfd 5 -screen 0 "${X_SCREEN:-1280x1024x24}" -nolisten tcp "$@" 5>"$session_dir/display" 2>/dev/null &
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
    a11y_bus=$!
    for _ in $(seq 50); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.1
    done
    export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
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

# click_control WINDOW FORM CAPTION: a mouse click on that component.
click_control() {
    centre=$(control_centre "$2" "$3") || { echo "no component with the caption $3 in $2" >&2; return 1; }
    # shellcheck disable=SC2086
    xdotool mousemove --window "$1" $centre click 1
}

# cpu_ns PID: the CPU time of the process's threads so far, in ns, from the
# scheduler's own run-time accounting: utime and stime are sampled at the
# clock tick, which a program woken by a timer 100 times a second can fall
# in step with. Printed as a float: awk's %d stops at 2^31.
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }
