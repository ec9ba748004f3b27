#!/usr/bin/env bash
# Lints the code that is not C++: every shell script with shellcheck and the
# Python of the end-to-end suite with flake8 (its settings: .flake8). Both
# must find nothing; a missing tool is a failure too.
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in shellcheck flake8; do
  if ! command -v "$tool" >/dev/null; then
    echo "lint: $tool is missing (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done

# Shell scripts are found by their #! line, wherever they are.
mapfile -t scripts < <(find . \( -path './build*' -o -path ./.git \) -prune -o -type f -print0 |
  xargs -0 grep -lIE '^#!.*[/ ](ba)?sh$' | sort)
if [ ${#scripts[@]} -eq 0 ]; then
  echo "lint: found no shell script" >&2
  exit 1
fi
shellcheck "${scripts[@]}"
echo "lint: shellcheck: ${#scripts[@]} scripts clean"

flake8 tests/e2e web/build_page.py
echo "lint: flake8: $(($(find tests/e2e -name "*.py" | wc -l) + 1)) Python files clean"
