#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer,
# UndefinedBehaviorSanitizer) in build/fuzz and runs each target in turn for
# the given number of seconds, on one core.
#
# Each target starts from its seed corpus in fuzz/corpus/<target>/ (read only);
# inputs that reach new code are collected in build/fuzz/corpus/<target>/ and
# a failing input is saved as build/fuzz/findings/<target>-crash-*. Copy a
# finding into fuzz/corpus/<target>/ so that it replays as a test.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ $# -ne 1 ] || ! [[ $1 =~ ^[0-9]+$ ]]; then
  echo "usage: scripts/fuzz.sh <seconds per target>" >&2
  exit 2
fi
seconds=$1

./scripts/setup.sh
# The "fuzz" configuration of CMakePresets.json, in build/fuzz: the integer
# model with its own 128-bit integer, so the "extended" target checks it
# against the x87 unit, and "uint128" checks the integer itself against
# unsigned __int128.
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j 2

mkdir -p build/fuzz/findings
status=0
# The targets as fuzz/targets.cmake lists them.
mapfile -t targets < build/fuzz/fuzz/targets.txt
for target in "${targets[@]}"; do
  mkdir -p "build/fuzz/corpus/$target"
  echo "fuzz: $target for $seconds s"
  if ! "build/fuzz/fuzz/${target}_fuzzer" -max_total_time="$seconds" -max_len=4096 -print_final_stats=1 \
        -dict=fuzz/numbers.dict -artifact_prefix="build/fuzz/findings/$target-" \
        "build/fuzz/corpus/$target" "fuzz/corpus/$target" 2> "build/fuzz/$target.log"; then
    echo "fuzz: $target FAILED, see build/fuzz/$target.log and build/fuzz/findings/" >&2
    status=1
  fi
  grep -E '^stat::(number_of_executed_units|average_exec_per_sec)|^Done ' "build/fuzz/$target.log" || true
done
exit $status
