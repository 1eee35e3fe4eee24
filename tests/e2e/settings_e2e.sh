#!/usr/bin/env bash
# A first start in an empty folder writes the default settings.ini; a click on a row copies it;
# closing through File, Exit stores the window's place and the selected row.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

run_under_xvfb "$0" "$@"

prepare_program_folder "$binary"
ini="$work/settings.ini"
fail() { fail_with_screenshot settings "$1"; }

start_program

[ -f "$ini" ] || fail "no settings.ini beside the program"
expected=$(printf '%s\r\n' '[General]' 'MinimizeToTray=1' 'OpenedTable=1' 'AutoCopy=1' 'SelectedItem=1' \
  'ASCIICopyIndex=0' 'VKCopyIndex=0' 'HTMLCopyIndex=0' '[Checkboxes]' 'chkIMEKeys=1' 'chkUnassigned=1' \
  'chkMultiMedia=1' 'chkVKNumbers=1' 'chkAdditionalKeys=1' 'chkVKNumpad=1' 'chkVKLetters=1' \
  'chkVKFunctionKeys=1' 'chkVKControlKeys=1' 'chkMouse=1' 'chkVKOEM=1' 'chkExtendedLetters=1' 'chkExtended=1' \
  'chkWhiteSpaces=0' 'chkNumbers=1' 'chkCapitalLetters=1' 'chkSymbols=1' 'chkSmallLetters=1'; echo x)
[ "$(cat "$ini"; echo x)" = "$expected" ] || fail "settings.ini differs from the 27 default lines"

# Copy On Select is on: a click on a row puts its decimal value on the clipboard.
xdotool mousemove --window "$win" 300 300 click 1
clipboard_is_number() { [[ "$(clipboard)" =~ ^[0-9]+$ ]]; }
wait_until 5 clipboard_is_number || fail "a click on a row put '$(clipboard)' on the clipboard"
got=$(clipboard)
# The ASCII table starts at code 32 with these defaults, so the row's position follows from its code.
row=$((got - 32 + 1))
import -window root "$out/e2e_settings.png"

# File, Exit by the access keys (Alt+F belongs to the menu, not to the search frame).
xdotool key alt+f
await_menu "$pid" || fail "the program did not end on File, Exit"
xdotool key x
wait_for_exit "$pid" || fail "the program did not end on File, Exit"
pid=

for key in XfrmMain YfrmMain WasMaximizedfrmMain; do
  grep -q "^$key=-\?[0-9]\+"$'\r'"\$" "$ini" || fail "no $key in settings.ini"
done
grep -q "^SelectedItem=$row"$'\r'"\$" "$ini" || fail "SelectedItem is not $row: $(grep SelectedItem "$ini")"
echo "settings.ini after the run:"
cat "$ini"
