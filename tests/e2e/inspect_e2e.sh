#!/usr/bin/env bash
# Inspect Text on a virtual X server: an emoji sequence pasted from the real clipboard, its length
# read back as a screen reader hears it, then three of its rows chosen with the keyboard and
# copied as a table.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

require_screen_reader
run_under_xvfb "$0" "$@"
run_on_session_bus "$0" "$@"

prepare_program_folder "$binary"
fail() { fail_with_screenshot inspect "FAIL: $*"; }
trap 'if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi; kill ${bus:-} 2>/dev/null || true; rm -rf "$work"' EXIT
start_accessibility_bus

counts() { /usr/bin/python3 "$(dirname "$0")/inspect_reader.py" counts 2>"$out/e2e_inspect_reader.log" || true; }
counts_are() { [ "$(counts)" = "$1" ]; }
# The counts as heard, each of the text's beside the selection's: heard UTF8 UTF16 CODEPOINTS
# GRAPHEMES, then the same four of the selection.
heard() {
  local names=("UTF-8 bytes" "UTF-16 units" "code points" "user-perceived characters") i
  for i in 0 1 2 3; do
    echo "Text, ${names[i]}: ${@:i+1:1}"
    echo "Selection, ${names[i]}: ${@:i+5:1}"
  done
}

start_program
click_for_keyboard "$win" 300 400 || fail "a click on the table did not give the main window the keyboard"
xdotool key ctrl+i
inspector=$(wait_for_window '^Inspect Text$' 10) || fail "Ctrl+I opened no Inspect Text window"
wait_for_focus "$inspector" || fail "the Inspect Text window did not take the keyboard"

# Woman, zero width joiner, laptop: one character to the eye.
printf '\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB' | xclip -selection clipboard
xdotool key ctrl+v
dash=$'\xE2\x80\x94'
wait_until 5 counts_are "$(heard 11 5 3 1 "$dash" "$dash" "$dash" "$dash")" ||
  fail "the counts of the pasted sequence: $(counts)"

# Past the normal forms to the rows; the first three (Down and Up choose the first, whatever row
# the focus came to), then Copy as table by its access key.
xdotool key ctrl+Tab ctrl+Tab Down Up shift+Down shift+Down
wait_until 5 counts_are "$(heard 11 5 3 1 11 5 3 1)" || fail "the counts of three rows chosen: $(counts)"
xdotool key alt+b
table=$'User-perceived character\tCharacter\tCode point\tName\tUTF-8\tFlags\n'
table+=$'1  \xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x92\xBB  woman technologist\t\xF0\x9F\x91\xA9\tU+1F469\tWOMAN\tF0 9F 91 A9\t\n'
table+=$'\t<ZWJ>\tU+200D\tZERO WIDTH JOINER\tE2 80 8D\tzero width\n'
table+=$'\t\xF0\x9F\x92\xBB\tU+1F4BB\tPERSONAL COMPUTER\tF0 9F 92 BB\t'
wait_until 5 clipboard_is "$table" || fail "Copy as table gave: $(clipboard | cat -A)"
import -window root "$out/e2e_inspect.png"

kill -TERM "$pid"
wait_for_exit "$pid" || fail "the program did not end"
pid=
echo "inspect text: end-to-end checks passed"
