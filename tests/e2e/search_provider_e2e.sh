#!/usr/bin/env bash
# The desktops' search as they call it, with no desktop shell: a session bus of the script's own
# that starts the provider from its service file (written by the install rules' script for a
# folder whose path needs quoting), the clipboard of a virtual X server, the methods called with
# gdbus. With and without the window running, GNOME Shell's and KRunner's interfaces alike.
# Usage: search_provider_e2e.sh PROGRAM SOURCE_DIR
set -euo pipefail
program=$1 source=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/common.sh"
for tool in gdbus dbus-run-session xclip /usr/bin/python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
run_under_xvfb "$0" "$@"

# The bus reads its service folders from XDG_DATA_HOME when it starts: the folder is made first.
if [ -z "${E2E_SESSION_BUS:-}" ]; then
  work=$(mktemp -d)
  folder="$work/odd 'folder' \$HOME back\\slash"
  mkdir -p "$folder" "$work/data/dbus-1/services"
  cp "$program" "$folder/glyphwell"
  cmake -DGLYPHWELL_SERVICE_LAYOUT=folder -DCMAKE_INSTALL_PREFIX="$folder" \
    -DGLYPHWELL_SERVICE_IN="$source/resources/provider/org.example.glyphwell.SearchProvider.service.in" \
    -DGLYPHWELL_SERVICE_OUT="$work/data/dbus-1/services/org.example.glyphwell.SearchProvider.service" \
    -P "$source/cmake/ProviderService.cmake"
  status=0
  E2E_SESSION_BUS=1 E2E_WORK=$work E2E_FOLDER=$folder XDG_DATA_HOME="$work/data" dbus-run-session -- "$0" "$@" || status=$?
  rm -rf "$work"
  exit $status
fi
work=$E2E_WORK folder=$E2E_FOLDER
pid=
trap 'if [ -n "${pid:-}" ]; then kill "$pid" 2>/dev/null || true; fi; kill ${notifier:-} ${bus:-} $(provider_pid) 2>/dev/null || true' EXIT

fail() { echo "$1"; exit 1; }
call() { gdbus call --session --dest org.example.glyphwell.SearchProvider "$@"; }
shell() { local method=$1; shift; call --object-path /org/example/glyphwell/SearchProvider --method "org.gnome.Shell.SearchProvider2.$method" "$@"; }
runner() { local method=$1; shift; call --object-path /org/example/glyphwell/KRunner --method "org.kde.krunner1.$method" "$@"; }
provider_pid() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.GetConnectionUnixProcessID org.example.glyphwell.SearchProvider 2>/dev/null |
    sed -n 's/^(uint32 \([0-9]*\),)$/\1/p' || true
}
put_clipboard() { printf '%s' "$1" | xclip -selection clipboard -i; }
snowman=$'\u2603'

# The first call starts the provider through the bus, from the service file's quoted path.
ids=$(shell GetInitialResultSet "['snowman']") || fail "the bus did not start the provider"
[[ $ids == "(['2603'"* ]] || fail "snowman found $ids"
provider=$(provider_pid)
[ -n "$provider" ] || fail "no provider owns the name"
[ "$(readlink "/proc/$provider/exe")" = "$folder/glyphwell" ] || fail "the bus started $(readlink "/proc/$provider/exe")"
metas=$(shell GetResultMetas "['2603']")
for field in "'name': <'$snowman'>" "'description': <'U+2603 SNOWMAN'>" "'icon-data': <(64, 64, 256, true, 8, 4, "; do
  [[ $metas == *"$field"* ]] || fail "the meta lacks $field: ${metas:0:300}"
done

# No window: the provider owns the copy, and outlives the call for it. A session without a
# notification service still gets the copy; one with it is told of each.
put_clipboard before
shell ActivateResult 2603 "['snowman']" 0 >/dev/null
wait_until 5 clipboard_is "$snowman" || fail "ActivateResult without the window copied '$(clipboard)'"
/usr/bin/python3 "$here/provider_call.py" notifications "$work/notified" &
notifier=$!
name_owned() {
  gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
    --method org.freedesktop.DBus.NameHasOwner "$1" 2>/dev/null | grep -q true
}
wait_until 10 name_owned org.freedesktop.Notifications || fail "the notification service did not start"
put_clipboard before
shell ActivateResult 00A9 "['copyright']" 0 >/dev/null
wait_until 5 clipboard_is $'\u00A9' || fail "ActivateResult with notifications copied '$(clipboard)'"
notified() { [ "$(cat "$work/notified" 2>/dev/null)" = $'Copied \u00A9\tU+00A9 COPYRIGHT SIGN' ]; }
wait_until 5 notified || fail "the notification said: $(cat "$work/notified" 2>/dev/null)"
kill "$notifier"
matches=$(runner Match snowman)
[[ $matches == "([('2603', '$snowman', 'glyphwell', 30, 1.0, {"* ]] || fail "KRunner's Match gave ${matches:0:200}"
put_clipboard before
runner Run 2603 '' >/dev/null
wait_until 5 clipboard_is "$snowman" || fail "KRunner's Run without the window copied '$(clipboard)'"
[ "$(provider_pid)" = "$provider" ] || fail "the provider did not stay for its copy"

# What a caller may send: a megabyte of query, a thousand ids, bytes that are not UTF-8 (which the
# bus itself refuses); the provider answers each with a list's worth at most, and goes on.
big=$(/usr/bin/python3 "$here/provider_call.py" big) || fail "a large call failed"
[ "$big" = $'shell 0\nrunner 0\nmetas 20' ] || fail "large calls gave: $big"
/usr/bin/python3 "$here/provider_call.py" invalid
[[ $(shell GetInitialResultSet "['euro']") == "(['20AC'"* ]] || fail "the provider stopped answering"
[ "$(provider_pid)" = "$provider" ] || fail "the provider did not survive the odd calls"

# With the window running, the copy is handed to it: the window keeps it after the provider ends,
# though the provider took the clipboard a moment before it, which the window may not have heard of.
# Where a screen reader's client library is at hand, the window's find is read back through it.
reads=
if [ -x /usr/libexec/at-spi-bus-launcher ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  start_accessibility_bus
  reads=1
else
  echo "the find's text is not read back: at-spi2-core or python3-pyatspi is missing"
fi
launch() { "$folder/glyphwell" & pid=$!; }
launch
await_main_window
put_clipboard before
runner Run 00A9 '' >/dev/null
wait_until 5 clipboard_is $'\u00A9' || fail "KRunner's Run with the window copied '$(clipboard)'"
shell ActivateResult 2603 "['snowman']" 0 >/dev/null
wait_until 5 clipboard_is "$snowman" || fail "ActivateResult with the window copied '$(clipboard)'"
kill "$provider"
wait_until 5 process_gone "$provider" || fail "the provider did not end"
wait_until 5 clipboard_is "$snowman" || fail "the window did not keep the copy: '$(clipboard)'"

# The desktop entry's actions hand themselves to the running window.
"$folder/glyphwell" --open-find copyright || fail "--open-find did not hand over to the window"
if [ -n "$reads" ]; then
  reader text Find copyright || fail "--open-find did not show its query in the find"
  reader focused Find || fail "--open-find did not give the find the keyboard"
fi
put_clipboard $'a\u200Bb'
"$folder/glyphwell" --inspect-clipboard || fail "--inspect-clipboard did not hand over to the window"
wait_for_window '^Inspect Text$' 10 >/dev/null || fail "Inspect Text did not open"
# LaunchSearch starts the program with the query, which hands it to the window in turn.
shell LaunchSearch "['-stylesheet=x', 'copyright']" 0 >/dev/null
if [ -n "$reads" ]; then
  reader text Find "-stylesheet=x copyright" || fail "LaunchSearch did not show its query in the window's find"
fi
provider=$(provider_pid)
kill "$pid"
wait_for_exit "$pid" || fail "the window did not end"
pid=

# The provider owns a copy until another program takes the clipboard; idle then, it ends.
shell ActivateResult 2603 "['snowman']" 0 >/dev/null
wait_until 5 clipboard_is "$snowman" || fail "ActivateResult after the window copied '$(clipboard)'"
put_clipboard other
wait_until 60 process_gone "$provider" || fail "the provider stayed after its copy was gone"
echo "search provider: ok"
