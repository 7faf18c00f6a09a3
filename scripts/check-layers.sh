#!/usr/bin/env bash
# Checks that the list library's includes run one way. Its folders are layers,
# each using only the layers before it:
#   csv     line syntax: cells, splitting, line reader and writer
#   files   list files: what a kind gives the reader and writer, reading, writing
#   kinds   the list kinds and the staging lists they fill
#   import  the import's stages: lookups, merge, fitting, checks, comparison,
#           the closing message, the run
#   runs    whole runs, the table of every kind, the dialogs' rules
#   ui      the windows
# and no two of its files (a header with its source) include each other,
# directly or round about. Prints the include arrows counted and each one that
# runs back up; exits 1 when there is any.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(csv files kinds import runs ui)
rank() {
  local i
  for i in "${!layers[@]}"; do
    if [ "${layers[$i]}" = "$1" ]; then
      echo "$i"
      return
    fi
  done
  echo -1
}

arrows=0
upward=0
pairs=$(mktemp)
trap 'rm -f "$pairs"' EXIT
while IFS= read -r file; do
  from=${file#src/lists/}
  fromRank=$(rank "${from%%/*}")
  if [ "$fromRank" -lt 0 ]; then
    echo "$file: in no layer folder"
    upward=$((upward + 1))
    continue
  fi
  fromRoom=${from%.*}
  while IFS= read -r included; do
    to=${included#lists/}
    toRoom=${to%.*}
    [ "$toRoom" = "$fromRoom" ] && continue
    arrows=$((arrows + 1))
    echo "$fromRoom $toRoom" >>"$pairs"
    toRank=$(rank "${to%%/*}")
    if [ "$toRank" -gt "$fromRank" ]; then
      echo "$file includes $included, a later layer"
      upward=$((upward + 1))
    fi
  done < <(sed -n 's/^#include "\(lists\/[^"]*\)".*/\1/p' "$file")
done < <(find src/lists -name '*.h' -o -name '*.cpp' | sort)

# Files that include each other, round about: tsort names the loop.
if ! loops=$(tsort "$pairs" 2>&1 >/dev/null) || [ -n "$loops" ]; then
  echo "$loops"
  upward=$((upward + 1))
fi

echo "src/lists: $arrows include arrows between files, $upward run back up"
[ "$upward" -eq 0 ]
