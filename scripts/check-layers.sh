#!/usr/bin/env bash
# Checks that the list library's includes run one way. Its folders are layers,
# each using only the layers before it:
#   csv     line syntax: cells, splitting, line reader and writer
#   merge   the merge's shared machinery: the staging store, the order of the
#           kinds' steps, the state they share, the lookups, the notes
#   kinds   a kind's row (what it gives the reader, the writer and the merge),
#           the list kinds, each with its staging list and merge steps
#   files   list files: reading, writing, list sets, settings
#   import  the import's stages: the merge's run, fitting, checks, comparison,
#           the closing message, the run
#   runs    whole runs, the table of every kind, the dialogs' rules
#   ui      the windows
# and no two of its files (a header with its source) include each other,
# directly or round about. A header also names no type of a later layer, not
# even by a forward declaration: a type defined at namespace level in a later
# layer's header may not appear in an earlier layer's header. A kind's own
# header (one declaring a function that hands over a CsvKindRow) is included
# outside kinds/ by the kind table alone: the rest reaches a kind through its
# row, never by the name of one of its functions. Prints the
# include arrows counted and each one that runs back up; exits 1 when there
# is any.
set -euo pipefail
cd "$(dirname "$0")/.."

layers=(csv merge kinds files import runs ui)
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
types=$(mktemp)
trap 'rm -f "$pairs" "$types"' EXIT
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

# The types each layer's headers define at namespace level (a class, struct,
# enum or alias at the start of a line), then each earlier layer's header that
# names one, comments left out.
for header in $(find src/lists -name '*.h' | sort); do
  from=${header#src/lists/}
  sed -n -E 's/^(class|struct|enum class|enum struct|enum) ([A-Za-z_][A-Za-z0-9_]*)( final)?( *[:{].*)?$/\2/p; s/^using ([A-Za-z_][A-Za-z0-9_]*) =.*/\1/p' "$header" |
    while IFS= read -r type; do echo "$(rank "${from%%/*}") $type $header"; done
done | sort -u >"$types"
for header in $(find src/lists -name '*.h' | sort); do
  from=${header#src/lists/}
  fromRank=$(rank "${from%%/*}")
  code=$(sed -e 's#//.*##' "$header")
  while read -r typeRank type definedIn; do
    [ "$typeRank" -gt "$fromRank" ] || continue
    if grep -qw -- "$type" <<<"$code"; then
      echo "$header names $type, a type of a later layer ($definedIn)"
      upward=$((upward + 1))
    fi
  done <"$types"
done

# The kinds' own headers, and who outside kinds/ includes one.
for header in $(grep -l -E '^CsvKindRow [A-Za-z_][A-Za-z0-9_]*\(' src/lists/kinds/*.h); do
  included=${header#src/}
  while IFS= read -r user; do
    [ "$user" = src/lists/runs/csv_kind_table.cpp ] && continue
    echo "$user includes $included, a kind's own header"
    upward=$((upward + 1))
  done < <(grep -rlF --include='*.h' --include='*.cpp' "#include \"$included\"" src/lists |
    grep -v '^src/lists/kinds/' || true)
done

# Files that include each other, round about: tsort names the loop.
if ! loops=$(tsort "$pairs" 2>&1 >/dev/null) || [ -n "$loops" ]; then
  echo "$loops"
  upward=$((upward + 1))
fi

echo "src/lists: $arrows include arrows between files, $upward run back up"
[ "$upward" -eq 0 ]
