#!/usr/bin/python3
"""A screen reader's view of the running program, through AT-SPI: reads the
tree (roles, names, states), follows the focus as Tab moves it, presses a
mode button through its Action interface and listens for the readings'
name changes. Prints the tree; exits non-zero with the reason on a fault.

  atspi_client.py WINDOW_ID    (the X window, for the Tab keys)
"""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_app import fail, find_app, press, walk, with_role

CAPTIONS = ["use Function", "use TDateTime", "Counter", "綜合上兩優點方法             "]
BUTTONS = ["分", "秒", "1/10秒", "1/100秒"]
WINDOW_ROLES = {"frame", "window", "dialog", "alert"}


def states(node):
    wanted = ("active", "focusable", "focused", "showing")
    held = {pyatspi.stateToString(s) for s in node.getState().getStates()}
    return [s for s in wanted if s in held]


def print_tree(app):
    for node, depth in walk(app):
        print(f"{'  ' * depth}{node.getRoleName()} {node.name!r} {states(node)}")


def wait_for(condition, timeout=5.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.05)
    return False


def focused_button(buttons):
    named = [b.name for b in buttons if "focused" in states(b)]
    return named[0] if len(named) == 1 else None


def main():
    window_id = sys.argv[1]
    app = find_app("counter")
    print_tree(app)

    frames = [c for c in app if c is not None]
    if len(frames) != 1 or frames[0].getRoleName() != "frame" or frames[0].name != "Form1":
        fail(f"the top level is {[(f.getRoleName(), f.name) for f in frames]}, not one frame named Form1")
    form = frames[0]
    inner = [(n.getRoleName(), n.name) for n, depth in walk(form) if depth > 0 and n.getRoleName() in WINDOW_ROLES]
    if inner:
        fail(f"windows inside the form: {inner}")
    labels = with_role(form, "label")
    buttons = with_role(form, "push button")
    if [l.name for l in labels] != CAPTIONS:
        fail(f"labels {[l.name for l in labels]}")
    if [b.name for b in buttons] != BUTTONS:
        fail(f"buttons {[b.name for b in buttons]}")
    if "active" not in states(form):
        fail("the focused form is not active")

    # The focus starts on the first button and Tab takes it along the rest.
    for expected in BUTTONS + BUTTONS[:1]:
        if not wait_for(lambda: focused_button(buttons) == expected):
            fail(f"focus on {focused_button(buttons)!r}, expected {expected!r}")
        subprocess.run(["xdotool", "key", "--window", window_id, "Tab"], check=True)

    # Pressed through its action, 1/100秒 starts as a click does; the
    # readings' changes arrive as events, a few a second each (how many is
    # screen_reader_pace.sh's to check).
    seen = []
    pyatspi.Registry.registerEventListener(
        lambda event: seen.append(event.source.name), "object:property-change:accessible-name")

    def press_then_stop():
        press(buttons[3])
        GLib.timeout_add(1500, pyatspi.Registry.stop)
        return False

    GLib.timeout_add(200, press_then_stop)
    pyatspi.Registry.start()
    tick_readings = [name for name in seen if name.startswith("00:00:0")]
    if len(tick_readings) < 10:
        fail(f"only {len(tick_readings)} reading changes reached the bus in 1.5 s at 100 Hz: {seen[:5]}")
    if labels[1].name != "無法顯示    ":
        fail(f"the clock reading is {labels[1].name!r} after 1/100秒")
    first = labels[0].name
    if not wait_for(lambda: labels[0].name != first):
        fail(f"the tick reading stays {first!r}")
    print(f"pressed 1/100秒: {len(seen)} name changes in 1.5 s; the tick reading went from {first!r} to {labels[0].name!r}")


main()
