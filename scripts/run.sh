#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the program in build-release and starts
# it. The build folder is its own and its options are all given here, so it
# neither depends on nor changes the folders the test command builds.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
build=build-release
echo "== Build the program in $build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DQG_BUILD_TESTS=OFF -DQG_BUILD_BENCHMARKS=OFF \
  -DQG_SANITIZE=OFF -DQG_FUZZ=OFF >/dev/null
cmake --build "$build" --target quadratic-graph -j"$(nproc)"
echo "== Start $build/src/ui/qt/quadratic-graph"
exec "$build"/src/ui/qt/quadratic-graph
