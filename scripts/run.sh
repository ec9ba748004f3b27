#!/usr/bin/env bash
# Sets up a fresh machine, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
cmake -S . -B build/run -DCMAKE_BUILD_TYPE=Release -DRC_BUILD_TESTS=OFF -DRC_BUILD_BENCH=OFF >/dev/null
cmake --build build/run -j "$(nproc)"
exec build/run/app/Calculator
