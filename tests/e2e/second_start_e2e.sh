#!/usr/bin/env bash
# Second starts against a flood of others, against a first copy that is busy or stopped, and
# against another user holding the channel's name: never a second window on one settings file,
# and no start held up for long.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

run_under_xvfb "$0" "$@"

prepare_program_folder "$binary"
fail() { fail_with_screenshot second_start "FAIL: $*"; }
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME"
main_windows() { xdotool search --onlyvisible --name '^Glyphwell 1\.0$' 2>/dev/null | wc -l; }
# Sets $status to that of a start that must end by itself, soon.
await_end() {  # process id
  wait_until 10 process_gone "$1" || fail "a second start did not end"
  status=0
  wait "$1" 2>/dev/null || status=$?
}

start_desktop
start_program
forward() { [ "$(main_windows)" -eq 1 ] && [ "$(xprop -id "$win" WM_STATE 2>/dev/null | awk '/window state/ {print $3}')" = Normal ]; }

# Twenty starts at once: each is handed over and ends with 0, and the one window stays.
starts=()
for _ in $(seq 20); do
  "$work/glyphwell" &
  starts+=($!)
done
for start in "${starts[@]}"; do
  await_end "$start"
  [ "$status" -eq 0 ] || fail "a start among twenty ended with $status"
done
[ "$(main_windows)" -eq 1 ] || fail "$(main_windows) main windows after twenty starts"
kill -0 "$pid" 2>/dev/null || fail "the running copy ended"

# The window's own thread held still, as by a long paste: the start is answered all the same and
# ends, and the window comes forward once it is free.
xdotool windowminimize --sync "$win"
coproc HOLD { "$(dirname "$0")/hold_main_thread.py" "$pid"; }
if read -r -t 10 held <&"${HOLD[0]}" && [ "$held" = held ]; then
  "$work/glyphwell" &
  await_end $!
  [ "$status" -eq 0 ] || fail "a start against a busy copy ended with $status"
  [ "$(main_windows)" -eq 0 ] || fail "a start against a busy copy opened a window"
  exec {HOLD[1]}>&-
  wait "$HOLD_PID" 2>/dev/null || true
  wait_until 5 forward || fail "the busy copy did not come forward once free"
else
  echo "SKIP: the system allows no tracing to hold the window's thread"
fi

# A stopped copy still holds the file: the second start says so and ends, with no window.
kill -STOP "$pid"
"$work/glyphwell" 2>"$work/second.err" &
await_end $!
kill -CONT "$pid"
[ "$status" -eq 1 ] || fail "a start against a stopped copy ended with $status"
grep -q "does not answer" "$work/second.err" || fail "a start against a stopped copy said: $(cat "$work/second.err")"
[ "$(main_windows)" -eq 1 ] || fail "a start against a stopped copy opened a window"
kill -TERM "$pid"
wait_for_exit "$pid" || fail "the program did not end on SIGTERM"
pid=

# Without a runtime folder the channel is a name anyone can take. Another user holding it with a
# full backlog does not hold up the start: the window comes.
if [ "$(id -u)" -ne 0 ] || ! setpriv --reuid=65534 --regid=65534 --clear-groups true 2>/dev/null; then
  echo "SKIP: another user's squatter needs root and setpriv"
  echo PASS
  exit 0
fi
settings=$(realpath "$work")/settings.ini
setpriv --reuid=65534 --regid=65534 --clear-groups /usr/bin/python3 - "$settings" "$(id -u)" >"$work/squatter" <<'EOF' &
import socket, sys, time
h = 14695981039346656037
for b in sys.argv[1].encode():
    h = ((h ^ b) * 1099511628211) % (1 << 64)
name = b"\0glyphwell-%s-%016x" % (sys.argv[2].encode(), h)
s = socket.socket(socket.AF_UNIX)
s.bind(name)
s.listen(0)
queued = []
try:
    while True:
        c = socket.socket(socket.AF_UNIX)
        c.setblocking(False)
        c.connect(name)
        queued.append(c)
except BlockingIOError:
    pass
print("ready", flush=True)
time.sleep(120)
EOF
squatter=$!
trap 'kill $squatter ${wm:-} ${tray:-} 2>/dev/null || true; if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
wait_until 10 grep -qs ready "$work/squatter" || fail "the squatter did not start"
env -u XDG_RUNTIME_DIR "$work/glyphwell" 2>/dev/null &
pid=$!
await_main_window
kill -TERM "$pid"
wait_for_exit "$pid" || fail "the program did not end on SIGTERM"
pid=
echo PASS
