#!/usr/bin/env bash
# Favourites, Recent and the characters-to-copy line on a virtual X server, by the keyboard alone:
# a character found from the fast search is starred with Ctrl+D and, with the one after it,
# appended by Enter in the Unicode view; Copy All gives one line per character; all of it is in
# settings.ini after File, Exit and comes back at the next start.
set -euo pipefail
source "$(dirname "$0")/common.sh"
binary=$1
out=$2

run_under_xvfb "$0" "$@"

prepare_program_folder "$binary"
ini="$work/settings.ini"
printf '[General]\r\nAutoCopy=1\r\n[Extras]\r\nUnicodeForm=character\r\n' > "$ini"
fail() { fail_with_screenshot keep "$1"; }
expect_clipboard() {
  wait_until 5 clipboard_is "$1" || fail "$2: clipboard holds '$(clipboard)', expected '$1'"
}
lines=$'\u2603 U+2603 SNOWMAN\n\u2604 U+2604 COMET'

start_program
click_for_keyboard "$win" 300 400 || { echo "a click on the table did not give the main window the keyboard"; exit 1; }
# xdotool types a character beyond the keymap by mapping it to a spare key for a moment; a program
# slow to read the new map (under the sanitizers) may miss it, so a lost snowman is typed once more.
type_snowman() {
  xdotool key F3
  xdotool type --delay 50 $'\u2603'
  wait_until 5 clipboard_is $'\u2603' && return 0
  xdotool key F3
  xdotool type --delay 50 $'\u2603'
}
type_snowman
expect_clipboard $'\u2603' "a snowman typed into the fast search"
xdotool key ctrl+d Return Down
expect_clipboard $'\u2604' "Down after the snowman"
xdotool key Return
# The line form by its access key, one step down the list: the character, its code and its name.
xdotool key alt+g Down alt+y
expect_clipboard "$lines" "Copy All after two appends"
import -window root "$out/e2e_keep.png"
exit_via_file_menu "$win" "$pid" || fail "File, Exit did not end the program"
for line in 'Favourites=2603' 'Recent=2604,2603' 'Collected=2603,2604' 'CollectForm=described'; do
  grep -q "^$line"$'\r'"\$" "$ini" || fail "no $line in settings.ini"
done

# The next start has the line, its form and the star: Copy All gives the same lines, and Ctrl+D
# on the snowman now takes its star away.
printf 'x' | xclip -selection clipboard
start_program
click_for_keyboard "$win" 520 75 || { echo "a click on the window did not give it the keyboard"; exit 1; }
xdotool key alt+y
expect_clipboard "$lines" "Copy All after a restart"
xdotool key alt+a
type_snowman
expect_clipboard $'\u2603' "the snowman again"
xdotool key ctrl+d
exit_via_file_menu "$win" "$pid" || fail "File, Exit did not end the program"
grep -q "^Favourites="$'\r'"\$" "$ini" || fail "the star came back or stayed: $(grep Favourites "$ini")"
echo "keep and collect: end-to-end checks passed"
