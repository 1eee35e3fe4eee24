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

# The message box is titled with the program's name alone, as the splash beside it is; the main
# window adds its version.
message_box() {
  local id
  for id in $(xdotool search --onlyvisible --name '^Glyphwell$' 2>/dev/null); do
    xprop -id "$id" _NET_WM_WINDOW_TYPE 2>/dev/null | grep -q _NET_WM_WINDOW_TYPE_DIALOG && { echo "$id"; return 0; }
  done
  return 1
}
expect_one_message_then_window() {  # what
  local box
  box=$(wait_until 10 message_box) || fail "$1: no message"
  wait_for_focus "$box" || fail "$1: the message did not take the keyboard"
  xdotool key Return
  await_main_window
  # The splash closes by itself; a second message, titled the same, would stay.
  wait_for_no_window '^Glyphwell$' 10 || fail "$1: a second message"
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
wait_until 10 message_box >/dev/null || fail "settings.ini as a folder: no message"
kill -TERM "$pid"
wait_for_exit "$pid" || fail "SIGTERM during the start-up message did not end the program"
wait "$pid" 2>/dev/null && status=0 || status=$?
pid=
[ "$status" -eq 0 ] || fail "SIGTERM during the start-up message ended the program with $status"
grep -q "^XfrmMain=" "$user_ini" || fail "SIGTERM during the start-up message saved nothing"
[ -z "$(ls -A "$ini")" ] || fail "something was written into the folder settings.ini"
rmdir "$ini"

# A second start brings the running copy forward, from the tray or minimised, and ends.
start_desktop
shown() { xdotool search --onlyvisible --name '^Glyphwell 1\.0$' 2>/dev/null | wc -l; }
hidden() { [ "$(shown)" -eq 0 ]; }
forward() { [ "$(shown)" -eq 1 ] && [ "$(xprop -id "$win" WM_STATE 2>/dev/null | awk '/window state/ {print $3}')" = Normal ]; }
start_again_and_expect_forward() {  # how the first copy waits
  "$work/glyphwell" &
  local second=$! status=0
  wait_for_exit "$second" || fail "the second start did not end ($1)"
  wait "$second" 2>/dev/null || status=$?
  [ "$status" -eq 0 ] || fail "the second start ended with $status ($1)"
  wait_until 5 forward || fail "the running copy did not come forward ($1)"
}
start_program
xdotool windowactivate --sync "$win"
xdotool key alt+f
await_menu "$pid" || fail "Alt+F opened no File menu"
xdotool key h
wait_until 5 hidden || fail "File, Hide to System Tray left the window shown"
start_again_and_expect_forward "in the tray"
xdotool windowminimize --sync "$win"
start_again_and_expect_forward "minimised"
# A pipe whose reader went away is an export error, never the end of the program.
kill -PIPE "$pid"
# A menu that opens for a click sent after the signal shows the program went on past it.
open_menu "$win" 20 "$pid" || fail "SIGPIPE ended the program"
xdotool key Escape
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
