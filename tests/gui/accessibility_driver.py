#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the program through the accessibility bus as an assistive tool
does: chooses "Applied Force" with the list entry's Toggle action, sets the
texts of the fields named after their labels, presses "Calculate" and reads
the result fields back, which offer no editing; then presses "Exit".
Prints what it read and exits with the program's status, or fails naming
the step that did not happen.

Each wait asks the bus again until what it waits for is there; the test's
time limit ends a wait that never ends."""

import os
import subprocess
import sys
import time

import pyatspi

TITLE = os.environ["RESONAX_TITLE"]

# The worked example: Q 10, fn 10 Hz, f 5 Hz, 1 N, 1 kg.
TYPED = {
    "Amplification Factor Q": "10",
    "Natural Frequency (Hz)": "10",
    "Forcing Frequency (Hz)": "5",
    "Applied Force": "1",
    "Mass": "1",
}
RESULTS = {
    "Phase angle": "Phase Angle \n (Displacement lags Force)\n\n =    0.0666 rad \n =      3.81 deg",
    "Response": "Response \n\n Displacement =\t     0.337 mm \n Velocity =\t    0.0106 m/sec \n "
    "Acceleration =\t     0.333 m/sec^2",
    "Transfer magnitude": "Transfer Magnitude kx/F \n\n =      1.33 ",
    "Transmitted force ratio": "Transmitted Force Ratio  Ft/F \n =       1.33 ",
}


def fail(message):
    print(message)
    sys.exit(1)


def wait_for(find):
    """Asks find() again until it gives something, then returns it."""
    while True:
        try:
            found = find()
        except Exception:  # the object went away meanwhile: ask again
            found = None
        if found is not None:
            return found
        time.sleep(0.05)


def form():
    for application in pyatspi.Registry.getDesktop(0):
        if application is None:
            continue
        for window in application:
            if window is not None and window.name == TITLE and window.getRole() == pyatspi.ROLE_DIALOG:
                return window
    return None


def control(window, name, role, read_only=None):
    """The control with this name and role, once it is on the screen; a text
    field that is read-only or not, as asked. What the tool library keeps of
    the window is dropped first: the bus is asked afresh."""
    window.clearCache()
    for child in window:
        if child.name == name and child.getRole() == role:
            states = child.getState()
            if states.contains(pyatspi.STATE_SHOWING) and read_only in (None, states.contains(pyatspi.STATE_READ_ONLY)):
                return child
    return None


def act(accessible, action_name):
    action = accessible.queryAction()
    for index in range(action.nActions):
        if action.getName(index) == action_name:
            return action.doAction(index)
    fail("%r has no %s action" % (accessible.name, action_name))


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def main():
    program = subprocess.Popen(sys.argv[1:])
    window = wait_for(form)

    excitations = control(window, "Select Excitation", pyatspi.ROLE_LIST)
    if excitations is None:
        fail("the excitation list is not on the bus")
    entry = next((e for e in excitations if e.name == "Applied Force"), None)
    if entry is None or entry.getRole() != pyatspi.ROLE_LIST_ITEM:
        fail("no list item 'Applied Force'")
    act(entry, "Toggle")
    # The form was told: its applied-force fields appear, named after labels.
    for name, typed in TYPED.items():
        field = wait_for(lambda: control(window, name, pyatspi.ROLE_TEXT, read_only=False))
        field.queryEditableText().setTextContents(typed)
    for name, typed in TYPED.items():
        if text_of(control(window, name, pyatspi.ROLE_TEXT, read_only=False)) != typed:
            fail("the field %r does not hold %r" % (name, typed))

    act(control(window, "Calculate", pyatspi.ROLE_PUSH_BUTTON), "Press")
    for name, expected in RESULTS.items():
        field = wait_for(lambda: control(window, name, pyatspi.ROLE_TEXT, read_only=True))
        read = text_of(field)
        print("%s: %r" % (name, read))
        if read != expected:
            fail("the result %r reads %r, not %r" % (name, read, expected))
        if "EditableText" in pyatspi.listInterfaces(field):
            fail("the result %r can be written" % name)

    act(control(window, "Exit", pyatspi.ROLE_PUSH_BUTTON), "Press")
    sys.exit(program.wait())


if __name__ == "__main__":
    main()
