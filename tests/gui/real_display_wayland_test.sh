#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The program on a Wayland compositor with no X server: sway on its headless
# backend, which tells, through a window rule, when the form is mapped with
# its title. The compositor then asks the window to close, as its close
# shortcut does, and the program must end with status 0.
set -euo pipefail
program=$1
app_id=$2
title=$RESONAX_TITLE  # the main window's title, from the build

fail() { echo "$*"; [ -f "$dir/log" ] && tail -n 20 "$dir/log"; exit 1; }

dir=$(mktemp -d)
chmod 755 "$dir"
mkdir -m 700 "$dir/compositor" "$dir/client"
mkfifo -m 666 "$dir/ready" "$dir/shown"
# The compositor will not run as root; as root it runs as nobody.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  chown 65534:65534 "$dir/compositor"
  as_user=(setpriv --reuid=65534 --regid=65534 --clear-groups)
fi
cat >"$dir/config" <<CONFIG
xwayland disable
output HEADLESS-1 resolution 1280x1024
exec printf '%s %s\\n' "\$WAYLAND_DISPLAY" "\$SWAYSOCK" >$dir/ready
for_window [app_id="^${app_id//./\\\\.}\$" title="^${title//./\\\\.}\$"] exec printf 'shown\\n' >$dir/shown
CONFIG

env -u DISPLAY -u WAYLAND_DISPLAY HOME="$dir" XDG_RUNTIME_DIR="$dir/compositor" \
  WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  "${as_user[@]}" sway -c "$dir/config" >"$dir/log" 2>&1 &
compositor=$!
trap 'kill "${client:-}" "$compositor" 2>/dev/null || true; wait 2>/dev/null || true; rm -rf "$dir"' EXIT
read -r socket ipc <"$dir/ready" || fail "the compositor did not start"
echo "compositor on $socket"

env -u DISPLAY XDG_RUNTIME_DIR="$dir/client" WAYLAND_DISPLAY="$dir/compositor/$socket" QT_QPA_PLATFORM=wayland \
  "$program" &
client=$!
# Should the program end first, the wait below hears that instead.
(tail --pid="$client" -f /dev/null; printf 'ended\n' >"$dir/shown") &
exec {shown}<"$dir/shown"
read -r -u "$shown" what
[ "$what" = shown ] || fail "the program ended before the compositor saw a window titled '$title'"
swaymsg -s "$ipc" -r -t get_tree | /usr/bin/python3 -c '
import json, sys
def nodes(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from nodes(child)
sys.exit(0 if any(n.get("app_id") == sys.argv[1] and n.get("visible") for n in nodes(json.load(sys.stdin))) else 1)
' "$app_id" || fail "the form is not visible"
echo "the form is shown; asking it to close"

swaymsg -s "$ipc" "[app_id=\"^${app_id//./\\.}\$\"] kill" >/dev/null
status=0
wait "$client" || status=$?
client=
echo "exit status $status"
exit "$status"
