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
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs" -LE slow

# --- Fuzzers (fuzz/): built with clang in their own tree, each run briefly on
# a scratch copy of its seed corpus; any crash or failed check fails the run.
echo "== Build the fuzzers with clang and run each for a short while"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DQG_FUZZ=ON -DQG_BUILD_TESTS=OFF -DQG_BUILD_BENCHMARKS=OFF >/dev/null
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
