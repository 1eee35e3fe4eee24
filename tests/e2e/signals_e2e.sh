#!/usr/bin/env bash
# Ended by a signal (a system shutdown or service manager's SIGTERM, a closing terminal's SIGHUP,
# Ctrl+C), the program saves its options as its close box would, also while a dialog is open,
# and exits with status 0.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

run_under_xvfb "$0" "$@"

prepare_program_folder "$binary"
ini="$work/settings.ini"
fail() { fail_with_screenshot signals "FAIL: $*"; }
setting() { grep -a "^$1=" "$ini" | tr -d '\r' | cut -d= -f2; }

# Each round: change what is saved only at shutdown, maybe open a dialog, send the signal.
round() {  # signal, x, y, dialog menu keys ("" for none)
  local signal=$1 x=$2 y=$3 dialog=$4 copy_on_select status
  start_program
  copy_on_select=$(setting AutoCopy)
  # The move comes first: the program takes the click on the menu bar after it, so the menu
  # opening shows the program knows where its window now stands.
  xdotool windowmove --sync "$win" "$x" "$y"
  # Options, Copy On Select flips the switch; the new value is stored only on the way out. The menu
  # closes once the switch has flipped.
  open_menu "$win" 70 "$pid" || fail "the Options menu did not open"
  xdotool key c
  wait_until 5 not menu_open "$pid" || fail "Copy On Select did not close the Options menu"
  if [ -n "$dialog" ]; then
    open_menu "$win" 20 "$pid" || fail "the File menu did not open"
    xdotool key "$dialog"
    wait_for_window "^Export Table to File\$" 10 >/dev/null || fail "the export dialog did not open"
  fi
  kill "-$signal" "$pid"
  status=0
  wait_until 5 process_gone "$pid" || fail "SIG$signal did not end the program"
  wait "$pid" || status=$?
  pid=
  [ "$status" = 0 ] || fail "SIG$signal ended the program with status $status"
  [ "$(setting AutoCopy)" = $((1 - copy_on_select)) ] || fail "SIG$signal: Copy On Select not saved ($(setting AutoCopy))"
  [ "$(setting XfrmMain)" = $((x * 15)) ] || fail "SIG$signal: window place not saved (XfrmMain=$(setting XfrmMain))"
  [ "$(setting YfrmMain)" = $((y * 15)) ] || fail "SIG$signal: window place not saved (YfrmMain=$(setting YfrmMain))"
  echo "SIG$signal saved AutoCopy=$(setting AutoCopy) XfrmMain=$(setting XfrmMain) YfrmMain=$(setting YfrmMain)"
}

round TERM 130 90 ""
round HUP 150 70 ""
round INT 110 80 ""
round TERM 140 60 e   # with File, Export Table open
echo PASS
