#!/usr/bin/env bash
# The web page. The calculation, the plan and the page's contract are built
# to WebAssembly with Debian's emscripten (the wasm preset, build/wasm) and
# run under Node: the calculation's texts (calc_dump) must be x86-64's byte
# for byte, and the contract's answers the native command line's for a
# table of requests (tests/web/contract_differential.mjs). Then the page is
# built: build/wasm/web/page/record-calculator.html and site/.
#
#   scripts/ci/web.sh build/o2     # the native build: calc_dump.txt, cli/
set -euo pipefail
cd "$(dirname "$0")/../.."

if [ $# -ne 1 ] || [ ! -s "$1/calc_dump.txt" ] || [ ! -x "$1/cli/record-calculator" ]; then
  echo "usage: scripts/ci/web.sh <native build with calc_dump.txt and cli/record-calculator>" >&2
  exit 2
fi
native=$1
for tool in emcc node esbuild rsvg-convert; do
  if ! command -v "$tool" >/dev/null; then
    echo "test: $tool is missing (scripts/setup.sh installs it)" >&2
    exit 1
  fi
done

cmake --preset wasm >/dev/null
cmake --build --preset wasm -j "$(nproc)" \
  --target record-calculator-wasm calc_dump record-calculator-page >/dev/null

node build/wasm/web/calc_dump.js > build/wasm/calc_dump.txt
if ! cmp -s "$native/calc_dump.txt" build/wasm/calc_dump.txt; then
  echo "test: WebAssembly under Node gives other texts than x86-64:" >&2
  diff "$native/calc_dump.txt" build/wasm/calc_dump.txt | head -20 >&2
  exit 1
fi
echo "test: WebAssembly under Node: texts identical to x86-64 ($(wc -l < build/wasm/calc_dump.txt) lines)"

node tests/web/contract_differential.mjs build/wasm/web/record-calculator-wasm.mjs \
  "$native/cli/record-calculator"

page=build/wasm/web/page
echo "test: the page: $page/record-calculator.html ($(wc -c < "$page/record-calculator.html") bytes)," \
  "$page/site/ ($(find "$page/site" -type f | wc -l) files)"

# The page in Debian's Chromium and Firefox ESR, headless, driven with real
# input and compared with the native command line (web/tests/).
web/tests/run.sh "$page/record-calculator.html" "$native/cli/record-calculator"
