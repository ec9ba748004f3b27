#!/usr/bin/env bash
# Builds the Debian packages as Debian does, with dpkg-buildpackage from the
# debian/ directory, and checks them. dpkg-buildpackage writes its results
# beside the tree it builds, so each build works on a copy of the sources in
# build/debian/<name>/ and nothing is written outside the project.
#
# - The build machine's packages: the source package and the binary ones,
#   with the tests at dh_auto_test; lintian finds no error and no warning.
#   RC_PACKAGE_TESTS (a ctest label pattern, see debian/rules) narrows those
#   tests, and the tests built at all, to the ones the caller has not
#   already run on the same sources.
# - Reproducible: a second build of the same sources in another, deeper
#   directory, a year later (faketime), under another umask, time zone and
#   locale, and without the tests, gives byte-identical .deb files; when it
#   does not, diffoscope says where.
# - The arm64 package, cross-built with -aarm64 -Pcross,nocheck; lintian
#   likewise.
set -euo pipefail
cd "$(dirname "$0")/../.."

# Built as Debian's builders build them: no compiler launcher from the
# environment (a compiler cache that rewrites source paths into relative ones
# would change the debugging information).
unset CMAKE_C_COMPILER_LAUNCHER CMAKE_CXX_COMPILER_LAUNCHER
jobs=$(nproc)
top=build/debian
source=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
build_arch=$(dpkg --print-architecture)
started=$SECONDS

# Copies the sources, without version-control files, build directories or
# the page's test tools that the setup script installed (web/node_modules: no
# part of the sources), to <directory>/<source>-<version> (the files get the
# modes of the umask and the time of the copy) and prints that path.
copy_sources() { # directory
  local tree="$1/$source-$version"
  rm -rf "$1"
  mkdir -p "$tree"
  tar --exclude=./.git --exclude=./build --exclude='./build-*' --exclude='./obj-*' \
    --exclude=./web/node_modules -cf - . |
    tar -C "$tree" --no-same-permissions --touch -xf -
  echo "$tree"
}

# Runs a dpkg-buildpackage command in a tree, its output in a log; on failure
# shows the end of the log.
build_package() { # log, tree, command...
  local log=$1 tree=$2 build_started=$SECONDS
  shift 2
  if ! (cd "$tree" && "$@") >"$log" 2>&1; then
    tail -60 "$log" >&2
    echo "test: '$*' failed in $tree (the whole log: $log)" >&2
    exit 1
  fi
  echo "test: '$*' took $((SECONDS - build_started)) s"
}

lintian_clean() { # .changes file
  local report status=0
  report=$(lintian --fail-on error,warning --info "$1" 2>&1) || status=$?
  if [ -n "$report" ]; then echo "$report"; fi
  if [ $status -ne 0 ]; then
    echo "test: lintian found errors or warnings in $1 (exit status $status)" >&2
    exit 1
  fi
  echo "test: lintian: no error and no warning in $(basename "$1")"
}

# The three builds are independent of each other and run side by side: much
# of each one is serial (configuring, linking, stripping, compressing), so
# together they keep the cores busier than one after another. The checks
# follow once all have ended.
pids=()

# ---- the build machine's packages, tests included ---------------------------
first=$(copy_sources "$top/first")
build_package "$top/first.log" "$first" dpkg-buildpackage -us -uc -j"$jobs" &
pids+=($!)

# ---- reproducible: the second build -----------------------------------------
second=$(umask 077 && copy_sources "$top/second/somewhere/else")
(
  umask 077
  build_package "$top/second.log" "$second" \
    env TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 DEB_BUILD_OPTIONS=nocheck \
    faketime -f +398d dpkg-buildpackage -us -uc -b -Pnocheck -j"$jobs"
) &
pids+=($!)

# ---- arm64, cross-built -----------------------------------------------------
if [ "$build_arch" != arm64 ]; then
  arm64=$(copy_sources "$top/arm64")
  build_package "$top/arm64.log" "$arm64" \
    dpkg-buildpackage -us -uc -b -aarm64 -Pcross,nocheck -j"$jobs" &
  pids+=($!)
fi

trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
trap - EXIT
if [ "$failed" -ne 0 ]; then exit 1; fi

# ---- the checks ---------------------------------------------------------------
lintian_clean "$top/first/${source}_${version}_${build_arch}.changes"

mapfile -t debs < <(cd "$top/first" && ls -- *.deb)
for deb in "${debs[@]}"; do
  again="$(dirname "$second")/$deb"
  if [ ! -f "$again" ]; then
    echo "test: the second build made no $deb" >&2
    exit 1
  fi
  if ! cmp -s "$top/first/$deb" "$again"; then
    echo "test: two builds of $deb differ:" >&2
    sha256sum "$top/first/$deb" "$again" >&2
    diffoscope --text "$top/$deb.diffoscope.txt" "$top/first/$deb" "$again" >/dev/null || true
    head -80 "$top/$deb.diffoscope.txt" >&2
    echo "test: diffoscope's whole report: $top/$deb.diffoscope.txt" >&2
    exit 1
  fi
  echo "test: reproducible: $deb $(sha256sum < "$again" | cut -c1-16)... from both builds"
done

if [ "$build_arch" != arm64 ]; then
  deb=$top/arm64/${source}_${version}_arm64.deb
  rm -rf "$top/arm64/contents"
  dpkg-deb -x "$deb" "$top/arm64/contents"
  if [ "$(dpkg-deb -f "$deb" Architecture)" != arm64 ] ||
     ! readelf -h "$top/arm64/contents/usr/bin/Calculator" | grep -q AArch64; then
    echo "test: $deb is not an arm64 package" >&2
    exit 1
  fi
  lintian_clean "$top/arm64/${source}_${version}_arm64.changes"
  echo "test: $deb: Depends: $(dpkg-deb -f "$deb" Depends)"
fi

echo "test: Debian packages built and checked in $((SECONDS - started)) s"
