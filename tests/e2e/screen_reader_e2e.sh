#!/usr/bin/env bash
# What a screen reader hears, read through the accessibility bus with the client library screen
# readers use: the main window's controls with their roles and captions, the selected row's
# cells after a search, the converter's result boxes with their labels.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

skip() { echo "SKIP: $*"; exit 77; }
require_screen_reader

run_under_xvfb "$0" "$@"
run_on_session_bus "$0" "$@"

prepare_program_folder "$binary"
fail() { fail_with_screenshot screen_reader "FAIL: $*"; }

trap 'if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi; kill ${bus:-} 2>/dev/null || true; rm -rf "$work"' EXIT
start_accessibility_bus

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
