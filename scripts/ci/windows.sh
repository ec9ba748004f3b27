#!/usr/bin/env bash
# 64-bit Windows, as far as Linux can show it: the calculation, its tests,
# its texts (calc_dump) and the command line cross-built with Debian's
# MinGW-w64 compiler (cmake/mingw-w64.cmake, in build/windows/<build>) and
# run under wine, headless (no display), in a wine prefix of the build
# directory. The calculation's texts must be the native x86-64 texts byte for
# byte, on the x87 unit and with the integer model; the command line's
# output, error text and exit status for each invocation of the table below
# those of the native program. There is no Qt for Windows in Debian: the
# window is not built. Nor is the command line's --batch (libcsv is Linux
# only). A missing compiler or wine fails the run.
#
#   scripts/ci/windows.sh build/o2     # the native build: calc_dump.txt, cli/
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ $# -ne 1 ] || [ ! -s "$1/calc_dump.txt" ] || [ ! -x "$1/cli/record-calculator" ]; then
  echo "usage: scripts/ci/windows.sh <native build with calc_dump.txt and cli/record-calculator>" >&2
  exit 2
fi
native=$1
jobs=$(nproc)
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver
for tool in x86_64-w64-mingw32-g++-posix "$wine" "$wineserver"; do
  if ! command -v "$tool" >/dev/null; then
    echo "test: $tool is missing (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done
if [ ! -f /usr/src/googletest/CMakeLists.txt ]; then
  echo "test: the GoogleTest sources are missing (package googletest)" >&2
  exit 1
fi

top=build/windows
mkdir -p "$top"
# wine without a display, its own prefix, no messages of its own, and no
# offer to install .NET or a browser engine into the prefix. One wine server
# serves every run and ends with the script.
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" DISPLAY=
WINEPREFIX=$(realpath "$top")/wineprefix
export WINEPREFIX
mkdir -p "$WINEPREFIX"
"$wineserver" -p
trap '"$wineserver" -k 2>/dev/null || true' EXIT
started=$SECONDS
"$wine" wineboot --init > "$top/wineboot.log" 2>&1 || { cat "$top/wineboot.log" >&2; exit 1; }
echo "test: wine prefix ready ($((SECONDS - started)) s)"

# run_gtest <runner> <program>
# shellcheck source=scripts/ci/run_gtest.sh disable=SC1091 # linted on its own
source scripts/ci/run_gtest.sh

configure() { # build directory, CMake options...
  local dir=$1
  shift
  cmake -S . -B "$dir" --no-warn-unused-cli -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
        -DRC_GTEST_SOURCE_DIR=/usr/src/googletest \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
        -DRC_BUILD_UI=OFF -DRC_BUILD_BENCH=OFF "$@" >/dev/null
}

same_texts() { # name, dump file
  if ! cmp -s "$native/calc_dump.txt" "$2"; then
    echo "test: $1 gives other texts than x86-64:" >&2
    diff "$native/calc_dump.txt" "$2" | head -20 >&2
    exit 1
  fi
  echo "test: $1: texts identical to x86-64 ($(wc -l < "$2") lines)"
}

# ---- the calculation: x87 unit (with the command line) and integer model ----
started=$SECONDS
x87=$top/x87
configure "$x87" -DRC_CLI_BATCH=OFF
# The saved fuzz inputs of every target this build has (the batch's is not
# there), each target's inputs in one run of its replay program.
replays=(parse_integer parse_float format_general calculation extended uint128 cli_options)
cmake --build "$x87" -j "$jobs" --target calc_tests calc_dump record-calculator gtest_main \
      "${replays[@]/%/_replay}" >/dev/null
"$wine" "$x87/tests/calc_dump.exe" > "$x87/calc_dump.txt"
same_texts "Windows, x87 unit" "$x87/calc_dump.txt"
run_gtest "$wine" "$x87/tests/calc_tests.exe"
for name in "${replays[@]}"; do
  if ! "$wine" "$x87/tests/fuzz_replay/${name}_replay.exe" "fuzz/corpus/$name" > "$x87/replay.log" 2>&1 ||
     ! grep -Eq '^replay: [1-9][0-9]* inputs passed' "$x87/replay.log"; then
    echo "test: the saved fuzz inputs of $name fail on Windows:" >&2
    tail -20 "$x87/replay.log" >&2
    exit 1
  fi
  echo "test: Windows, $name: $(grep -E '^replay: ' "$x87/replay.log" | tail -1)"
done
echo "test: Windows x87 build ($((SECONDS - started)) s)"

started=$SECONDS
model=$top/model
# GoogleTest as the x87 build made it (the same compiler and flags), not a
# second time.
configure "$model" -DRC_BUILD_CLI=OFF -DRC_SOFT_EXTENDED=ON -DRC_GTEST_SOURCE_DIR= \
          -DGTEST_INCLUDE_DIR=/usr/src/googletest/googletest/include \
          -DGTEST_LIBRARY="$(realpath "$x87/lib/libgtest.a")" \
          -DGTEST_MAIN_LIBRARY="$(realpath "$x87/lib/libgtest_main.a")"
cmake --build "$model" -j "$jobs" --target calc_tests calc_dump >/dev/null
"$wine" "$model/tests/calc_dump.exe" > "$model/calc_dump.txt"
same_texts "Windows, integer model" "$model/calc_dump.txt"
run_gtest "$wine" "$model/tests/calc_tests.exe"
echo "test: Windows integer model build ($((SECONDS - started)) s)"

# ---- the command line ---------------------------------------------------------
# Each line: the arguments, one word each (no word holds a blank). The
# separator is given where the text format has one to write: the native
# program reads it from the C library's locale, the Windows one from the
# regional settings (below, checked on their own). Both run in C.UTF-8.
invocations=(
  "--disk=10 --separator=."
  "--disk=10 --format=json"
  "--standard=PAL --cameras=4 --alarm=1,3 --days=30 --hours=12 --format=json"
  "--standard=PAL --cameras=4 --alarm=1,3 --days=30 --hours=12 --separator=,"
  "--firmware=1.44a --audio=stereo --sampling=44K --cameras=16 --modes=double,exclusive,normal --alarm=2,3,4 --disk=1134 --separator=٫"
  "--cameras=7 --modes=exclusive,x,exclusive --alarm=1 --disk=10"
  "--cameras=7 --modes=exclusive,exclusive,exclusive --normal-rate=none --alarm=1 --days=1٫5 --separator=٫ --format=JSON"
  "--cameras=7 --modes=EXCLUSIVE,exclusive,Exclusive --normal-rate=none --alarm=1 --days=1٫5 --separator=٫"
  "--normal-quality=basic --alarm-quality=best --alarm-rate=50 --cameras=3 --alarm=1,2,3 --days=0 --hours=23 --separator=."
  "--disk=30000001 --format=json"
  "--days=99999 --hours=23 --cameras=16 --alarm=1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16 --format=json"
  "--audio=mono --normal-rate=none --disk=10 --separator=."
  "--disk=abc"
  "--days=1,5 --separator=."
  "--cameras=17 --disk=10"
  "--standard=SECAM --disk=10"
  "--disk=10 --days=3"
  "--disk=10 --separator=ab"
  "--disk=10 --format=xml"
  "--unknown=1"
  "--batch=rows.csv"
  "--help"
  "--version"
)
# The builds differ in one place on purpose: the Windows build has no --batch
# (its help says so, and --batch is a usage error there). The native help
# and the native --batch are compared with what the Windows build must say
# instead.
cli_windows=$x87/cli/record-calculator.exe
cli_dir=$top/cli
rm -rf "$cli_dir"
mkdir -p "$cli_dir"
compared=0
for entry in "${invocations[@]}"; do
  read -r -a args <<< "$entry"
  out=$cli_dir/$compared
  status=0
  LC_ALL=C.UTF-8 "$native/cli/record-calculator" "${args[@]}" > "$out.native.out" 2> "$out.native.err" || status=$?
  echo "$status" > "$out.native.status"
  status=0
  LC_ALL=C.UTF-8 "$wine" "$cli_windows" "${args[@]}" > "$out.windows.out" 2> "$out.windows.err" || status=$?
  echo "$status" > "$out.windows.status"
  case "$entry" in
    --help)
      # Without --batch: its usage line and its description give way to one
      # line that says it is not there.
      awk '/--batch=FILE$/ { next }
           /^      --batch=FILE/ { print "      --batch=FILE            not in this build: it has no CSV reader"; skip = 1; next }
           skip && /^                                / { next }
           { skip = 0; print }' "$out.native.out" > "$out.expected.out"
      mv "$out.expected.out" "$out.native.out" ;;
    --batch=*)
      printf "record-calculator: --batch is not available in this build (it has no CSV reader)\nTry 'record-calculator --help' for more information.\n" > "$out.native.err"
      echo 2 > "$out.native.status" ;;
  esac
  for part in out err status; do
    if ! cmp -s "$out.native.$part" "$out.windows.$part"; then
      case $part in out) what="standard output" ;; err) what="standard error" ;; *) what="exit status" ;; esac
      echo "test: record-calculator $entry: the Windows build's $what differs from the native one:" >&2
      diff "$out.native.$part" "$out.windows.$part" | head -20 >&2
      exit 1
    fi
  done
  compared=$((compared + 1))
done
echo "test: the command line on Windows: $compared invocations, output, errors and exit status identical to the native program"

# The default separator of the text format: on Windows the regional
# settings', which wine takes from the locale it is started in. German
# writes a decimal comma, American English a full stop; JSON keeps the full
# stop.
for entry in "de_DE.UTF-8 108 GB(s) [+/- 5,4 GB(s)]" "en_US.UTF-8 108 GB(s) [+/- 5.4 GB(s)]"; do
  read -r locale answer <<< "$entry"
  text=$(LC_ALL=$locale "$wine" "$cli_windows" --days=1 --hours=12)
  json=$(LC_ALL=$locale "$wine" "$cli_windows" --days=1 --hours=12 --format=json)
  if [[ "$text" != *"$answer"* ]] || [[ "$json" != *'"margin_gb":"5.4"'* ]]; then
    echo "test: under $locale the Windows command line does not write \"$answer\" (and a full stop in JSON):" >&2
    echo "$text" "$json" >&2
    exit 1
  fi
done
echo "test: the command line on Windows takes the regional settings' separator (de_DE: \",\", en_US: \".\")"
