#!/usr/bin/env bash
# The install rules: a package's layout from the real build, and the desktop entry's Exec for a
# user's folder whose path needs quoting (blanks, quotes, a dollar, a backquote, a percent sign).
# Usage: install_e2e.sh BUILD_DIR SOURCE_DIR OUT_DIR
set -euo pipefail
build=$1 source=$2 out=$3
stage="$out/install_e2e"
rm -rf "$stage"

DESTDIR="$stage/root" cmake --install "$build" --prefix /usr >/dev/null
entry=usr/share/applications/org.example.glyphwell.desktop
expected=(usr/bin/glyphwell "$entry" usr/share/icons/hicolor/scalable/apps/glyphwell.svg
  usr/share/metainfo/org.example.glyphwell.metainfo.xml usr/share/man/man1/glyphwell.1.gz
  usr/share/doc/glyphwell/copyright usr/share/doc/glyphwell/changelog.gz)
for size in 16 22 24 32 48 64 128 256; do expected+=("usr/share/icons/hicolor/${size}x${size}/apps/glyphwell.png"); done
service=usr/share/dbus-1/services/org.example.glyphwell.SearchProvider.service
expected+=("$service" usr/share/gnome-shell/search-providers/org.example.glyphwell.SearchProvider.ini
  usr/share/krunner/dbusplugins/org.example.glyphwell.krunner.desktop)
for file in "${expected[@]}"; do
  [ -s "$stage/root/$file" ] || { echo "the package layout lacks $file"; exit 1; }
done
[ -x "$stage/root/usr/bin/glyphwell" ] || { echo "the installed program is not executable"; exit 1; }
extra=$(cd "$stage/root" && find . -type f | sed 's|^\./||' | sort | comm -23 - <(printf '%s\n' "${expected[@]}" | sort))
[ -z "$extra" ] || { echo "the package layout installs more than it should: $extra"; exit 1; }
gzip -t "$stage/root/usr/share/man/man1/glyphwell.1.gz" || { echo "the man page is no gzip file"; exit 1; }
grep -qx 'Exec=glyphwell' "$stage/root/$entry" ||
  { echo "a package's entry should start the program from PATH"; exit 1; }
# The bus starts the search provider by the program's full path.
grep -qx "Exec='/usr/bin/glyphwell' --search-provider" "$stage/root/$service" ||
  { echo "the search provider's service file starts: $(grep '^Exec=' "$stage/root/$service")"; exit 1; }
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$stage/root/$entry" || { echo "the desktop entry does not validate"; exit 1; }
fi

# Desktop entry rules: inside the quotes \ " ` $ take a backslash, then the value's own escape
# doubles every backslash; % is doubled because it starts a field code.
entry() {  # layout prefix -> the Exec line
  cmake -DGLYPHWELL_ENTRY_LAYOUT="$1" -DCMAKE_INSTALL_PREFIX="$2" \
    -DGLYPHWELL_ENTRY_IN="$source/resources/glyphwell.desktop.in" -DGLYPHWELL_ENTRY_OUT="$stage/entry.desktop" \
    -P "$source/cmake/DesktopEntry.cmake"
  grep -m1 '^Exec=' "$stage/entry.desktop"
}
check() {  # prefix expected-Exec
  local got
  got=$(entry folder "$1")
  [ "$got" = "$2" ] || { echo "prefix '$1': got '$got', expected '$2'"; exit 1; }
}
check '/home/me/opt/glyphwell' 'Exec="/home/me/opt/glyphwell/glyphwell"'
check '/home/me/My Programs' 'Exec="/home/me/My Programs/glyphwell"'
check '/opt/a "b" $c `d` 100%' 'Exec="/opt/a \\"b\\" \\$c \\`d\\` 100%%/glyphwell"'
check '/opt/back\slash' 'Exec="/opt/back\\\\slash/glyphwell"'
echo "install rules: ok"
