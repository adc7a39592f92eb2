#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test: through
# CTest the plain build's tests, then all but the slow ones again under
# AddressSanitizer and UndefinedBehaviorSanitizer; then each fuzzer, run
# directly for a short while.
# Each pass has its own build folder (build, build-sanitize, build-fuzz) and
# gives all of its options here, so whatever an earlier configuration left in
# a folder, the same tests are built and run; CTest fails when it finds none.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --tests
jobs=$(nproc)

export QT_QPA_PLATFORM=offscreen

# configure FOLDER OPTION...: the options every pass sets, then its own.
configure() {
  local folder=$1
  shift
  cmake -S . -B "$folder" -DQG_BUILD_TESTS=ON -DQG_BUILD_BENCHMARKS=ON -DQG_SANITIZE=OFF \
    -DQG_FUZZ=OFF "$@" >/dev/null
}

echo "== Build and test"
configure build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs"

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
configure build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQG_SANITIZE=ON -DQG_BUILD_BENCHMARKS=OFF
cmake --build build-sanitize -j"$jobs"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure --no-tests=error -j"$jobs" -LE slow

# --- Fuzzers (fuzz/): built with clang in their own tree, each run briefly on
# a scratch copy of a seed corpus (fuzz_raster replays the events corpus);
# any crash or failed check fails the run.
echo "== Build the fuzzers with clang and run each for a short while"
configure build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQG_FUZZ=ON -DQG_BUILD_TESTS=OFF -DQG_BUILD_BENCHMARKS=OFF
cmake --build build-fuzz -j"$jobs" --target fuzz_numbertext fuzz_events fuzz_raster
for target in numbertext:numbertext events:events raster:events; do
  name=${target%%:*}
  scratch=build-fuzz/corpus-run/$name
  rm -rf "$scratch" && mkdir -p "$scratch" && cp fuzz/corpus/"${target#*:}"/* "$scratch"/
  log=build-fuzz/corpus-run/$name.log
  if ! build-fuzz/fuzz/fuzz_"$name" -max_total_time=30 -runs=5000000 -timeout=60 \
      -print_final_stats=1 -artifact_prefix="$scratch-" "$scratch" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "fuzz_$name failed; the input that shows it is kept as $scratch-crash-*"
    exit 1
  fi
  grep -E '^stat::number_of_executed_units|fuzzer: ' "$log"
done
# --- end of the fuzzers
