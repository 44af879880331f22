#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a real-display test script on a virtual X display of its own. The
# server picks a free display number itself and reports it once it accepts
# connections (-displayfd); -noreset keeps it from resetting when its last
# client leaves, so a client that connects later never meets a server in its
# reset. The program gets the real X platform, not offscreen.
set -euo pipefail
unset QT_QPA_PLATFORM WAYLAND_DISPLAY XAUTHORITY

dir=$(mktemp -d)
mkfifo "$dir/display"
Xvfb -displayfd 1 -noreset -nolisten tcp -screen 0 1280x1024x24 >"$dir/display" 2>"$dir/log" &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; rm -rf "$dir"' EXIT
exec {display_fd}<"$dir/display"
if ! IFS= read -r -u "$display_fd" number; then
  echo "Xvfb did not start:"
  cat "$dir/log"
  exit 1
fi
export DISPLAY=":$number"
status=0
"$@" || status=$?
exit "$status"
