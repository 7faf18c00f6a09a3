#!/usr/bin/env bash
# Builds the two programs as ./run.sh builds and starts them: Release, with the
# system's compiler (g++), sources compiled in batches (VENDRA_UNITY_BUILD),
# into build/release/bin/. CI builds them this way too (.ci/run), so that a
# clash between the files of one batch, or code that only g++ refuses, fails
# there rather than in the user's ./run.sh.
#
#   scripts/build-programs.sh
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
# Only the two programs: a first start waits for nothing else.
cmake --build build/release --target VendraE Brenlow
