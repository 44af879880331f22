#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program (with any further arguments, which it must ignore) on a
# virtual X display, waits for its main window by title, sends it Escape and
# expects exit status 0.
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
title=$RESONAX_TITLE  # the main window's title, from the build

start_program "$@"
wait_for_window "$title" window || fail "the program ended before mapping a window titled '$title'"
# There is no window manager: give the window the input focus, then press
# the key as a user would (through the X test extension).
xdotool windowfocus --sync "$window"
xdotool key Escape
wait_for_exit
echo "exit status $exit_status"
exit "$exit_status"
