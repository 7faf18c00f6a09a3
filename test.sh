#!/usr/bin/env bash
# Builds the programs and the tests with warnings as errors and the address and
# undefined-behaviour sanitizers, then runs every test and reports how long the
# tests took.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
# Debug information is kept to line tables (-g1): the sanitizers' reports need
# no more, and full information costs about a fifth of the compile time. The
# gold linker links the test programs in about half the time. The benchmark
# programs are not built here (no test runs them): scripts/check-build.sh builds
# them, and CI runs it after this.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold -DVENDRA_WERROR=ON -DVENDRA_SANITIZE=ON \
  -DVENDRA_TESTS=ON -DVENDRA_BENCH=OFF >/dev/null
cmake --build build/test
# A fresh build has no test times yet: ctest starts from those of an earlier
# run (tests/test_costs.txt, the groups above 3 s), so that the slowest tests
# start first instead of last. Later runs keep ctest's own times.
costs=build/test/Testing/Temporary/CTestCostData.txt
if [ ! -f "$costs" ]; then
  mkdir -p "$(dirname "$costs")"
  cp tests/test_costs.txt "$costs"
fi
export QT_QPA_PLATFORM=offscreen
# Leaks fail a test; tests/lsan.supp names the few of system libraries. Freed
# memory stays poisoned for the last 32 MB freed: a smaller quarantine than the
# default 256 MB, so that the full-size data sets are not faulted in afresh for
# every copy.
export ASAN_OPTIONS=detect_leaks=1:quarantine_size_mb=32
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
cd build/test
# Each group of tests writes the time of every test it ran here.
reports=tests/test_reports
rm -rf "$reports"
mkdir -p "$reports"
start=$(date +%s)
status=0
ctest --output-on-failure -j "$(nproc)" || status=$?
echo "Test phase: $(($(date +%s) - start)) s on $(nproc) cores"
# Every test that took more than 5 s, slowest first, so that growth shows.
slow=$(awk -f ../../scripts/test-times.awk "$reports"/*.xml 2>/dev/null |
  awk '$1 > 5 { printf "%8.2f s  %s\n", $1, $2 }' | sort -rn || true)
echo "Tests above 5 s:"
echo "${slow:-  none}"
exit "$status"
