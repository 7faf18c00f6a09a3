#!/usr/bin/env bash
# Builds the programs in Release and starts VendraE (or Brenlow: ./run.sh brenlow).
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
# Only the two programs: a first start waits for nothing else.
cmake --build build/release --target VendraE Brenlow
program=VendraE
if [ "${1:-}" = "brenlow" ] || [ "${1:-}" = "Brenlow" ]; then program=Brenlow; fi
exec build/release/bin/$program
