#!/usr/bin/env bash
# The calculation on every Debian architecture: cross-built with Debian's
# g++-<triplet> (statically linked, GoogleTest from its sources, no Qt) in
# build/cross/<architecture>, run under qemu-user, and its texts (calc_dump)
# compared byte for byte with the x86-64 texts given as the first argument.
# Where the table says so, the calculation's tests and the saved fuzz inputs
# run too ("tests"). armhf, armel and mipsel cannot replay the fuzz inputs as
# the other builds do: their long double is a
# double, and the fuzz targets' references compute in long double as a type
# with at least the extended format's range and precision. There the
# calculation's outcome for every saved input of the targets that run it
# (fuzz_outcomes: texts, figures or error message, and the integer model's
# bits) must be the x86-64 outcome given as the second argument, byte for
# byte ("outcomes": the tests and that).
# amd64 stands here for the integer model with its own 128-bit integer (the
# x87 build is the reference). i386 builds as Debian does (i686, x87 only, no
# SSE) and computes on the x87; its integer model is checked as well. A
# missing compiler or emulator fails the run.
#
#   scripts/ci/architectures.sh build/o2/calc_dump.txt build/o2/fuzz_outcomes.txt
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ $# -ne 2 ] || [ ! -s "$1" ] || [ ! -s "$2" ]; then
  echo "usage: scripts/ci/architectures.sh <calc_dump texts of the x86-64 build>" \
       "<fuzz_outcomes of the x86-64 build>" >&2
  exit 2
fi
reference=$1
outcomes_reference=$2
jobs=$(nproc)

# name, compiler triplet, emulator, what to run (dump; tests: the tests and
# the fuzz inputs too; outcomes: the tests and the fuzz inputs' outcomes
# too), extra CMake options. The longest first, so that the two lanes below
# end together.
architectures=(
  "amd64    x86_64-linux-gnu         qemu-x86_64   tests -DRC_SOFT_EXTENDED=ON -DRC_PORTABLE_UINT128=ON"
  "s390x    s390x-linux-gnu          qemu-s390x    tests"
  "i386     i686-linux-gnu           qemu-i386     tests"
  "armel    arm-linux-gnueabi        qemu-arm      outcomes"
  "armhf    arm-linux-gnueabihf      qemu-arm      outcomes"
  "mipsel   mipsel-linux-gnu         qemu-mipsel   outcomes"
  "i386-model i686-linux-gnu         qemu-i386     dump  -DRC_SOFT_EXTENDED=ON"
  "mips64el mips64el-linux-gnuabi64  qemu-mips64el dump"
  "ppc64el  powerpc64le-linux-gnu    qemu-ppc64le  dump"
  "riscv64  riscv64-linux-gnu        qemu-riscv64  dump"
)

for entry in "${architectures[@]}"; do
  read -r _ triplet emulator _ _ <<< "$entry"
  for tool in "$triplet-g++" "$emulator"; do
    if ! command -v "$tool" >/dev/null; then
      echo "test: $tool is missing (scripts/setup.sh installs it)" >&2
      exit 1
    fi
  done
done
if [ ! -f /usr/src/googletest/CMakeLists.txt ]; then
  echo "test: the GoogleTest sources are missing (package googletest)" >&2
  exit 1
fi

# run_gtest <emulator> <program>
# shellcheck source=scripts/ci/run_gtest.sh disable=SC1091 # linted on its own
source scripts/ci/run_gtest.sh

# One architecture: build, run, compare. Its output goes to its own log.
check_architecture() { # entry of the table
  local name triplet emulator run options dir started
  read -r name triplet emulator run options <<< "$1"
  started=$SECONDS
  dir=build/cross/$name
  # shellcheck disable=SC2086 # the options are separate words
  cmake -S . -B "$dir" -DCMAKE_TOOLCHAIN_FILE=cmake/debian-cross.cmake \
        -DRC_CROSS_TRIPLET="$triplet" -DRC_CROSS_QEMU="$emulator" \
        -DRC_GTEST_SOURCE_DIR=/usr/src/googletest \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DRC_BUILD_UI=OFF -DRC_BUILD_BENCH=OFF -DRC_BUILD_CLI=OFF $options >/dev/null
  if [ "$run" = tests ]; then
    cmake --build "$dir" -j "$lane_jobs" >/dev/null
    # The test program once (one emulator start, not one per test), then
    # each fuzz target's saved inputs.
    run_gtest "$emulator" "$dir/tests/calc_tests"
    if ! ctest --test-dir "$dir" --output-on-failure -j "$lane_jobs" --no-tests=error \
          -L '^fuzz-replay$' > "$dir/fuzz-replay.log"; then
      cat "$dir/fuzz-replay.log" >&2
      exit 1
    fi
    grep -E 'tests passed' "$dir/fuzz-replay.log"
  elif [ "$run" = outcomes ]; then
    cmake --build "$dir" -j "$lane_jobs" --target calc_tests calc_dump fuzz_outcomes >/dev/null
    run_gtest "$emulator" "$dir/tests/calc_tests"
    "$emulator" "$dir/tests/fuzz_replay/fuzz_outcomes" fuzz/corpus > "$dir/fuzz_outcomes.txt"
    if ! cmp -s "$outcomes_reference" "$dir/fuzz_outcomes.txt"; then
      echo "test: $name makes other outcomes of the saved fuzz inputs than x86-64:" >&2
      diff "$outcomes_reference" "$dir/fuzz_outcomes.txt" | head -20 >&2
      exit 1
    fi
    echo "test: $name: outcomes of the saved fuzz inputs identical to x86-64" \
         "($(wc -l < "$dir/fuzz_outcomes.txt") lines)"
  else
    cmake --build "$dir" -j "$lane_jobs" --target calc_dump >/dev/null
  fi
  "$emulator" "$dir/tests/calc_dump" > "$dir/calc_dump.txt"
  if ! cmp -s "$reference" "$dir/calc_dump.txt"; then
    echo "test: $name gives other texts than x86-64:" >&2
    diff "$reference" "$dir/calc_dump.txt" | head -20 >&2
    exit 1
  fi
  echo "test: $name ($triplet, $run): texts identical to x86-64 ($(wc -l < "$dir/calc_dump.txt") lines, $((SECONDS - started)) s)"
}

# Two architectures at a time, each building on half the cores: much of
# each one's time is serial (configuring, linking, the emulated runs), so two
# lanes keep the cores busy. Each one's log is printed when it ends; the
# first failure stops the run.
lanes=2
lane_jobs=$(( jobs > lanes ? jobs / lanes : 1 ))
declare -A running=() # process id -> architecture
trap 'kill "${!running[@]}" 2>/dev/null || true' EXIT
finish_one() { # waits for whichever architecture ends first
  local pid status=0
  wait -n -p pid "${!running[@]}" || status=$?
  local name=${running[$pid]}
  unset "running[$pid]"
  cat "build/cross/$name.log"
  if [ "$status" -ne 0 ]; then
    echo "test: $name failed (exit status $status)" >&2
    exit 1
  fi
}
mkdir -p build/cross
for entry in "${architectures[@]}"; do
  read -r name _ <<< "$entry"
  check_architecture "$entry" > "build/cross/$name.log" 2>&1 &
  running[$!]=$name
  if [ ${#running[@]} -ge "$lanes" ]; then finish_one; fi
done
while [ ${#running[@]} -gt 0 ]; do finish_one; done
