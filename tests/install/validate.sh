#!/usr/bin/env bash
# The desktop entry and the AppStream metainfo pass Debian's checkers, and the
# names they give (program, icon, entry) are the ones the package installs.
#   tests/install/validate.sh SOURCE_DIR
set -euo pipefail
src=$1
id=nl.kwispelbol.KwispelBol
desktop=$src/packaging/$id.desktop
meta=$src/packaging/$id.metainfo.xml
fail() { echo "validate: $*" >&2; exit 1; }
for tool in desktop-file-validate appstreamcli; do
  command -v "$tool" > /dev/null || fail "$tool is missing (packages desktop-file-utils, appstream)"
done
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
# Hints are advice; warnings and errors fail.
if grep -v ': hint: ' <<< "$out" | grep -q .; then fail "desktop-file-validate: $out"; fi
appstreamcli validate --no-net --explain "$meta" || fail "appstreamcli found faults in $meta"
grep -qx "Exec=kwispelbol" "$desktop" || fail "the entry does not start kwispelbol"
grep -qx "Icon=$id" "$desktop" || fail "the entry's icon is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$meta" ||
  fail "the metainfo does not name $id.desktop"
for size in 16 24 32 48 64 128 256; do
  png=$src/packaging/icons/${size}x${size}/apps/$id.png
  [ -f "$png" ] || fail "no ${size}x${size} icon ($png)"
  file -b "$png" | grep -q "PNG image data, $size x $size" || fail "$png is not a ${size}x${size} PNG"
done
echo "validate: entry, metainfo and icons pass"
