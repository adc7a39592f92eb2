#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything and runs every test: through
# CTest the plain build's tests, then all but the slow ones again under
# AddressSanitizer and UndefinedBehaviorSanitizer; then each fuzzer, run
# directly for a short while.
# Each pass has its own build folder (build, build-sanitize, build-fuzz),
# configured by its preset of CMakePresets.json, which gives all of the
# options, so whatever an earlier configuration left in a folder, the same
# tests are built and run; CTest fails when it finds none. Configure's
# output, its warnings among it, is shown.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --tests
jobs=$(nproc)

echo "== Build and test"
cmake --preset default
cmake --build --preset default -j"$jobs"
ctest --preset default -j"$jobs"

echo "== Build and test under AddressSanitizer and UndefinedBehaviorSanitizer"
cmake --preset sanitize
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"

# --- Fuzzers (fuzz/): built with clang in their own tree, each run briefly on
# a scratch copy of a seed corpus (fuzz_raster replays the events corpus);
# any crash or failed check fails the run.
echo "== Build the fuzzers with clang and run each for a short while"
cmake --preset fuzz
cmake --build --preset fuzz -j"$jobs"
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
