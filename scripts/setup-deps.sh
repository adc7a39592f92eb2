#!/usr/bin/env bash
# Installs, from the distribution's packages, whatever of the build and test
# tools is missing. Through sudo when not root; does nothing when all is there.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic
)
if [[ "${1:-}" == "--tests" ]]; then
  packages+=(xvfb x11-utils xdotool imagemagick python3 time locales file clang
             desktop-file-utils appstream)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done

as_root=()
[[ $(id -u) -eq 0 ]] || as_root=(sudo)
install() {
  echo "Installing: $*"
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "$@" </dev/null
}

updated=0
if [[ ${#missing[@]} -gt 0 ]]; then
  "${as_root[@]}" apt-get update -q
  updated=1
  install "${missing[@]}"
fi

# libFuzzer's runtime comes in a package named after clang's major version.
if [[ "${1:-}" == "--tests" ]]; then
  major=$(clang --version | sed -n 's/.*clang version \([0-9]*\).*/\1/p' | head -n 1)
  runtime=libclang-rt-${major}-dev
  if ! dpkg-query -W -f='${Status}' "$runtime" 2>/dev/null | grep -q 'install ok installed' &&
     ! compgen -G "/usr/lib/llvm-${major}/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a" >/dev/null; then
    [[ $updated -eq 1 ]] || "${as_root[@]}" apt-get update -q
    install "$runtime"
  fi
fi
