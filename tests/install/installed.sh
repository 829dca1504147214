#!/usr/bin/env bash
# The unpacked package (OUT/root, from package.sh) started from another folder
# on an X server (run under on_display.sh xcb, no window manager, so windows
# fill the screen from its corner): the menu shows, its first question mark
# opens 1A, and 1A's "Starten" reads its word list, so "Juist ?" takes the
# green button's place and no "Oeps ! Een foutje !" box comes. Nothing is
# written beside the program or in the folder it was started from.
# Three starts: the launcher, the program itself called by its path (as a
# launcher of the user's own would), and the launcher on a copy without 1A's
# word lists, which must show the box: so the check can tell.
#   tests/install/installed.sh OUT
set -euo pipefail
out=$(realpath "$1")
fail() { echo "installed: $*" >&2; exit 1; }
for tool in xdotool import; do
  command -v "$tool" > /dev/null || fail "$tool is missing (packages xdotool, imagemagick)"
done
[ -x "$out/root/usr/bin/kwispelbol" ] || fail "no unpacked package in $out/root (package.sh first)"
[ -n "${DISPLAY:-}" ] || fail "no X display (run under tests/on_display.sh xcb)"
scratch=$(mktemp -d)
pid=
stop() {
  if [ -n "$pid" ]; then
    kill "$pid" 2> /dev/null || true
    wait "$pid" 2> /dev/null || true
  fi
  pid=
}
trap 'stop; rm -rf "$scratch"' EXIT
# Qt and fontconfig keep caches under the home folder: one of the run's own.
export HOME=$scratch/home XDG_CACHE_HOME=$scratch/home/.cache XDG_CONFIG_HOME=$scratch/home/.config
mkdir -p "$HOME"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

# Waits up to $1 seconds for a visible window whose title holds $2; prints its id.
windowNamed() {
  local id
  for _ in $(seq $(($1 * 10))); do
    id=$(xdotool search --onlyvisible --name "$2" 2> /dev/null | head -1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    kill -0 "$pid" 2> /dev/null || return 1
    sleep 0.1
  done
  return 1
}
# The screen position of the window's corner, as "x y".
originOf() { xdotool getwindowgeometry --shell "$1" | sed -n 's/^[XY]=//p' | paste -sd ' '; }
# Clicks at the window's point ($2, $3) in pixels.
clickIn() {
  local x y
  read -r x y < <(originOf "$1")
  xdotool mousemove --sync $((x + $2)) $((y + $3)) click 1
}
# The screen's colour at the window's point ($2, $3), as #RRGGBB.
colourIn() {
  local x y
  read -r x y < <(originOf "$1")
  import -window root -crop "1x1+$((x + $2))+$((y + $3))" -depth 8 txt:- | grep -o '#[0-9A-F]\{6\}' | head -1
}
# A list of every file with its size and time, to see that nothing changed.
snapshot() { (cd "$1" && find . -printf '%p %s %T@\n' | sort); }

# One start: $1 names the run, $2 is "read" or "box", the rest is the command.
start() {
  local name=$1 expect=$2
  shift 2
  local root=$1
  local here=$scratch/$name-here
  mkdir -p "$here"
  snapshot "$root" > "$scratch/$name-before"
  (cd "$here" && exec "${@:2}") > "$scratch/$name.log" 2>&1 &
  pid=$!
  local menu
  menu=$(windowNamed 30 "KWISPEL-BOL - HET MENU") || fail "$name: the menu did not show: $(cat "$scratch/$name.log")"
  sleep 1
  # The first question mark: 720, 1800 twips, 855 by 1455 (15 twips a pixel).
  clickIn "$menu" $(((720 + 855 / 2) / 15)) $(((1800 + 1455 / 2) / 15))
  local window
  window=$(windowNamed 20 "KWISPEL-BOL   1  A") || fail "$name: the menu's first question mark did not open 1A"
  sleep 1
  # "Starten" lies at 3720, 4560 twips, 1935 by 735; its colour is read near
  # its corner, away from the text and inside its 2-pixel border.
  local spotX=$((3720 / 15 + 8)) spotY=$((4560 / 15 + 8))
  local before
  before=$(colourIn "$window" $spotX $spotY)
  [ "$before" = "#00FF00" ] || fail "$name: 1A's button spot is $before, not the green of \"Starten\""
  clickIn "$window" $(((3720 + 1935 / 2) / 15)) $(((4560 + 735 / 2) / 15))
  local box="" after=""
  for _ in $(seq 50); do
    box=$(xdotool search --onlyvisible --name "Oeps ! Een foutje !" 2> /dev/null | head -1 || true)
    after=$(colourIn "$window" $spotX $spotY)
    [ -n "$box" ] || [ "$after" = "#FFFF00" ] && break
    sleep 0.1
  done
  import -window root "$out/$name.png" 2> /dev/null || true
  case $expect in
    read)
      [ -z "$box" ] || fail "$name: \"Starten\" showed the box \"Oeps ! Een foutje !\""
      [ "$after" = "#FFFF00" ] || fail "$name: after \"Starten\" the button spot is $after, not the yellow of \"Juist ?\""
      # Still no box a moment later (the box and "Juist ?" could come together);
      # 1A's countdown of 8 s, whose end shows a box of that title too, is far off.
      sleep 1
      [ -z "$(xdotool search --onlyvisible --name "Oeps ! Een foutje !" 2> /dev/null || true)" ] ||
        fail "$name: the box \"Oeps ! Een foutje !\" came after \"Juist ?\""
      ;;
    box)
      [ -n "$box" ] || fail "$name: without its word lists 1A showed no \"Oeps ! Een foutje !\" box"
      ;;
  esac
  stop
  snapshot "$root" > "$scratch/$name-after"
  diff "$scratch/$name-before" "$scratch/$name-after" > /dev/null ||
    fail "$name: the program changed its installed files: $(diff "$scratch/$name-before" "$scratch/$name-after" | head -5)"
  [ -z "$(ls -A "$here")" ] || fail "$name: the program wrote into the folder it started in: $(ls -A "$here")"
  echo "installed: $name passes"
}

root=$out/root
start launcher read "$root" "$root/usr/bin/kwispelbol"
start program read "$root" "$root/usr/libexec/kwispelbol/kwispelbol"
# A copy whose 1A lists are gone (the links are copied as links, so the copy's
# own share/ is what they reach).
rm -rf "$out/nolists"
cp -a "$root" "$out/nolists"
rm "$out/nolists/usr/share/kwispelbol/Data/"woorden11*.txt
start nolists box "$out/nolists" "$out/nolists/usr/bin/kwispelbol"
rm -rf "$out/nolists"
