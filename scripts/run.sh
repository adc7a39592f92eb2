#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQG_BUILD_TESTS=OFF -DQG_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build --target quadratic-graph -j"$(nproc)"
exec build/src/ui/qt/quadratic-graph
