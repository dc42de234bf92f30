#!/usr/bin/python3
"""Prints what a screen reader hears of a running Kvintra's results, read over AT-SPI.

For every result label, the sum and the mean: its accessible name, a tab and its accessible
description (the figure shown), one per line, in the order of the window's accessible tree.
Waits for the process to appear on the accessibility bus and, given a file of the figures
expected (one a line), until the descriptions are those: each look is made when the bus
tells of a change, up to ten seconds in all. Prints what it read last either way.
    read_figures.py PID [EXPECTED]
"""
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

SECONDS = 10
# What the bus tells when an application joins it or a label's text or description changes.
EVENTS = ("object:children-changed", "object:property-change", "object:text-changed",
          "object:state-changed")


def wait_until(holds):
    """Whether `holds()` came true within the deadline, looking once now and again after
    each event on the bus."""
    came = False

    def look(_event):
        nonlocal came
        if not came and holds():
            came = True
            Atspi.event_quit()

    expired = False

    def give_up():
        nonlocal expired
        expired = True
        Atspi.event_quit()
        return False

    listener = Atspi.EventListener.new(look)
    for event in EVENTS:
        listener.register(event)
    deadline = GLib.timeout_add_seconds(SECONDS, give_up)
    # The first look, once the listener runs: no change before it is missed.
    came = holds()
    if not came:
        Atspi.event_main()
    if not expired:
        GLib.source_remove(deadline)
    for event in EVENTS:
        listener.deregister(event)
    return came


def application(pid):
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        app = desktop.get_child_at_index(i)
        if app is not None and app.get_process_id() == pid:
            return app
    return None


def labels(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        if child.get_role() == Atspi.Role.LABEL:
            yield child.get_name(), child.get_description()
        yield from labels(child)


def figures(app):
    return [(name, description) for name, description in labels(app)
            if name.endswith(" rätt") or name in ("Summa i procent", "Medelvärde, antal rätt")]


def main():
    pid = int(sys.argv[1])
    if not wait_until(lambda: application(pid) is not None):
        sys.exit(f"process {pid} is not on the accessibility bus")
    app = application(pid)
    read = figures(app)
    if len(sys.argv) > 2:
        with open(sys.argv[2], encoding="utf-8") as f:
            expected = f.read().splitlines()

        def shown():
            nonlocal read
            read = figures(app)
            return [description for _, description in read] == expected

        wait_until(shown)
    for name, description in read:
        print(f"{name}\t{description}")


if __name__ == "__main__":
    main()
