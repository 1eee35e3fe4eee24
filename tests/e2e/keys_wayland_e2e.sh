#!/usr/bin/env bash
# Keys pressed through Weston into the key search of the program as a Wayland client: the details
# pane tells right Ctrl, right Shift and keypad Enter apart as it does on X11, from the scan code
# and keysym the compositor sends, as a screen reader hears the pane. Weston runs in a window of a
# virtual X server, which takes the keys (see wayland_e2e.sh).
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

skip() { echo "SKIP: $*"; exit 77; }
command -v weston >/dev/null || skip "weston is not installed"
require_screen_reader

run_under_xvfb "$0" "$@"
run_on_session_bus "$0" "$@"

prepare_program_folder "$binary"
fail() { fail_with_screenshot keys_wayland "FAIL: $*"; }

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
printf '[core]\nxwayland=false\n[shell]\npanel-position=none\n[input-method]\npath=\n' >"$work/weston.ini"
weston --backend=x11-backend.so --socket=glyphwell-keys --width=1200 --height=760 \
  --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
compositor=$!
trap 'if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi; kill $compositor ${bus:-} 2>/dev/null || true; rm -rf "$work"' EXIT
wait_until 10 test -S "$XDG_RUNTIME_DIR/glyphwell-keys" || skip "weston did not start: $(tail -n 3 "$work/weston.log")"
weston_window() { xwininfo -root -children | grep -oE '0x[0-9a-f]+ "Weston Compositor' | cut -d' ' -f1; }
compositor_window=$(wait_until 10 weston_window) || skip "weston opened no window: $(tail -n 3 "$work/weston.log")"
start_accessibility_bus
export WAYLAND_DISPLAY=glyphwell-keys QT_QPA_PLATFORM=wayland

# Weston places its pointer only when the X pointer enters its window (see wayland_e2e.sh): from
# a point outside it, every move comes in afresh. The program's window stands over the middle.
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
click_program() {
  xdotool mousemove --sync "$((screen_width - 1))" "$((screen_height - 1))"
  xdotool mousemove --sync --window "$compositor_window" 600 400 click 1
}

"$work/glyphwell" 2>"$work/program.log" &
pid=$!
reader heard "Virtual Key Codes" || fail "the main window never came up: $(tail -n 3 "$work/program.log")"
# The key table, and F3 for its key search; a click first, for the keyboard, until the search has it.
to_key_search() {
  click_program
  xdotool key alt+v
  xdotool key F3
  reader focused "Search by key" >/dev/null
}
wait_until 20 to_key_search || fail "the key search never got the keyboard"

press() {  # X keycode, the constant of the row found, then what the pane says
  local keycode=$1
  shift
  "$(dirname "$0")/press_keycode.py" "$keycode" || fail "XTest could not press keycode $keycode"
  reader heard "$@" || fail "the pane on keycode $keycode"
}
press 105 VK_CONTROL "W3C code of the pressed key: ControlRight" "Location of the pressed key: right" \
  "X11 keycode of the pressed key: 105" "evdev code of the pressed key: KEY_RIGHTCTRL" "X11 keysym of the pressed key: Control_R"
press 62 VK_SHIFT "W3C code of the pressed key: ShiftRight" "Location of the pressed key: right" \
  "X11 keycode of the pressed key: 62" "X11 keysym of the pressed key: Shift_R"
# Wayland gives the keypad no flag of its own: the scan code tells it.
press 104 VK_RETURN "W3C code of the pressed key: NumpadEnter" "Location of the pressed key: keypad" \
  "X11 keysym of the pressed key: KP_Enter" "evdev code of the pressed key: KEY_KPENTER" "W3C code: Enter"
import -window root "$out/e2e_keys_wayland.png" 2>/dev/null || true

kill -TERM "$pid"
wait_for_exit "$pid" || fail "the program did not end"
pid=
echo PASS
