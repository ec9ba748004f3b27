#!/usr/bin/env bash
# Start-up benchmark: the time from launching the calculator to its first
# mapped window, and its resident memory one second later, against a floor
# (a bare Qt Widgets window with 100 controls), run by run in turn on one
# Xvfb server. Prints every run, the medians, min-max and the median ratios,
# and then the instructions each program executes up to its first window
# (callgrind): exact where the times on a shared machine are not.
#
#   scripts/bench-startup.sh [runs] [program]
#
# runs defaults to 21. program defaults to the calculator built here; name
# another build of it to compare that one with the same floor.
# A benchmark, not a test: the figures depend on the machine and its load.
set -euo pipefail
cd "$(dirname "$0")/.."

runs=${1:-21}
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: $0 [runs] [program]" >&2
  exit 2
fi

build=build/bench-startup
# The "bench-startup" configuration of CMakePresets.json.
cmake --preset bench-startup >/dev/null
cmake --build --preset bench-startup -j 2 --target Calculator startup_floor startup_probe >/dev/null
program=$(realpath "${2:-$build/app/Calculator}")
floor=$build/bench/startup/startup_floor
probe=$build/bench/startup/startup_probe

scratch=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# One X server for every run; it picks a free display number itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$scratch/display" ] && break
  sleep 0.05
done
if ! [ -s "$scratch/display" ]; then
  echo "bench-startup: Xvfb did not start:" >&2
  cat "$scratch/xvfb.log" >&2
  exit 1
fi

# The same environment for both programs.
mkdir -m 700 "$scratch/runtime"
DISPLAY=":$(head -n1 "$scratch/display")"
export DISPLAY
export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR="$scratch/runtime"

# Prints "<ms to the first mapped window> <VmRSS kB a second later> <CPU ms>".
measure() {
  local figures
  if ! figures=$("$probe" --settle-ms 1000 -- "$1" 2>>"$scratch/programs.log"); then
    echo "bench-startup: measuring $1 failed:" >&2
    tail -n 20 "$scratch/programs.log" >&2
    exit 1
  fi
  echo "$figures"
}

# One launch of each, not counted, so both meet warm file and font caches.
measure "$program" >/dev/null
measure "$floor" >/dev/null

echo "program: $program"
echo "load before: $(uptime)"
printf '%4s %11s %9s %11s %9s %11s %9s\n' run "program ms" "floor ms" \
  "program kB" "floor kB" "program CPU" "floor CPU"
: >"$scratch/results"
for i in $(seq "$runs"); do
  # Alternate which one goes first, so neither always follows the other.
  if ((i % 2)); then
    p=$(measure "$program")
    f=$(measure "$floor")
  else
    f=$(measure "$floor")
    p=$(measure "$program")
  fi
  read -r pt pr pc <<<"$p"
  read -r ft fr fc <<<"$f"
  printf '%4d %11s %9s %11s %9s %11s %9s\n' "$i" "$pt" "$ft" "$pr" "$fr" "$pc" "$fc"
  echo "$pt $ft $pr $fr $pc $fc" >>"$scratch/results"
done
echo "load after:  $(uptime)"

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
range() { sort -g | awk 'NR == 1 {lo = $1} {hi = $1} END {print lo "-" hi}'; }
column() { awk -v c="$1" '{print $c}' "$scratch/results"; }
# Per run, program over floor; the runs were interleaved, so each pair met
# much the same load.
ratios() { awk -v a="$1" -v b="$2" '{printf "%.3f\n", $a / $b}' "$scratch/results"; }
verdict() { awk -v r="$1" -v g="$2" 'BEGIN {print (r <= g) ? "met" : "not met"}'; }

echo
echo "$runs runs each, interleaved"
printf '%-24s %9s %9s %15s %15s\n' "" "median" "" "min-max" ""
printf '%-24s %9s %9s %15s %15s\n' "" program floor program floor
for row in "time to window (ms):1:2" "resident memory (kB):3:4" "CPU to window (ms):5:6"; do
  IFS=: read -r name a b <<<"$row"
  printf '%-24s %9s %9s %15s %15s\n' "$name" "$(column "$a" | median)" "$(column "$b" | median)" \
    "$(column "$a" | range)" "$(column "$b" | range)"
done
echo
time_ratio=$(ratios 1 2 | median)
rss_ratio=$(ratios 3 4 | median)
printf 'median ratio time to window (program/floor): %s  (min-max %s; goal <= 1.10: %s)\n' \
  "$time_ratio" "$(ratios 1 2 | range)" "$(verdict "$time_ratio" 1.10)"
printf 'median ratio resident memory (program/floor): %s  (min-max %s; goal <= 1.10: %s)\n' \
  "$rss_ratio" "$(ratios 3 4 | range)" "$(verdict "$rss_ratio" 1.10)"
printf 'median ratio CPU to window (program/floor): %s\n' "$(ratios 5 6 | median)"

# Instructions up to the request that maps the first window (callgrind dumps
# its counts when xcb_map_window is entered), all threads together and the
# main thread alone: two runs, as callgrind keeps no separate count of a
# thread that has ended by then. The programs run slowly under valgrind.
# Prints "<all threads> <main thread>".
callgrind_to_map() { # program, output file, separate threads (yes/no)
  valgrind --tool=callgrind --separate-threads="$3" --dump-before=xcb_map_window \
    --callgrind-out-file="$2" "$1" 2>>"$scratch/programs.log" &
  local pid=$!
  for _ in $(seq 1200); do
    compgen -G "$2.1*" >/dev/null && break
    sleep 0.1
  done
  # The dump is written while the program waits at the call: give it time
  # to finish before ending the program.
  sleep 2
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ! compgen -G "$2.1*" >/dev/null; then
    echo "bench-startup: callgrind gave no count for $1" >&2
    exit 1
  fi
}
instructions() {
  local out=$scratch/callgrind.$2
  callgrind_to_map "$1" "$out.all" no
  callgrind_to_map "$1" "$out.main" yes
  echo "$(awk '/^summary:/ {print $2}' "$out.all.1") $(awk '/^summary:/ {print $2}' "$out.main.1-01")"
}
if command -v valgrind >/dev/null; then
  read -r p_all p_main <<<"$(instructions "$program" program)"
  read -r f_all f_main <<<"$(instructions "$floor" floor)"
  if [ -z "$p_main" ] || [ -z "$f_main" ]; then
    echo "bench-startup: no instruction counts" >&2
    exit 1
  fi
  echo
  printf '%-36s %13s %13s %7s\n' "instructions to the first window" program floor ratio
  printf '%-36s %13s %13s %7s\n' "all threads" "$p_all" "$f_all" \
    "$(awk -v a="$p_all" -v b="$f_all" 'BEGIN {printf "%.3f", a / b}')"
  printf '%-36s %13s %13s %7s\n' "main thread" "$p_main" "$f_main" \
    "$(awk -v a="$p_main" -v b="$f_main" 'BEGIN {printf "%.3f", a / b}')"
else
  echo "bench-startup: valgrind is not installed: no instruction counts" >&2
  exit 1
fi
