#!/usr/bin/env bash
# Sets up a fresh machine, then builds the calculator in one build directory
# per configuration (the presets of CMakePresets.json, each in build/<name>;
# each section below says what its build holds and which of its tests run)
# and runs them. The preset builds (o0, o2, sanitize, soft, arm64) treat
# compiler warnings as errors; the cross builds of scripts/ci/architectures.sh
# and scripts/ci/windows.sh and the Debian package builds do not, as Debian's
# own builders would not.
# Every ctest call fails when it finds no test. The calculation's texts must
# be the same in every build.
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)
started=$SECONDS

# Each step's time, printed as it ends and once more in a table at the end.
step_times=()
step_started=$SECONDS
step_name=""
step() { # name of the step that begins now
  step_end
  step_name=$1
  step_started=$SECONDS
  echo "test: ---- $step_name"
}
step_end() {
  if [ -n "$step_name" ]; then
    local took=$((SECONDS - step_started))
    echo "test: $step_name took $took s"
    step_times+=("$(printf '%6d s  %s' "$took" "$step_name")")
  fi
  step_name=""
}

# A step that mostly waits (the end-to-end journeys wait for the program
# far more than they compute) runs in the background beside the next build,
# which keeps both cores busy. Its output goes to a log, shown once it has
# ended and waited for; if it failed, the command fails there. Its time is
# in the table with the word "beside".
background_pid=""
background_name=""
background_log=""
background_started=0
in_background() { # name, log, command...
  background_name=$1
  background_log=$2
  shift 2
  echo "test: ---- $background_name (in the background, beside the next steps)"
  background_started=$SECONDS
  # A process group of its own, so that a failure elsewhere ends all of it.
  setsid -w "$@" >"$background_log" 2>&1 &
  background_pid=$!
}
wait_for_background() {
  local status=0
  wait "$background_pid" || status=$?
  background_pid=""
  local took=$((SECONDS - background_started))
  cat "$background_log"
  if [ "$status" -ne 0 ]; then
    echo "test: $background_name failed (exit status $status; its log: $background_log)" >&2
    exit 1
  fi
  echo "test: $background_name took $took s (beside the other steps)"
  step_times+=("$(printf '%6d s  %s (beside)' "$took" "$background_name")")
}
trap 'if [ -n "$background_pid" ]; then kill -- "-$background_pid" 2>/dev/null || true; fi' EXIT

step "setup: the Debian packages"
./scripts/setup.sh first
# The packages of the later steps (compilers for every architecture, arm64's
# libraries, MinGW-w64, wine, emscripten and the browsers, the package
# tools) are needed only from the arm64 step on: they install meanwhile,
# beside the first builds, and that step waits for them. On a fresh machine
# their download and unpacking thus overlap the native builds.
mkdir -p build
later_log=build/setup-later.log
./scripts/setup.sh later >"$later_log" 2>&1 &
later_setup=$!
wait_for_later_setup() {
  if ! wait "$later_setup"; then
    cat "$later_log" >&2
    echo "test: installing the later steps' packages failed" >&2
    exit 1
  fi
  cat "$later_log"
}

# Layout: every C++ source as .clang-format lays it out.
step "layout and lint"
./scripts/check-layout.sh

# Shell scripts (shellcheck) and the end-to-end suite's Python (flake8).
./scripts/lint.sh

# -O0: the calculation and its tests only.
step "-O0: build and tests"
cmake --preset o0 >/dev/null
cmake --build --preset o0 -j "$jobs"
ctest --preset o0 -j "$jobs" --no-tests=error

# -O2: everything, windows included. Each window test names its own Qt
# platform (offscreen, with a screen of 1280 x 1024: tests/ui/CMakeLists.txt),
# so they run headless whatever the environment.
step "-O2: build, calculation and window tests"
cmake --preset o2 >/dev/null
cmake --build --preset o2 -j "$jobs"
ctest --preset o2 -j "$jobs" --no-tests=error -LE e2e

# --- end to end -------------------------------------------------------------
# The real program under Xvfb with openbox (or under sway, in a Wayland
# session), driven by real input and read back through the accessibility
# bus. Each journey starts a private desktop of its own (display server,
# window manager, buses), so two run at a time: they spend most of their
# time waiting for the program, not computing, so they run beside the
# sanitized build.
step_end
mkdir -p build/o2
in_background "-O2: end-to-end journeys" build/o2/e2e.log \
  ctest --preset o2 -j "$jobs" --no-tests=error -L e2e
# --- end of end to end ------------------------------------------------------

# Same inputs, same texts at both optimisation levels.
step "-O0 and -O2 texts"
build/o0/tests/calc_dump > build/o0/calc_dump.txt
build/o2/tests/calc_dump > build/o2/calc_dump.txt
if ! cmp -s build/o0/calc_dump.txt build/o2/calc_dump.txt; then
  echo "test: the -O0 and -O2 builds give different texts:" >&2
  diff build/o0/calc_dump.txt build/o2/calc_dump.txt | head -20 >&2
  exit 1
fi
echo "test: -O0 and -O2 texts identical ($(wc -l < build/o2/calc_dump.txt) lines)"

# ---- sanitizers (begin) -----------------------------------------------------
# AddressSanitizer (leaks included) and UndefinedBehaviorSanitizer on
# everything: the calculation's tests, the replayed fuzz inputs, every window
# test (monkey run and hostile pastes included) and the end-to-end journeys
# on the sanitized program, which must end with exit code 0. A finding fails
# its test; the only leaks let through are those of tests/sanitizer/leaks.supp.
# The package is checked in the -O2 build: a sanitized program is not one to
# ship. Built at -O1 with line tables only (-g1): about a fifth quicker to
# compile than -O2 -g, and a report still names the file and line.
step "sanitizers: build"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j "$jobs"
step_end
wait_for_background
step "sanitizers: calculation and window tests"
ctest --preset sanitize -j "$jobs" --no-tests=error -LE 'e2e|packaging'
# The sanitized journeys beside the integer model's build and tests.
step_end
in_background "sanitizers: end-to-end journeys" build/sanitize/e2e.log \
  ctest --preset sanitize -j "$jobs" --no-tests=error -L e2e
# ---- sanitizers (end) -------------------------------------------------------

# ---- arm64 (begin) ----------------------------------------------------------
# The extended arithmetic without the x87 unit: the integer model forced on
# x86-64, and a cross build of the whole program for arm64 whose tests run
# under qemu-user. Both must print the x86-64 texts byte for byte.
same_texts() { # description, dump file
  if ! cmp -s build/o2/calc_dump.txt "$2"; then
    echo "test: $1 gives other texts than the x86-64 build:" >&2
    diff build/o2/calc_dump.txt "$2" | head -20 >&2
    exit 1
  fi
  echo "test: $1: texts identical to x86-64 ($(wc -l < "$2") lines)"
}

step "integer model on x86-64"
cmake --preset soft >/dev/null
cmake --build --preset soft -j "$jobs"
ctest --preset soft -j "$jobs" --no-tests=error
build/soft/tests/calc_dump > build/soft/calc_dump.txt
same_texts "integer model on x86-64" build/soft/calc_dump.txt
step_end
wait_for_background

step "setup: the later steps' packages (installed meanwhile)"
wait_for_later_setup

step "arm64: build, tests under qemu-user"
# ctest runs the arm64 test programs through qemu-aarch64 (the toolchain
# file's emulator), with the arm64 system libraries.
cmake --preset arm64 >/dev/null
cmake --build --preset arm64 -j "$jobs"
# Tests that start another program (the command line's process tests, the
# window against the command line) are left out: qemu-user runs only the
# program it is given, not the arm64 programs that one starts.
ctest --preset arm64 -j "$jobs" --no-tests=error -L '^(calc|plan|cli|app|fuzz-replay)$' \
  -E '^(CliProcess|CompareProcess)\.'
qemu-aarch64 build/arm64/tests/calc_dump > build/arm64/calc_dump.txt
same_texts "arm64 under qemu-user" build/arm64/calc_dump.txt
# The window tests, offscreen; the long random ones (monkey, hostile paste)
# run natively above only, they take minutes under emulation. So do those
# that start another program (the command line, pdftotext): qemu-user cannot
# start a process from an emulated one.
step "arm64: window tests under qemu-user"
ctest --preset arm64 -j "$jobs" --no-tests=error -L '^ui$' \
  -E '^(test_monkey|test_hostile_paste|test_hostile_paste_comma|test_plan_menu|test_plan_pdf|test_plan_pdf_letter|test_compare_dialog|test_window_matches_command_line|test_window_matches_command_line_comma)$'
# ---- arm64 (end) ------------------------------------------------------------

# ---- architectures (begin) --------------------------------------------------
# The calculation cross-built for every Debian architecture and run under
# qemu-user: its texts byte for byte those of x86-64, and on some of them its
# tests and the saved fuzz inputs, replayed or their outcomes compared with
# x86-64's (scripts/ci/architectures.sh says which).
step "every Debian architecture under qemu-user"
build/o2/tests/fuzz_replay/fuzz_outcomes fuzz/corpus > build/o2/fuzz_outcomes.txt
scripts/ci/architectures.sh build/o2/calc_dump.txt build/o2/fuzz_outcomes.txt
# ---- architectures (end) ----------------------------------------------------

# ---- Windows (begin) ----------------------------------------------------------
# The calculation (x87 unit and integer model) and the command line built
# with MinGW-w64 and run under wine, headless: the same texts as x86-64, the
# same output as the native command line (scripts/ci/windows.sh).
step "Windows: MinGW-w64 build under wine"
scripts/ci/windows.sh build/o2
# ---- Windows (end) ------------------------------------------------------------

# ---- web page (begin) --------------------------------------------------------
# The calculation, the plan and the page's contract in WebAssembly under
# Node (the same texts as x86-64 and as the native command line), and the
# page built from them (scripts/ci/web.sh).
step "web page: WebAssembly under Node, the page"
scripts/ci/web.sh build/o2
# ---- web page (end) ----------------------------------------------------------

# ---- Debian packages (begin) ------------------------------------------------
# The amd64 and arm64 packages from dpkg-buildpackage, lintian-clean, and
# the amd64 one built twice to the same bytes. The tests that ran above on
# these same sources are neither built nor run again in the package build;
# the calculation's run with the package's own compiler flags.
step "Debian packages"
RC_PACKAGE_TESTS='calc|packaging' scripts/ci/debian-packages.sh
# ---- Debian packages (end) --------------------------------------------------

step_end
echo "test: time of each step:"
printf '%s\n' "${step_times[@]}"
echo "test: all tests passed in $((SECONDS - started)) s"
