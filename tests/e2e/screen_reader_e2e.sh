#!/usr/bin/env bash
# What a screen reader hears, read through the accessibility bus with the client library screen
# readers use: the main window's controls with their roles and captions, the selected row's
# cells after a search, the converter's result boxes with their labels.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

skip() { echo "SKIP: $*"; exit 77; }
launcher=/usr/libexec/at-spi-bus-launcher
[ -x "$launcher" ] || skip "at-spi2-core is not installed"
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is not installed"
command -v dbus-run-session >/dev/null || skip "dbus is not installed"

run_under_xvfb "$0" "$@"
# A session bus of its own, on which the accessibility bus is found.
if [ -z "${E2E_SESSION_BUS:-}" ]; then E2E_SESSION_BUS=1 exec dbus-run-session -- "$0" "$@"; fi

prepare_program_folder "$binary"
reader() { /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$@"; }
fail() { fail_with_screenshot screen_reader "FAIL: $*"; }

"$launcher" --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi; kill $bus 2>/dev/null || true; rm -rf "$work"' EXIT
# The launcher takes its name on the session bus once the accessibility bus runs.
bus_named() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
wait_until 10 bus_named || fail "the accessibility bus did not start"
# As when a screen reader is running: Qt then serves the accessibility bus.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

start_program
reader main || fail "the main window as a screen reader hears it"

click_for_keyboard "$win" 300 400 || fail "a click on the table did not give the main window the keyboard"
xdotool key F3
xdotool type --delay 50 'z'
reader selected 122 z 7A 172 1111010 "Small Letter z" || fail "the row found for z"

xdotool key ctrl+n
wait_for_window '^Number System Convertor$' 10 >/dev/null || fail "Ctrl+N opened no converter"
reader converter || fail "the converter as a screen reader hears it"

kill -TERM "$pid"
wait_for_exit "$pid" || fail "the program did not end"
pid=
echo PASS
