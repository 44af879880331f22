#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts a program on the X display and reports, one line each, what its
windows do, as the X server tells it: nothing is polled.

  map 0x400006 Title      a top-level window was mapped (its WM_NAME)
  unmap 0x400006          it was unmapped or destroyed
  focus 0x400006          a mapped top-level window received the input focus
  exit 0                  the program ended, with this status

The events are selected on the root window before the program starts, so no
window can be mapped unseen. A script reads the lines from a coprocess."""

import os
import subprocess
import sys
import threading

from Xlib import X, display

lock = threading.Lock()


def report(line):
    with lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


def window_name(connection, window):
    try:
        name = window.get_full_property(connection.intern_atom("_NET_WM_NAME"), 0)
        if name is None:
            name = window.get_full_property(X.XA_WM_NAME, 0)
        if name is None:
            return ""
        value = name.value
        return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)
    except Exception:  # the window went away meanwhile
        return ""


def main():
    connection = display.Display()
    root = connection.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    connection.sync()

    program = subprocess.Popen(sys.argv[1:])

    def wait_for_exit():
        status = program.wait()
        report("exit %d" % (status if status >= 0 else 128 - status))
        os._exit(0)

    threading.Thread(target=wait_for_exit, daemon=True).start()
    while True:
        event = connection.next_event()
        if event.type == X.MapNotify:
            try:
                event.window.change_attributes(event_mask=X.FocusChangeMask)
            except Exception:  # the window went away meanwhile
                pass
            report("map %#x %s" % (event.window.id, window_name(connection, event.window)))
        elif event.type == X.FocusIn and event.detail != X.NotifyPointer:
            report("focus %#x" % event.window.id)
        elif event.type in (X.UnmapNotify, X.DestroyNotify):
            report("unmap %#x" % event.window.id)


if __name__ == "__main__":
    main()
