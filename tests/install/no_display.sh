#!/usr/bin/env bash
# Without a display (a text console, ssh) the program and ./run each say in
# one line that a desktop is needed and end with 1, and ./run builds nothing.
#   tests/install/no_display.sh SOURCE_DIR PROGRAM
set -euo pipefail
src=$1
program=$(realpath "$2")
fail() { echo "no_display: $*" >&2; exit 1; }
bare=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# $1 names the run, the rest is the command.
check() {
  local name=$1 rc=0
  shift
  (cd "$scratch" && "${bare[@]}" "$@") > "$scratch/out" 2> "$scratch/err" || rc=$?
  [ "$rc" -eq 1 ] || fail "$name ended with $rc, not 1: $(head -3 "$scratch/err")"
  [ ! -s "$scratch/out" ] || fail "$name wrote to its output: $(head -3 "$scratch/out")"
  [ "$(wc -l < "$scratch/err")" -eq 1 ] || fail "$name said more than one line: $(cat "$scratch/err")"
  grep -q "bureaublad nodig (X of Wayland)" "$scratch/err" || fail "$name did not say it needs a desktop: $(cat "$scratch/err")"
  echo "no_display: $name: $(cat "$scratch/err")"
}
check program "$program"
# The run command on a copy of its own, so that a fault that builds after all
# builds there and is seen.
mkdir "$scratch/copy"
cp -r "$src/run" "$src/tools" "$scratch/copy/"
check run "$scratch/copy/run"
[ ! -e "$scratch/copy/build" ] || fail "./run made build/ without a display"
