#!/usr/bin/env bash
# A program folder that takes no new file, holding a settings.ini its user may write: every option
# changed in a run comes back on the next start, the window's place, a row number of another length
# and keys the file lacked included, and nothing else appears in the folder. Without the file, the
# options go to the user's configuration folder instead, with no error at start. Run as root, the
# program runs as another user, since root creates files in any folder.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

run_under_xvfb "$0" "$@"

prepare_program_folder "$binary"
ini="$work/settings.ini"
fail() { fail_with_screenshot read_only_folder "$1"; }

# The default file without its copy-form keys, and with one name spelled the file's own way.
printf '%s\r\n' '[General]' 'MinimizeToTray=1' 'OpenedTable=1' 'autocopy=1' 'SelectedItem=1' '[Checkboxes]' \
  'chkWhiteSpaces=0' 'chkNumbers=1' >"$ini"

run_as=()
config=$(mktemp -d)  # the user's XDG_CONFIG_HOME
user_ini="$config/cfg/glyphwell/settings.ini"
if [ "$(id -u)" -eq 0 ]; then
  user=65534
  chown "$user:$user" "$ini" "$config"
  chmod 755 "$work"  # root's folder: the user may read and enter it, not add to it
  home=$(mktemp -d)
  chown "$user:$user" "$home"
  chmod 700 "$home"
  # The X server's cookie, where the other user may read it.
  cookie="$home/Xauthority"
  cp "$XAUTHORITY" "$cookie"
  chown "$user:$user" "$cookie"
  trap 'if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi; rm -rf "$work" "$home" "$config"' EXIT
  run_as=(setpriv --reuid="$user" --regid="$user" --clear-groups
    env HOME="$home" XDG_RUNTIME_DIR="$home" XAUTHORITY="$cookie")
else
  chmod 555 "$work"
  trap 'if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi; chmod 755 "$work"; rm -rf "$work" "$config"' EXIT
fi
if "${run_as[@]}" sh -c "touch '$work/probe'" 2>/dev/null; then
  echo "the program folder takes new files here: nothing to test"
  exit 0
fi

window_place() {  # window id; prints "X,Y"
  xdotool getwindowgeometry --shell "$1" | awk -F= '/^X=/ {x = $2} /^Y=/ {y = $2} END {print x "," y}'
}

launch_as_user() {  # sets $pid
  "${run_as[@]}" env XDG_CONFIG_HOME="$config/cfg" "$work/glyphwell" &
  pid=$!
}

start_as_user() {  # sets $pid and $win
  launch_as_user
  await_main_window
  await_splash_gone
}

start_as_user

# The virtual-key table, a row further down, Copy On Select off by the Options menu's access key,
# and the window moved.
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
# The program takes each key and click in turn, and the click on File, Exit only after the move.
xdotool key alt+v
xdotool mousemove --window "$win" 300 300 click 1
xdotool key alt+o c
xdotool windowmove --sync "$win" 140 20
place=$(window_place "$win")
import -window root "$out/e2e_read_only_folder.png"
exit_via_file_menu "$win" "$pid" || fail "the program did not end on File, Exit"
pid=

echo "settings.ini after the first run:"
cat "$ini"
[ "$(ls -A "$work" | sort | tr '\n' ' ')" = "glyphwell settings.ini " ] || fail "stray files: $(ls -A "$work")"
grep -q $'^OpenedTable=3\r$' "$ini" || fail "the opened table was not saved"
grep -q $'^autocopy=0\r$' "$ini" || fail "Copy On Select was not saved under the file's spelling"
grep -q $'^SelectedItem=[0-9][0-9]\r$' "$ini" || fail "the selected row was not saved"
for key in XfrmMain YfrmMain VKCopyIndex; do
  grep -q "^$key=" "$ini" || fail "no $key in settings.ini"
done
first=$(cat "$ini")

# The second start reads it all back: the window stands where it was left, and saving again
# changes nothing.
start_as_user
placed_as_left() { [ "$(window_place "$win")" = "$place" ]; }
wait_until 5 placed_as_left || fail "the window came back at $(window_place "$win") instead of $place"
exit_via_file_menu "$win" "$pid" || fail "the program did not end on File, Exit"
pid=
[ "$(cat "$ini")" = "$first" ] || { diff <(echo "$first") "$ini" || true; fail "the second run did not keep every option"; }
echo "every option came back from a read-only folder"

# The same folder without its settings.ini: the default file goes to the user's configuration
# folder, made on the way, with no message at start, and the options come back from there.
if [ "$(id -u)" -eq 0 ]; then rm "$ini"; else chmod 755 "$work"; rm "$ini"; chmod 555 "$work"; fi
launch_as_user
await_main_window
# The splash closes by itself; a message box, titled the same, would stay.
wait_for_no_window '^Glyphwell$' 10 || fail "a message box came up at start"
[ -f "$user_ini" ] || fail "no default file in the user's configuration folder"
xdotool windowactivate --sync "$win" 2>/dev/null || xdotool windowfocus --sync "$win"
xdotool key alt+t
exit_via_file_menu "$win" "$pid" || fail "the program did not end on File, Exit"
pid=
[ "$(ls -A "$work")" = "glyphwell" ] || fail "files beside the program: $(ls -A "$work")"
grep -q $'^OpenedTable=2\r$' "$user_ini" || fail "the opened table was not saved in $user_ini"
start_as_user
exit_via_file_menu "$win" "$pid" || fail "the program did not end on File, Exit"
pid=
grep -q $'^OpenedTable=2\r$' "$user_ini" || fail "the opened table did not come back from $user_ini"
echo "without a file beside the program, the options live in the user's configuration folder"
