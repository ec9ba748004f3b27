#!/usr/bin/env bash
# Checks that every C++ source is laid out as .clang-format says
# (clang-format -i <file> mends a file). The sources are found in the tree
# itself, not through git, so the check runs in an unpacked source tarball
# too; build directories are left out.
set -euo pipefail
cd "$(dirname "$0")/.."

if ! command -v clang-format >/dev/null; then
  echo "layout: clang-format is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
if [ ! -f .clang-format ]; then
  echo "layout: .clang-format is missing from $(pwd)" >&2
  exit 1
fi

mapfile -d '' sources < <(
  find . \( -path ./.git -o -path './build' -o -path './build-*' -o -path './obj-*' \
            -o -path ./debian \) -prune \
       -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ ${#sources[@]} -eq 0 ]; then
  echo "layout: found no C++ sources (*.cpp, *.h) under $(pwd)" >&2
  exit 1
fi

# clang-format reports each file that differs as "<file>:<line>:<col>: error:
# code should be clang-formatted"; any other failure is its own.
status=0
report=$(clang-format --dry-run --Werror "${sources[@]}" 2>&1) || status=$?
if [ $status -ne 0 ]; then
  mapfile -t misplaced < <(
    grep -E '^[^:]+:[0-9]+:[0-9]+: error: code should be clang-formatted' <<<"$report" |
      cut -d: -f1 | sort -u)
  if [ ${#misplaced[@]} -gt 0 ]; then
    echo "layout: these sources are not laid out as .clang-format says" \
         "(clang-format -i <file> mends one):" >&2
    printf '  %s\n' "${misplaced[@]}" >&2
  else
    echo "layout: clang-format failed (exit status $status):" >&2
    head -20 <<<"$report" >&2
  fi
  exit 1
fi
echo "layout: ${#sources[@]} C++ sources laid out as .clang-format says"
