#!/usr/bin/env bash
# The program as a Wayland client: Weston runs in a window of a virtual X server (a headless
# Weston has no keyboard), keys go to that window, the clipboard is read through Wayland. A typed
# character and a pressed key find their rows; Hide to System Tray without a tray leaves the
# program running; the way out keeps the stored window place, which Wayland never tells a program.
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
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/glyphwell-e2e" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/glyphwell-e2e" ] || skip "weston did not start: $(tail -n 3 "$work/weston.log")"
export WAYLAND_DISPLAY=glyphwell-e2e
export QT_QPA_PLATFORM=wayland

clipboard() { wl-paste --no-newline 2>/dev/null || true; }
expect_clipboard() {
  local want=$1 what=$2 got
  for _ in $(seq 30); do
    got=$(clipboard)
    [ "$got" = "$want" ] && return 0
    sleep 0.1
  done
  fail "$what: clipboard holds '$got', expected '$want'"
}
setting() { grep -a "^$1=" "$ini" | tr -d '\r' | cut -d= -f2; }
# Weston's own X window takes the keys; it passes them to the focused Wayland window.
compositor_window=
for _ in $(seq 100); do
  compositor_window=$(xwininfo -root -children | grep -oE '0x[0-9a-f]+ "Weston Compositor' | cut -d' ' -f1 || true)
  [ -n "$compositor_window" ] && break
  sleep 0.1
done
[ -n "$compositor_window" ] || skip "weston opened no window: $(tail -n 3 "$work/weston.log")"

# Weston moves its own pointer by the X pointer's relative motion and puts it in an absolute place
# only when the X pointer enters its window. Its window opens under the pointer, so no entry comes
# and Weston's pointer stays in its top-left corner wherever xdotool puts the X one. A point of
# the screen outside the window (the screen is larger than the window) lets every move come in
# afresh.
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
outside_compositor=("$((screen_width - 1))" "$((screen_height - 1))")

# wl-paste takes the keyboard for a moment to read the clipboard; a click gives it back. The
# compositor places the window anywhere, but always over the middle of its screen.
give_keyboard_to_program() {
  xdotool mousemove --sync "${outside_compositor[@]}"
  xdotool mousemove --sync --window "$compositor_window" 600 400 click 1
  sleep 0.5
}

start_wayland_program() {
  "$work/glyphwell" 2>"$work/program.log" &
  pid=$!
  for _ in $(seq 100); do [ -f "$ini" ] && break; sleep 0.1; done
  sleep 2
  kill -0 "$pid" 2>/dev/null || fail "the program ended at start-up: $(tail -n 3 "$work/program.log")"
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

start_wayland_program
xdotool key F3
sleep 0.3
xdotool type --delay 80 'z'
expect_clipboard 122 "typing z into the ASCII search"
give_keyboard_to_program
xdotool key alt+v
sleep 0.5
xdotool key F3
sleep 0.3
xdotool key F5
expect_clipboard VK_F5 "F5 in the key search"
import -window root "$out/e2e_wayland.png" 2>/dev/null || true
give_keyboard_to_program

# No tray on this desktop: hiding to the tray minimises, and the program goes on running.
xdotool key alt+f
sleep 0.5
xdotool key h
sleep 1
kill -0 "$pid" 2>/dev/null || fail "Hide to System Tray ended the program"

stop_with_sigterm
[ "$(setting XfrmMain)" = 1950 ] || fail "XfrmMain became $(setting XfrmMain)"
[ "$(setting YfrmMain)" = 1350 ] || fail "YfrmMain became $(setting YfrmMain)"
[ "$(setting OpenedTable)" = 3 ] || fail "OpenedTable is $(setting OpenedTable), not the key table"
[ -n "$(setting WasMaximizedfrmMain)" ] || fail "WasMaximizedfrmMain not written"
echo PASS
