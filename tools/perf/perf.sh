#!/usr/bin/env bash
# Speed and memory of KwispelBol against a bare Qt 6 window under the same Xvfb:
# launch-to-mapped time of the start-up window, resident memory on the menu
# with the music playing, CPU of the idle menu over 30 s with the music off and
# on, and threads. Not a test: it prints figures and the ratios.
#   tools/perf/perf.sh [build-dir]     (default: build, built beforehand)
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

disp=:$((90 + RANDOM % 100))
Xvfb "$disp" -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
scratch=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
export DISPLAY=$disp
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

# Launch to mapped, median of several runs (the first warms the caches).
map_time() {  # dir program...
  local dir=$1; shift
  local times=()
  for i in $(seq 0 "$runs"); do
    read -r ms pid < <(cd "$dir" && "$perfbuild/map_timer" "$@")
    kill "$pid"; wait "$pid" 2>/dev/null || true
    [ "$i" -gt 0 ] && times+=("$ms")
  done
  printf '%s\n' "${times[@]}" | median
}

bindir=$root/$build/bin
t_bare=$(map_time "$scratch" "$perfbuild/bare_window")
t_prog=$(map_time "$bindir" "$prog")

# One run of a program that stays up: RSS and threads after `settle` seconds,
# then CPU over the idle spell.
measure() {  # dir settle program...
  local dir=$1 settle=$2; shift 2
  read -r _ pid < <(cd "$dir" && "$perfbuild/map_timer" "$@")
  sleep "$settle"
  local rss thr c0 c1
  rss=$(rss_kb "$pid"); thr=$(threads "$pid")
  c0=$(cpu_ms "$pid"); sleep "$idle"; c1=$(cpu_ms "$pid")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$rss $thr $(awk -v a="$c0" -v b="$c1" -v s="$idle" 'BEGIN {printf "%.3f", (b - a) / (s * 10)}')"
}

mkdir -p "$scratch/stil"  # a current directory without tunes: the music stays off
have_tunes=$(find "$bindir/Geluid" -name "*.mid" 2>/dev/null | wc -l)
read -r rss_bare thr_bare cpu_bare < <(measure "$scratch" 2 "$perfbuild/bare_window")
read -r _ _ cpu_ticks < <(measure "$scratch" 2 "$perfbuild/bare_window" ticks)
read -r rss_off thr_off cpu_off < <(measure "$scratch/stil" 8 "$prog")
read -r rss_on thr_on cpu_on < <(measure "$bindir" 8 "$prog")

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "launch to mapped (median of $runs): bare ${t_bare} ms, kwispelbol ${t_prog} ms," \
  "ratio $(ratio "$t_prog" "$t_bare") (target <= 1.5)"
echo "resident memory: bare ${rss_bare} kB, menu with music off ${rss_off} kB," \
  "menu with music ${rss_on} kB, ratio $(ratio "$rss_on" "$rss_bare") (target <= 1.5)"
echo "idle CPU over ${idle} s (% of a core): bare ${cpu_bare}, bare with two changes a" \
  "second ${cpu_ticks}, menu music off ${cpu_off} (target < 0.1), menu music on ${cpu_on} (target < 2)"
echo "threads: bare ${thr_bare}, menu music off ${thr_off}, menu music on ${thr_on}"
[ "$have_tunes" -gt 0 ] || echo "note: no MIDI tunes in $bindir/Geluid; the 'music on' run had no music"
