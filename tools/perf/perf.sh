#!/usr/bin/env bash
# Speed and memory of KwispelBol against a bare Qt 6 window under the same Xvfb,
# measured as a user gets them: every run starts with a fresh HOME and
# XDG_RUNTIME_DIR (no caches or settings of an earlier run), and the two programs
# take turns, so a busy machine weighs on both alike.
#  - launch to mapped start-up window, median of the rounds;
#  - resident memory on the menu with the music playing, and after the music is
#    switched off with the menu's loudspeaker icon (median of the rounds);
#  - CPU of the idle menu over 30 s with the music off and on, and threads.
# Not a test: it prints figures and the ratios.
#   tools/perf/perf.sh [build-dir]     (default: build, built beforehand)
#   PERF_RUNS (rounds, 5), PERF_IDLE_S (idle spell, 30)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=${1:-build}
prog=$root/$build/bin/kwispelbol
[ -x "$prog" ] || { echo "perf: build the program first ($prog)"; exit 1; }
perfbuild=$root/$build/perf
cmake -S tools/perf -B "$perfbuild" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$perfbuild" > /dev/null
runs=${PERF_RUNS:-5}
idle=${PERF_IDLE_S:-30}

scratch=$(mktemp -d)
# Xvfb picks a free display itself and writes its number, so several runs on
# one machine do not collide.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$scratch/display" > /dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=:$(cat "$scratch/display")
# The mixer runs on SDL's dummy device, so the music is really synthesised.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
sleep 1

ticks=$(getconf CLK_TCK)
cpu_ms() {  # user+system time of a process in ms (all its threads)
  awk -v t="$ticks" '{print ($14 + $15) * 1000 / t}' "/proc/$1/stat"
}
rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$1/status"; }
threads() { ls "/proc/$1/task" | wc -l; }
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

# Starts a program the way a user's first start does: a new, empty home and
# runtime folder. Prints "ms pid" once its first window is mapped.
launch() {  # dir program...
  local dir=$1; shift
  local home
  home=$(mktemp -d "$scratch/home.XXXXXX")
  mkdir -m 700 "$home/run"
  (cd "$dir" && HOME=$home XDG_RUNTIME_DIR=$home/run "$perfbuild/map_timer" "$@")
}
stop() { kill "$1"; wait "$1" 2>/dev/null || true; }

bindir=$root/$build/bin
mkdir -p "$scratch/stil"  # a current directory without tunes: the music stays off
have_tunes=$(find "$bindir/Geluid" -name "*.mid" 2>/dev/null | wc -l)

# Round 0 warms the disk cache and is not counted.
t_bare=() t_prog=()
for i in $(seq 0 "$runs"); do
  read -r ms pid < <(launch "$scratch" "$perfbuild/bare_window"); stop "$pid"
  [ "$i" -gt 0 ] && t_bare+=("$ms")
  read -r ms pid < <(launch "$bindir" "$prog"); stop "$pid"
  [ "$i" -gt 0 ] && t_prog+=("$ms")
done
t_bare=$(printf '%s\n' "${t_bare[@]}" | median)
t_prog=$(printf '%s\n' "${t_prog[@]}" | median)

# Memory, taking turns: the bare window after 2 s; the menu 8 s after launch
# (start-up window 3 s, then the menu and its first tune), then 5 s after its
# loudspeaker icon switched the music off.
m_bare=() m_on=() m_off=()
for i in $(seq 1 "$runs"); do
  read -r _ pid < <(launch "$scratch" "$perfbuild/bare_window")
  sleep 2; m_bare+=("$(rss_kb "$pid")"); stop "$pid"
  read -r _ pid < <(launch "$bindir" "$prog")
  sleep 8; m_on+=("$(rss_kb "$pid")")
  xdotool mousemove 149 525 click 1  # imgMuziek, the menu filling the screen from 0,0
  sleep 5; m_off+=("$(rss_kb "$pid")"); stop "$pid"
done
rss_bare=$(printf '%s\n' "${m_bare[@]}" | median)
rss_on=$(printf '%s\n' "${m_on[@]}" | median)
rss_off=$(printf '%s\n' "${m_off[@]}" | median)

# One run of a program that stays up: threads after `settle` seconds, then CPU
# over the idle spell.
measure() {  # dir settle program...
  local dir=$1 settle=$2; shift 2
  read -r _ pid < <(launch "$dir" "$@")
  sleep "$settle"
  local thr c0 c1
  thr=$(threads "$pid")
  c0=$(cpu_ms "$pid"); sleep "$idle"; c1=$(cpu_ms "$pid")
  stop "$pid"
  echo "$thr $(awk -v a="$c0" -v b="$c1" -v s="$idle" 'BEGIN {printf "%.3f", (b - a) / (s * 10)}')"
}
read -r thr_bare cpu_bare < <(measure "$scratch" 2 "$perfbuild/bare_window")
read -r _ cpu_ticks < <(measure "$scratch" 2 "$perfbuild/bare_window" ticks)
read -r thr_still cpu_still < <(measure "$scratch/stil" 8 "$prog")
read -r thr_on cpu_on < <(measure "$bindir" 8 "$prog")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "launch to mapped (median of $runs, interleaved, fresh HOME): bare ${t_bare} ms," \
  "kwispelbol ${t_prog} ms, ratio $(ratio "$t_prog" "$t_bare") (target <= 1.5)"
echo "resident memory (median of $runs): bare ${rss_bare} kB; menu with music ${rss_on} kB," \
  "ratio $(ratio "$rss_on" "$rss_bare"); music switched off ${rss_off} kB," \
  "ratio $(ratio "$rss_off" "$rss_bare") (target <= 1.5)"
echo "idle CPU over ${idle} s (% of a core): bare ${cpu_bare}, bare with two changes a" \
  "second ${cpu_ticks}, menu without tunes ${cpu_still} (target < 0.1), menu music on ${cpu_on} (target < 2)"
echo "threads: bare ${thr_bare}, menu without tunes ${thr_still}, menu music on ${thr_on}"
[ "$have_tunes" -gt 0 ] || echo "note: no MIDI tunes in $bindir/Geluid; the 'music on' runs had no music"
