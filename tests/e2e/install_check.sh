#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the built project into a temporary root and checks the layout.
#   install_check.sh cmake BUILD_DIR APP_ID   -- cmake --install with DESTDIR
#   install_check.sh deb   BUILD_DIR APP_ID   -- cpack's .deb, unpacked with dpkg-deb -x
#   install_check.sh lintian BUILD_DIR APP_ID -- cpack's .deb against lintian:
#                                                no error and no warning
#   install_check.sh enlarged BUILD_DIR APP_ID -- cmake --install with DESTDIR,
#                                                then the menu entry's enlarged
#                                                views started under Xvfb
set -euo pipefail
mode=$1 build=$2 app_id=$3
here=$(cd "$(dirname "$0")" && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Builds the .deb with CPack into $tmp/out; sets deb to its path.
build_deb() {
  cpack -G DEB -B "$tmp/out" --config "$build/CPackConfig.cmake" >"$tmp/cpack.log" 2>&1 ||
    { cat "$tmp/cpack.log"; exit 1; }
  local debs=("$tmp"/out/*.deb)
  [[ ${#debs[@]} -eq 1 && -f ${debs[0]} ]] || { echo "expected one .deb, got: ${debs[*]}"; exit 1; }
  deb=${debs[0]}
  echo "package: $(basename "$deb")"
}

# Installs the build into $tmp/root under the prefix /usr/local.
install_tree() {
  DESTDIR="$tmp/root" cmake --install "$build" --prefix /usr/local >"$tmp/install.log" ||
    { cat "$tmp/install.log"; exit 1; }
}

case $mode in
  cmake)
    install_tree
    python3 "$here/check_install.py" "$tmp/root" /usr/local "$app_id" \
      --build-dir "$build" --build-dir "$here/../.."
    ;;
  enlarged)
    install_tree
    python3 "$here/e2e_enlarged.py" "$tmp/root" /usr/local "$app_id"
    ;;
  deb)
    build_deb
    dpkg-deb -x "$deb" "$tmp/root"
    python3 "$here/check_install.py" "$tmp/root" /usr "$app_id" --deb "$deb" \
      --build-dir "$build" --build-dir "$here/../.."
    # The unpacked entry and metadata must still pass the desktop's own checks.
    desktop-file-validate "$tmp/root/usr/share/applications/$app_id.desktop"
    appstreamcli validate --no-net "$tmp/root/usr/share/metainfo/$app_id.metainfo.xml"
    ;;
  lintian)
    build_deb
    # Every tag is shown, down to the pedantic ones, with its explanation;
    # errors (E:) and warnings (W:) fail, and so does a lintian that could
    # not check the package.
    status=0
    lintian --info --display-info --pedantic --fail-on error,warning "$deb" >"$tmp/lintian.log" 2>&1 ||
      status=$?
    cat "$tmp/lintian.log"
    if [[ $status -ne 0 ]] || grep -q -E '^[EW]: ' "$tmp/lintian.log"; then
      echo "lintian found errors or warnings (status $status)"
      exit 1
    fi
    echo "lintian: no error and no warning"
    ;;
  *)
    echo "unknown mode: $mode" >&2
    exit 2
    ;;
esac
