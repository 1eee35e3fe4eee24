#!/usr/bin/env bash
# Settings files that are no files, a second start, and a program folder whose name is no text:
# the window comes with at most one message, the odd file stays as it was, nothing is lost, and
# nothing is written anywhere the settings do not live.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

run_under_xvfb "$0" "$@"

prepare_program_folder "$binary"
ini="$work/settings.ini"
fail() { fail_with_screenshot hostile_files "FAIL: $*"; }
export HOME="$work/home" XDG_CONFIG_HOME="$work/config"
mkdir -p "$HOME"
user_ini="$XDG_CONFIG_HOME/glyphwell/settings.ini"

stop_with_sigterm() {
  kill -TERM "$pid"
  wait_for_exit "$pid" || fail "the program did not end on SIGTERM"
  pid=
}

# The message box is titled with the program's name alone; the main window adds its version.
expect_one_message_then_window() {  # what
  local box
  box=$(wait_for_window '^Glyphwell$' 10) || fail "$1: no message"
  xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
  await_main_window
  sleep 1
  if xdotool search --onlyvisible --name '^Glyphwell$' >/dev/null 2>&1; then fail "$1: a second message"; fi
  kill -0 "$pid" 2>/dev/null || fail "$1: the program ended"
}

resident_mb() { echo $(( $(awk '/VmRSS/ {print $2}' "/proc/$1/status") / 1024 )); }

# A pipe nobody writes, and a link to a device that never ends.
mkfifo "$ini"
launch_program
expect_one_message_then_window "settings.ini as a pipe"
stop_with_sigterm
[ -p "$ini" ] || fail "the pipe was replaced"
grep -q "^OpenedTable=1"$'\r'"\$" "$user_ini" || fail "the user's settings file was not written"

rm -f "$ini" "$user_ini"
ln -s /dev/zero "$ini"
launch_program
expect_one_message_then_window "settings.ini as a link to /dev/zero"
mb=$(resident_mb "$pid")
[ "$mb" -lt 150 ] || fail "resident memory is $mb MB with settings.ini a link to /dev/zero"
echo "resident with settings.ini a link to /dev/zero: $mb MB"
stop_with_sigterm
[ "$(readlink "$ini")" = /dev/zero ] || fail "the link was replaced"

# A folder; and SIGTERM while its message still waits ends the program the program's own way:
# the window is made, the options saved, the status 0.
rm -f "$ini" "$user_ini"
mkdir "$ini"
launch_program
wait_for_window '^Glyphwell$' 10 >/dev/null || fail "settings.ini as a folder: no message"
kill -TERM "$pid"
wait_for_exit "$pid" || fail "SIGTERM during the start-up message did not end the program"
wait "$pid" 2>/dev/null && status=0 || status=$?
pid=
[ "$status" -eq 0 ] || fail "SIGTERM during the start-up message ended the program with $status"
grep -q "^XfrmMain=" "$user_ini" || fail "SIGTERM during the start-up message saved nothing"
[ -z "$(ls -A "$ini")" ] || fail "something was written into the folder settings.ini"
rmdir "$ini"

# A second start brings the running copy forward, from the tray or minimised, and ends.
openbox >/dev/null 2>&1 &
wm=$!
trayer --edge bottom --align right --widthtype pixel --width 100 --height 32 >/dev/null 2>&1 &
tray=$!
trap 'kill $wm $tray 2>/dev/null || true; if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
sleep 1
shown() { xdotool search --onlyvisible --name '^Glyphwell 1\.0$' 2>/dev/null | wc -l; }
start_again_and_expect_forward() {  # how the first copy waits
  "$work/glyphwell" &
  local second=$! status=0
  wait_for_exit "$second" || fail "the second start did not end ($1)"
  wait "$second" 2>/dev/null || status=$?
  [ "$status" -eq 0 ] || fail "the second start ended with $status ($1)"
  for _ in $(seq 50); do
    [ "$(shown)" -eq 1 ] && [ "$(xprop -id "$win" WM_STATE 2>/dev/null | awk '/window state/ {print $3}')" = Normal ] && return 0
    sleep 0.1
  done
  fail "the running copy did not come forward ($1)"
}
start_program
xdotool windowactivate --sync "$win"
xdotool key alt+f
sleep 0.5
xdotool key h
for _ in $(seq 50); do [ "$(shown)" -eq 0 ] && break; sleep 0.1; done
[ "$(shown)" -eq 0 ] || fail "File, Hide to System Tray left the window shown"
start_again_and_expect_forward "in the tray"
xdotool windowminimize --sync "$win"
start_again_and_expect_forward "minimised"
# A pipe whose reader went away is an export error, never the end of the program.
kill -PIPE "$pid"
sleep 0.5
kill -0 "$pid" 2>/dev/null || fail "SIGPIPE ended the program"
stop_with_sigterm

# A folder whose name is not valid UTF-8: its settings stay beside the program, nowhere else.
odd="$work/prog"$'\xff'
mkdir "$odd"
cp "$work/glyphwell" "$odd/glyphwell"
rm -rf "$XDG_CONFIG_HOME"
root_had_settings=$([ -e /settings.ini ] && echo yes || echo no)
"$odd/glyphwell" &
pid=$!
await_main_window
stop_with_sigterm
[ -f "$odd/settings.ini" ] || fail "no settings.ini beside the program in a folder named in bytes"
[ ! -e "$XDG_CONFIG_HOME" ] || fail "settings went to the configuration folder"
[ "$root_had_settings" = yes ] || [ ! -e /settings.ini ] || fail "a settings.ini appeared at /"
echo PASS
