#!/usr/bin/env bash
# Starts the real program on a virtual X server, waits for its window, keeps a screenshot
# beside the test log and leaves through File, Exit as a user would.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

run_under_xvfb "$0" "$@"

prepare_program_folder "$binary"   # a folder of its own, so its settings.ini lands there

start_program
sleep 1
import -window root "$out/e2e_startup.png"
echo "screenshot: $out/e2e_startup.png"

# File menu (left end of the menu bar), then its Exit entry by its access key.
exit_via_file_menu "$win" "$pid" || { echo "the program did not end on File, Exit"; exit 1; }
