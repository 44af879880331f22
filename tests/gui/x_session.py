#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Starts a program on the X display and reports, one line each, what its
windows do, as the X server tells it: nothing is polled.

  map 0x400006 Title      a window of the program was mapped (its WM_NAME)
  unmap 0x400006          it was unmapped or destroyed
  focus 0x400006          a mapped window of the program received the focus
  grab 0x400006           a grab (a window manager's move) took its keyboard
  state 0x400006 Iconic _NET_WM_STATE_HIDDEN,...
                          its WM_STATE (- for none) and _NET_WM_STATE changed
  geometry 0x400006 120 171 1020 602
                          its position on the screen or its size changed
  exit 0                  the program ended, with this status

The events are selected on the root window before the program starts, and on
each window as soon as it is created: no window can be mapped unseen, also
when a window manager takes it into a frame of its own. The manager's own
windows (frames, panels) are not the program's and are not reported. A
script reads the lines from a coprocess."""

import os
import subprocess
import sys
import threading

from Xlib import X, Xatom, display

lock = threading.Lock()


def report(line):
    with lock:
        sys.stdout.write(line + "\n")
        sys.stdout.flush()


class Session:
    def __init__(self, connection, program):
        self.connection = connection
        self.root = connection.screen().root
        self.program = program
        self.mapped = set()
        self.known = set()  # the program's windows mapped at least once
        self.last = {}  # (window id, kind) -> the line last reported
        self.atom = connection.intern_atom

    def property(self, window, name, kind=X.AnyPropertyType):
        try:
            return window.get_full_property(self.atom(name), kind)
        except Exception:  # the window went away meanwhile
            return None

    def ours(self, window):
        pid = self.property(window, "_NET_WM_PID", Xatom.CARDINAL)
        return pid is not None and len(pid.value) > 0 and pid.value[0] == self.program.pid

    def name(self, window):
        name = self.property(window, "_NET_WM_NAME") or self.property(window, "WM_NAME")
        if name is None:
            return ""
        value = name.value
        return value.decode("utf-8", "replace") if isinstance(value, bytes) else str(value)

    def report_changed(self, window, kind, line):
        if self.last.get((window.id, kind)) != line:
            self.last[(window.id, kind)] = line
            report(line)

    def watch(self, window):
        try:
            window.change_attributes(
                event_mask=X.StructureNotifyMask | X.PropertyChangeMask | X.FocusChangeMask)
            viewable = window.get_attributes().map_state == X.IsViewable
        except Exception:  # the window went away meanwhile
            return
        if viewable:  # mapped, and maybe focused, before the selection took effect
            self.mapped_now(window)
            if window.id in self.mapped and self.connection.get_input_focus().focus == window:
                report("focus %#x" % window.id)

    def mapped_now(self, window):
        if window.id in self.mapped or not self.ours(window):
            return
        self.mapped.add(window.id)
        self.known.add(window.id)
        report("map %#x %s" % (window.id, self.name(window)))
        self.state(window)
        self.geometry(window)

    def unmapped_now(self, window):
        if window.id in self.mapped:
            self.mapped.discard(window.id)
            report("unmap %#x" % window.id)

    def state(self, window):
        wm_state = self.property(window, "WM_STATE")
        names = {0: "Withdrawn", 1: "Normal", 3: "Iconic"}
        shown = "-" if wm_state is None or len(wm_state.value) == 0 else names.get(wm_state.value[0], "?")
        net = self.property(window, "_NET_WM_STATE", Xatom.ATOM)
        atoms = ",".join(sorted(self.connection.get_atom_name(a) for a in net.value)) if net else ""
        self.report_changed(window, "state", ("state %#x %s %s" % (window.id, shown, atoms)).rstrip())

    def geometry(self, window):
        try:
            size = window.get_geometry()
            origin = self.root.translate_coords(window, 0, 0)
        except Exception:  # the window went away meanwhile
            return
        self.report_changed(window, "geometry",
                            "geometry %#x %d %d %d %d" % (window.id, origin.x, origin.y, size.width, size.height))

    def run(self):
        while True:
            event = self.connection.next_event()
            if event.type == X.CreateNotify:
                self.watch(event.window)
            elif event.type == X.MapNotify:
                self.mapped_now(event.window)
            elif event.type in (X.UnmapNotify, X.DestroyNotify):
                self.unmapped_now(event.window)
                if event.type == X.DestroyNotify:
                    self.known.discard(event.window.id)
            elif event.type == X.FocusIn and event.detail != X.NotifyPointer:
                if event.window.id in self.mapped:
                    report("focus %#x" % event.window.id)
            elif event.type == X.FocusOut and event.mode == X.NotifyGrab and event.window.id in self.mapped:
                report("grab %#x" % event.window.id)
            elif event.type == X.PropertyNotify and event.window.id in self.known:
                if event.atom in (self.atom("WM_STATE"), self.atom("_NET_WM_STATE")):
                    self.state(event.window)
            elif event.type in (X.ConfigureNotify, X.ReparentNotify):
                # A window manager moves its frame, not the window in it.
                for window in list(self.mapped):
                    self.geometry(self.connection.create_resource_object("window", window))


def main():
    connection = display.Display()
    # Requests about a window that has gone meanwhile fail; that says nothing.
    connection.set_error_handler(lambda error, request: None)
    root = connection.screen().root
    root.change_attributes(event_mask=X.SubstructureNotifyMask)
    connection.sync()

    program = subprocess.Popen(sys.argv[1:])

    def wait_for_exit():
        status = program.wait()
        report("exit %d" % (status if status >= 0 else 128 - status))
        os._exit(0)

    threading.Thread(target=wait_for_exit, daemon=True).start()
    Session(connection, program).run()


if __name__ == "__main__":
    main()
