#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a virtual X display, driven through the X test extension:
# Alt+Space, then "c" twice ("Close" first, then "Response Curve") and Enter
# open the response-curve window, loaded from its module; choosing the entry
# again maps no second window; Escape in the form ends the program and takes
# the curve window with it, exit status 0.
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
title=$RESONAX_TITLE  # the main window's title, from the build

start_program "$@"
wait_for_window "$title" form || fail "no window titled '$title' appeared"
xdotool windowfocus --sync "$form"
xdotool key alt+space
wait_for_any_window || fail "Alt+Space opened no window menu"
xdotool key c c Return
wait_for_window "Response Curve" curve || fail "the window menu's Response Curve entry opened no window"

xdotool windowfocus --sync "$form"
xdotool key alt+space
wait_for_any_window || fail "Alt+Space opened no window menu the second time"
menu=$(cut -d' ' -f2 <<<"$event")
xdotool key c c Return
wait_until_unmapped "$menu" || fail "the window menu did not close"
xdotool windowfocus --sync "$form"
xdotool key Escape
# Only the menu's and the curve window's unmapping may come before the end.
while next_event; do
  case $event in
    "map "*) fail "a second window was mapped: $event" ;;
    "unmap $curve") curve_gone=1 ;;
    "exit "*) break ;;
  esac
done
[ -n "${curve_gone:-}" ] || fail "the curve window stayed when the form closed"
echo "exit status $exit_status"
exit "$exit_status"
