"""Waits until an X window is framed by the window manager and has drawn its controls (its
pixels more than the two colours of an empty window and its frame), looking again each time
the X server reports new drawing in it (the Damage extension) or a change of its
properties; fails, saying so, after SECONDS.
   wait_drawn.py WINDOW SECONDS"""

import select
import subprocess
import sys
import time

from Xlib import X, display
from Xlib.ext import damage


def drawn(screen, window):
    framed = screen.get_atom('_NET_FRAME_EXTENTS')
    if window.get_full_property(framed, X.AnyPropertyType) is None:
        return False
    colours = subprocess.run(['import', '-window', str(window.id), '-format', '%k', 'info:'],
                             capture_output=True, text=True).stdout
    return colours.isdigit() and int(colours) > 2


def main():
    window_id, seconds = int(sys.argv[1], 0), float(sys.argv[2])
    screen = display.Display()
    window = screen.create_resource_object('window', window_id)
    screen.damage_query_version()
    # Each report, once taken, is subtracted: the next drawing reports again.
    report = window.damage_create(damage.DamageReportNonEmpty)
    window.change_attributes(event_mask=X.PropertyChangeMask)
    screen.sync()
    deadline = time.monotonic() + seconds
    while not drawn(screen, window):
        left = deadline - time.monotonic()
        if left <= 0 or not (screen.pending_events() or
                             select.select([screen.fileno()], [], [], left)[0]):
            sys.exit(f'window {sys.argv[1]} was not drawn in {seconds:g} s')
        while screen.pending_events():
            screen.next_event()  # a report of drawing, or a property changed
        screen.damage_subtract(report)
        screen.sync()


if __name__ == '__main__':
    main()
