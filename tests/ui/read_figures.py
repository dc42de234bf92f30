#!/usr/bin/python3
"""Prints what a screen reader hears of a running Kvintra's results, read over AT-SPI.

For every result label, the sum and the mean: its accessible name, a tab and its accessible
description (the figure shown), one per line, in the order of the window's accessible tree.
Waits up to ten seconds for the process to appear on the accessibility bus.
    read_figures.py PID
"""
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def application(pid):
    for _ in range(100):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    sys.exit(f"process {pid} is not on the accessibility bus")


def labels(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is None:
            continue
        if child.get_role() == Atspi.Role.LABEL:
            yield child.get_name(), child.get_description()
        yield from labels(child)




for name, description in labels(application(int(sys.argv[1]))):
    if name.endswith(" rätt") or name in ("Summa i procent", "Medelvärde, antal rätt"):
        print(f"{name}\t{description}")
