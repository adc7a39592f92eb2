#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package and checks it as a user meets it: installed with
# apt into a fresh Debian root, which pulls in its dependencies and the
# packages it recommends, and started there under Xvfb. The window must
# appear at its size, and its end button 終了, pressed through the
# accessibility bus as a screen reader presses it, must end the program
# with status 0.
#   scripts/check-deb-in-fresh-root.sh [SUITE]       # debootstraps a minimal root of SUITE
#                                                    # (default: this system's suite)
#   scripts/check-deb-in-fresh-root.sh --base DIR    # starts from a copy of the debootstrap
#                                                    # root DIR, which is left as it is
# The packages come from the Debian mirror this machine's apt sources name
# for its own suite (one-line .list and deb822 .sources files alike, as apt
# reads them); MIRROR=URL names another.
# Runs as root (debootstrap, mount, chroot). The package's dependencies are
# named after its suite's libraries, so for a suite other than this
# system's the package is built in a fresh root of that suite too. The
# roots live in a temporary folder (KEEP=1 keeps it) and take a few hundred
# megabytes each; every bind mount is undone before they are removed.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD

started=$SECONDS
say() { printf 'fresh-root [%4ds]: %s\n' $((SECONDS - started)) "$*"; }
fail() { say "FAIL: $*" >&2; exit 1; }

base=
suite=
case ${1:-} in
  --base) base=${2:?--base needs a directory}; suite=$(. "$base/etc/os-release" && echo "$VERSION_CODENAME") ;;
  -*) fail "unknown option $1" ;;
  *) suite=${1:-$(. /etc/os-release && echo "$VERSION_CODENAME")} ;;
esac
[[ $(id -u) -eq 0 ]] || fail "run as root: the roots need mount and chroot"
[[ -n $suite ]] || fail "no suite"

work=$(mktemp -d /var/tmp/qg-fresh-root.XXXXXX)
mounts=()

# --- roots: made, entered, run in and left

new_root() {
  local root=$1
  if [[ -n $base ]]; then
    cp -a "$base" "$root"
  else
    command -v debootstrap >/dev/null || fail "debootstrap is not installed"
    debootstrap "${debootstrap_options[@]}" "$suite" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
      { cat "$work/debootstrap.log"; fail "debootstrap $suite failed"; }
  fi
}

bind() {
  local from=$1 to=$2
  mount --bind "$from" "$to"
  mounts+=("$to")
}

# The kernel's file systems, the name server and the suite's main archive.
enter_root() {
  local root=$1
  echo "deb $mirror $suite main" >"$work/sources.list"
  touch "$root/etc/resolv.conf"
  bind /proc "$root/proc"
  bind /sys "$root/sys"
  bind /dev "$root/dev"
  bind /dev/pts "$root/dev/pts"
  bind /etc/resolv.conf "$root/etc/resolv.conf"
  bind "$work/sources.list" "$root/etc/apt/sources.list"
}

in_root() {
  local root=$1
  shift
  chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

# Ends what still runs inside the root, one process at a time by its id.
end_processes_in() {
  local root=$1 link pid
  for link in /proc/[0-9]*/root; do
    [[ $(readlink "$link" 2>/dev/null) == "$root" ]] || continue
    pid=${link#/proc/}
    kill "${pid%/root}" 2>/dev/null || true
  done
}

cleanup() {
  local status=$? i root
  for root in "$work"/*/; do
    end_processes_in "${root%/}"
  done
  for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
    umount "${mounts[i]}" 2>/dev/null || umount --lazy "${mounts[i]}" || true
  done
  if grep -q " $work/" /proc/self/mountinfo; then
    say "still mounted under $work; not removing it" >&2
  elif [[ ${KEEP:-0} == 1 ]]; then
    say "kept $work"
  else
    rm -rf --one-file-system "$work"
  fi
  exit "$status"
}
trap cleanup EXIT

# The archive of this system's suite among the index files apt would fetch
# for the machine's sources, asked of apt with an empty list folder so that
# it names them all.
host_mirror() {
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  mkdir -p "$work/apt-lists/partial"
  apt-get update --print-uris -o Dir::State::Lists="$work/apt-lists" 2>/dev/null |
    sed -n "s|^'\([^']*\)/dists/$codename/main/binary-[^/]*/Packages[^']*'.*|\1|p" | head -n 1
}
mirror=${MIRROR:-$(host_mirror)}
[[ -n $mirror ]] ||
  fail "no Debian archive of this system's suite in the machine's apt sources; set MIRROR=URL"
mirror=${mirror%/}
# A minimal root has no certificates to check an https mirror with.
debootstrap_options=(--variant=minbase)
if [[ $mirror == https://* ]]; then
  debootstrap_options+=(--include=ca-certificates)
fi

apt_in_root() {
  local root=$1
  shift
  in_root "$root" apt-get "$@" </dev/null >"$work/apt.log" 2>&1 ||
    { cat "$work/apt.log"; fail "apt-get $* failed in $root"; }
}

# --- the package

# The program is built as scripts/run.sh builds it, by the release preset,
# in a folder of this script's own.
# Builds the package from this checkout on this system into $work/deb.
build_here() {
  say "building the package here ($suite)"
  scripts/setup-deps.sh
  command -v file >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -q file >/dev/null
  cmake --preset release -B "$work/build"
  cmake --build "$work/build" --target quadratic-graph -j"$(nproc)" >"$work/build.log" 2>&1 ||
    { tail -n 40 "$work/build.log"; fail "the build failed"; }
  (cd "$work/build" && cpack -G DEB -B "$work/deb" >"$work/cpack.log" 2>&1) ||
    { cat "$work/cpack.log"; fail "cpack failed"; }
}

# Builds the package from this checkout, mounted read-only, in a fresh root
# of the suite, into $work/deb.
build_in_root() {
  local root=$work/build-root
  say "making a root of $suite to build the package in"
  new_root "$root"
  enter_root "$root"
  mkdir -p "$root/qg-source"
  bind "$source_dir" "$root/qg-source"
  mount -o remount,bind,ro "$root/qg-source"
  say "installing the build tools and building the package in it"
  in_root "$root" bash -c "cd /qg-source && scripts/setup-deps.sh" || fail "setup-deps failed in the build root"
  apt_in_root "$root" install -y -q --no-install-recommends file
  in_root "$root" bash -c "cmake --preset release -S /qg-source -B /qg-build &&
      cmake --build /qg-build --target quadratic-graph -j$(nproc) >/qg-build.log 2>&1 &&
      cd /qg-build && cpack -G DEB -B /qg-deb >/qg-cpack.log 2>&1" ||
    { tail -n 40 "$root"/qg-build.log "$root"/qg-cpack.log 2>/dev/null; fail "the build failed in the root"; }
  mkdir -p "$work/deb"
  cp "$root"/qg-deb/*.deb "$work/deb/"
}

# --- the check in the fresh root

check_in_fresh_root() {
  local root=$work/fresh-root deb
  deb=$(basename "$work"/deb/*.deb)
  say "making a fresh root of $suite"
  new_root "$root"
  enter_root "$root"
  cp "$work/deb/$deb" "$root/tmp/"
  say "installing $deb with apt"
  apt_in_root "$root" update -q
  apt_in_root "$root" install -y -q "/tmp/$deb"
  grep -E '^(Need to get|After this operation)' "$work/apt.log" || true
  in_root "$root" dpkg-query -W -f='  ${Package} ${Version}\n' quadratic-graph qt6-wayland \
    qt6-translations-l10n fonts-ipafont-gothic || fail "the package or what it recommends is missing"
  say "installing Xvfb, xdotool, xwininfo, a D-Bus session with the accessibility bus and Python"
  apt_in_root "$root" install -y -q --no-install-recommends xvfb xdotool x11-utils dbus \
    at-spi2-core libglib2.0-bin python3
  mkdir -p "$root/tmp/qg-e2e"
  cp tests/e2e/{check_installed_window,accessibility,xsession}.py tests/support/formvalues.py \
    src/ui/qt/mainwindow.ui "$root/tmp/qg-e2e/"
  say "starting quadratic-graph under Xvfb and pressing 終了"
  in_root "$root" python3 -B /tmp/qg-e2e/check_installed_window.py \
    --form /tmp/qg-e2e/mainwindow.ui ||
    fail "the program did not show its window or did not end cleanly"
}

say "suite $suite from $mirror, ${base:+base $base, }work folder $work"
if [[ $suite == "$(. /etc/os-release && echo "$VERSION_CODENAME")" ]]; then
  build_here
else
  build_in_root
fi
say "built $(basename "$work"/deb/*.deb)"
check_in_fresh_root
say "passed: the package installs into a fresh $suite root and its window opens and closes"
