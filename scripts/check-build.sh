#!/usr/bin/env bash
# Checks what the build of ./test.sh does not compile on its own: every header
# that no source file includes first, and any source file of src/, app/,
# tests/ or bench/ that is in no program or library of the build. The build
# compiles every source file on its own (no batches), so a source file that
# uses a header it does not include fails there; a header that a source file
# includes first is checked with that file. A header that comes only after
# other headers in every file that includes it could lean on them: it is
# compiled here with -fsyntax-only (parsed and checked, no code made), through
# a file of one line that includes it, with the command of a source file that
# includes it (or includes a header that does), warnings as errors. Which
# files these are is read from the sources themselves, not from what the build
# compiled, so that nothing is left out.
#
# The test programs' own sources are compiled with a precompiled header of the
# headers their program's sources share (tests/CMakeLists.txt), which comes
# before their first line. Such a source compiles on its own as it does in
# the build when the headers the precompiled one holds are all among those it
# includes itself: the headers it includes without it (the preprocessor's
# list, read for all such sources in one run of clang-scan-deps) are compared
# with those, and a source that lacks one is compiled here without it. The
# first header of such a source comes after the precompiled ones, so it counts
# as checked only where a source compiled without them includes it first; else
# it is compiled here on its own too.
# Exits 1 naming each file that fails. Jobs: CMAKE_BUILD_PARALLEL_LEVEL, else
# all cores.
#
#   scripts/check-build.sh [build folder]   # build/test by default, built by ./test.sh
set -euo pipefail
cd "$(dirname "$0")/.."

build="${1:-build/test}"
if [ ! -f "$build/build.ninja" ]; then
  echo "$build is not configured: ./test.sh configures and builds it" >&2
  exit 2
fi
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
failures="$build/solo-failures"
rm -rf "$failures"
mkdir -p "$failures"
start=$(date +%s)

# Each job is a line: what it compiles (a source, a header, or a source built
# with the precompiled header that <hxx> names, "pch <hxx>"), the file, and
# the command without its -o and dependency file, and without the precompiled
# header. A source file is compiled once however many programs have it (once
# for each precompiled header it is built with). The generated moc files are
# left out (no source includes moc's output).
jobs_file="$build/solo-jobs.txt"
commands="$build/solo-commands.txt"
# shellcheck disable=SC2046
ninja -C "$build" -t commands -s $(ninja -C "$build" -t targets all | grep -E '\.o: ' | grep -v '_autogen/' |
  cut -d: -f1) |
  sed -E -e 's/^[^ ]*ccache //' -e 's/ -MD -MT [^ ]+ -MF [^ ]+//' -e 's/ -o [^ ]+ / /' |
  awk -F ' -c ' '{ key = $NF; if (match($0, / -Xclang -include -Xclang [^ ]+/)) key = key substr($0, RSTART, RLENGTH) }
    !seen[key]++' >"$commands"
# The source files the build compiles.
sed -n 's/^.* -c \([^ ]*\)$/\1/p' "$commands" | sort -u >"$build/solo-compiled.txt"
mapfile -t sources < <(find src app tests bench -name '*.cpp' | LC_ALL=C sort)
mapfile -t headers < <(find src app tests bench -name '*.h' | LC_ALL=C sort)
# A quoted include is found beside the file that names it, else under src/,
# tests/, app/ or bench/ (the include folders). Noted: the first include of
# each source file compiled without a precompiled header, and the first file
# (sources before headers) that includes each header.
LC_ALL=C awk -v root="$PWD" -v compiledList="$build/solo-compiled.txt" -v commands="$commands" '
  function found(dir, name, path, line) {
    path = dir "/" name
    if ((getline line <path) >= 0) {
      close(path)
      return path
    }
    return ""
  }
  function resolve(file, name, dir, path) {
    dir = file
    sub(/\/[^\/]*$/, "", dir)
    if ((path = found(dir, name)) != "") return path
    if ((path = found("src", name)) != "") return path
    if ((path = found("tests", name)) != "") return path
    if ((path = found("app", name)) != "") return path
    return found("bench", name)
  }
  BEGIN {
    while ((getline line <compiledList) > 0) compiled[line] = 1
    while ((getline line <commands) > 0) {
      n = split(line, part, " -c ")
      source = part[n]
      # A precompiled header: "-Xclang -include-pch -Xclang <hxx>.pch -Xclang
      # -include -Xclang <hxx>", where <hxx> includes the headers it holds.
      if (match(part[1], / -Xclang -include -Xclang [^ ]+/)) {
        hxx = substr(part[1], RSTART, RLENGTH)
        sub(/.* /, "", hxx)
        sub(/ -Winvalid-pch/, "", part[1])
        sub(/ -Xclang -include-pch -Xclang [^ ]+/, "", part[1])
        sub(/ -Xclang -include -Xclang [^ ]+/, "", part[1])
        pchJob[source, ++pchJobs[source]] = hxx "\t" part[1]
        if (!(source in command)) command[source] = part[1]
      } else {
        alone[source] = 1
        command[source] = part[1]
      }
    }
  }
  FNR == 1 {
    files[++fileCount] = FILENAME
    isSource = FILENAME ~ /\.cpp$/
    withPch = ((root "/" FILENAME) in pchJobs) && !((root "/" FILENAME) in alone)
    first = 1
  }
  /^[ \t]*#[ \t]*include/ {
    if ($0 ~ /^[ \t]*#[ \t]*include[ \t]*"/) {
      name = $0
      sub(/^[^"]*"/, "", name)
      sub(/".*/, "", name)
      header = resolve(FILENAME, name)
      if (header != "") {
        if (first && isSource && !withPch) firstOf[header] = 1
        if (!(header in includer)) includer[header] = FILENAME
      }
    }
    first = 0
  }
  END {
    for (f = 1; f <= fileCount; f++) {
      file = files[f]
      if (file ~ /\.cpp$/) {
        for (i = 1; i <= pchJobs[root "/" file]; i++) {
          split(pchJob[root "/" file, i], job, "\t")
          print "pch " job[1] "\t" file "\t" job[2]
        }
        if ((root "/" file) in compiled) continue
        if ((root "/" file) in command) print "source\t" file "\t" command[root "/" file]
        else print "none\t" file "\tin no program or library of the build"
        continue
      }
      if (file in firstOf) continue
      # The command of a source file that includes it, or includes a header
      # that does.
      from = file
      for (depth = 0; depth < 50 && from !~ /\.cpp$/ && (from in includer); depth++) from = includer[from]
      if ((root "/" from) in command) print "header\t" file "\t" command[root "/" from]
      else print "none\t" file "\tincluded by no source file of the build"
    }
  }' "${sources[@]}" "${headers[@]}" >"$jobs_file"
# The headers each precompiled header holds, read with the command of a
# source compiled with it, and those each source built with one reads without
# it: clang-scan-deps reads them all in one run. It preprocesses each file as
# the compiler does, but reads each header once for all of them and lexes only
# its directives, where one run of the preprocessor a file would parse the
# test framework's and the toolkit's headers again each time. Each list is
# named by the object name its compile is given: a precompiled header's by the
# header's path, a source's by its job's line in $jobs_file (job<line>).
pch_held="$(cd "$build" && pwd)/solo-pch"
rm -rf "$pch_held"
mkdir -p "$pch_held"
scan_db="$pch_held/compile_commands.json"
awk -F '\t' -v dir="$(cd "$build" && pwd)" -v root="$PWD" '
  function json(text) {
    gsub(/\\/, "&&", text)
    gsub(/"/, "\\\"", text)
    return "\"" text "\""
  }
  function entry(file, command) {
    printf "%s{\"directory\": %s, \"file\": %s, \"command\": %s}\n", (n++ ? "," : ""), json(dir),
      json(file), json(command)
  }
  BEGIN { print "[" }
  /^pch / {
    hxx = substr($1, 5)
    if (!seen[hxx]++) {
      name = hxx
      gsub(/\//, "_", name)
      entry(hxx, $3 " -o " name ".o -x c++ -c " hxx)
    }
    entry(root "/" $2, $3 " -o job" NR ".o -c " root "/" $2)
  }
  END { print "]" }' "$jobs_file" >"$scan_db"
if ! clang-scan-deps-14 --compilation-database="$scan_db" --format=make -j "$jobs" >"$pch_held/scanned" \
  2>"$pch_held/scan-errors"; then
  echo "clang-scan-deps could not read the includes of the sources built with a precompiled header:" >&2
  head -n 20 "$pch_held/scan-errors" >&2
  exit 1
fi
# One list a compile, sorted, without the file compiled.
awk -v out="$pch_held" '
  /^[^ \t].*:/ {
    list = $0
    sub(/:.*/, "", list)
    sub(/\.o$/, "", list)
    list = out "/" list
    first = 1
    sub(/^[^:]*:/, "")
  }
  {
    sub(/\\$/, "")
    for (i = 1; i <= NF; i++) {
      if (!first) print $i >list
      first = 0
    }
  }' "$pch_held/scanned"
for list in "$pch_held"/*; do
  case "$list" in */scanned | */scan-errors | */compile_commands.json) continue ;; esac
  LC_ALL=C sort -u -o "$list" "$list"
done
# Each failing file leaves the compiler's messages in $failures, named after it.
compile_alone() {
  local line what file command out held missing
  IFS=$'\t' read -r line what file command <<<"$1"
  case "$what" in
    # Built with a precompiled header: compiled here only when it does not
    # include every header that holds itself.
    pch\ *)
      held=${what#pch }
      held="$pch_held/${held//\//_}"
      if [ ! -s "$held" ]; then
        out="no list of the headers that its precompiled header ${what#pch } holds"
        false
      elif [ ! -s "$pch_held/job$line" ]; then
        out="clang-scan-deps gave no list of the headers it includes"
        false
      else
        missing=$(LC_ALL=C comm -23 "$held" "$pch_held/job$line")
        if [ -n "$missing" ]; then
          printf '%s\n' "$file" >>"$pch_held/compiled-alone"
          out=$(cd "$build" && eval "$command -fsyntax-only -c $root/$file" 2>&1)
        fi
      fi ;;
    source) out=$(cd "$build" && eval "$command -fsyntax-only -c $root/$file" 2>&1) ;;
    header) out=$(cd "$build" && printf '#include "%s"\n' "$root/$file" |
      eval "$command -fsyntax-only -x c++ -c -" 2>&1) ;;
    *) out=$command && false ;;
  esac || printf '%s\n%s\n' "$file" "$out" >"$failures/${file//\//_}"
}
export -f compile_alone
export build failures root="$PWD" pch_held
# Each job is given with its line in $jobs_file, which names its list of headers.
# shellcheck disable=SC2016
awk '{ print NR "\t" $0 }' "$jobs_file" | xargs -d '\n' -P "$jobs" -n 1 bash -c 'compile_alone "$1"' _

failed=$(find "$failures" -type f | wc -l)
echo "$(grep -c '^header' "$jobs_file" || true) headers that no source file includes first," \
  "$(grep -c -E '^(source|none)' "$jobs_file" || true) source files outside the build and" \
  "$( { wc -l <"$pch_held/compiled-alone"; } 2>/dev/null || echo 0) of the $(grep -c '^pch ' "$jobs_file" || true)" \
  "sources built with a precompiled header that do not include all it holds, checked in" \
  "$(($(date +%s) - start)) s ($jobs jobs): $failed failed"
if [ -n "$(ls -A "$failures")" ]; then
  for f in "$failures"/*; do
    echo "== $(head -n 1 "$f")"
    tail -n +2 "$f" | grep -E 'error|warning|undefined reference' | head -n 5
  done
  echo "Failed:"
  for f in "$failures"/*; do head -n 1 "$f" | sed "s|^$PWD/||; s|^|  |"; done | sort -u
  exit 1
fi
echo "Every file checked compiles on its own."
