#!/usr/bin/env bash
# The Debian package of this build, made by CPack as `./dev package` makes it and looked into, never
# installed: its files, its control fields, a stripped program, a metainfo file that validates and no
# error from lintian.
# Usage: package_e2e.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1 out=$2
stage="$out/package_e2e"
rm -rf "$stage"
trap 'rm -rf "$stage"' EXIT
command -v dpkg-shlibdeps >/dev/null || { echo "dpkg-shlibdeps (dpkg-dev) is missing: cannot compute dependencies"; exit 77; }

cpack --config "$build/CPackConfig.cmake" -B "$stage" >/dev/null
debs=("$stage"/glyphwell_*_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "no single glyphwell_<version>_<arch>.deb: ${debs[*]}"; exit 1; }
deb=${debs[0]}
[ "$(basename "$deb")" = "glyphwell_$(dpkg-deb -f "$deb" Version)_$(dpkg --print-architecture).deb" ] ||
  { echo "unexpected file name $(basename "$deb")"; exit 1; }

files=$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}')
echo "$files"
for file in ./usr/bin/glyphwell ./usr/share/applications/org.example.glyphwell.desktop \
  ./usr/share/icons/hicolor/48x48/apps/glyphwell.png ./usr/share/metainfo/org.example.glyphwell.metainfo.xml \
  ./usr/share/man/man1/glyphwell.1.gz ./usr/share/doc/glyphwell/copyright ./usr/share/doc/glyphwell/changelog.gz; do
  grep -qx -- "$file" <<<"$files" || { echo "the package lacks $file"; exit 1; }
done

[ "$(dpkg-deb -f "$deb" Maintainer)" = "Glyphwell maintainers <support@glyphwell.example.org>" ] || { echo "wrong maintainer"; exit 1; }
for field in Section Priority Description; do
  [ -n "$(dpkg-deb -f "$deb" $field)" ] || { echo "no $field"; exit 1; }
done
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || { echo "dependencies not computed from the program"; exit 1; }

dpkg-deb -x "$deb" "$stage/root"
if readelf -S "$stage/root/usr/bin/glyphwell" | grep -q '\.debug_info'; then echo "the program keeps its debug data"; exit 1; fi

# Software centres read the metainfo; one they reject hides the program there.
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$stage"/root/usr/share/metainfo/*.metainfo.xml || { echo "the metainfo does not validate"; exit 1; }
fi

if command -v lintian >/dev/null; then
  report=$(lintian "$deb" 2>&1 | grep -v 'running with root privileges' || true)
  echo "$report"
  if grep -q '^E:' <<<"$report"; then echo "lintian reports errors"; exit 1; fi
fi
echo "package: ok"
