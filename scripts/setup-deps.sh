#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs, from the distribution's packages, whatever of the build tools
# (and with --tests, of the test tools) is missing; through sudo when not
# root. Prints one line per stage; apt's own output goes to a log that is
# shown only when a stage fails.
#   scripts/setup-deps.sh            # what building and running need
#   scripts/setup-deps.sh --tests    # and what the tests, benchmarks and fuzzers need
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev qt6-wayland libpulse-dev libxcb1-dev
  libgmp-dev
  librsvg2-bin
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic qt6-translations-l10n
)
with_tests=0
case $# in
  0) ;;
  1) [[ $1 == --tests ]] || { echo "setup-deps: unknown argument $1 (the one known is --tests)" >&2; exit 2; }
     with_tests=1 ;;
  *) echo "setup-deps: one argument at most, --tests; given: $*" >&2; exit 2 ;;
esac
if [[ $with_tests -eq 1 ]]; then
  packages+=(xvfb x11-utils xdotool imagemagick python3 time locales file clang
             desktop-file-utils appstream lintian weston sway grim openbox wmctrl icewm i3-wm
             dbus-daemon at-spi2-core libglib2.0-bin qt6-base-private-dev
             orca speech-dispatcher mutter pulseaudio pulseaudio-utils brltty dbus-x11
             poppler-utils librsvg2-bin libxml2-utils valgrind)
fi

say() { echo "setup-deps: $*"; }

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'
}

missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done

if [[ $(id -u) -eq 0 ]]; then
  as_root=(env)
elif command -v sudo >/dev/null; then
  # sudo drops the caller's environment; env hands the setting to apt.
  as_root=(sudo env)
else
  as_root=()
fi

log=$(mktemp -t qg-setup-deps.XXXXXX.log)
trap 'rm -f "$log"' EXIT

# Runs apt-get with the given arguments, its output into the log; on failure
# shows the log of this stage and stops.
run_apt_get() {
  if [[ ${#as_root[@]} -eq 0 ]]; then
    say "not root and no sudo: install these packages as root: ${missing[*]}" >&2
    exit 1
  fi
  if ! "${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get "$@" </dev/null >"$log" 2>&1; then
    say "apt-get $1 failed; its log:" >&2
    cat "$log" >&2
    exit 1
  fi
}

updated=0
update_once() {
  [[ $updated -eq 1 ]] && return
  say "updating the package lists"
  run_apt_get update -q
  updated=1
}

install() {
  update_once
  say "installing $*"
  run_apt_get install -y -q --no-install-recommends "$@"
}

if [[ ${#missing[@]} -eq 0 ]]; then
  say "all ${#packages[@]} packages are installed"
else
  install "${missing[@]}"
fi

# libFuzzer's runtime comes in a package named after clang's major version
# (clang 14 on Debian 12, 19 on Debian 13), unless clang ships it itself:
# whether clang can link a fuzzer says which, on any architecture.
links_a_fuzzer() {
  local scratch
  scratch=$(mktemp -d -t qg-setup-deps.XXXXXX)
  printf '%s\n' 'extern "C" int LLVMFuzzerTestOneInput(const unsigned char*, unsigned long) { return 0; }' \
    >"$scratch/probe.cpp"
  clang++ -fsanitize=fuzzer "$scratch/probe.cpp" -o "$scratch/probe" >/dev/null 2>&1
  local status=$?
  rm -rf "$scratch"
  return $status
}
if [[ $with_tests -eq 1 ]]; then
  major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
  runtime=libclang-rt-${major}-dev
  if links_a_fuzzer; then
    say "libFuzzer's runtime for clang ${major} is installed"
  else
    missing=("$runtime")
    install "$runtime"
  fi
fi
