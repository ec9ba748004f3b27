#!/usr/bin/env bash
# Runs the page's browser tests: Debian's Chromium and Firefox ESR, headless.
#
#   web/tests/run.sh PAGE CLI
#
# PAGE: the page's HTML file to open from disk (the served page, site/, is
# beside it); CLI: the native record-calculator, whose answers the page must
# give. The test tools come
# from web/node_modules (scripts/setup.sh runs npm ci). A missing browser or
# tool fails the run.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
web=$(dirname "$here")
if [ $# -ne 2 ]; then
  echo "usage: web/tests/run.sh PAGE CLI" >&2
  exit 2
fi
page=$(realpath "$1")
cli=$(realpath "$2")
site=$(dirname "$page")/site
if [ ! -f "$site/index.html" ]; then
  echo "web tests: no served page at $site" >&2
  exit 1
fi
if [ ! -d "$web/node_modules/puppeteer-core" ] || [ ! -d "$web/node_modules/axe-core" ]; then
  echo "web tests: $web/node_modules lacks puppeteer-core or axe-core (run scripts/setup.sh)" >&2
  exit 1
fi
cd "$web"
# One browser at a time: Node 20 and later would run the files side by side
# (Node 18, which has no such option, runs them one after another).
order=()
if [ "$(node -p 'process.versions.node.split(".")[0]')" -ge 20 ]; then order=(--test-concurrency=1); fi
RC_WEB_PAGE=$page RC_WEB_SITE=$site RC_CLI=$cli exec node --test "${order[@]}" \
  tests/page.test.js tests/look.test.js tests/plan.test.js tests/site.test.js tests/language.test.js \
  tests/compare.test.js
