#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the whole test suite:
# the normal build (warnings are errors), the ASan + UBSan build, and short fuzzer runs.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null

echo "== build (warnings are errors) =="
# Optimised like a release (so the optimiser's warnings show) but without debug info, which
# costs a third of the compile time; the sanitizer build below keeps full debug info.
# Tests are switched on here by name: play.sh builds the game alone in the same folder, and a
# cached "off" would leave old test binaries to run.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -DNDEBUG" \
  -DHB_WERROR=ON -DHB_BUILD_TESTS=ON -DHB_LTO=OFF >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest --output-on-failure -j"$jobs" --timeout 600)

echo "== sanitizer build (address, undefined) =="
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DHB_WERROR=ON -DHB_SANITIZE=ON \
  -DHB_BUILD_TESTS=ON -DHB_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
(cd build-asan && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
  UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --output-on-failure -j"$jobs" --timeout 900)

echo "== fuzzers (short runs) =="
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_COMPILER=clang -DHB_FUZZ=ON -DHB_BUILD_TESTS=OFF -DHB_BUILD_BENCH=OFF \
  -DHB_BUILD_GAME=OFF >/dev/null
cmake --build build-fuzz -j"$jobs" --target hb_fuzzers
(cd build-fuzz && ctest --output-on-failure -L fuzz -j2 --timeout 300)
