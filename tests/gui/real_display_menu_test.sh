#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a virtual X display, driven through the X test extension as
# a user drives it: the window carries the icon in both sizes; F1 shows the
# help box; Alt+Space then "a" opens the About window, which Enter closes;
# the focus comes back to the form after each, with no window manager to
# give it; Alt+Space then "c", which marks "Close" before "Response Curve",
# and Enter end the program, with exit status 0.
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
title=$RESONAX_TITLE  # the main window's title, from the build

start_program "$@"
wait_for_window "$title" form || fail "no window titled '$title' appeared"
icons=$(xprop -id "$form" _NET_WM_ICON)
grep -q 'Icon (32 x 32)' <<<"$icons" || fail "the window has no 32 x 32 icon"
grep -q 'Icon (16 x 16)' <<<"$icons" || fail "the window has no 16 x 16 icon"

# There is no window manager: each window is given the input focus.
xdotool windowfocus --sync "$form"
xdotool key F1
wait_for_window "Resonax" box || fail "F1 showed no help box"
xdotool windowfocus --sync "$box"
xdotool key Return
wait_until_unmapped "$box" || fail "the help box did not close"
wait_for_focus "$form" || fail "the focus did not come back to the form after the help box"

xdotool key alt+space
wait_for_any_window || fail "Alt+Space opened no window menu"
xdotool key a
wait_for_window "About Resonax" about || fail "Alt+Space, a opened no About window"
xdotool windowfocus --sync "$about"
xdotool key Return
wait_until_unmapped "$about" || fail "Enter did not close the About window"
wait_for_focus "$form" || fail "the focus did not come back to the form after the About window"

xdotool key alt+space
wait_for_any_window || fail "Alt+Space opened no window menu"
xdotool key c Return
wait_for_exit
echo "exit status $exit_status"
exit "$exit_status"
