#!/usr/bin/env bash
# Runs a real-display test script on a virtual X display of its own. The
# display number is searched from a random start, so parallel tests do not
# race for the same one; the program gets the real X platform, not offscreen.
set -euo pipefail
unset QT_QPA_PLATFORM
exec xvfb-run -a -n $((100 + RANDOM % 800)) -s "-screen 0 1280x1024x24" "$@"
