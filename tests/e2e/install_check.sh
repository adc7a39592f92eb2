#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built project into a temporary root and checks the layout.
#   install_check.sh cmake BUILD_DIR APP_ID   -- cmake --install with DESTDIR
#   install_check.sh deb   BUILD_DIR APP_ID   -- cpack's .deb, unpacked with dpkg-deb -x
set -euo pipefail
mode=$1 build=$2 app_id=$3
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

case $mode in
  cmake)
    DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr/local >"$tmp/install.log" ||
      { cat "$tmp/install.log"; exit 1; }
    python3 "$here/check_install.py" "$tmp/root" /usr/local "$app_id"
    ;;
  deb)
    cpack -G DEB -B "$tmp/out" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1 ||
      { cat "$tmp/cpack.log"; exit 1; }
    debs=("$tmp"/out/*.deb)
    [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "expected one .deb, got: ${debs[*]}"; exit 1; }
    echo "package: $(basename "${debs[0]}")"
    dpkg-deb -x "${debs[0]}" "$tmp/root"
    python3 "$here/check_install.py" "$tmp/root" /usr "$app_id" --deb "${debs[0]}"
    # The unpacked entry and metadata must still pass the desktop's own checks.
    desktop-file-validate "$tmp/root/usr/share/applications/$app_id.desktop"
    appstreamcli validate --no-net "$tmp/root/usr/share/metainfo/$app_id.metainfo.xml"
    ;;
  *)
    echo "unknown mode: $mode" >&2
    exit 2
    ;;
esac
