#!/usr/bin/env bash
# Builds the two programs as ./run.sh builds and starts them: Release, with
# g++, sources compiled in batches (VENDRA_UNITY_BUILD), into
# build/release/bin/. CI builds them this way too (.ci/run), so that a clash
# between the files of one batch, or code that only g++ refuses, fails there
# rather than in the user's ./run.sh.
#
# g++ whatever the environment says (CXX) or build/release was configured
# with before: a build folder configured with another compiler is configured
# afresh, saying so, rather than built with that compiler.
#
#   scripts/build-programs.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
compiler=$(command -v g++)
build=build/release
fresh=()
if [ -f "$build/CMakeCache.txt" ]; then
  cached=$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")
  if [ "$cached" != "$compiler" ]; then
    echo "$build was configured with ${cached:-no C++ compiler}: configured afresh with $compiler"
    fresh=(--fresh)
  fi
fi
CXX="$compiler" cmake "${fresh[@]}" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_COMPILER="$compiler" >/dev/null
# Only the two programs: a first start waits for nothing else.
cmake --build "$build" --target VendraE Brenlow
