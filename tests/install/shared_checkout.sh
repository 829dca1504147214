#!/usr/bin/env bash
# A checkout the user may not write (a school's, root's): ./run starts the
# program built there without looking at the packages, and without a build
# says in one line whom to ask. Runs the checkout's run command as "nobody" on
# a root-owned copy, so it needs root (CI); otherwise it is skipped (77).
#   tests/install/shared_checkout.sh SOURCE_DIR
set -euo pipefail
src=$1
fail() { echo "shared_checkout: $*" >&2; exit 1; }
if [ "$(id -u)" -ne 0 ] || ! id nobody > /dev/null 2>&1; then
  echo "shared_checkout: skipped: needs root and the account nobody"
  exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
copy=$scratch/checkout
mkdir "$copy"
cp -r "$src/run" "$src/tools" "$copy/"
# Anything deps.sh asks for is missing, so a look at the packages would fail.
sed -i 's/ timgm6mb-soundfont / kwispelbol-no-such-package timgm6mb-soundfont /' "$copy/run"
grep -q kwispelbol-no-such-package "$copy/run" || fail "could not mark the package list of the run command"
asNobody() { setpriv --reuid=nobody --regid=nogroup --clear-groups env DISPLAY=:0 "$@"; }

rc=0
(cd "$scratch" && asNobody "$copy/run") > "$scratch/out" 2> "$scratch/err" || rc=$?
[ "$rc" -eq 1 ] || fail "without a build ./run ended with $rc, not 1: $(cat "$scratch/err")"
[ "$(wc -l < "$scratch/err")" -eq 1 ] || fail "without a build ./run said more than one line: $(cat "$scratch/err")"
grep -q "laat root (of iemand met sudo: sudo ./run) hier eenmaal ./run doen" "$scratch/err" ||
  fail "without a build ./run did not say whom to ask: $(cat "$scratch/err")"
[ ! -e "$copy/build" ] || fail "./run made build/"

mkdir -p "$copy/build/bin"
# shellcheck disable=SC2016 # the fake program's own shell expands these
printf '#!/bin/sh\necho "started in $(pwd) with $*"\n' > "$copy/build/bin/kwispelbol"
chmod 755 "$copy/build/bin/kwispelbol"
rc=0
(cd "$scratch" && asNobody "$copy/run" a b) > "$scratch/out" 2> "$scratch/err" || rc=$?
[ "$rc" -eq 0 ] || fail "with a build ./run ended with $rc: $(cat "$scratch/err")"
[ "$(cat "$scratch/out")" = "started in $copy/build/bin with a b" ] ||
  fail "with a build ./run did not start it in build/bin: $(cat "$scratch/out") $(cat "$scratch/err")"
echo "shared_checkout: ./run starts the shared build and says whom to ask without one"
