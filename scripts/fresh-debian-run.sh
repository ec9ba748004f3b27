#!/usr/bin/env bash
# Runs the whole test command (scripts/test.sh) on a freshly installed
# Debian 12, as a new contributor's machine would: a copy of a pristine
# debootstrap root, the sources unpacked from a tarball into it, and nothing
# else installed beforehand (scripts/setup.sh, run by the test command,
# installs the rest). Run as root on a Linux host of any distribution.
#
#   debootstrap bookworm /srv/bookworm-pristine   # once; left untouched after
#   tar -czf /tmp/src.tar.gz --exclude=./.git --exclude=./build --exclude=./web/node_modules .
#   sudo scripts/fresh-debian-run.sh /srv/bookworm-pristine /tmp/src.tar.gz [copy]
#
# The copy (default: the pristine root's path with ".run" appended) is made
# afresh each time; it is kept afterwards, with the test command's log in
# its /src/build/test.log, to be looked into. The tarball may have its files
# at the top or in one folder (as a release tarball has them).
#
# What the chroot takes from the host: the kernel (the journeys' unprivileged
# user, user namespaces are not needed), /dev and /sys bound in, and the
# host's resolv.conf for the package downloads. It needs neither a display
# nor binfmt_misc: the test command starts qemu-user itself for every foreign
# program, and its sway runs headless on the pixman renderer (no /dev/dri).
# Package installs start no services in the chroot (policy-rc.d): every
# journey starts its own buses and its own print server.
set -euo pipefail

if [ $# -lt 2 ] || [ $# -gt 3 ]; then
  echo "usage: scripts/fresh-debian-run.sh <pristine debootstrap root> <source tarball> [copy]" >&2
  exit 2
fi
pristine=$(realpath "$1")
tarball=$(realpath "$2")
root=${3:-$pristine.run}
if [ "$(id -u)" -ne 0 ]; then
  echo "fresh-debian-run: needs root (chroot, mounts)" >&2
  exit 2
fi
if [ ! -x "$pristine/usr/bin/apt-get" ]; then
  echo "fresh-debian-run: $pristine is not a Debian root" >&2
  exit 2
fi

started=$SECONDS
say() { echo "fresh-debian-run: $* (at $((SECONDS - started)) s)"; }

# ---- a fresh copy of the pristine root ------------------------------------
if mountpoint -q "$root/proc" 2>/dev/null; then
  echo "fresh-debian-run: $root is in use (its /proc is mounted)" >&2
  exit 1
fi
rm -rf "$root"
cp -a "$pristine" "$root"
say "copied $pristine to $root"

# An installed system's sources: the release, its updates and its security
# updates (debootstrap writes the release alone).
cat >"$root/etc/apt/sources.list" <<'EOF'
deb http://deb.debian.org/debian bookworm main
deb http://deb.debian.org/debian bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
printf '#!/bin/sh\n# No services start in this chroot.\nexit 101\n' >"$root/usr/sbin/policy-rc.d"
chmod 755 "$root/usr/sbin/policy-rc.d"

# ---- the sources ----------------------------------------------------------
unpacked=$(mktemp -d "$root/tmp/src.XXXXXX")
tar -xf "$tarball" -C "$unpacked"
top=$unpacked
if [ ! -f "$top/scripts/test.sh" ]; then
  top=$(find "$unpacked" -mindepth 2 -maxdepth 3 -path '*/scripts/test.sh' -printf '%h\n' | head -1)
  top=${top%/scripts}
fi
if [ -z "$top" ] || [ ! -f "$top/scripts/test.sh" ]; then
  echo "fresh-debian-run: $tarball holds no scripts/test.sh" >&2
  exit 1
fi
mv "$top" "$root/src"
rm -rf "$unpacked"
say "unpacked $tarball into $root/src"

# ---- the mounts, undone whatever happens ----------------------------------
mounted=()
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -R "${mounted[i]}" 2>/dev/null || umount -R -l "${mounted[i]}" || true
  done
  mounted=()
}
trap unmount_all EXIT
trap 'exit 130' INT TERM
mount_in() { # mount arguments..., target below the root
  local target=$root${*: -1}
  mount "${@:1:$#-1}" "$target"
  mounted+=("$target")
}
mount_in -t proc proc /proc
mount_in --rbind /sys /sys
mount --make-rslave "$root/sys"
mount_in --bind /dev /dev
mount_in --bind /dev/pts /dev/pts
mount_in -t tmpfs -o mode=1777 shm /dev/shm
mount_in -t tmpfs -o mode=755 run /run

# ---- the test command -----------------------------------------------------
# A login's environment, nothing of the caller's: no display, no session
# bus, no locale but the C one.
say "running scripts/test.sh in the chroot"
mkdir -p "$root/src/build"
status=0
chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb \
  PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
  /bin/bash -c "cd /src && ./scripts/test.sh" 2>&1 | tee "$root/src/build/test.log" ||
  status=$?
unmount_all
say "scripts/test.sh ended with exit code $status; its log: $root/src/build/test.log"
exit "$status"
