#!/usr/bin/env bash
# Keeps the test times of the last ./test.sh run for the next fresh build:
# tests/test_times.txt (each test above 0.3 s; the test groups are cut by them)
# and tests/test_costs.txt (each group above 3 s; a first run starts the slowest
# groups first). Run it after ./test.sh when tests were added or got slower.
set -euo pipefail
cd "$(dirname "$0")/.."
reports=build/test/tests/test_reports
costs=build/test/Testing/Temporary/CTestCostData.txt
if ! ls "$reports"/*.xml >/dev/null 2>&1 || [ ! -f "$costs" ]; then
  echo "No test run to take the times from: run ./test.sh first." >&2
  exit 1
fi
awk -f scripts/test-times.awk "$reports"/*.xml | awk '$1 > 0.3 { print $2, $1 }' |
  LC_ALL=C sort > tests/test_times.txt
# ctest keeps the times of groups that no longer exist: only the current ones.
(cd build/test && ctest -N) | sed -n 's/^ *Test *#[0-9]*: //p' > build/test/current_groups.txt
awk 'NR == FNR { current[$0] = 1; next } NF == 3 && $3 > 3 && ($1 in current)' \
  build/test/current_groups.txt "$costs" | sort -k3 -rn > tests/test_costs.txt
echo "tests/test_times.txt: $(wc -l < tests/test_times.txt) tests; tests/test_costs.txt: $(wc -l < tests/test_costs.txt) groups"
