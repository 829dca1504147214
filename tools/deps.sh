#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, skipping what is
# there. Installing needs root: an ordinary user's install goes through sudo.
set -euo pipefail
need=("$@")
missing=()
for p in "${need[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
asRoot=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo > /dev/null || ! sudo -v; then
    echo "Cannot install ${missing[*]}: run this as root, or as a user who may use sudo." >&2
    exit 1
  fi
  asRoot=(sudo)
fi
echo "Installing: ${missing[*]}"
"${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${asRoot[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
