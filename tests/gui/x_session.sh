# SPDX-License-Identifier: GPL-3.0-or-later
# Sourced by the real-display scripts: runs the program under x_session.py and
# waits on what the X server reports of its windows. A wait that never ends
# is cut by the test's time limit.

x_session_dir=$(dirname "${BASH_SOURCE[0]}")

fail() { echo "$*"; exit 1; }

# Starts the program (the arguments) with the window events watched.
start_program() {
  local fifo
  fifo=$(mktemp -u)
  mkfifo "$fifo"
  /usr/bin/python3 "$x_session_dir/x_session.py" "$@" >"$fifo" &
  session_pid=$!
  exec {session_fd}<"$fifo"
  rm -f "$fifo"
  trap 'kill "$session_pid" 2>/dev/null || true' EXIT
}

# Reads the next report into $event; notes the exit status when it comes,
# and each window's last state and geometry.
declare -A window_state window_geometry
next_event() {
  IFS= read -r -u "$session_fd" event || event="exit ?"
  local words=($event)
  case $event in
    "exit "*) exit_status=${event#exit } ;;
    "state "*) window_state[${words[1]}]=${event#state ${words[1]} } ;;
    "geometry "*) window_geometry[${words[1]}]=${event#geometry ${words[1]} } ;;
  esac
}

# Waits until a top-level window with exactly this title is mapped and puts
# its id into the variable named by $2. Fails if the program ends first.
wait_for_window() {
  local title=$1 variable=$2
  while next_event; do
    case $event in
      "map "*) [ "${event#map * }" = "$title" ] && { printf -v "$variable" '%s' "$(cut -d' ' -f2 <<<"$event")"; return 0; } ;;
      "exit "*) return 1 ;;
    esac
  done
}

# Waits until any window of the program (a popup menu, say) is mapped; puts
# its id into the variable named by $1, if given.
wait_for_any_window() {
  while next_event; do
    case $event in
      "map "*) [ -z "${1:-}" ] || printf -v "$1" '%s' "$(cut -d' ' -f2 <<<"$event")"; return 0 ;;
      "exit "*) return 1 ;;
    esac
  done
}

# Waits until the window's WM_STATE and _NET_WM_STATE, as "state" last
# reported them ("Iconic _NET_WM_STATE_HIDDEN,_NET_WM_STATE_MODAL"), match
# the pattern.
wait_for_state() {
  local id=$1 pattern=$2
  while [[ ${window_state[$id]:-} != $pattern ]]; do
    next_event
    [ -z "${exit_status:-}" ] || return 1
  done
}

# Waits until the window's screen position and size ("x y width height"), as
# last reported, match the pattern.
wait_for_geometry() {
  local id=$1 pattern=$2
  while [[ ${window_geometry[$id]:-} != $pattern ]]; do
    next_event
    [ -z "${exit_status:-}" ] || return 1
  done
}
# Waits until the window with this id is unmapped.
wait_until_unmapped() {
  while next_event; do
    case $event in
      "unmap $1") return 0 ;;
      "exit "*) return 1 ;;
    esac
  done
}

# Waits for this very report.
wait_for_event() {
  while next_event; do
    case $event in
      "$1") return 0 ;;
      "exit "*) return 1 ;;
    esac
  done
}

# Waits until the window with this id receives the input focus.
wait_for_focus() {
  while next_event; do
    case $event in
      "focus $1") return 0 ;;
      "exit "*) return 1 ;;
    esac
  done
}

# Waits until the program ends; its status is then in $exit_status.
wait_for_exit() {
  while [ -z "${exit_status:-}" ]; do next_event; done
  trap - EXIT
}
