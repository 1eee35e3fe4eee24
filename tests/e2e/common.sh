# Shared by the end-to-end scripts: sourced, never run.

# The first visible window whose title matches the pattern, waiting up to SECONDS (default 30).
# Polls instead of `xdotool search --sync`, which stops with an X error when some other window
# goes away while it looks (a closing splash or dialog).
wait_for_window() {
  local pattern=$1 tries=$(( ${2:-30} * 10 )) id
  for ((i = 0; i < tries; i++)); do
    id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Qt wants a private runtime folder; a session under xvfb-run has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="/tmp/glyphwell-e2e-runtime-$(id -u)"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi

# Runs the calling script again on a virtual X server of its own, unless it already is on one.
# Call as: run_under_xvfb "$0" "$@"
run_under_xvfb() {
  if [ -z "${E2E_INSIDE:-}" ]; then
    E2E_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$@"
  fi
}

# Starts the program from $work and waits for its main window; sets $pid and $win, and ends the
# script when the window does not appear. A script that watches start-up itself calls the two
# halves on either side of its watch.
start_program() {
  launch_program
  await_main_window
}

launch_program() {  # sets $pid
  "$work/glyphwell" &
  pid=$!
}

await_main_window() {  # sets $win
  win=$(wait_for_window '^Glyphwell 1\.0$' 30) || { echo "main window never appeared"; exit 1; }
}

# Says why the script fails, keeps a screenshot of the screen beside the test log as
# e2e_NAME_failed.png, and ends the script.
fail_with_screenshot() {  # name, message
  echo "$2"
  import -window root "$out/e2e_$1_failed.png" 2>/dev/null || true
  exit 1
}

# Waits for the process to end; fails when it has not ended within five seconds.
wait_for_exit() {  # process id
  for _ in $(seq 50); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  if kill -0 "$1" 2>/dev/null; then return 1; fi
  wait "$1" 2>/dev/null || true
}

# Leaves through File, Exit as a user would (the File menu at the menu bar's left end, then its
# access key) and waits for the process to end; fails when it does not end within five seconds.
exit_via_file_menu() {  # window id, process id
  xdotool mousemove --window "$1" 20 8 click 1
  sleep 0.5
  xdotool key x
  wait_for_exit "$2"
}

# A fresh program folder ($work) with its own copy of the binary, so its settings.ini starts from
# nothing; on exit the folder goes, and so does a program still running from it ($pid).
prepare_program_folder() {  # binary
  work=$(mktemp -d)
  pid=
  trap 'if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
  cp "$1" "$work/glyphwell"
}
