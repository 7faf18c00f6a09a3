#!/usr/bin/env bash
# Checks that the fuzz harnesses' code (tests/fuzz) keeps to its rooms. Each
# file has a floor by what it holds, and includes files of its own floor or
# below, never above:
#   rules    tables and rules of the checks' own (a file's layouts, the list
#            files' columns, the image's forms and bounds, the value texts),
#            and how a message shows bytes (common/shown_bytes); every file
#            that no floor below names
#   env      the process the harnesses run in (env/)
#   data     the data sets the harnesses start from and know (data/)
#   checks   what the harnesses judge by: the checks every harness shares
#            (common/) and each harness's own (a file whose name says check,
#            and the list import's, the link's and the picture's checks)
#   harness  the harnesses, their entry points (entries.h) and their inputs
#            (harness.cpp, inputs.h, and the harnesses' interfaces that the
#            seed writer reaches)
#   top      the list of harnesses and its table, the libFuzzer program, the
#            seed writer and the tests
# No two of its files (a header with its source) include each other round
# about, and no file is over 1500 lines. Prints the include arrows counted and
# each one that runs up a floor, each loop and each long file; exits 1 when
# there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

most_lines=1500
pairs=$(mktemp)
trap 'rm -f "$pairs"' EXIT
mapfile -t files < <(find tests/fuzz -path tests/fuzz/corpus -prune -o \( -name '*.h' -o -name '*.cpp' \) -print |
  LC_ALL=C sort)

floor_of() {
  local f=${1#tests/fuzz/}
  case "$f" in
    fuzz_targets.* | fuzz_entry.cpp | seeds/* | *_test.cpp) echo 5 ;;
    entries.h | */harness.cpp | */*_harness.cpp | */inputs.h | */inputs.cpp | image/radio_read.h | files/brenlow_open.h) echo 4 ;;
    common/shown_bytes.*) echo 0 ;;
    common/* | *check* | lists/cell_checks.* | lists/change_lines.* | lists/run_checks.* | \
      lists/stored_list.* | lists/kept_references.* | lists/dmr_id_long_lines.* | link/*) echo 3 ;;
    data/*) echo 2 ;;
    env/*) echo 1 ;;
    *) echo 0 ;;
  esac
}
floor_names=(rules env data checks harness top)

arrows=0
upward=0
for file in "${files[@]}"; do
  lines=$(wc -l <"$file")
  if [ "$lines" -gt "$most_lines" ]; then
    echo "$file: $lines lines, more than $most_lines"
    upward=$((upward + 1))
  fi
  from=$(floor_of "$file")
  room=${file%.*}
  while read -r included; do
    target="tests/$included"
    [ "${target%.*}" = "$room" ] && continue
    arrows=$((arrows + 1))
    echo "$room ${target%.*}" >>"$pairs"
    to=$(floor_of "$target")
    if [ "$to" -gt "$from" ]; then
      echo "$file (${floor_names[$from]}) includes $included (${floor_names[$to]}), a floor above"
      upward=$((upward + 1))
    fi
  done < <(sed -n 's/^#include "\(fuzz\/[^"]*\.h\)".*/\1/p' "$file")
done

# Files that include each other, round about: tsort names the loop.
if ! loops=$(tsort "$pairs" 2>&1 >/dev/null) || [ -n "$loops" ]; then
  echo "$loops"
  upward=$((upward + 1))
fi

echo "tests/fuzz: ${#files[@]} files, $arrows include arrows between them, $upward faults"
[ "$upward" -eq 0 ]
