#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start-up benchmark: time to the first painted window and peak memory of
# quadratic-graph against two Qt windows of the same size, a window with a few
# Japanese-captioned controls and a bare one, side by side on a private Xvfb
# server. Installs what is missing, builds the three programs, then runs each
# RUNS times (default 10).
#   scripts/bench-startup.sh            # uses ./build
#   BUILD_DIR=build-x RUNS=20 scripts/bench-startup.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --tests
build=${BUILD_DIR:-build}
# The test command's main build, by its preset, so that the two share it.
cmake --preset default -B "$build"
cmake --build "$build" --target quadratic-graph qg-captionedwindow qg-barewindow -j"$(nproc)" >/dev/null
program=$build/bin/quadratic-graph
PYTHONDONTWRITEBYTECODE=1 exec python3 tests/e2e/bench_startup.py \
  "$program" "$build/bench/qg-captionedwindow" \
  "$build/bench/qg-barewindow" --runs "${RUNS:-10}"
