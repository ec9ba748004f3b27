# shellcheck shell=bash
# Sourced by the cross-build scripts. run_gtest runs a GoogleTest program
# through a runner (an emulator, wine); it must run some tests and pass them
# all. Prints the PASSED line; on failure the whole output.
run_gtest() { # runner, program
  local log
  log=$(mktemp)
  if ! "$1" "$2" --gtest_brief=1 > "$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  if ! grep -Eq '^\[  PASSED  \] [1-9][0-9]* test' "$log"; then
    echo "test: $2 ran no tests" >&2
    cat "$log" >&2
    rm -f "$log"
    return 1
  fi
  grep -E '^\[  PASSED  \]' "$log"
  rm -f "$log"
}
