#!/usr/bin/env bash
# Builds the programs in Release and starts VendraE (or Brenlow: ./run.sh brenlow).
set -euo pipefail
cd "$(dirname "$0")"
scripts/build-programs.sh
program=VendraE
if [ "${1:-}" = "brenlow" ] || [ "${1:-}" = "Brenlow" ]; then program=Brenlow; fi
exec build/release/bin/$program
