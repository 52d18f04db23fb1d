#!/usr/bin/python3
"""Drives the programs of the benchmark as a user would, through their
accessibility interface (AT-SPI).

  atspi_drive.py clocks-start          GNOME Clocks: open Stopwatch, press Start
  atspi_drive.py labels APP            print the texts of APP's labels, one a line
"""
import sys
import time

import pyatspi


def find_app(name, timeout=30.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        time.sleep(0.1)
    sys.exit(f"atspi_drive: no application named {name}")


def nodes(root):
    stack = [root]
    while stack:
        node = stack.pop()
        yield node
        try:
            stack.extend(reversed([child for child in node if child is not None]))
        except Exception:
            pass


def press(node):
    node.queryAction().doAction(0)


def find(root, role, name, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for node in nodes(root):
            if node.getRoleName() == role and node.name == name:
                return node
        time.sleep(0.1)
    sys.exit(f"atspi_drive: no {role} named {name}")


def main():
    command = sys.argv[1]
    if command == "clocks-start":
        app = find_app("org.gnome.clocks")
        press(find(app, "page tab", "Stopwatch"))
        start = find(app, "label", "Start")
        press(start.parent)
    elif command == "labels":
        for node in nodes(find_app(sys.argv[2])):
            if node.getRoleName() == "label":
                print(node.name)
    else:
        sys.exit(__doc__)


main()
