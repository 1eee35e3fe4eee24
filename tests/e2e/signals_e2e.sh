#!/usr/bin/env bash
# Ended by a signal (a system shutdown or service manager's SIGTERM, a closing terminal's SIGHUP,
# Ctrl+C), the program saves its options as its close box would, also while a dialog is open,
# and exits with status 0; two copies on one file that end together both keep their changes.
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

# Two copies on one settings file (the second folder's settings.ini links to the first's), ended by
# one SIGTERM at the same moment, as at logout: each round, each copy changes something of its own
# that is saved only on the way out, and both changes are in the file afterwards.
second="$work/second"
mkdir "$second"
cp "$work/glyphwell" "$second/glyphwell"
ln -s ../settings.ini "$second/settings.ini"
copy_window() {  # process id
  local ids
  ids=$(xdotool search --all --onlyvisible --pid "$1" --name '^Glyphwell 1\.0$' 2>/dev/null) && [ -n "$ids" ] && echo "${ids%%$'\n'*}"
}
focus_window() {  # window id
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  wait_for_focus "$1"
}
two_copies() {  # round, the list key the second copy presses (Home or End)
  local copy_on_select pid2 win2
  start_program
  copy_on_select=$(setting AutoCopy)
  "$second/glyphwell" &
  pid2=$!
  win2=$(wait_until 30 copy_window "$pid2") || {
    # A start that hands over to the running copy cannot make two copies share a file.
    process_gone "$pid2" && { echo "SKIP two copies: the second start handed over"; return 1; }
    fail "the second copy's window never appeared"
  }
  await_splash_gone
  # By keys alone: the two windows stand where their last save put them, one over the other. The
  # second copy first: Home or End in its list (which has the keyboard from its start) selects its
  # first or last row, and a menu that opens after the key shows the key was handled, since the
  # program takes events in order. A closing menu hands the keyboard back to its window: that is
  # awaited, or it could take the keyboard from the other copy afterwards.
  focus_window "$win2" || fail "round $1: the second copy did not take the keyboard"
  xdotool key "$2" alt+o
  await_menu "$pid2" || fail "round $1: Alt+O opened no Options menu in the second copy"
  xdotool key Escape
  wait_until 5 not menu_open "$pid2" || fail "round $1: Escape left the second copy's menu open"
  wait_for_focus "$win2" || fail "round $1: the second copy's menu kept the keyboard"
  focus_window "$win" || fail "round $1: the first copy did not take the keyboard"
  xdotool key alt+o
  await_menu "$pid" || fail "round $1: Alt+O opened no Options menu in the first copy"
  xdotool key c
  wait_until 5 not menu_open "$pid" || fail "round $1: Copy On Select did not close the Options menu"
  kill -TERM "$pid" "$pid2"
  wait_until 5 process_gone "$pid" || fail "round $1: SIGTERM did not end the first copy"
  wait_until 5 process_gone "$pid2" || fail "round $1: SIGTERM did not end the second copy"
  pid=
  [ "$(setting AutoCopy)" = $((1 - copy_on_select)) ] || fail "round $1: the first copy's Copy On Select was lost"
  if [ "$2" = Home ]; then
    [ "$(setting SelectedItem)" = 1 ] || fail "round $1: the second copy's row was lost (SelectedItem=$(setting SelectedItem))"
  else
    [ "$(setting SelectedItem)" -gt 1 ] || fail "round $1: the second copy's row was lost (SelectedItem=$(setting SelectedItem))"
  fi
  [ -L "$second/settings.ini" ] || fail "round $1: the link was replaced"
}
for r in 1 2 3 4 5 6; do
  two_copies "$r" "$([ $((r % 2)) = 1 ] && echo End || echo Home)" || break
done
echo "two copies ended together: both changes kept"
echo PASS
