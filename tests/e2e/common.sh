# Shared by the end-to-end scripts: sourced, never run.

# Runs COMMAND... every 0.05 s until it succeeds; fails once SECONDS (a fraction will do) have
# passed. Every step of these scripts waits through here for what it is after, never for a set
# time, so a busy machine makes a step slower, not a check early.
wait_until() {  # seconds, command...
  local whole=${1%.*} fraction=${1#*.}
  [ "$fraction" != "$1" ] || fraction=
  fraction=${fraction}000000
  local deadline=$(( ${EPOCHREALTIME//[!0-9]/} + ${whole:-0} * 1000000 + 10#${fraction:0:6} ))
  shift
  until "$@"; do
    (( ${EPOCHREALTIME//[!0-9]/} < deadline )) || return 1
    sleep 0.05
  done
}
not() { ! "$@"; }  # for wait_until: not COMMAND...

# The id of the first visible window whose title matches the pattern; fails when there is none.
# Polled instead of `xdotool search --sync`, which stops with an X error when some other window
# goes away while it looks (a closing splash or dialog).
shown_window() {  # title pattern
  local ids
  ids=$(xdotool search --onlyvisible --name "$1" 2>/dev/null) && [ -n "$ids" ] && echo "${ids%%$'\n'*}"
}
no_shown_window() { ! shown_window "$1" >/dev/null; }

# Prints the first visible window whose title matches, waiting up to SECONDS (default 30).
wait_for_window() { wait_until "${2:-30}" shown_window "$1"; }
# Waits up to SECONDS (default 10) until no visible window's title matches.
wait_for_no_window() { wait_until "${2:-10}" no_shown_window "$1"; }

# Whether the X server sends the keys to this window; without a window manager a click on a
# window, or the program itself, puts the keyboard there.
has_focus() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
wait_for_focus() { wait_until 5 has_focus "$1"; }  # window id
# Clicks a window at x, y and waits until it has the keyboard; fails after five seconds.
click_for_keyboard() {  # window id, x, y
  xdotool mousemove --window "$1" "$2" "$3" click 1
  wait_for_focus "$1"
}

# Whether one of the process's menus stands open: a visible window of its own that bypasses the
# window manager, as Qt's popups do (its window type says "menu" only the first time a menu opens).
# No step here waits for a menu while a tooltip, a list's drop-down or the tray icon shows.
menu_open() {  # process id
  local id
  for id in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
  done
  return 1
}
await_menu() { wait_until 5 menu_open "$1"; }  # process id
# Clicks a title of the menu bar (File at x 20, Options at 70) and waits for its menu to open;
# fails when none opens within five seconds.
open_menu() {  # window id, x, process id
  xdotool mousemove --window "$1" "$2" 8 click 1
  await_menu "$3"
}

# The X clipboard's text, and whether it is the given text.
clipboard() { xclip -selection clipboard -o 2>/dev/null || true; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }

process_gone() { ! kill -0 "$1" 2>/dev/null; }

# Qt wants a private runtime folder; a session under xvfb-run has none.
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  export XDG_RUNTIME_DIR="/tmp/glyphwell-e2e-runtime-$(id -u)"
  mkdir -p -m 700 "$XDG_RUNTIME_DIR"
fi

# Runs the calling script again on a virtual X server of its own, unless it already is on one.
# Call as: run_under_xvfb "$0" "$@"
run_under_xvfb() {
  if [ -z "${E2E_INSIDE:-}" ]; then
    E2E_INSIDE=1 exec xvfb-run -a -s "-screen 0 1280x800x24 -noreset" "$@"
  fi
}

# Starts the program from $work and waits for its main window, and for the splash to close over
# it; sets $pid and $win, and ends the script when either does not happen. A script that watches
# start-up itself calls the parts on either side of its watch.
start_program() {
  launch_program
  await_main_window
  await_splash_gone
}

launch_program() {  # sets $pid
  "$work/glyphwell" &
  pid=$!
}

await_main_window() {  # sets $win
  win=$(wait_for_window '^Glyphwell 1\.0$' 30) || { echo "main window never appeared"; exit 1; }
}

# The splash, titled with the name alone, closes by itself soon after the main window shows; until
# then it stands over the middle of the screen and start-up is not over.
await_splash_gone() {
  wait_for_no_window '^Glyphwell$' 10 || { echo "the splash stayed after start-up"; exit 1; }
}

# Says why the script fails, keeps a screenshot of the screen beside the test log as
# e2e_NAME_failed.png, and ends the script.
fail_with_screenshot() {  # name, message
  echo "$2"
  import -window root "$out/e2e_$1_failed.png" 2>/dev/null || true
  exit 1
}

# Waits for the process to end; fails when it has not ended within five seconds.
wait_for_exit() {  # process id
  wait_until 5 process_gone "$1" || return 1
  wait "$1" 2>/dev/null || true
}

# Leaves through File, Exit as a user would (the File menu at the menu bar's left end, then its
# access key) and waits for the process to end; fails when the menu does not open or the process
# does not end within five seconds.
exit_via_file_menu() {  # window id, process id
  open_menu "$1" 20 "$2" || return 1
  xdotool key x
  wait_for_exit "$2"
}

# A system tray (an XEmbed tray host in a panel, by default a small one at the bottom right) and a
# window manager for the program to hide in, gone with the script. The panel comes first: mapped
# while openbox starts, it may never be shown; openbox takes it over once it runs, and lists it
# among its clients only when its start-up is through. Sets $wm and $tray.
start_desktop() {  # trayer options
  [ $# -gt 0 ] || set -- --edge bottom --align right --widthtype pixel --width 100 --height 32
  trap 'kill ${wm:-} ${tray:-} 2>/dev/null || true; if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
  trayer "$@" >/dev/null 2>&1 &
  tray=$!
  local panel
  panel=$(wait_for_window '^panel$' 10) || { echo "the tray did not start"; exit 1; }
  openbox >/dev/null 2>&1 &
  wm=$!
  wait_until 10 managed_by_window_manager "$panel" || { echo "the window manager did not start"; exit 1; }
}
managed_by_window_manager() {  # window id
  xprop -root _NET_CLIENT_LIST 2>/dev/null | grep -qw "$(printf '0x%x' "$1")"
}

# A fresh program folder ($work) with its own copy of the binary, so its settings.ini starts from
# nothing; on exit the folder goes, and so does a program still running from it ($pid).
prepare_program_folder() {  # binary
  work=$(mktemp -d)
  pid=
  trap 'if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
  cp "$1" "$work/glyphwell"
}

# What the screen-reader client needs; a script without it ends with 77 and says what is missing.
require_screen_reader() {
  [ -x /usr/libexec/at-spi-bus-launcher ] || { echo "SKIP: at-spi2-core is not installed"; exit 77; }
  /usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "SKIP: python3-pyatspi is not installed"; exit 77; }
  command -v dbus-run-session >/dev/null || { echo "SKIP: dbus is not installed"; exit 77; }
}

# Runs the calling script again on a session bus of its own, on which the accessibility bus is
# found, unless it already is on one. Call as: run_on_session_bus "$0" "$@"
run_on_session_bus() {
  if [ -z "${E2E_SESSION_BUS:-}" ]; then E2E_SESSION_BUS=1 exec dbus-run-session -- "$@"; fi
}

# The client a screen reader would be: what the program serves on the accessibility bus.
reader() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/screen_reader.py" "$@"; }

# Starts the accessibility bus (sets $bus, which the caller's exit trap ends) and, as when a
# screen reader is running, has Qt serve it; fails through the caller's fail() when it never runs.
start_accessibility_bus() {
  /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  bus=$!
  wait_until 10 accessibility_bus_named || fail "the accessibility bus did not start"
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
}
# The launcher takes its name on the session bus once the accessibility bus runs.
accessibility_bus_named() {
  dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
