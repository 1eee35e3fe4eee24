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

openbox >/dev/null 2>&1 &
wm=$!
trayer --edge bottom --align right --widthtype pixel --width 100 --height 32 >/dev/null 2>&1 &
tray=$!
trap 'kill $wm $tray 2>/dev/null || true; if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
sleep 1

start_program
sleep 1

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
await() {  # condition, what
  for _ in $(seq 30); do
    if "$1"; then return 0; fi
    sleep 0.1
  done
  fail "$2"
}
hidden() { ! shown; }
has_icon() { tray_icon >/dev/null; }
no_icon() { ! has_icon; }

hide_to_tray() {
  xdotool mousemove --window "$win" 20 8 click 1
  sleep 0.5
  xdotool key h
  await hidden "File, Hide To System Tray left the window on screen"
  await has_icon "no icon in the tray"
  icon=$(tray_icon)
}

for button in 3 1; do
  hide_to_tray
  # Moving over the icon and the middle button leave the program in the tray.
  xdotool mousemove --window "$icon" 5 5
  sleep 0.3
  xdotool click 2
  sleep 0.5
  alive "middle button on the tray icon"
  shown && fail "the middle button brought the window back"
  import -window root "$out/e2e_tray_hidden.png" 2>/dev/null || true
  xdotool mousemove --window "$icon" 8 8 click "$button"
  sleep 0.5
  alive "button $button on the tray icon"
  await shown "button $button on the tray icon did not bring the window back"
  await no_icon "the icon stayed in the tray after button $button"
  alive "after restoring with button $button"
done
import -window root "$out/e2e_tray_restored.png" 2>/dev/null || true

exit_via_file_menu "$win" "$pid" || fail "the program did not end on File, Exit"
pid=
echo PASS
