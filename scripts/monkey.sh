#!/usr/bin/env bash
# A long random run of user actions on the main window (headless): builds the
# monkey test with a build configuration of CMakePresets.json ("monkey"
# unless told, or "sanitize" for one under AddressSanitizer, leaks included,
# and UndefinedBehaviorSanitizer) and runs it through ctest, with the
# test's own environment, for the given number of steps (100000 unless
# given) from the given seed (a new one unless given).
# A failure names the seed and the step; the same seed and steps replay it.
set -euo pipefail
cd "$(dirname "$0")/.."

usage() {
  echo "usage: scripts/monkey.sh [--preset monkey|sanitize] [steps] [seed]" >&2
  exit 2
}
preset=monkey
if [ "${1:-}" = --preset ]; then
  [ $# -ge 2 ] || usage
  preset=$2
  shift 2
fi
if [ $# -gt 2 ] || ! [[ ${1:-0} =~ ^[0-9]+$ && ${2:-0} =~ ^[0-9]+$ ]]; then
  usage
fi
steps=${1:-100000}
seed=${2:-$(((RANDOM << 30) | (RANDOM << 15) | RANDOM))}

./scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j 2 --target test_monkey

echo "monkey: $preset build, $steps steps from seed $seed"
start=$SECONDS
status=0
# Qt Test ends a test function after five minutes unless told otherwise; a
# long run takes hours.
RC_MONKEY_STEPS=$steps RC_MONKEY_SEED=$seed QTEST_FUNCTION_TIMEOUT=$((24 * 3600 * 1000)) \
  ctest --preset "$preset" --no-tests=error --verbose -R '^test_monkey$' | grep -v 'QWARN' || status=$?
echo "monkey: $preset build, seed $seed, $steps steps, $((SECONDS - start)) s"
if [ "$status" -ne 0 ]; then
  echo "monkey: FAILED; replay with scripts/monkey.sh --preset $preset $steps $seed" >&2
fi
exit $status
