#!/usr/bin/env bash
# The Unicode view on a virtual X server, driven by the keyboard alone and read back from the real
# clipboard: opened with its access key, walked to its last row and back, reached from the fast
# search with a character the tables lack, and open again after a restart. The view copies in U+
# notation here, so that the controls at its ends come back as text.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

run_under_xvfb "$0" "$@"

prepare_program_folder "$binary"
printf '[General]\r\nAutoCopy=1\r\n[Extras]\r\nUnicodeForm=unicode\r\n' > "$work/settings.ini"

expect_clipboard() {
  local want=$1 what=$2
  wait_until 5 clipboard_is "$want" || fail_with_screenshot unicode "$what: clipboard holds '$(clipboard)', expected '$want'"
}

start_program
click_for_keyboard "$win" 300 400 || { echo "a click on the table did not give the main window the keyboard"; exit 1; }

# The last row is the last assigned code point of all; Ctrl+Home goes back to the first.
xdotool key alt+i
xdotool key ctrl+End
expect_clipboard U+E01EF "Ctrl+End in the Unicode view"
import -window root "$out/e2e_unicode_end.png"
xdotool key ctrl+Home
expect_clipboard U+0000 "Ctrl+Home in the Unicode view"
xdotool key Down
expect_clipboard U+0001 "Down in the Unicode view"

# A character the tables lack, typed into the ASCII table's fast search, is found in the view.
xdotool key alt+a
xdotool key F3
xdotool type --delay 50 '→'
expect_clipboard U+2192 "an arrow typed into the fast search"
xdotool key Down
expect_clipboard U+2193 "Down after the fast search"

# The view open at the end is the one open at the next start, on the same row.
exit_via_file_menu "$win" "$pid" || fail_with_screenshot unicode "File, Exit did not end the program"
grep -q 'OpenedView=unicode' "$work/settings.ini" || fail_with_screenshot unicode "the open view was not saved"
start_program
# A click on the options panel's title selects nothing: the list keeps the row it was given.
click_for_keyboard "$win" 520 75 || { echo "a click on the window did not give it the keyboard"; exit 1; }
xdotool key Down
expect_clipboard U+2194 "Down in the view restored at start"
exit_via_file_menu "$win" "$pid" || fail_with_screenshot unicode "File, Exit did not end the program"
echo "unicode view: end-to-end checks passed"
