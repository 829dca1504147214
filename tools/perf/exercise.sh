#!/usr/bin/env bash
# CPU of an idle exercise window (first variant, before "Starten", the pointer
# still) against a bare Qt 6 window under the same Xvfb, with the music off.
# Not a test: it prints figures.
#   tools/perf/exercise.sh [build-dir] [exercise 1-8]   (defaults: build 6)
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=${1:-build}
exercise=${2:-6}
prog=$root/$build/bin/kwispelbol
[ -x "$prog" ] || { echo "perf: build the program first ($prog)"; exit 1; }
perfbuild=$root/$build/perf
cmake -S tools/perf -B "$perfbuild" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
cmake --build "$perfbuild" > /dev/null
idle=${PERF_IDLE_S:-30}
command -v xdotool > /dev/null || { echo "perf: xdotool is needed"; exit 1; }

disp=:$((90 + RANDOM % 100))
Xvfb "$disp" -screen 0 1024x768x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
scratch=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$scratch"' EXIT
export DISPLAY=$disp
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
sleep 1

ticks=$(getconf CLK_TCK)
cpu_ms() { awk -v t="$ticks" '{print ($14 + $15) * 1000 / t}' "/proc/$1/stat"; }
idle_cpu() {  # pid: % of a core over the idle spell
  local c0 c1
  c0=$(cpu_ms "$1"); sleep "$idle"; c1=$(cpu_ms "$1")
  awk -v a="$c0" -v b="$c1" -v s="$idle" 'BEGIN {printf "%.3f", (b - a) / (s * 10)}'
}

# The menu's question marks (twips: left, top; 855 x 1455), centres in pixels.
lefts=(720 3960 3840 1800 1680 480 2760 2880)
tops=(1800 3120 1320 3240 1440 3360 2280 3840)
x=$(( (lefts[exercise - 1] + 427) / 15 ))
y=$(( (tops[exercise - 1] + 727) / 15 ))

read -r _ bare < <(cd "$scratch" && "$perfbuild/map_timer" "$perfbuild/bare_window")
sleep 2
cpu_bare=$(idle_cpu "$bare")
kill "$bare"; wait "$bare" 2>/dev/null || true

# A current directory with the word lists and no tunes: the music stays off.
mkdir -p "$scratch/stil"
ln -s "$root/$build/bin/Data" "$scratch/stil/Data"
xdotool mousemove 1000 700
read -r _ pid < <(cd "$scratch/stil" && "$perfbuild/map_timer" "$prog")
sleep 4.5  # the start-up window hands over to the menu after 3 s
xdotool mousemove "$x" "$y" click 1
sleep 3
cpu=$(idle_cpu "$pid")
kill "$pid"; wait "$pid" 2>/dev/null || true
echo "idle CPU over ${idle} s (% of a core): bare ${cpu_bare}, exercise ${exercise} window ${cpu} (target < 0.5)"
