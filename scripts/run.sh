#!/usr/bin/env bash
# Sets up a fresh machine, builds the calculator and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

./scripts/setup.sh
# The "run" configuration of CMakePresets.json, in build/run.
cmake --preset run >/dev/null
cmake --build --preset run -j "$(nproc)"
exec build/run/app/Calculator
