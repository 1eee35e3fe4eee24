#!/usr/bin/env bash
# Hides the program in a real system tray (an XEmbed tray host beside a window manager) and brings
# it back with each mouse button, as the icon promises: the left and the right button restore the
# window and take the icon away, the middle button and a mere move over the icon do nothing.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

run_under_xvfb "$0" "$@"

prepare_program_folder "$binary"

fail() { fail_with_screenshot tray "FAIL: $*"; }

start_desktop
start_program

alive() { kill -0 "$pid" 2>/dev/null || fail "the program ended ($1)"; }
shown() { xdotool search --onlyvisible --name '^Glyphwell 1\.0$' >/dev/null 2>&1; }
# The icon is the shown window inside the tray host's panel (the host wraps it in a window of its
# own, which it may keep once the icon is gone).
children() { xwininfo -children -id "$1" | grep -oE '^ +0x[0-9a-f]+' || true; }
tray_icon() {
  local panel wrapper id
  panel=$(xdotool search --name '^panel$' 2>/dev/null | head -n 1 || true)
  [ -n "$panel" ] || return 1
  for wrapper in $(children "$panel"); do
    for id in $(children "$wrapper"); do
      if xwininfo -id "$id" | grep -q 'Map State: IsViewable'; then echo "$id"; return 0; fi
    done
  done
  return 1
}
await() { wait_until 5 "$1" || fail "$2"; }  # condition, what
hidden() { ! shown; }
has_icon() { tray_icon >/dev/null; }
no_icon() { ! has_icon; }
restored_or_ended() { shown || ! kill -0 "$pid" 2>/dev/null; }
# The icon's tooltip: a shown window of the program's other than the icon and the main window.
tooltip_shown() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | grep -qvx -e "$((icon))" -e "$win"; }

hide_to_tray() {
  open_menu "$win" 20 "$pid" || fail "the File menu did not open"
  xdotool key h
  await hidden "File, Hide To System Tray left the window on screen"
  await has_icon "no icon in the tray"
  icon=$(tray_icon)
}

for button in 3 1; do
  hide_to_tray
  # Moving over the icon and the middle button leave the program in the tray. The icon's tooltip
  # comes only after the program has dealt with the pointer's moves and clicks before it: a click
  # takes it away, a move within the icon brings it back.
  xdotool mousemove --window "$icon" 5 5 mousemove --window "$icon" 6 6
  wait_until 5 tooltip_shown || true
  xdotool click 2
  wait_until 5 not tooltip_shown || true
  xdotool mousemove --window "$icon" 5 5
  wait_until 5 tooltip_shown || true
  alive "middle button on the tray icon"
  shown && fail "the middle button brought the window back"
  import -window root "$out/e2e_tray_hidden.png" 2>/dev/null || true
  xdotool mousemove --window "$icon" 8 8 click "$button"
  wait_until 5 restored_or_ended || true
  alive "button $button on the tray icon"
  await shown "button $button on the tray icon did not bring the window back"
  await no_icon "the icon stayed in the tray after button $button"
  alive "after restoring with button $button"
done
import -window root "$out/e2e_tray_restored.png" 2>/dev/null || true

exit_via_file_menu "$win" "$pid" || fail "the program did not end on File, Exit"
pid=
echo PASS
