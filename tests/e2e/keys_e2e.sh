#!/usr/bin/env bash
# Keys pressed through the X server into the key search: each finds its row, and the details pane
# tells the pressed key apart (right Ctrl, right Shift, right Alt, keypad Enter) with its code
# value, key value, X keycode, evdev code and keysym, as a screen reader hears the pane.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

skip() { echo "SKIP: $*"; exit 77; }
require_screen_reader

run_under_xvfb "$0" "$@"
run_on_session_bus "$0" "$@"

prepare_program_folder "$binary"
fail() { fail_with_screenshot keys "FAIL: $*"; }

trap 'if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi; kill ${bus:-} 2>/dev/null || true; rm -rf "$work"' EXIT
start_accessibility_bus

start_program
click_for_keyboard "$win" 300 400 || fail "a click on the table did not give the main window the keyboard"
xdotool key alt+v
xdotool key F3
reader focused "Search by key" || fail "F3 on the key table did not reach the key search"

# Presses the key of an X keycode in the key search; its row is copied as its constant, and the
# pane says the rest. XTest presses exactly that key: xdotool would press the left Ctrl or Alt
# around a right one.
press() {  # X keycode, the constant copied, then what the pane says
  local keycode=$1 constant=$2
  shift 2
  "$(dirname "$0")/press_keycode.py" "$keycode" || fail "XTest could not press keycode $keycode"
  wait_until 5 clipboard_is "$constant" || fail "keycode $keycode: the clipboard holds '$(clipboard)', not $constant"
  reader heard "$@" || fail "the pane on keycode $keycode"
}

press 105 VK_CONTROL "W3C code of the pressed key: ControlRight" "Location of the pressed key: right" \
  "W3C key of the pressed key: \"Control\"" "Modifiers of the pressed key: Control" "X11 keycode of the pressed key: 105" \
  "evdev code of the pressed key: KEY_RIGHTCTRL" "evdev code of the pressed key: 97" \
  "X11 keysym of the pressed key: Control_R" "X11 keysym of the pressed key: 0xFFE4"
press 62 VK_SHIFT "W3C code of the pressed key: ShiftRight" "Location of the pressed key: right" \
  "X11 keycode of the pressed key: 62" "evdev code of the pressed key: KEY_RIGHTSHIFT" "X11 keysym of the pressed key: Shift_R"
# The key's own layers stand beside the press: keypad Enter's row is VK_RETURN, both Enter keys.
press 104 VK_RETURN "W3C code of the pressed key: NumpadEnter" "Location of the pressed key: keypad" \
  "W3C key of the pressed key: \"Enter\"" "X11 keycode of the pressed key: 104" "evdev code of the pressed key: KEY_KPENTER" \
  "X11 keysym of the pressed key: KP_Enter" "W3C code: Enter" "W3C code: NumpadEnter" "USB HID usage: 0x07:0x58"
press 37 VK_CONTROL "W3C code of the pressed key: ControlLeft" "Location of the pressed key: left" \
  "X11 keycode of the pressed key: 37"
# Alt let go alone hands the keyboard to the menu bar; the key search still finds it, and Escape
# gives the keyboard back.
press 108 VK_MENU "W3C code of the pressed key: AltRight" "Location of the pressed key: right" \
  "X11 keycode of the pressed key: 108" "evdev code of the pressed key: KEY_RIGHTALT" "X11 keysym of the pressed key: Alt_R"
xdotool key Escape
import -window root "$out/e2e_keys.png" 2>/dev/null || true

xdotool key F3
reader focused "Search by key" || fail "F3 did not bring the keyboard back to the key search"
xdotool key F5
wait_until 5 clipboard_is VK_F5 || fail "F5: the clipboard holds '$(clipboard)'"
reader heard "W3C code of the pressed key: F5" "W3C code: F5" "evdev code: KEY_F5" "USB HID usage: 0x07:0x3E" ||
  fail "the pane on F5"
# A value of the pane copies itself, pressed as a screen reader's user presses it.
reader press "evdev code: KEY_F5" || fail "the pane's value button"
wait_until 5 clipboard_is KEY_F5 || fail "the value button copied '$(clipboard)', not KEY_F5"

kill -TERM "$pid"
wait_for_exit "$pid" || fail "the program did not end"
pid=
echo PASS
