#!/usr/bin/env bash
# Installs the Debian 12 packages the calculator needs to build, test and run.
# Safe to run again: packages already present are skipped.
set -euo pipefail

packages=(
  build-essential cmake g++ pkg-config
  qt6-base-dev qt6-qpa-plugins libgl-dev
  googletest libgtest-dev libbenchmark-dev
  xvfb xauth x11-utils imagemagick
  fonts-urw-base35 fonts-liberation2 fontconfig
  desktop-file-utils appstream dpkg-dev lintian
  clang libclang-rt-14-dev
  libxcb1-dev
  openbox xdotool dbus at-spi2-core python3 python3-gi gir1.2-atspi-2.0 python3-xlib
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "setup: all packages present"
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "setup: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
