#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a virtual X display, on a session bus of its own, with
# assistive technology switched on as a screen reader does; the worked
# example is driven through the accessibility bus (accessibility_driver.py).
set -euo pipefail
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ "${1:-}" != --on-private-bus ]; then
  exec dbus-run-session -- "$0" --on-private-bus "$@"
fi
shift
# Starts the accessibility bus and tells every program on the session that a
# tool listens.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
/usr/bin/python3 "$(dirname "$0")/accessibility_driver.py" "$@"
