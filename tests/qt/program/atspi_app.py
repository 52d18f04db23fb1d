"""The running program as a screen reader finds it on the accessibility bus
(AT-SPI): its application, the nodes of its tree, a button's press."""
import sys
import time

import pyatspi


def fail(why):
    sys.exit(f"{sys.argv[0].rsplit('/', 1)[-1]}: {why}")


def find_app(name, timeout=20.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name and app.childCount > 0:
                return app
        time.sleep(0.1)
    fail(f"no application named {name} with a window")


def walk(node, depth=0):
    yield node, depth
    for child in node:
        if child is not None:
            yield from walk(child, depth + 1)


def with_role(root, role):
    return [node for node, _ in walk(root) if node.getRoleName() == role]


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    index = next((i for i, n in enumerate(names) if n.lower() in ("press", "click")), None)
    if index is None:
        fail(f"button {button.name!r} offers no press action, only {names}")
    action.doAction(index)
