#!/usr/bin/env bash
# Start-up benchmark: the time from launching the calculator to its first
# mapped window, and its resident memory one second later, against two
# floors (a bare Qt Widgets window with 100 controls: "floor" in the
# desktop's default font, "faces" in the faces and sizes the calculator's
# window draws in), run by run in turn on one Xvfb server. Prints every run, the medians, min-max and the median ratios,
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
measure() { # program [arguments]
  local figures
  if ! figures=$("$probe" --settle-ms 1000 -- "$@" 2>>"$scratch/programs.log"); then
    echo "bench-startup: measuring $1 failed:" >&2
    tail -n 20 "$scratch/programs.log" >&2
    exit 1
  fi
  echo "$figures"
}

# One launch of each, not counted, so all meet warm file and font caches.
measure "$program" >/dev/null
measure "$floor" >/dev/null
measure "$floor" --faces >/dev/null

echo "program: $program"
echo "load before: $(uptime)"
printf '%4s %9s %9s %9s %9s %9s %9s %9s %9s %9s\n' run "prog ms" "floor ms" "faces ms" \
  "prog kB" "floor kB" "faces kB" "prog CPU" "floor CPU" "faces CPU"
: >"$scratch/results"
for i in $(seq "$runs"); do
  # Each run starts with another of the three, so none always follows the
  # same one.
  case $((i % 3)) in
    0) p=$(measure "$program"); f=$(measure "$floor"); g=$(measure "$floor" --faces) ;;
    1) f=$(measure "$floor"); g=$(measure "$floor" --faces); p=$(measure "$program") ;;
    2) g=$(measure "$floor" --faces); p=$(measure "$program"); f=$(measure "$floor") ;;
  esac
  read -r pt pr pc <<<"$p"
  read -r ft fr fc <<<"$f"
  read -r gt gr gc <<<"$g"
  printf '%4d %9s %9s %9s %9s %9s %9s %9s %9s %9s\n' "$i" "$pt" "$ft" "$gt" "$pr" "$fr" "$gr" "$pc" "$fc" "$gc"
  echo "$pt $ft $gt $pr $fr $gr $pc $fc $gc" >>"$scratch/results"
done
echo "load after:  $(uptime)"

median() { sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
range() { sort -g | awk 'NR == 1 {lo = $1} {hi = $1} END {print lo "-" hi}'; }
column() { awk -v c="$1" '{print $c}' "$scratch/results"; }
# Per run, program over a floor; the runs were interleaved, so each pair met
# much the same load.
ratios() { awk -v a="$1" -v b="$2" '{printf "%.3f\n", $a / $b}' "$scratch/results"; }
verdict() { awk -v r="$1" -v g="$2" 'BEGIN {print (r <= g) ? "met" : "not met"}'; }

echo
echo "$runs runs each, interleaved"
printf '%-24s %9s %9s %9s %13s %13s %13s\n' "" "median" "" "" "min-max" "" ""
printf '%-24s %9s %9s %9s %13s %13s %13s\n' "" program floor faces program floor faces
for row in "time to window (ms):1:2:3" "resident memory (kB):4:5:6" "CPU to window (ms):7:8:9"; do
  IFS=: read -r name a b c <<<"$row"
  printf '%-24s %9s %9s %9s %13s %13s %13s\n' "$name" "$(column "$a" | median)" \
    "$(column "$b" | median)" "$(column "$c" | median)" "$(column "$a" | range)" \
    "$(column "$b" | range)" "$(column "$c" | range)"
done
echo
for row in "floor:2:5:8" "faces:3:6:9"; do
  IFS=: read -r name t r c <<<"$row"
  time_ratio=$(ratios 1 "$t" | median)
  rss_ratio=$(ratios 4 "$r" | median)
  printf 'median ratio time to window (program/%s): %s  (min-max %s; goal <= 1.10: %s)\n' \
    "$name" "$time_ratio" "$(ratios 1 "$t" | range)" "$(verdict "$time_ratio" 1.10)"
  printf 'median ratio resident memory (program/%s): %s  (min-max %s; goal <= 1.10: %s)\n' \
    "$name" "$rss_ratio" "$(ratios 4 "$r" | range)" "$(verdict "$rss_ratio" 1.10)"
  printf 'median ratio CPU to window (program/%s): %s\n' "$name" "$(ratios 7 "$c" | median)"
done

# Instructions up to the request that maps the first window (callgrind dumps
# its counts when xcb_map_window is entered), all threads together and the
# main thread alone: two runs, as callgrind keeps no separate count of a
# thread that has ended by then. The programs run slowly under valgrind.
# Prints "<all threads> <main thread>".
callgrind_to_map() { # output file, separate threads (yes/no), program [arguments]
  local out=$1 threads=$2
  shift 2
  valgrind --tool=callgrind --separate-threads="$threads" --dump-before=xcb_map_window \
    --callgrind-out-file="$out" "$@" 2>>"$scratch/programs.log" &
  local pid=$!
  for _ in $(seq 1200); do
    compgen -G "$out.1*" >/dev/null && break
    sleep 0.1
  done
  # The dump is written while the program waits at the call: give it time
  # to finish before ending the program.
  sleep 2
  kill "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  if ! compgen -G "$out.1*" >/dev/null; then
    echo "bench-startup: callgrind gave no count for $*" >&2
    exit 1
  fi
}
instructions() { # name, program [arguments]
  local out=$scratch/callgrind.$1
  shift
  callgrind_to_map "$out.all" no "$@"
  callgrind_to_map "$out.main" yes "$@"
  echo "$(awk '/^summary:/ {print $2}' "$out.all.1") $(awk '/^summary:/ {print $2}' "$out.main.1-01")"
}
if ! command -v valgrind >/dev/null; then
  echo "bench-startup: valgrind is not installed: no instruction counts" >&2
  exit 1
fi
read -r p_all p_main <<<"$(instructions program "$program")"
read -r f_all f_main <<<"$(instructions floor "$floor")"
read -r g_all g_main <<<"$(instructions faces "$floor" --faces)"
if [ -z "$p_main" ] || [ -z "$f_main" ] || [ -z "$g_main" ]; then
  echo "bench-startup: no instruction counts" >&2
  exit 1
fi
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
echo
printf '%-34s %12s %12s %12s %7s %7s\n' "instructions to the first window" program floor faces \
  "/floor" "/faces"
printf '%-34s %12s %12s %12s %7s %7s\n' "all threads" "$p_all" "$f_all" "$g_all" \
  "$(ratio "$p_all" "$f_all")" "$(ratio "$p_all" "$g_all")"
printf '%-34s %12s %12s %12s %7s %7s\n' "main thread" "$p_main" "$f_main" "$g_main" \
  "$(ratio "$p_main" "$f_main")" "$(ratio "$p_main" "$g_main")"
