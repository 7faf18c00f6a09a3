#!/usr/bin/env bash
# Builds everything with warnings as errors and the address and undefined-behaviour
# sanitizers, then runs every test and reports how long the tests took.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DVENDRA_WERROR=ON -DVENDRA_SANITIZE=ON \
  -DVENDRA_TESTS=ON -DVENDRA_BENCH=ON >/dev/null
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
# Leaks fail a test; tests/lsan.supp names the few of system libraries.
export ASAN_OPTIONS=detect_leaks=1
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
slow=$(awk '
  /<testcase / {
    name = ""; suite = ""; time = 0
    if (match($0, / name="[^"]*"/)) name = substr($0, RSTART + 7, RLENGTH - 8)
    if (match($0, / classname="[^"]*"/)) suite = substr($0, RSTART + 12, RLENGTH - 13)
    if (match($0, / time="[^"]*"/)) time = substr($0, RSTART + 7, RLENGTH - 8) + 0
    if (time > 5) printf "%8.2f s  %s.%s\n", time, suite, name
  }' "$reports"/*.xml 2>/dev/null | sort -rn || true)
echo "Tests above 5 s:"
echo "${slow:-  none}"
exit "$status"
