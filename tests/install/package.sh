#!/usr/bin/env bash
# Makes the Debian package from the build's install rules (as the `package`
# target does, but into a folder of its own), checks it with lintian and its
# control fields and contents, and unpacks it into OUT/root for the run test.
#   tests/install/package.sh BUILD_DIR OUT
set -euo pipefail
build=$1
out=$(realpath -m "$2")
fail() { echo "package: $*" >&2; exit 1; }
for tool in cpack dpkg-deb dpkg-shlibdeps lintian; do
  command -v "$tool" > /dev/null || fail "$tool is missing (packages cmake, dpkg-dev, lintian)"
done
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" > "$out/cpack.log" 2>&1 || {
  cat "$out/cpack.log" >&2
  fail "cpack failed"
}
arch=$(dpkg --print-architecture)
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$out/kwispelbol_${version}_$arch.deb
[ -f "$deb" ] || fail "no $deb (cpack wrote: $(ls "$out"))"

# lintian: no error (it ends 2 on one, 1 when it could not check); warnings are shown.
rc=0
lintian --fail-on error --tag-display-limit 0 "$deb" > "$out/lintian.log" 2>&1 || rc=$?
cat "$out/lintian.log"
[ "$rc" -ne 2 ] || fail "lintian reports errors"
[ "$rc" -eq 0 ] || fail "lintian could not check the package (exit $rc)"

# What the program opens at run time and what shlibdeps found.
depends=$(dpkg-deb -f "$deb" Depends)
for p in libsdl2-mixer-2.0-0 timgm6mb-soundfont fonts-liberation2 qt6-translations-l10n \
  libqt6widgets6 libqt6gui6 libxcb1; do
  grep -Eq "(^|, )$p( |,|$)" <<< "$depends" || fail "Depends lacks $p: $depends"
done

# The program's folder holds the data folders (as links into share/), nothing
# that depends on the machine lies under share/, and the launcher, the entry,
# the metainfo and the icons are where desktops look for them.
rm -rf "$out/root"
dpkg-deb -x "$deb" "$out/root"
root=$out/root
for d in Data Beeld Beeld2 Geluid Plaatjes; do
  [ -L "$root/usr/libexec/kwispelbol/$d" ] || fail "usr/libexec/kwispelbol/$d is not a link"
  [ -d "$root/usr/libexec/kwispelbol/$d/" ] || fail "usr/libexec/kwispelbol/$d leads nowhere"
  [ -d "$root/usr/share/kwispelbol/$d" ] || fail "no usr/share/kwispelbol/$d"
done
[ -f "$root/usr/share/kwispelbol/Data/woorden11A.txt" ] || fail "the word lists are missing"
elf=$(find "$root/usr/share" -type f -exec file {} + | grep ELF || true)
[ -z "$elf" ] || fail "machine code under usr/share: $elf"
for f in usr/bin/kwispelbol usr/libexec/kwispelbol/kwispelbol; do
  [ -x "$root/$f" ] || fail "$f is not executable"
done
for f in usr/share/applications/nl.kwispelbol.KwispelBol.desktop \
  usr/share/metainfo/nl.kwispelbol.KwispelBol.metainfo.xml \
  usr/share/icons/hicolor/48x48/apps/nl.kwispelbol.KwispelBol.png \
  usr/share/icons/hicolor/256x256/apps/nl.kwispelbol.KwispelBol.png; do
  [ -f "$root/$f" ] || fail "no $f"
done
echo "package: $deb passes"
