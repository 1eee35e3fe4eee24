#!/usr/bin/env bash
# At twice the scale a 1920 x 1080 screen is 960 x 540 pixels to the program, shorter than its
# window's least height. Beside a window manager that frames the window and a panel along the
# bottom, the whole frame must still lie on what the panel leaves of the screen: the title bar at or
# below the top, the bottom edge above the panel, whether the window starts centred, from a stored
# place past the bottom or one that would take it behind the panel, or maximised and then restored
# to its normal size.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

if [ -z "${E2E_INSIDE:-}" ]; then
  E2E_INSIDE=1 exec xvfb-run -a -s "-screen 0 1920x1080x24 -noreset" "$0" "$@"
fi
for tool in openbox trayer xprop; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

prepare_program_folder "$binary"
fail() { fail_with_screenshot hidpi "FAIL: $*"; }

start_desktop --edge bottom --align right --widthtype pixel --width 200 --height 60 --SetDockType true \
  --SetPartialStrut true

# What the window manager leaves to windows, in screen pixels: "left top width height".
work_area() {
  xprop -root _NET_WORKAREA 2>/dev/null | grep -oE '[0-9]+, [0-9]+, [0-9]+, [0-9]+' | head -n 1 | tr -d ,
}
panel_took_room() {  # sets $area
  area=$(work_area || true)
  [ -n "$area" ] && [ "$(cut -d' ' -f4 <<<"$area")" -lt 1080 ]
}
area=
wait_until 10 panel_took_room || true
read -r area_left area_top area_width area_height <<<"${area:-0 0 0 0}"
if [ "$area_height" -le 0 ] || [ "$area_height" -ge 1080 ]; then
  echo "SKIP: the panel took no room from the screen"
  exit 77
fi
area_right=$((area_left + area_width))
area_bottom=$((area_top + area_height))

maximized() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED; }

# The frame's edges in screen pixels, "left top right bottom", from the window and the frame the
# window manager says it drew around it; nothing until it has framed the window.
frame_of() {  # window id
  local info extents l r t b x y w h
  extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | grep -oE '[0-9]+, [0-9]+, [0-9]+, [0-9]+' || true)
  [ -n "$extents" ] || return 1
  IFS=', ' read -r l r t b <<<"$extents"
  [ "$t" -gt 0 ] || return 1
  info=$(xwininfo -id "$1")
  x=$(awk '/Absolute upper-left X/ {print $4}' <<<"$info")
  y=$(awk '/Absolute upper-left Y/ {print $4}' <<<"$info")
  w=$(awk '/^ *Width:/ {print $2}' <<<"$info")
  h=$(awk '/^ *Height:/ {print $2}' <<<"$info")
  echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}

on_area() {  # "left top right bottom"
  local left top right bottom
  read -r left top right bottom <<<"$1"
  [ "$left" -ge "$area_left" ] && [ "$top" -ge "$area_top" ] && [ "$right" -le "$area_right" ] &&
    [ "$bottom" -le "$area_bottom" ]
}

# Whether the window manager has framed the window, the frame ($frame) lies on the work area, and
# the window is maximised or not as asked.
framed_on_area() {  # "maximised" or "normal"
  frame=$(frame_of "$win" || true)
  [ -n "$frame" ] && on_area "$frame" || return 1
  if [ "$1" = maximised ]; then maximized "$win"; else ! maximized "$win"; fi
}

# Starts the program with the given WindowPos keys and waits until its frame lies on the work area;
# fails with where the frame stood when it never does.
start_and_check() {  # name, WindowPos lines
  local name=$1 frame=
  printf '[General]\r\nOpenedTable=1\r\n[WindowPos]\r\n%b' "$2" >"$work/settings.ini"
  QT_SCALE_FACTOR=2 "$work/glyphwell" &
  pid=$!
  await_main_window
  if [ "$name" = maximised ]; then
    # Maximised, the window takes the work area and no more: the least size leaves it room.
    wait_until 10 framed_on_area maximised || true
    import -window root "$out/e2e_hidpi_maximised_at_start.png"
    maximized "$win" || fail "$name: the window did not start maximised"
    on_area "$frame" || fail "$name: maximised, the frame $frame is not on the work area"
    # Restored to its normal size as a user would: a double click on the title bar, in the middle
    # of the screen's top row, where the maximised window's title bar is.
    xdotool mousemove 960 5 click --repeat 2 --delay 100 1
  fi
  wait_until 10 framed_on_area normal || true
  import -window root "$out/e2e_hidpi_$name.png"
  echo "$name: frame (left top right bottom) $frame on the work area $area_left $area_top $area_right $area_bottom;" \
    "screenshot: $out/e2e_hidpi_$name.png"
  [ -n "$frame" ] || fail "$name: the window manager never framed the window"
  ! maximized "$win" || fail "$name: the window was not restored to its normal size"
  on_area "$frame" || fail "$name: the frame $frame is not on the work area"
  exit_via_file_menu "$win" "$pid" || fail "$name: the program did not end on File, Exit"
  pid=
}

start_and_check centred ''
start_and_check past_the_bottom 'XfrmMain=1500\r\nYfrmMain=9000\r\nWasMaximizedfrmMain=0\r\n'
start_and_check behind_the_panel 'XfrmMain=1500\r\nYfrmMain=900\r\nWasMaximizedfrmMain=0\r\n'
start_and_check maximised 'XfrmMain=1500\r\nYfrmMain=900\r\nWasMaximizedfrmMain=1\r\n'
