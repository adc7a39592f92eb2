#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program in build-release and starts
# it. The build folder is its own and its options are all given here, so it
# neither depends on nor changes the folders the test command builds.
set -euo pipefail
cd "$(dirname "$0")/.."
# Where no display is named and no Qt platform chosen, the program has no
# screen to open on: say so, as the program itself does, before installing
# or building anything.
if [[ -z ${DISPLAY:-} && -z ${WAYLAND_DISPLAY:-} && -z ${WAYLAND_SOCKET:-} && -z ${QT_QPA_PLATFORM:-} ]]; then
  echo "２次関数のグラフ: グラフィカルなセッション（X11 または Wayland）の中で起動してください。DISPLAY も WAYLAND_DISPLAY も設定されていません。 / Quadratic Function Graph needs a graphical session (X11 or Wayland): neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
  exit 1
fi
scripts/setup-deps.sh
build=build-release
echo "== Build the program in $build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQG_BUILD_TESTS=OFF -DQG_BUILD_BENCHMARKS=OFF \
  -DQG_SANITIZE=OFF -DQG_FUZZ=OFF >/dev/null
cmake --build "$build" --target quadratic-graph -j"$(nproc)"
echo "== Start $build/bin/quadratic-graph"
exec "$build"/bin/quadratic-graph
