#!/usr/bin/env bash
# The splash comes and goes at start-up; a moved main window is found at the same place on the
# next start. Runs the real program on a virtual X server (no window manager, so a window's
# outer rectangle is its own).
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

run_under_xvfb "$0" "$@"

prepare_program_folder "$binary"

fail() { echo "FAIL: $*"; exit 1; }

main_window() { wait_for_window '^Glyphwell 1\.0$' 30; }

exit_program() {
  exit_via_file_menu "$1" "$pid" || fail "the program did not end on File, Exit"
  pid=
}

# First start: the splash window (titled just "Glyphwell") shows, then goes by itself.
"$work/glyphwell" &
pid=$!
splash=$(wait_for_window '^Glyphwell$' 30) || fail "the splash window never appeared"
eval "$(xdotool getwindowgeometry --shell "$splash")"
[ "$WIDTH" = 300 ] && [ "$HEIGHT" = 200 ] || fail "splash is ${WIDTH}x${HEIGHT}, not 300x200"
import -window root "$out/e2e_shell_splash.png" 2>/dev/null || true

win=$(main_window)
[ -n "$win" ] || fail "main window never appeared"
wait_for_no_window '^Glyphwell$' 10 || fail "the splash window stayed after start-up"

# Near the top: the window with its details pane is nearly as tall as this 800-pixel screen.
# File, Exit opens its menu by a click, which the program takes only after the move.
xdotool windowmove --sync "$win" 130 30
exit_program "$win"
grep -q $'^XfrmMain=1950\r$' "$work/settings.ini" || fail "XfrmMain not stored: $(grep frmMain "$work/settings.ini" | tr '\r\n' '  ')"
grep -q $'^YfrmMain=450\r$' "$work/settings.ini" || fail "YfrmMain not stored"
grep -q $'^WasMaximizedfrmMain=0\r$' "$work/settings.ini" || fail "WasMaximizedfrmMain not stored"

# Second start: the window comes back where it was left.
"$work/glyphwell" &
pid=$!
win=$(main_window)
[ -n "$win" ] || fail "main window never appeared on the second start"
placed_at_130_30() {
  eval "$(xdotool getwindowgeometry --shell "$win")"
  [ "$X" = 130 ] && [ "$Y" = 30 ]
}
wait_until 5 placed_at_130_30 || fail "main window came back at $X,$Y, not 130,30"
import -window root "$out/e2e_shell_placed.png" 2>/dev/null || true
exit_program "$win"
echo "PASS"
