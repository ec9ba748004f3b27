#!/usr/bin/env bash
# A long random run of user actions on the main window (headless): builds the
# window tests in build/monkey and runs the monkey test for the given number
# of steps (100000 unless given) from the given seed (a new one unless given).
# A failure names the seed and the step; the same seed and steps replay it.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -gt 2 ] || ! [[ ${1:-0} =~ ^[0-9]+$ && ${2:-0} =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/monkey.sh [steps] [seed]" >&2
  exit 2
fi
steps=${1:-100000}
seed=${2:-$(( (RANDOM << 30) | (RANDOM << 15) | RANDOM ))}

./scripts/setup.sh
cmake -S . -B build/monkey -DCMAKE_BUILD_TYPE=Release -DRC_BUILD_BENCH=OFF >/dev/null
cmake --build build/monkey -j 2 --target test_monkey

echo "monkey: $steps steps from seed $seed"
start=$SECONDS
status=0
QT_QPA_PLATFORM="offscreen:configfile=$PWD/tests/ui/offscreen_screen.json" \
  RC_MONKEY_STEPS=$steps RC_MONKEY_SEED=$seed \
  build/monkey/tests/ui/test_monkey randomUserActions | grep -v '^QWARN' || status=$?
echo "monkey: seed $seed, $steps steps, $((SECONDS - start)) s"
if [ "$status" -ne 0 ]; then
  echo "monkey: FAILED; replay with scripts/monkey.sh $steps $seed" >&2
fi
exit $status
