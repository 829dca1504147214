#!/usr/bin/env bash
# Runs a test program on a real window system, with a server of its own so that
# runs side by side do not meet: `xcb` under Xvfb (no window manager, as in a
# kiosk), `xcb-openbox` under Xvfb with openbox managing the windows, `wayland`
# under a headless weston, `wayland-mutter` and `wayland-kwin` under a headless
# mutter or KWin, each with a D-Bus session of its own (the program is inside
# it, as on a desktop). A server that does not start fails the run; the server
# stops when the program ends. Xvfb takes a free display number from
# KB_DISPLAYS (first-last, 100-199 when unset), above those a desktop or another
# program on the machine may be about to take.
#   tests/on_display.sh xcb|xcb-openbox|wayland|wayland-mutter|wayland-kwin program [arguments...]
set -euo pipefail
kind=$1
shift
scratch=$(mktemp -d)
mkdir -m 700 "$scratch/run"
server=
wm=
bus=
stopServer() {
  if [ -n "$wm" ]; then
    kill "$wm" 2> /dev/null || true
    wait "$wm" 2> /dev/null || true
  fi
  if [ -n "$server" ]; then
    kill "$server" 2> /dev/null || true
    wait "$server" 2> /dev/null || true
  fi
  if [ -n "$bus" ]; then
    kill "$bus" 2> /dev/null || true
    wait "$bus" 2> /dev/null || true
  fi
  rm -rf "$scratch"
}
trap stopServer EXIT
fail() {
  echo "on_display: $*" >&2
  [ -s "$scratch/log" ] && sed 's/^/  /' "$scratch/log" >&2
  exit 1
}
# Waits up to 20 s for the file test `$1 $2` to hold while the server lives.
waitFor() {
  for _ in $(seq 200); do
    test "$1" "$2" && return 0
    kill -0 "$server" 2> /dev/null || return 1
    sleep 0.1
  done
  return 1
}

case $kind in
  xcb | xcb-openbox)
    command -v Xvfb > /dev/null || fail "Xvfb is missing (package xvfb)"
    range=${KB_DISPLAYS:-100-199}
    [[ $range =~ ^([0-9]+)-([0-9]+)$ ]] && [ "${BASH_REMATCH[1]}" -le "${BASH_REMATCH[2]}" ] ||
      fail "KB_DISPLAYS='$range' is not a range of display numbers such as 100-199"
    # Numbers in a random order, so that runs side by side seldom try the same
    # one; one taken between the look and the start (Xvfb then stops at once:
    # it holds the lock itself) sends us on to the next. Xvfb writes the number
    # once it listens.
    for n in $(seq "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" | shuf); do
      [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
      Xvfb ":$n" -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$scratch/display" > "$scratch/log" 2>&1 &
      server=$!
      waitFor -s "$scratch/display" && break
      kill -0 "$server" 2> /dev/null && fail "Xvfb did not start on :$n"
      wait "$server" 2> /dev/null || true
      server=
    done
    [ -n "$server" ] || fail "Xvfb did not start on a free display of $range"
    export DISPLAY=":$(head -1 "$scratch/display")" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$scratch/run
    unset WAYLAND_DISPLAY KB_COMPOSITOR
    if [ "$kind" = xcb-openbox ]; then
      command -v openbox > /dev/null || fail "openbox is missing (package openbox)"
      # The test waits for the manager itself (KB_WINDOW_MANAGER says one comes).
      openbox >> "$scratch/log" 2>&1 &
      wm=$!
      export KB_WINDOW_MANAGER=openbox
    fi
    ;;
  wayland)
    command -v weston > /dev/null || fail "weston is missing (package weston)"
    export XDG_RUNTIME_DIR=$scratch/run
    # No weston.ini of the user's: one could start Xwayland or a shell of its own.
    weston --no-config --backend=headless-backend.so --use-pixman --width=1024 --height=768 --idle-time=0 \
      --socket=wayland-kb > "$scratch/log" 2>&1 &
    server=$!
    waitFor -S "$XDG_RUNTIME_DIR/wayland-kb" || fail "weston did not start"
    export WAYLAND_DISPLAY=wayland-kb QT_QPA_PLATFORM=wayland KB_COMPOSITOR=weston
    unset DISPLAY
    ;;
  wayland-mutter | wayland-kwin)
    export XDG_RUNTIME_DIR=$scratch/run
    command -v dbus-daemon > /dev/null || fail "dbus-daemon is missing (package dbus-daemon)"
    dbus-daemon --session --nofork --nopidfile --address="unix:path=$XDG_RUNTIME_DIR/bus" --print-address=3 \
      3> "$scratch/bus" > "$scratch/log" 2>&1 &
    bus=$!
    server=$bus
    waitFor -s "$scratch/bus" || fail "the D-Bus session did not start"
    server=
    export DBUS_SESSION_BUS_ADDRESS=unix:path=$XDG_RUNTIME_DIR/bus
    # The compositor keeps its settings and caches in the scratch folder, not
    # in the user's.
    mkdir "$scratch/home"
    compositorEnv=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM HOME="$scratch/home"
      XDG_CONFIG_HOME="$scratch/home/config" XDG_CACHE_HOME="$scratch/home/cache" XDG_DATA_HOME="$scratch/home/data")
    if [ "$kind" = wayland-mutter ]; then
      command -v mutter > /dev/null || fail "mutter is missing (package mutter)"
      "${compositorEnv[@]}" mutter --headless --wayland --no-x11 --virtual-monitor 1024x768 \
        --wayland-display=wayland-kb >> "$scratch/log" 2>&1 &
    else
      command -v kwin_wayland > /dev/null || fail "kwin_wayland is missing (package kwin-wayland)"
      kwin=(kwin_wayland)
      # Its file capability keeps it from starting where the caller may not
      # grant it (a container): the loader starts it without; the name then
      # no longer tells its own Qt plugin that this is KWin.
      if ! kwin_wayland --version > /dev/null 2>&1; then
        for ld in /lib64/ld-linux-*.so.* /lib/ld-linux-*.so.*; do
          [ -x "$ld" ] && kwin=(env KWIN_FORCE_OWN_QPA=1 "$ld" "$(command -v kwin_wayland)") && break
        done
      fi
      "${compositorEnv[@]}" "${kwin[@]}" --virtual --no-lockscreen --no-global-shortcuts \
        --width 1024 --height 768 --socket wayland-kb >> "$scratch/log" 2>&1 &
    fi
    server=$!
    waitFor -S "$XDG_RUNTIME_DIR/wayland-kb" || fail "$kind did not start"
    export WAYLAND_DISPLAY=wayland-kb QT_QPA_PLATFORM=wayland KB_COMPOSITOR=${kind#wayland-}
    unset DISPLAY
    ;;
  *)
    fail "unknown window system '$kind' (xcb, xcb-openbox, wayland, wayland-mutter or wayland-kwin)"
    ;;
esac
"$@"
