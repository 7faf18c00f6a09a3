#!/usr/bin/env bash
# Builds everything with warnings as errors and the address and undefined-behaviour
# sanitizers, then runs every test.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVENDRA_WERROR=ON -DVENDRA_SANITIZE=ON \
  -DVENDRA_TESTS=ON -DVENDRA_BENCH=ON >/dev/null
cmake --build build/test
export QT_QPA_PLATFORM=offscreen
# Leaks fail a test; tests/lsan.supp names the few of system libraries.
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
cd build/test
ctest --output-on-failure -j "$(nproc)"
