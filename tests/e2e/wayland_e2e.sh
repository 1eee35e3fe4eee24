#!/usr/bin/env bash
# The program as a Wayland client: Weston runs in a window of a virtual X server (a headless
# Weston has no keyboard), keys go to that window, the clipboard is read through Wayland. A typed
# character and a pressed key find their rows; find selects a row by a word of its name, and a
# character beyond the tables by its name; Inspect Text opens its window; Hide to System Tray
# without a tray leaves the program running; the way out keeps the stored window place, which
# Wayland never tells a program.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

skip() { echo "SKIP: $*"; exit 77; }
command -v weston >/dev/null || skip "weston is not installed"
command -v wl-paste >/dev/null || skip "wl-clipboard is not installed"

run_under_xvfb "$0" "$@"

prepare_program_folder "$binary"
ini="$work/settings.ini"
fail() { fail_with_screenshot wayland "FAIL: $*"; }

# A runtime folder of its own, so the compositor's socket name cannot meet another's.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No on-screen keyboard over the window, no X server inside the compositor, and no panel whose
# terminal launcher a stray click could start.
printf '[core]\nxwayland=false\n[shell]\npanel-position=none\n[input-method]\npath=\n' \
  >"$work/weston.ini"
weston --backend=x11-backend.so --socket=glyphwell-e2e --width=1200 --height=760 \
  --config="$work/weston.ini" >"$work/weston.log" 2>&1 &
compositor=$!
trap 'if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi; kill $compositor 2>/dev/null || true; rm -rf "$work"' EXIT
wait_until 10 test -S "$XDG_RUNTIME_DIR/glyphwell-e2e" || skip "weston did not start: $(tail -n 3 "$work/weston.log")"
export WAYLAND_DISPLAY=glyphwell-e2e
export QT_QPA_PLATFORM=wayland

wayland_clipboard() { wl-paste --no-newline 2>/dev/null || true; }
wayland_clipboard_is() { [ "$(wayland_clipboard)" = "$1" ]; }
expect_clipboard() {
  local want=$1 what=$2
  wait_until 5 wayland_clipboard_is "$want" || fail "$what: clipboard holds '$(wayland_clipboard)', expected '$want'"
}
setting() { grep -a "^$1=" "$ini" | tr -d '\r' | cut -d= -f2; }
# Weston's own X window takes the keys; it passes them to the focused Wayland window.
weston_window() { xwininfo -root -children | grep -oE '0x[0-9a-f]+ "Weston Compositor' | cut -d' ' -f1; }
compositor_window=$(wait_until 10 weston_window) || skip "weston opened no window: $(tail -n 3 "$work/weston.log")"

# Weston moves its own pointer by the X pointer's relative motion and puts it in an absolute place
# only when the X pointer enters its window. Its window opens under the pointer, so no entry comes
# and Weston's pointer stays in its top-left corner wherever xdotool puts the X one. A point of
# the screen outside the window (the screen is larger than the window) lets every move come in
# afresh.
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
outside_compositor=("$((screen_width - 1))" "$((screen_height - 1))")

# No X tool sees into the compositor: what it does with the program's windows is read from the
# program's side of the Wayland conversation, which WAYLAND_DEBUG writes to its error output
# beside the program's own messages.
log="$work/program.log"
program_messages() { grep -av '^\[ *[0-9.]*\] ' "$log" || true; }
log_count() { grep -ac -- "$1" "$log" || true; }  # lines matching the pattern
log_grew() { [ "$(log_count "$1")" -gt "$2" ]; }  # pattern, the count before
# The program has the keyboard: the last keyboard focus event it had is an entry.
has_keyboard() { grep -aoE '\] wl_keyboard@[0-9]+\.(enter|leave)\(' "$log" | tail -n 1 | grep -q enter; }
# The first window with the title has gone.
window_closed() {
  local window
  window=$(grep -aoE "xdg_toplevel@[0-9]+\.set_title\(\"$1\"\)" "$log" | head -n 1 | grep -oE '@[0-9]+') &&
    grep -aq "xdg_toplevel$window\.destroy(" "$log"
}
# The splash is the window titled with the name alone.
splash_closed() { window_closed Glyphwell; }
splash_closed_or_ended() { splash_closed || ! kill -0 "$pid" 2>/dev/null; }
minimised() { grep -aq 'xdg_toplevel@[0-9]*\.set_minimized(' "$log"; }
# What the log holds for a menu the compositor has placed, and for each copy to the clipboard.
menu_shown='] xdg_popup@[0-9]*\.configure('
copied='set_selection('

# wl-paste takes the keyboard for a moment to read the clipboard; a click gives it back. The
# compositor places the window anywhere, but always over the middle of its screen.
give_keyboard_to_program() {
  xdotool mousemove --sync "${outside_compositor[@]}"
  xdotool mousemove --sync --window "$compositor_window" 600 400 click 1
  wait_until 5 has_keyboard || fail "a click on the window did not give the program the keyboard"
}

# Start-up is over once the splash has closed over the main window.
start_wayland_program() {
  : >"$log"  # before the first look into it
  WAYLAND_DEBUG=client "$work/glyphwell" 2>"$log" &
  pid=$!
  wait_until 30 splash_closed_or_ended || true
  kill -0 "$pid" 2>/dev/null || fail "the program ended at start-up: $(program_messages | tail -n 3)"
  splash_closed || fail "the splash stayed after start-up"
  give_keyboard_to_program
}

stop_with_sigterm() {
  kill -TERM "$pid"
  wait_for_exit "$pid" || fail "the program did not end on SIGTERM"
  pid=
}

# A first run writes the default file; a place stored on an X desktop is then added to it.
start_wayland_program
stop_with_sigterm
printf '[WindowPos]\r\nXfrmMain=1950\r\nYfrmMain=1350\r\nWasMaximizedfrmMain=0\r\n' >>"$ini"
# Without Copy On Select, the clicks that give the keyboard back leave the clipboard alone.
sed -i 's/^AutoCopy=1\r$/AutoCopy=0\r/' "$ini"

# The compositor hands the keys on in the order they come, and the program takes each fully before
# the next.
start_wayland_program
xdotool key F3
xdotool type --delay 80 'z'
expect_clipboard 122 "typing z into the ASCII search"
give_keyboard_to_program
xdotool key alt+v
# F3 in the key list also looks its own key up, a moment later, and copies that row. F5 waits for
# that copy: two copies close together race the compositor's keeper of the clipboard, which may
# then leave it empty.
copies=$(log_count "$copied")
xdotool key F3
wait_until 5 log_grew "$copied" "$copies" || true
xdotool key F5
expect_clipboard VK_F5 "F5 in the key search"
import -window root "$out/e2e_wayland.png" 2>/dev/null || true
give_keyboard_to_program

# Options, Copy On Select: the menu's access keys, held until the menu stands (see Alt+F below).
toggle_copy_on_select() {
  local menus
  menus=$(log_count "$menu_shown")
  xdotool keydown alt keydown o
  wait_until 5 log_grew "$menu_shown" "$menus" || fail "Alt+O opened no Options menu"
  xdotool keyup o keyup alt
  xdotool key c
}

# Find, on the ASCII table: a word of a name selects its row, and Escape settles on it, so Copy On
# Select copies it then (not at each letter typed).
xdotool key alt+t
toggle_copy_on_select
xdotool key ctrl+f
xdotool type --delay 60 'copyright'
xdotool key Escape
expect_clipboard 169 "finding copyright"
give_keyboard_to_program
# Beyond the tables: Enter takes the character on show in the Unicode view.
xdotool key ctrl+f
xdotool type --delay 60 'snowman'
xdotool key Return
expect_clipboard '☃' "finding snowman"
xdotool key Escape
give_keyboard_to_program
# Inspect Text opens its own window, which takes the keyboard, and Escape closes it.
entries=$(log_count '] wl_keyboard@[0-9]*\.enter(')
xdotool key ctrl+i
wait_until 5 grep -aq 'set_title("Inspect Text")' "$log" || fail "Ctrl+I opened no Inspect Text window"
wait_until 5 log_grew '] wl_keyboard@[0-9]*\.enter(' "$entries" || fail "the Inspect Text window did not take the keyboard"
xdotool key Escape
wait_until 5 window_closed "Inspect Text" || fail "Escape did not close the Inspect Text window"
give_keyboard_to_program
toggle_copy_on_select
xdotool key alt+v

# No tray on this desktop: hiding to the tray minimises, and the program goes on running.
# Alt+F held until its menu stands: the compositor lets a menu take the keyboard only for the latest
# key pressed or let go, and a busy program may ask after the keys have come up again.
menus=$(log_count "$menu_shown")
xdotool keydown alt keydown f
wait_until 5 log_grew "$menu_shown" "$menus" || fail "Alt+F opened no File menu"
xdotool keyup f keyup alt
xdotool key h
wait_until 5 minimised || true
kill -0 "$pid" 2>/dev/null || fail "Hide to System Tray ended the program"
minimised || fail "Hide to System Tray did not minimise the window"

stop_with_sigterm
[ "$(setting XfrmMain)" = 1950 ] || fail "XfrmMain became $(setting XfrmMain)"
[ "$(setting YfrmMain)" = 1350 ] || fail "YfrmMain became $(setting YfrmMain)"
[ "$(setting OpenedTable)" = 3 ] || fail "OpenedTable is $(setting OpenedTable), not the key table"
[ -n "$(setting WasMaximizedfrmMain)" ] || fail "WasMaximizedfrmMain not written"
echo PASS
