#!/usr/bin/python3
"""A screen reader that follows the readings through AT-SPI while 1/100秒
runs: each reading tells of its changes at most ten times a second (and
once more), the name read at any moment is the reading of that moment, and
once the ticks stop (分 pressed), the last change each reading told of
leaves the reader with its last text. Exits non-zero with the reason on a
fault.

  atspi_pace.py [SECONDS]    (how long 1/100秒 runs; default 3)
"""
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

from atspi_app import fail, find_app, press, with_role

SAMPLES = 40
SAMPLE_MS = 25


def main():
    seconds = float(sys.argv[1]) if len(sys.argv) > 1 else 3.0
    app = find_app("counter")
    # Every name is read from the program, never from what the last event
    # left in the reader's cache.
    app.set_cache_mask(Atspi.Cache.NONE)
    labels = with_role(app, "label")
    buttons = {button.name: button for button in with_role(app, "push button")}
    # The third label is the heading.
    readings = [labels[0], labels[1], labels[3]]
    names = ["the tick-count reading", "the clock reading", "the combined reading"]
    heard = [[] for _ in readings]

    def on_name_change(event):
        for index, label in enumerate(readings):
            if event.source == label:
                heard[index].append((time.monotonic(), event.source.name))

    pyatspi.Registry.registerEventListener(on_name_change, "object:property-change:accessible-name")
    times = {}
    samples = []

    def start():
        times["start"] = time.monotonic()
        press(buttons["1/100秒"])
        GLib.timeout_add(1000, start_sampling)
        GLib.timeout_add(int(seconds * 1000), stop_ticks)
        return False

    def start_sampling():
        GLib.timeout_add(SAMPLE_MS, sample)
        return False

    def sample():
        samples.append(readings[0].name)
        return len(samples) < SAMPLES

    def stop_ticks():
        times["stop"] = time.monotonic()
        press(buttons["分"])
        GLib.timeout_add(1000, pyatspi.Registry.stop)
        return False

    GLib.timeout_add(200, start)
    pyatspi.Registry.start()

    for index in (0, 2):
        events = [at for at, _ in heard[index] if times["start"] <= at < times["stop"]]
        span = (events[-1] - times["start"]) if events else 0.0
        if len(events) > 10 * span + 2:
            fail(f"{names[index]}: {len(events)} name changes in {span:.2f} s at 100 Hz")
        if len(events) < 5 * (seconds - 0.5):
            fail(f"{names[index]}: only {len(events)} name changes in {seconds} s at 100 Hz")
    for index, label in enumerate(readings):
        if not heard[index] or heard[index][-1][0] < times["stop"]:
            fail(f"{names[index]}: no name change after the ticks stopped")
        last = heard[index][-1][1]
        if last != "00:00" or label.name != "00:00":
            fail(f"{names[index]}: the last change left {last!r} and the name is {label.name!r}, not '00:00'")
    # A name kept at the pace of the events would show no more than about
    # ten values a second; the reading of each moment shows a new one at
    # nearly every sample.
    distinct = len(set(samples))
    if distinct < SAMPLES // 2:
        fail(f"{distinct} different names in {SAMPLES} readings {SAMPLE_MS} ms apart: {samples}")
    print(f"1/100秒 for {seconds} s: {[len(events) for events in heard]} name changes per reading, "
          f"{distinct} different names in {SAMPLES} readings")


main()
