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

# Reads the next report into $event; notes the exit status when it comes.
next_event() {
  IFS= read -r -u "$session_fd" event || event="exit ?"
  case $event in "exit "*) exit_status=${event#exit } ;; esac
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

# Waits until any window of the program (a popup menu, say) is mapped.
wait_for_any_window() {
  while next_event; do
    case $event in
      "map "*) return 0 ;;
      "exit "*) return 1 ;;
    esac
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
