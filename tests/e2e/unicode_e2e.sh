#!/usr/bin/env bash
# The Unicode view on a virtual X server, driven by the keyboard alone and read back from the real
# clipboard: a character found by name and copied, another reached from the fast search, then,
# after a restart that brings the view back on its row, the view walked to its last row and back
# in U+ notation, so that the controls at its ends come back as text.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

run_under_xvfb "$0" "$@"

prepare_program_folder "$binary"
printf '[General]\r\nAutoCopy=1\r\n' > "$work/settings.ini"

expect_clipboard() {
  local want=$1 what=$2
  wait_until 5 clipboard_is "$want" || fail_with_screenshot unicode "$what: clipboard holds '$(clipboard)', expected '$want'"
}

start_program
click_for_keyboard "$win" 300 400 || { echo "a click on the table did not give the main window the keyboard"; exit 1; }

# Find by name beyond the tables: typing only shows, Enter settles and copies.
xdotool key ctrl+f
xdotool type --delay 50 'snowman'
xdotool key Return
expect_clipboard '☃' "Ctrl+F snowman, Enter"
import -window root "$out/e2e_unicode_find.png"
xdotool key Escape

# A character the tables lack, typed into the ASCII table's fast search, is found in the view.
xdotool key alt+a
xdotool key F3
xdotool type --delay 50 '→'
expect_clipboard '→' "an arrow typed into the fast search"
exit_via_file_menu "$win" "$pid" || fail_with_screenshot unicode "File, Exit did not end the program"
grep -q 'OpenedView=unicode' "$work/settings.ini" || fail_with_screenshot unicode "the open view was not saved"

# The view open at the end is the one open at the next start, on the same row.
sed -i 's/^UnicodeForm=.*$/UnicodeForm=unicode\r/' "$work/settings.ini"
start_program
# A click on the options panel's title selects nothing: the list keeps the row it was given.
click_for_keyboard "$win" 520 75 || { echo "a click on the window did not give it the keyboard"; exit 1; }
xdotool key Down
expect_clipboard U+2193 "Down in the view restored at start"

# The last row is the last assigned code point of all; Ctrl+Home goes back to the first.
xdotool key ctrl+End
expect_clipboard U+E01EF "Ctrl+End in the Unicode view"
import -window root "$out/e2e_unicode_end.png"
xdotool key ctrl+Home
expect_clipboard U+0000 "Ctrl+Home in the Unicode view"
exit_via_file_menu "$win" "$pid" || fail_with_screenshot unicode "File, Exit did not end the program"
echo "unicode view: end-to-end checks passed"
