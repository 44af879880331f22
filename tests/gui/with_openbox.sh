#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a real-display test script (the arguments) under the openbox window
# manager on the display of in_xvfb.sh, with the configuration beside this
# script and none of the user's. The script starts once openbox has taken
# the display: openbox runs its startup command only then.
set -euo pipefail
dir=$(mktemp -d)
export XDG_CONFIG_HOME=$dir/config XDG_CACHE_HOME=$dir/cache XDG_DATA_HOME=$dir/data
mkfifo "$dir/ready"
openbox --sm-disable --config-file "$(dirname "$0")/openbox_rc.xml" --startup "sh -c 'echo >$dir/ready'" \
  >"$dir/log" 2>&1 &
openbox_pid=$!
trap 'kill "$openbox_pid" 2>/dev/null || true; wait "$openbox_pid" 2>/dev/null || true; rm -rf "$dir"' EXIT
exec {ready_fd}<"$dir/ready"
if ! IFS= read -r -u "$ready_fd" _; then
  echo "openbox did not start:"
  cat "$dir/log"
  exit 1
fi
status=0
"$@" || status=$?
exit "$status"
