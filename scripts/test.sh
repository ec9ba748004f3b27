#!/usr/bin/env bash
# Sets up a fresh machine, then builds the calculator in one build directory
# per configuration (build/<name>; each section below says what its build
# holds and which of its tests run) and runs them. The calculation's texts
# must be the same in every build.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
jobs=$(nproc)

# -O0: the calculation and its tests only.
cmake -S . -B build/o0 -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g" \
      -DRC_BUILD_UI=OFF -DRC_BUILD_BENCH=OFF >/dev/null
cmake --build build/o0 -j "$jobs"
ctest --test-dir build/o0 --output-on-failure -j "$jobs"

# -O2: everything, windows included. Each window test names its own Qt
# platform (offscreen, with a screen of 1280 x 1024: tests/ui/CMakeLists.txt),
# so they run headless whatever the environment.
cmake -S . -B build/o2 -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" >/dev/null
cmake --build build/o2 -j "$jobs"
ctest --test-dir build/o2 --output-on-failure -j "$jobs" -LE e2e

# --- end to end -------------------------------------------------------------
# The real program under Xvfb with openbox, driven by X input and read back
# through the accessibility bus; one journey at a time.
ctest --test-dir build/o2 --output-on-failure -L e2e
# --- end of end to end ------------------------------------------------------

# Same inputs, same texts at both optimisation levels.
build/o0/tests/calc_dump > build/o0/calc_dump.txt
build/o2/tests/calc_dump > build/o2/calc_dump.txt
if ! cmp -s build/o0/calc_dump.txt build/o2/calc_dump.txt; then
  echo "test: the -O0 and -O2 builds give different texts:" >&2
  diff build/o0/calc_dump.txt build/o2/calc_dump.txt | head -20 >&2
  exit 1
fi
echo "test: -O0 and -O2 texts identical ($(wc -l < build/o2/calc_dump.txt) lines)"

# AddressSanitizer and UndefinedBehaviorSanitizer: the calculation, its tests
# and the replayed fuzz inputs.
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRC_SANITIZE=ON \
      -DRC_BUILD_UI=OFF -DRC_BUILD_BENCH=OFF >/dev/null
cmake --build build/asan -j "$jobs"
ctest --test-dir build/asan --output-on-failure -j "$jobs"

echo "test: all tests passed"
