#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The toolkit's own command-line options change nothing: started with them,
# the program maps the same window (title, class, position and size) and it
# looks the same, pixel for pixel, as when started with no arguments.
set -euo pipefail
source "$(dirname "$0")/x_session.sh"
program=$1
title=$RESONAX_TITLE  # the main window's title, from the build
dir=$(mktemp -d)

# Shows the program with the given arguments, notes what the X server knows
# of its window under the name $1, and ends it with Escape.
look_at() {
  local name=$1
  shift
  unset exit_status
  start_program "$program" "$@"
  wait_for_window "$title" window || fail "started with '$*', the program mapped no window titled '$title'"
  xdotool windowfocus --sync "$window"
  xwininfo -id "$window" | grep -E 'Absolute|Width|Height' >"$dir/$name.geometry"
  xprop -id "$window" WM_CLASS WM_NAME >"$dir/$name.properties"
  xwd -silent -id "$window" >"$dir/$name.xwd"
  xdotool key Escape
  wait_for_exit
  [ "$exit_status" = 0 ] || fail "started with '$*', the program ended with status $exit_status"
}

look_at plain
look_at options -reverse -style windows -qwindowtitle Other -qwindowgeometry 300x200+400+300 \
  -name other -platform offscreen -stylesheet /dev/null -session s1 -nograb
diff "$dir/plain.geometry" "$dir/options.geometry" || fail "the options moved or resized the window"
diff "$dir/plain.properties" "$dir/options.properties" || fail "the options changed the window's title or class"
cmp -s "$dir/plain.xwd" "$dir/options.xwd" || fail "the options changed how the window looks (layout direction or style)"
rm -rf "$dir"
echo "the toolkit's options changed nothing"
