#!/usr/bin/env bash
# Builds everything with clang, warnings as errors and the address and
# undefined-behaviour sanitizers, then runs every test and reports how long
# each step took.
#
#   ./test.sh [--fuzz]
#
# One build serves every check (build/test): the programs, the tests, the
# benchmarks and the fuzz harness program, over libraries instrumented for the
# fuzzer. Each source file is compiled on its own, never in a batch with
# others, so that a file that uses a header it does not include fails here;
# scripts/check-build.sh then compiles alone every header that no source file
# includes first, and, without their precompiled header (tests/CMakeLists.txt),
# the test files that do not include all it holds. The tests run on the
# offscreen platform, in parallel; those under a real window manager
# (tests/desktop) start an X server of their own. The batched Release build of
# ./run.sh is CI's first step (.ci/run).
#
# --fuzz: after the tests, fuzz every harness from its kept corpus for a fixed
# count of inputs from a fixed seed (scripts/check-fuzz.sh), as CI does. That
# run replays every kept corpus through the harnesses first, so the test phase
# then leaves out its own replay of the corpora (the groups labelled
# "replay"): each corpus is replayed once.
#
# Every step runs (the build, the headers compiled alone, the tests, the
# fuzzing), each after the last whether or not that one failed, so that one
# failure hides no other result: a header that fails alone still leaves every
# test and harness run, on what the build could build. The script prints the
# time and the outcome of each step, and fails at the end, naming the steps
# that failed, if any did.
set -euo pipefail
cd "$(dirname "$0")"
fuzz=0
case "${1:-}" in
  "") ;;
  --fuzz) fuzz=1 ;;
  *)
    echo "usage: ./test.sh [--fuzz]" >&2
    exit 2
    ;;
esac

# clang for this build, the X server and window manager for tests/desktop.
scripts/install-deps.sh clang desktop
# The time and outcome of each step, printed as it ends and again when the
# script ends, however it ends. step_done takes the step's name and its exit
# status.
times=()
failed=()
step_start=$(date +%s)
step_done() {
  local outcome=""
  if [ "$2" -ne 0 ]; then
    outcome="  FAILED (exit status $2)"
    failed+=("$1")
  fi
  times+=("$(printf '%-24s %5d s%s' "$1:" $(($(date +%s) - step_start)) "$outcome")")
  echo "== ${times[-1]}"
  step_start=$(date +%s)
}
print_times() {
  if [ "${#times[@]}" -gt 0 ]; then
    echo "Steps:"
    printf '  %s\n' "${times[@]}"
  fi
  if [ "${#failed[@]}" -gt 0 ]; then
    local list
    list=$(printf ', %s' "${failed[@]}")
    echo "Failed steps: ${list:2}"
  fi
}
trap print_times EXIT

# Compiled at -O1 (the sanitizers' advice; the tests over full-size data and
# the harnesses run about twice as fast) with line tables only: the
# sanitizers' reports need no more debug information. The tests' own code is
# not optimised (tests/CMakeLists.txt). Linked with gold, in about half the
# time of the default linker.
status=0
{
  CC=clang CXX=clang++ cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS_DEBUG=-gline-tables-only -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold \
    -DVENDRA_UNITY_BUILD=OFF -DVENDRA_WERROR=ON -DVENDRA_SANITIZE=ON -DVENDRA_FUZZ=ON \
    -DVENDRA_TESTS=ON -DVENDRA_BENCH=ON >/dev/null &&
    # Every failing file is named, not only the first.
    cmake --build build/test -- -k 0
} || status=$?
step_done "build" "$status"
status=0
scripts/check-build.sh build/test || status=$?
step_done "headers compiled alone" "$status"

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
leave_out=()
if [ "$fuzz" -eq 1 ]; then leave_out=(-LE replay); fi
status=0
(
  cd build/test || exit 1
  # Each group of tests writes the time of every test it ran here.
  reports=tests/test_reports
  rm -rf "$reports"
  mkdir -p "$reports"
  start=$(date +%s)
  status=0
  # A build that made no test fails here too, not as a run of no tests.
  ctest --output-on-failure --no-tests=error -j "$(nproc)" "${leave_out[@]}" || status=$?
  echo "Test phase: $(($(date +%s) - start)) s on $(nproc) cores"
  # Every test that took more than 5 s, slowest first, so that growth shows.
  slow=$(awk -f ../../scripts/test-times.awk "$reports"/*.xml 2>/dev/null |
    awk '$1 > 5 { printf "%8.2f s  %s\n", $1, $2 }' | sort -rn || true)
  echo "Tests above 5 s:"
  echo "${slow:-  none}"
  exit "$status"
) || status=$?
step_done "tests" "$status"

if [ "$fuzz" -eq 1 ]; then
  status=0
  scripts/check-fuzz.sh || status=$?
  step_done "fuzzing" "$status"
fi

if [ "${#failed[@]}" -gt 0 ]; then exit 1; fi
