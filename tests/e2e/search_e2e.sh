#!/usr/bin/env bash
# Finds rows by typing on a virtual X server, as a user would: a character typed into the ASCII
# table's search, then keys pressed in the virtual-key search, each read back from the real
# clipboard in the first copy form (DEC for characters, the constant for keys).
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

run_under_xvfb "$0" "$@"

prepare_program_folder "$binary"   # a folder of its own: default settings, the ASCII table on show

expect_clipboard() {
  local want=$1 what=$2
  wait_until 5 clipboard_is "$want" && return 0
  echo "$what: clipboard holds '$(clipboard)', expected '$want'"
  import -window root "$out/e2e_search_failed.png"
  exit 1
}

start_program
# No window manager: a click on the table gives the main window the keyboard.
click_for_keyboard "$win" 300 400 || { echo "a click on the table did not give the main window the keyboard"; exit 1; }

# F3 takes the focus to the character search; the typed character finds its row.
xdotool key F3
xdotool type --delay 50 'z'
expect_clipboard 122 "typing z into the ASCII search"
xdotool type --delay 50 '~'
expect_clipboard 126 "typing ~ over it"
import -window root "$out/e2e_search_ascii.png"

# The virtual-key table, then keys pressed in its search box.
# The program takes the keys in the order they come, each fully before the next: the tab has
# switched and the box has the focus by the time the next key arrives.
xdotool key alt+v
xdotool key F3
xdotool key F5
expect_clipboard VK_F5 "F5 in the key search"
xdotool keydown shift
xdotool key 1
expect_clipboard VK_1 "Shift+1 in the key search"
xdotool keyup shift
expect_clipboard VK_SHIFT "Shift in the key search"
xdotool key KP_Multiply
expect_clipboard VK_MULTIPLY "the keypad's * in the key search"
# Alt alone: the menu bar takes the keyboard once it is let go, yet the box still finds the key;
# Escape gives the keyboard back. The Menu key opens no menu over the box and is found too.
xdotool key alt
expect_clipboard VK_MENU "Alt in the key search"
xdotool key Escape
xdotool key Menu
expect_clipboard VK_APPS "the Menu key in the key search"
xdotool key F5
expect_clipboard VK_F5 "F5 in the key search after Alt and Menu"
import -window root "$out/e2e_search_keys.png"

# The program's own Ctrl+F works from the key box, which looks up no VK_F for it. The letters typed
# into the find only show the rows they find; the editing keys stay in the field; Enter settles on
# the row and copies it, once: a copy the user makes meanwhile survives another Enter and Escape.
set_clipboard() { printf '%s' "$1" | xclip -selection clipboard; wait_until 5 clipboard_is "$1"; }
set_clipboard kept
xdotool key ctrl+f
xdotool type --delay 50 'zz'
xdotool key ctrl+a ctrl+v ctrl+a
xdotool type --delay 50 'VK_F6'
sleep 1
[ "$(clipboard)" = kept ] || fail_with_screenshot e2e_find_typing "typing into the find changed the clipboard to '$(clipboard)'"
xdotool key Return
expect_clipboard VK_F6 "Enter in the find"
set_clipboard mine
xdotool key Return Escape
sleep 1
[ "$(clipboard)" = mine ] || fail_with_screenshot e2e_find_settled "Enter and Escape on the copied row copied again: '$(clipboard)'"
xdotool key alt+v

# Down in the key list moves its selection and searches nothing, though the window sends the
# focus to the key box before the key comes up.
xdotool mousemove --window "$win" 100 300 click 1
# The click copies the row it selects: the clipboard shows it unless that is F5's row again.
wait_until 5 not clipboard_is VK_F5 || true
clicked=$(clipboard)
xdotool key Down
# The File menu opens only after the program is through with the key and its release, so by then
# the clipboard holds whatever the release did.
open_menu "$win" 20 "$pid" || { echo "the File menu did not open"; exit 1; }
[ "$(clipboard)" != VK_DOWN ] || { echo "Down in the key list searched for VK_DOWN (clicked row: $clicked)"; exit 1; }
echo "screenshots: $out/e2e_search_ascii.png $out/e2e_search_keys.png"

xdotool key x
wait_for_exit "$pid" || { echo "the program did not end on File, Exit"; exit 1; }
pid=
