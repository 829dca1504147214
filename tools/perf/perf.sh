#!/usr/bin/env bash
# Speed and memory of KwispelBol against a bare Qt 6 window under the same Xvfb,
# measured as a user gets them: every run starts with a fresh HOME and
# XDG_RUNTIME_DIR (no caches or settings of an earlier run), and the programs
# take turns, so a busy machine weighs on both alike.
#  - launch to mapped start-up window, median of the rounds;
#  - resident memory (median of the rounds) of the bare window, of a bare window
#    filling the screen, of the menu with the music playing and after the music
#    is switched off with the menu's loudspeaker icon, of exercise 8A (eyes), and
#    of the menu after a pass through exercises 1A-1C, 4A-4C, 5A-5C and 8A;
#  - how long the menu takes to stand painted after the last "Verder";
#  - CPU (and X server CPU, and wake-ups) of the idle menu over 30 s with the
#    music off and on, and of an exercise window with and without its eyes;
#  - the resident cost of the two sound routes (SDL_mixer, or SDL2's own audio
#    with libmpg123) in a process that already holds Qt.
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
tools/deps.sh xvfb xdotool libx11-dev libxdamage-dev libxtst-dev libsdl2-dev
# A copy of an earlier build (bin, perf, perf-bin, without a CMake cache) is
# measured as it is, to compare before and after a change.
if [ -f "$root/$build/CMakeCache.txt" ]; then
  cmake -S tools/perf -B "$perfbuild" -G Ninja -DCMAKE_BUILD_TYPE=Release > /dev/null
  cmake --build "$perfbuild" > /dev/null
  # The exercise window on its own is built with the program's own code.
  cmake -S . -B "$build" -DKB_PERF=ON > /dev/null
  cmake --build "$build" --target exercise_window > /dev/null
fi
exwin=$root/$build/perf-bin/exercise_window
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
wakeups() {  # context switches of all threads of a process so far
  cat /proc/"$1"/task/*/status 2>/dev/null | awk '/ctxt_switches/ {n += $2} END {print n}'
}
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

# The menu's question marks (twips: left, top; 855 x 1455), centres in pixels,
# and the place of "Verder" in the toolbar of the exercises visited.
lefts=(720 3960 3840 1800 1680 480 2760 2880)
tops=(1800 3120 1320 3240 1440 3360 2280 3840)
openExercise() { xdotool mousemove $(((lefts[$1 - 1] + 427) / 15)) $(((tops[$1 - 1] + 727) / 15)) click 1; }
verder=(197 525)
menuShown() { xdotool search --onlyvisible --name "HET MENU" > /dev/null 2>&1; }
# Clicks "Verder" until the menu is back (at most six windows).
backToMenu() {
  for _ in 1 2 3 4 5 6; do
    xdotool mousemove "${verder[@]}" click 1
    sleep 1.5
    menuShown && return 0
  done
  echo "perf: the menu did not come back" >&2
}

# Memory, taking turns: the bare window after 2 s, the same filling the screen;
# the menu 8 s after launch (start-up window 3 s, then the menu and its first
# tune), then 5 s after its loudspeaker icon switched the music off; then a pass
# through exercises 1, 4 and 5 and exercise 8 (the eyes), 4 s into 8A; the menu
# 5 s after the last "Verder", and how long it took to show.
m_bare=() m_full=() m_on=() m_off=() m_ex=() m_pass=() t_show=() t_whole=()
for i in $(seq 1 "$runs"); do
  read -r _ pid < <(launch "$scratch" "$perfbuild/bare_window")
  sleep 2; m_bare+=("$(rss_kb "$pid")"); stop "$pid"
  read -r _ pid < <(launch "$scratch" "$perfbuild/bare_window" full)
  sleep 2; m_full+=("$(rss_kb "$pid")"); stop "$pid"
  read -r _ pid < <(launch "$bindir" "$prog")
  sleep 8; m_on+=("$(rss_kb "$pid")")
  xdotool mousemove 149 525 click 1  # imgMuziek, the menu filling the screen from 0,0
  sleep 5; m_off+=("$(rss_kb "$pid")")
  for e in 1 4 5; do openExercise "$e"; sleep 2; backToMenu; done
  openExercise 8; sleep 4; m_ex+=("$(rss_kb "$pid")")
  read -r _ shown whole < <("$perfbuild/show_timer" "${verder[@]}")
  t_show+=("$shown") t_whole+=("$whole")
  sleep 5; m_pass+=("$(rss_kb "$pid")"); stop "$pid"
done
rss_bare=$(printf '%s\n' "${m_bare[@]}" | median)
rss_full=$(printf '%s\n' "${m_full[@]}" | median)
rss_on=$(printf '%s\n' "${m_on[@]}" | median)
rss_off=$(printf '%s\n' "${m_off[@]}" | median)
rss_ex=$(printf '%s\n' "${m_ex[@]}" | median)
rss_pass=$(printf '%s\n' "${m_pass[@]}" | median)
t_show=$(printf '%s\n' "${t_show[@]}" | median)
t_whole=$(printf '%s\n' "${t_whole[@]}" | median)

# One run of a program that stays up, the pointer still: threads after
# `settle` seconds, then over the idle spell its CPU, the X server's CPU (both
# % of a core) and its wake-ups a second.
measure() {  # dir settle program...
  local dir=$1 settle=$2; shift 2
  xdotool mousemove 1000 700
  read -r _ pid < <(launch "$dir" "$@")
  sleep "$settle"
  local thr c0 c1 x0 x1 w0 w1
  thr=$(threads "$pid")
  c0=$(cpu_ms "$pid"); x0=$(cpu_ms "$xvfb"); w0=$(wakeups "$pid")
  sleep "$idle"
  c1=$(cpu_ms "$pid"); x1=$(cpu_ms "$xvfb"); w1=$(wakeups "$pid")
  stop "$pid"
  awk -v t="$thr" -v a="$c0" -v b="$c1" -v xa="$x0" -v xb="$x1" -v wa="$w0" -v wb="$w1" -v s="$idle" \
    'BEGIN {printf "%d %.3f %.3f %.1f\n", t, (b - a) / (s * 10), (xb - xa) / (s * 10), (wb - wa) / s}'
}
read -r thr_bare cpu_bare x_bare w_bare < <(measure "$scratch" 2 "$perfbuild/bare_window")
read -r _ cpu_ticks x_ticks w_ticks < <(measure "$scratch" 2 "$perfbuild/bare_window" ticks)
read -r thr_still cpu_still x_still w_still < <(measure "$scratch/stil" 8 "$prog")
read -r thr_on cpu_on x_on w_on < <(measure "$bindir" 8 "$prog")
# Exercise 8A on its own (no menu, no music), before "Starten"; once with its
# eyes, once with them hidden and stopped, taking turns.
e_eyes=() e_none=() ex_eyes=() ex_none=() ew_eyes=() ew_none=()
for i in $(seq 1 "$runs"); do
  read -r _ c x w < <(measure "$scratch" 4 "$exwin" "$bindir" frmKwispelBol8A)
  e_eyes+=("$c") ex_eyes+=("$x") ew_eyes+=("$w")
  read -r _ c x w < <(measure "$scratch" 4 "$exwin" "$bindir" frmKwispelBol8A zonder-ogen)
  e_none+=("$c") ex_none+=("$x") ew_none+=("$w")
done
cpu_eyes=$(printf '%s\n' "${e_eyes[@]}" | median); x_eyes=$(printf '%s\n' "${ex_eyes[@]}" | median)
w_eyes=$(printf '%s\n' "${ew_eyes[@]}" | median)
cpu_none=$(printf '%s\n' "${e_none[@]}" | median); x_none=$(printf '%s\n' "${ex_none[@]}" | median)
w_none=$(printf '%s\n' "${ew_none[@]}" | median)

# The two sound routes, each in a fresh process that holds Qt already.
qtlibs="$(ldconfig -p | awk '/libQt6Widgets.so.6 / {print $NF; exit}')"
qxcb=$(find /usr/lib -path '*qt6/plugins/platforms/libqxcb.so' 2>/dev/null | head -1)
route() { LD_PRELOAD="$qtlibs $qxcb" "$perfbuild/sound_route" "$1" 2> /dev/null | tail -1; }
r_mix=() r_sdl=()
for i in $(seq 1 "$runs"); do r_mix+=("$(route mixer)"); r_sdl+=("$(route sdl)"); done
route_mix=$(printf '%s\n' "${r_mix[@]}" | median)
route_sdl=$(printf '%s\n' "${r_sdl[@]}" | median)

ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
echo "launch to mapped (median of $runs, interleaved, fresh HOME): bare ${t_bare} ms," \
  "kwispelbol ${t_prog} ms, ratio $(ratio "$t_prog" "$t_bare") (target <= 1.5)"
echo "resident memory (median of $runs): bare ${rss_bare} kB, bare full screen ${rss_full} kB;" \
  "menu with music ${rss_on} kB, ratio $(ratio "$rss_on" "$rss_full") to full screen;" \
  "music switched off ${rss_off} kB, ratio $(ratio "$rss_off" "$rss_full") (target <= 1.5)"
echo "resident memory (median of $runs): exercise 8A ${rss_ex} kB, ratio $(ratio "$rss_ex" "$rss_full");" \
  "menu after a pass ${rss_pass} kB, $((rss_pass - rss_off)) kB over the fresh menu (target <= 1024)"
echo "menu shown after the last \"Verder\" (median of $runs): whole screen painted after ${t_whole} ms," \
  "last change (its text box's caret) after ${t_show} ms"
echo "idle CPU over ${idle} s (% of a core; X server; wake-ups a second): bare ${cpu_bare};" \
  "${x_bare}; ${w_bare}, bare with two changes a second ${cpu_ticks}; ${x_ticks}; ${w_ticks}"
echo "  menu without tunes ${cpu_still}; ${x_still}; ${w_still} (target < 0.1)," \
  "menu music on ${cpu_on}; ${x_on}; ${w_on} (target < 2)"
echo "  exercise 8A alone (median of $runs) with eyes ${cpu_eyes}; ${x_eyes}; ${w_eyes}," \
  "without ${cpu_none}; ${x_none}; ${w_none}," \
  "difference $(awk -v a="$cpu_eyes" -v b="$cpu_none" 'BEGIN {printf "%.3f", a - b}') (target <= 0.2)"
echo "threads: bare ${thr_bare}, menu without tunes ${thr_still}, menu music on ${thr_on}"
echo "sound route, kB resident for libraries + open device (median of $runs): SDL_mixer ${route_mix}," \
  "SDL2 with libmpg123 ${route_sdl}"
[ "$have_tunes" -gt 0 ] || echo "note: no MIDI tunes in $bindir/Geluid; the 'music on' runs had no music"
