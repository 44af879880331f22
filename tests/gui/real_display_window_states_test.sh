#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a virtual X display, with whatever window manager runs there
# (none, or openbox through with_openbox.sh), driven by the keyboard through
# the window menu as a user drives it. The window's state is what the window
# manager made of it, and the menu says so:
#   - Minimize makes the form iconic under a manager; with none it stays as it
#     is, the menu offers no Restore, and a repaint draws the form, not the
#     minimized icon;
#   - Maximize fills the screen under a manager, although the form's size is
#     fixed, and the menu then offers Restore, but neither Move nor Maximize;
#     Restore gives the form its place and size back;
#   - Move, then the arrow keys, moves the form, Enter leaving it there and
#     Escape putting it back;
#   - the About window is a dialog transient for the form with no task-bar
#     button, moved through its own menu, and the focus comes back to the
#     form when it closes.
# Close from the menu then ends the program, with exit status 0.
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
title=$RESONAX_TITLE  # the main window's title, from the build
manager=
xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' && manager=yes

# Opens the window menu of the focused window with Shift+F10, presses the
# keys in it and waits until it has closed.
choose() {
  local popup
  xdotool key shift+F10
  wait_for_any_window popup || fail "Shift+F10 opened no window menu (before $*)"
  xdotool key "$@"
  wait_until_unmapped "$popup" || fail "the window menu did not close after $*"
}

# Chooses Move in the window's menu; a window manager's keyboard move has
# begun once the manager has taken the keyboard.
start_move() {
  choose m
  [ -z "$manager" ] || wait_for_event "grab $1" || fail "the window manager did not start moving $1"
}

# Gives the window the focus where no window manager does, and waits for it.
focus() {
  [ -n "$manager" ] || xdotool windowfocus --sync "$1"
  wait_for_focus "$1" || fail "the window $1 did not get the focus"
}

start_program "$@"
wait_for_window "$title" form || fail "no window titled '$title' appeared"
focus "$form"
wait_for_geometry "$form" '* * 1020 602' || fail "the form is not 1020 x 602"

choose n  # Minimize
if [ -n "$manager" ]; then
  wait_for_state "$form" 'Iconic *_NET_WM_STATE_HIDDEN*' || fail "Minimize did not make the form iconic"
  xdotool windowactivate "$form"  # as a task bar does
  wait_for_state "$form" 'Normal _NET_WM_STATE_MODAL' || fail "the form was not given back its normal state"
  wait_for_focus "$form" || fail "the restored form did not get the focus"
fi
# The form is shown normally: Restore is no entry to choose ("r" does
# nothing and Escape closes the menu; were it chosen, Escape would end the
# program and the next menu would not open).
choose r Escape
# A repaint of the form's middle (choosing "Base Excitation" shows the empty
# "Enter Data" group there) draws the dialog's face, not the icon.
xdotool key b
choose Escape  # the program has handled the key and painted
face=$(/usr/bin/python3 "$x_session_dir/x_colours.py" "$form" 1016 4 1 1)
middle=$(/usr/bin/python3 "$x_session_dir/x_colours.py" "$form" 494 285 32 32)
[ "$middle" = "$face" ] || fail "the form's middle shows $(wc -l <<<"$middle") colours, not only the face's $face"

read -r x y _ <<<"${window_geometry[$form]}"
choose x  # Maximize
if [ -n "$manager" ]; then
  wait_for_state "$form" '*_NET_WM_STATE_MAXIMIZED_HORZ,_NET_WM_STATE_MAXIMIZED_VERT*' ||
    fail "Maximize did not maximize the form"
  wait_for_geometry "$form" '* * 1280 *' || fail "the maximized form does not fill the screen's width"
  # Move and Maximize are grayed ("m" and "x" do nothing), Restore is not.
  choose m x r
  wait_for_state "$form" 'Normal _NET_WM_STATE_MODAL' || fail "Restore did not give the form its normal state"
  wait_for_geometry "$form" "$x $y 1020 602" || fail "the restored form is not where it was, 1020 x 602"
else
  choose r Escape  # with nobody to maximize it the form stays as it is: no Restore
fi

read -r x y _ <<<"${window_geometry[$form]}"
start_move "$form"
xdotool key Right Right Down Return
wait_for_geometry "$form" "$((x + 16)) $((y + 8)) 1020 602" || fail "the arrow keys did not move the form"
start_move "$form"
xdotool key Left Up
wait_for_geometry "$form" "$((x + 8)) $y 1020 602" || fail "the arrow keys did not move the form"
xdotool key Escape
wait_for_geometry "$form" "$((x + 16)) $((y + 8)) 1020 602" || fail "Escape did not put the form back"

choose a  # About Resonax...
wait_for_window "About Resonax" about || fail "the menu's A opened no About window"
focus "$about"
xprop -id "$about" WM_TRANSIENT_FOR | grep -q "window id # $form\$" || fail "the About window is not transient for the form"
xprop -id "$about" _NET_WM_WINDOW_TYPE | grep -q '= _NET_WM_WINDOW_TYPE_DIALOG' || fail "the About window is no dialog"
wait_for_state "$about" '*_NET_WM_STATE_SKIP_TASKBAR*' || fail "the About window would have a task-bar button"
read -r x y width height <<<"${window_geometry[$about]}"
start_move "$about"  # its own menu's Move
xdotool key Down Return
wait_for_geometry "$about" "$x $((y + 8)) $width $height" || fail "the About window did not move"
choose c  # its own menu's Close
wait_until_unmapped "$about" || fail "Close did not close the About window"
wait_for_focus "$form" || fail "the focus did not come back to the form after the About window"

# Close and "Response &Curve..." share the letter: it highlights Close, the
# first of them, and Return chooses it.
choose c Return
wait_for_exit
echo "exit status $exit_status"
exit "$exit_status"
