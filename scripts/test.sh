#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite: one build of the
# tests and benchmarks with warnings as errors under AddressSanitizer + UndefinedBehaviorSanitizer,
# then short fuzzer runs. docs/ci.md says why it is built this way.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
# Each step's heading says how long the run has taken so far, to see where CI's time goes.
step() { echo "== $1 ($((SECONDS / 60)) min $((SECONDS % 60)) s in) =="; }

step "build (warnings are errors, address and undefined-behaviour sanitizers)"
# -O1 so the optimiser's warnings still show, line tables for the sanitizers' reports; the game
# and the tests compile in batches of files (HB_UNITY). Tests and benchmarks are switched on by
# name: a cached "off" would leave old binaries to run.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DHB_WERROR=ON -DHB_SANITIZE=ON -DHB_UNITY=ON -DHB_LTO=OFF -DHB_BUILD_TESTS=ON \
  -DHB_BUILD_BENCH=ON >/dev/null
cmake --build build-asan -j"$jobs"
step "tests"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j"$jobs" --timeout 900)

step "fuzzers: build"
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_COMPILER=clang -DHB_FUZZ=ON -DHB_BUILD_TESTS=OFF -DHB_BUILD_BENCH=OFF \
  -DHB_BUILD_GAME=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target hb_fuzzers
step "fuzzers: short runs"
(cd build-fuzz && ctest --output-on-failure -L fuzz -j2 --timeout 300)
