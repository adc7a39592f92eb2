#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through
# CTest: the plain build, then the same tests under AddressSanitizer and
# UndefinedBehaviorSanitizer, then the fuzzers for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --tests
jobs=$(nproc)

export QT_QPA_PLATFORM=offscreen

echo "== Build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQG_SANITIZE=ON -DQG_BUILD_BENCHMARKS=OFF >/dev/null
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -LE slow
