#!/usr/bin/env bash
# Starts the real program on a virtual X server, waits for its window, keeps a screenshot
# beside the test log and leaves through File, Exit as a user would.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

run_under_xvfb "$0" "$@"

prepare_program_folder "$binary"   # a folder of its own, so its settings.ini lands there

# The splash stands above the main window once that is shown, until it closes; there is no
# window manager here to keep the topmost band, so the program must bring it forward itself.
# Window lists come top first; the splash is the titled "Glyphwell" window with a class.
splash_above=
splash_above_or_closed() {  # sets $splash_above
  local tree main_at splash_at
  tree=$(xwininfo -root -children 2>/dev/null || true)
  main_at=$(grep -n -m 1 '"Glyphwell 1\.0": ("' <<<"$tree" | cut -d: -f1 || true)
  splash_at=$(grep -n -m 1 '"Glyphwell": ("' <<<"$tree" | cut -d: -f1 || true)
  if [ -n "$main_at" ] && [ -n "$splash_at" ] && [ "$splash_at" -lt "$main_at" ]; then splash_above=1; return 0; fi
  [ -n "$main_at" ] && [ -z "$splash_at" ]  # the splash has closed
}
launch_program
wait_until 30 splash_above_or_closed || true
[ -n "$splash_above" ] || { echo "the splash never stood above the main window"; exit 1; }
await_main_window
await_splash_gone
import -window root "$out/e2e_startup.png"
echo "screenshot: $out/e2e_startup.png"

# File menu (left end of the menu bar), then its Exit entry by its access key.
exit_via_file_menu "$win" "$pid" || { echo "the program did not end on File, Exit"; exit 1; }
