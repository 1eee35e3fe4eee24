#!/usr/bin/env bash
# Opens the converter with Ctrl+N on a virtual X server, converts a pasted and a typed number that
# name their base, copies results with the keyboard alone and reads the real clipboard, then leaves
# through File, Exit with the converter still open: it must not keep the program running.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

run_under_xvfb "$0" "$@"

prepare_program_folder "$binary"

start_program
# No window manager: a click on the table gives the main window the keyboard.
click_for_keyboard "$win" 300 400 || { echo "a click on the table did not give the main window the keyboard"; exit 1; }
xdotool key ctrl+n
conv=$(wait_for_window '^Number System Convertor$' 10) || true
[ -n "$conv" ] || { echo "Ctrl+N opened no converter"; exit 1; }
wait_for_focus "$conv" || { echo "the converter did not take the keyboard"; exit 1; }

# Pasted from the real clipboard while Decimal is on show: the prefix names the base, and the
# decimal result is that of 1F600, never of the digits Decimal alone would keep.
printf '0x1F600' | xclip -selection clipboard
wait_until 5 clipboard_is 0x1F600 || { echo "xclip did not take the clipboard"; exit 1; }
xdotool key ctrl+v
# From the number box: list, four result boxes, then the Copy buttons (hexadecimal, decimal).
xdotool key --delay 30 Tab Tab Tab Tab Tab Tab Tab space
wait_until 5 clipboard_is 128512 || { echo "pasted 0x1F600 in Decimal, the decimal row copied '$(clipboard)'"; exit 1; }

# Back to the number box, whose text the focus selects, and typed key by key: 0o names Octal.
xdotool key --delay 30 shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab shift+Tab
xdotool type --delay 30 '0o377'
xdotool key --delay 30 Tab Tab Tab Tab Tab Tab space
wait_until 5 clipboard_is FF || { echo "typed 0o377, the hexadecimal row copied '$(clipboard)'"; exit 1; }
import -window root "$out/e2e_converter.png"
echo "screenshot: $out/e2e_converter.png"

# A second Ctrl+N from the main window opens no second converter. The click goes to the table's
# bottom left corner, out from under the converter centred on the screen.
eval "$(xdotool getwindowgeometry --shell "$win")"
click_for_keyboard "$win" 30 $((HEIGHT - 30)) || { echo "the converter covers the main window's table"; exit 1; }
xdotool key ctrl+n
# The converter coming forward takes the keyboard; a second one would take it instead.
wait_for_focus "$conv" || true
count=$(xdotool search --onlyvisible --name '^Number System Convertor$' | wc -l)
[ "$count" -eq 1 ] || { echo "$count converters open after a second Ctrl+N"; exit 1; }
[ "$(xdotool getwindowfocus)" = "$conv" ] || { echo "a second Ctrl+N did not bring the converter forward"; exit 1; }

exit_via_file_menu "$win" "$pid" || { echo "the program did not end on File, Exit with the converter open"; exit 1; }
pid=
