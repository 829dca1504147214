#!/usr/bin/env bash
# Makes the desktop's icons (hicolor PNGs in packaging/icons/) from the
# program's own icon, resources/kwispelbol.ico, with ImageMagick: the sizes the
# icon holds are taken as they are, 64 and 128 are scaled down from its 256.
set -euo pipefail
cd "$(dirname "$0")/.."
ico=resources/kwispelbol.ico
out=packaging/icons
name=nl.kwispelbol.KwispelBol
# Frame index of each size in the icon.
declare -A frame
while read -r i size; do
  frame[$size]=$i
done < <(identify -format '%p %w\n' "$ico")
[ -n "${frame[256]:-}" ] || { echo "icons.sh: $ico holds no 256x256 picture" >&2; exit 1; }
for size in 16 24 32 48 64 128 256; do
  mkdir -p "$out/${size}x${size}/apps"
  png="$out/${size}x${size}/apps/$name.png"
  if [ -n "${frame[$size]:-}" ]; then
    convert "${ico}[${frame[$size]}]" -strip -define png:exclude-chunks=date,time "PNG32:$png"
  else
    convert "${ico}[${frame[256]}]" -filter Lanczos -resize "${size}x${size}" -strip \
      -define png:exclude-chunks=date,time "PNG32:$png"
  fi
done
