#!/usr/bin/env bash
# Installs the Debian 12 packages the calculator needs to build, test and run.
# Safe to run again: packages already present are skipped.
#
#   scripts/setup.sh          every package
#   scripts/setup.sh first    those of the native builds and their tests
#   scripts/setup.sh later    those needed only after the native builds: the
#                             cross builds (arm64, every Debian architecture,
#                             Windows), the web page, the Debian package and
#                             the fuzzers' compiler. The test command installs
#                             them while its first builds run, so that on a
#                             fresh machine their download overlaps the builds
set -euo pipefail

part=${1:-all}
case $part in
  all | first | later) ;;
  *)
    echo "usage: scripts/setup.sh [first|later]" >&2
    exit 2
    ;;
esac

packages=(
  build-essential cmake g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  googletest libgtest-dev libbenchmark-dev
  xvfb
  fonts-urw-base35 fonts-liberation2 fontconfig
  desktop-file-utils appstream dpkg-dev
  clang-format
  libxcb1-dev
  openbox xdotool dbus at-spi2-core python3 python3-gi gir1.2-atspi-2.0 python3-xlib
  # The dark desktop of an end-to-end journey: Qt's gtk3 platform theme, Adwaita-dark.
  qt6-gtk-platformtheme gnome-themes-extra
  valgrind
  # The command line: its options, JSON and CSV, each a Debian library.
  libcli11-dev nlohmann-json3-dev libcsv-dev
  # The command line's test of the locale's decimal separator compiles
  # de_DE and fr_CH with localedef from these sources.
  locales
  # The plan leaves the window: PDF read back (pdftotext, pdffonts), the X
  # clipboard read back (xclip), printing through a real print server.
  poppler-utils xclip cups printer-driver-cups-pdf
  # A Wayland session: the compositor (sway, headless) with XWayland, its
  # virtual keyboard (wtype) and screenshots (grim), and Qt's Wayland plug-in.
  sway xwayland wtype grim qt6-wayland
  shellcheck flake8
)

# Installed after the others, beside the first builds.
later=(
  # The web page: the calculation compiled to WebAssembly (emscripten, which
  # brings Node's acorn), the page's modules joined into one file (esbuild),
  # its icons drawn from the program's SVG (rsvg-convert).
  emscripten esbuild librsvg2-bin
  # The page's tests drive Debian's browsers headless (web/tests/).
  chromium firefox-esr
  # The Debian package: its build (debian/control's other Build-Depends are in the
  # first group), lintian, and the reproducibility check, which builds it a
  # second time later.
  debhelper lintian faketime diffoscope-minimal
  # The fuzzers (scripts/fuzz.sh): libFuzzer comes with clang.
  clang libclang-rt-14-dev
)

# ---- arm64 (begin) ----------------------------------------------------------
# The test command also builds for arm64 and runs the results under qemu-user:
# a cross compiler, the emulator, and the arm64 development packages, which
# install beside the amd64 ones once dpkg knows the arm64 architecture.
if [ "$(dpkg --print-architecture)" != arm64 ]; then
  later+=(
    g++-aarch64-linux-gnu qemu-user
    qt6-base-dev:arm64 qt6-qpa-plugins:arm64 libgl-dev:arm64 libxcb1-dev:arm64
    libgtest-dev:arm64
    # The command line's CSV library (CLI11 and nlohmann-json are headers).
    libcsv-dev:arm64
  )
  if [ "$part" != first ] && ! dpkg --print-foreign-architectures | grep -qx arm64; then
    echo "setup: adding the arm64 architecture"
    if [ "$(id -u)" -ne 0 ]; then sudo dpkg --add-architecture arm64; else dpkg --add-architecture arm64; fi
  fi
fi
# ---- arm64 (end) ------------------------------------------------------------

# ---- architectures (begin) --------------------------------------------------
# The calculation is also cross-built for every Debian architecture and run
# under qemu-user (scripts/ci/architectures.sh): the cross compilers bring
# the static C and C++ libraries, GoogleTest is built from its sources.
later+=(
  googletest qemu-user
  g++-aarch64-linux-gnu g++-arm-linux-gnueabi g++-arm-linux-gnueabihf g++-i686-linux-gnu
  g++-mips64el-linux-gnuabi64 g++-mipsel-linux-gnu g++-powerpc64le-linux-gnu
  g++-s390x-linux-gnu g++-riscv64-linux-gnu
)
# ---- architectures (end) ----------------------------------------------------

# ---- Windows (begin) ----------------------------------------------------------
# The calculation and the command line cross-built for 64-bit Windows and run
# under wine (scripts/ci/windows.sh): MinGW-w64's compiler with the POSIX
# thread model (the C++ library's threads and mutexes complete), and wine64
# alone, which runs 64-bit programs without the 32-bit half or the `wine`
# launcher.
later+=(g++-mingw-w64-x86-64-posix wine64)
# ---- Windows (end) ------------------------------------------------------------

case $part in
  first) wanted=("${packages[@]}") ;;
  later) wanted=("${later[@]}") ;;
  all) wanted=("${packages[@]}" "${later[@]}") ;;
esac

missing=()
for p in "${wanted[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present ($part)"
else
  echo "setup: installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# ---- web page tests (begin) ---------------------------------------------------
# puppeteer-core and axe-core, at the versions web/package-lock.json pins,
# into web/node_modules: no browser download (the tests use Debian's). npm
# comes with Node; Debian's own Node needs its npm package.
if [ "$part" != later ]; then
  if ! command -v npm >/dev/null; then
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends npm
  fi
  web=$(cd "$(dirname "$0")/../web" && pwd)
  # The lock file the last install followed, kept beside what it installed.
  stamp=$web/node_modules/.installed-package-lock.json
  if ! cmp -s "$web/package-lock.json" "$stamp" 2>/dev/null; then
    echo "setup: npm ci in web/ (the page's test tools)"
    (cd "$web" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --ignore-scripts --prefer-offline --no-audit --no-fund)
    cp "$web/package-lock.json" "$stamp"
  fi
fi
# ---- web page tests (end) -----------------------------------------------------
