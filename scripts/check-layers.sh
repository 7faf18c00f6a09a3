#!/usr/bin/env bash
# Checks that the list library's includes run one way. Its folders are layers,
# each using only the layers before it:
#   csv     line syntax: cells, splitting, line reader and writer
#   merge   the merge's shared machinery: the staging store, the order of the
#           kinds' steps, the state they share, the lookups, the notes
#   kinds   a kind's row (what it gives the reader, the writer and the merge),
#           the list kinds, each with its staging list, merge steps and finders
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
#
# One awk process reads every file once; tsort then looks for loops among the
# include arrows it wrote.
set -euo pipefail
cd "$(dirname "$0")/.."

layers="csv merge kinds files import runs ui"
kindTable=src/lists/runs/csv_kind_table.cpp

pairs=$(mktemp)
counts=$(mktemp)
trap 'rm -f "$pairs" "$counts"' EXIT
mapfile -t files < <(find src/lists -name '*.h' -o -name '*.cpp' | LC_ALL=C sort)
outside=0
for file in "${files[@]}"; do
  folder=${file#src/lists/}
  if [[ " $layers " != *" ${folder%%/*} "* ]]; then
    echo "$file: in no layer folder"
    outside=$((outside + 1))
  fi
done
LC_ALL=C awk -v layers="$layers" -v kindTable="$kindTable" -v pairs="$pairs" \
    -v counts="$counts" '
    function folderRank(path, folder) {
      folder = path
      sub(/\/.*/, "", folder)
      return (folder in rankOf) ? rankOf[folder] : -1
    }
    # Each type once, in the order the files and their lines come.
    function define(entry) {
      if (!(entry in defined)) {
        defined[entry] = 1
        types[++typeCount] = entry
      }
    }
    BEGIN {
      n = split(layers, names, " ")
      for (i = 1; i <= n; i++) rankOf[names[i]] = i - 1
      word = "[A-Za-z0-9_]"
    }
    FNR == 1 {
      file = FILENAME
      files[++fileCount] = file
      from = substr(file, length("src/lists/") + 1)
      fileRank[file] = folderRank(from)
      fromRoom = from
      sub(/\.[^.\/]*$/, "", fromRoom)
      isHeader = file ~ /\.h$/
    }
    # An include of the library: an arrow to another file, unless to the
    # file of the same name (a header and its source).
    fileRank[file] >= 0 && /^#include "lists\/[^"]*"/ {
      included = $0
      sub(/^#include "/, "", included)
      sub(/".*/, "", included)
      to = substr(included, length("lists/") + 1)
      toRoom = to
      sub(/\.[^.\/]*$/, "", toRoom)
      if (toRoom != fromRoom) {
        arrows++
        print fromRoom, toRoom > pairs
        if (folderRank(to) > fileRank[file]) {
          print file " includes " included ", a later layer"
          upward++
        }
      }
    }
    # Who includes a kind'"'"'s own header, outside kinds/.
    /#include "lists\/kinds\// && file !~ /^src\/lists\/kinds\// && file != kindTable {
      kindIncludes[file] = kindIncludes[file] "\n" $0
    }
    isHeader {
      # The types a header defines at namespace level: a class, struct, enum
      # or alias at the start of a line.
      if ($0 ~ /^(class|struct|enum class|enum struct|enum) [A-Za-z_][A-Za-z0-9_]*( final)?( *[:{].*)?$/) {
        type = $0
        if (type ~ /^enum (class|struct) /) sub(/^enum (class|struct) /, "", type)
        else sub(/^(class|struct|enum) /, "", type)
        match(type, /^[A-Za-z_][A-Za-z0-9_]*/)
        define(folderRank(from) " " substr(type, 1, RLENGTH) " " file)
      } else if ($0 ~ /^using [A-Za-z_][A-Za-z0-9_]* =/) {
        type = substr($0, 7)
        match(type, /^[A-Za-z_][A-Za-z0-9_]*/)
        define(folderRank(from) " " substr(type, 1, RLENGTH) " " file)
      }
      # The words the header names, comments left out.
      code = $0
      sub(/\/\/.*/, "", code)
      while (match(code, word "+")) {
        named[file SUBSEP substr(code, RSTART, RLENGTH)] = 1
        code = substr(code, RSTART + RLENGTH)
      }
      # A kind'"'"'s own header hands over its row.
      if (file ~ /^src\/lists\/kinds\/[^\/]*\.h$/ && $0 ~ /^CsvKindRow [A-Za-z_][A-Za-z0-9_]*\(/)
        kindHeader[file] = 1
    }
    END {
      for (f = 1; f <= fileCount; f++) {
        header = files[f]
        if (header !~ /\.h$/) continue
        for (t = 1; t <= typeCount; t++) {
          split(types[t], part, " ")
          if (part[1] + 0 > fileRank[header] && ((header SUBSEP part[2]) in named)) {
            print header " names " part[2] ", a type of a later layer (" part[3] ")"
            upward++
          }
        }
      }
      for (f = 1; f <= fileCount; f++) {
        user = files[f]
        if (!(user in kindIncludes)) continue
        for (header in kindHeader) {
          if (index(kindIncludes[user], "#include \"" substr(header, length("src/") + 1) "\"")) {
            print user " includes " substr(header, length("src/") + 1) ", a kind'"'"'s own header"
            upward++
          }
        }
      }
      close(pairs)
      print arrows + 0, upward + 0 > counts
    }' "${files[@]}"
read -r arrows upward <"$counts"
upward=$((upward + outside))

# Files that include each other, round about: tsort names the loop.
if ! loops=$(tsort "$pairs" 2>&1 >/dev/null) || [ -n "$loops" ]; then
  echo "$loops"
  upward=$((upward + 1))
fi

echo "src/lists: $arrows include arrows between files, $upward run back up"
[ "$upward" -eq 0 ]
