#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# With no display to open, the program says so in one line naming the
# variables it tried, and ends with status 1 (not the toolkit's abort).
set -uo pipefail
program=$1
failures=0

expect_one_line() {
  local description=$1 expected=$2
  shift 2
  local output status
  output=$(env -u QT_QPA_PLATFORM "$@" "$program" 2>&1 >/dev/null)
  status=$?
  if [ "$status" -ne 1 ] || [ "$output" != "$expected" ]; then
    echo "$description: status $status, standard error:"
    echo "$output"
    failures=$((failures + 1))
  fi
}

expect_one_line "no display variable" \
  'resonax: no display could be opened (QT_QPA_PLATFORM is not set, DISPLAY is not set, WAYLAND_DISPLAY is not set)' \
  -u DISPLAY -u WAYLAND_DISPLAY
expect_one_line "an X display that is not there" \
  'resonax: no display could be opened (QT_QPA_PLATFORM is not set, DISPLAY=":4095", WAYLAND_DISPLAY is not set)' \
  -u WAYLAND_DISPLAY DISPLAY=:4095
runtime=$(mktemp -d)
expect_one_line "a Wayland display that is not there" \
  'resonax: no display could be opened (QT_QPA_PLATFORM is not set, DISPLAY is not set, WAYLAND_DISPLAY="wayland-4095")' \
  -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=wayland-4095
rmdir "$runtime"
exit "$failures"
