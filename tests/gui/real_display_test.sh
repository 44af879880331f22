#!/usr/bin/env bash
# Starts the program (with any further arguments, which it must ignore) on a
# virtual X display, waits for its main window by title, sends it Escape and
# expects exit status 0.
set -euo pipefail
title='Resonax    ver 1.1      by Quenbrook'

"$@" &
pid=$!
window=
for _ in $(seq 1 300); do
  window=$(xdotool search --onlyvisible --name "^${title}\$" 2>/dev/null | head -n 1 || true)
  [ -n "$window" ] && break
  kill -0 "$pid" 2>/dev/null || { echo "the program ended before mapping its window"; exit 1; }
  sleep 0.1
done
if [ -z "$window" ]; then
  echo "no window titled '$title' appeared"
  kill "$pid"
  exit 1
fi
# There is no window manager: give the window the input focus, then press
# the key as a user would (through the X test extension).
xdotool windowfocus --sync "$window"
xdotool key Escape
status=0
for _ in $(seq 1 300); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "the program did not end on Escape"
  kill "$pid"
  exit 1
fi
wait "$pid" || status=$?
echo "exit status $status"
exit "$status"
