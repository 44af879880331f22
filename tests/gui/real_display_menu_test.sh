#!/usr/bin/env bash
# The program on a virtual X display, driven through the X test extension as
# a user drives it: the window carries the icon in both sizes; F1 shows the
# help box; Alt+Space then "a" opens the About window, which Enter closes;
# Alt+Space then "c" (Close) ends the program, with exit status 0.
set -euo pipefail
title='Resonax    ver 1.1      by Quenbrook'

"$@" &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT

fail() { echo "$*"; exit 1; }

# The id of the visible window with exactly this title, once it is there.
wait_for_window() {
  local id
  for _ in $(seq 1 300); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# The window menu is a popup without a title: wait until the program shows
# one more window than before.
open_window_menu() {
  local before
  before=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)
  xdotool key alt+space
  for _ in $(seq 1 300); do
    [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -gt "$before" ] && return 0
    sleep 0.1
  done
  return 1
}

wait_until_gone() {
  for _ in $(seq 1 300); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  return 1
}

form=$(wait_for_window "$title") || fail "no window titled '$title' appeared"
icons=$(xprop -id "$form" _NET_WM_ICON)
grep -q 'Icon (32 x 32)' <<<"$icons" || fail "the window has no 32 x 32 icon"
grep -q 'Icon (16 x 16)' <<<"$icons" || fail "the window has no 16 x 16 icon"

# There is no window manager: each window is given the input focus.
xdotool windowfocus --sync "$form"
xdotool key F1
box=$(wait_for_window "Resonax") || fail "F1 showed no help box"
xdotool windowfocus --sync "$box"
xdotool key Return
wait_until_gone "Resonax" || fail "the help box did not close"

xdotool windowfocus --sync "$form"
open_window_menu || fail "Alt+Space opened no window menu"
xdotool key a
about=$(wait_for_window "About Resonax") || fail "Alt+Space, a opened no About window"
xdotool windowfocus --sync "$about"
xdotool key Return
wait_until_gone "About Resonax" || fail "Enter did not close the About window"

xdotool windowfocus --sync "$form"
open_window_menu || fail "Alt+Space opened no window menu"
xdotool key c
for _ in $(seq 1 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "Close in the window menu did not end the program"
status=0
wait "$pid" || status=$?
trap - EXIT
echo "exit status $status"
exit "$status"
