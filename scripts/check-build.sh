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

# Each job is a line: what it compiles (source or header), the file, and the
# command without its -o and dependency file. A source file is compiled once
# however many programs have it. The generated moc files are left out (no
# source includes moc's output).
jobs_file="$build/solo-jobs.txt"
commands="$build/solo-commands.txt"
# shellcheck disable=SC2046
ninja -C "$build" -t commands -s $(ninja -C "$build" -t targets all | grep -E '\.o: ' | grep -v '_autogen/' |
  cut -d: -f1) |
  sed -E -e 's/^[^ ]*ccache //' -e 's/ -MD -MT [^ ]+ -MF [^ ]+//' -e 's/ -o [^ ]+ / /' |
  awk -F ' -c ' '!seen[$NF]++' >"$commands"
# The source files the build compiles.
sed -n 's/^.* -c \([^ ]*\)$/\1/p' "$commands" | sort -u >"$build/solo-compiled.txt"
mapfile -t sources < <(find src app tests bench -name '*.cpp' | LC_ALL=C sort)
mapfile -t headers < <(find src app tests bench -name '*.h' | LC_ALL=C sort)
# A quoted include is found beside the file that names it, else under src/,
# tests/, app/ or bench/ (the include folders). Noted: the first include of
# each source file, and the first file (sources before headers) that includes
# each header.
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
      command[part[n]] = part[1]
    }
  }
  FNR == 1 {
    files[++fileCount] = FILENAME
    isSource = FILENAME ~ /\.cpp$/
    first = 1
  }
  /^[ \t]*#[ \t]*include/ {
    if ($0 ~ /^[ \t]*#[ \t]*include[ \t]*"/) {
      name = $0
      sub(/^[^"]*"/, "", name)
      sub(/".*/, "", name)
      header = resolve(FILENAME, name)
      if (header != "") {
        if (first && isSource) firstOf[header] = 1
        if (!(header in includer)) includer[header] = FILENAME
      }
    }
    first = 0
  }
  END {
    for (f = 1; f <= fileCount; f++) {
      file = files[f]
      if (file ~ /\.cpp$/) {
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
# Each failing file leaves the compiler's messages in $failures, named after it.
compile_alone() {
  local what file command out
  IFS=$'\t' read -r what file command <<<"$1"
  case "$what" in
    source) out=$(cd "$build" && eval "$command -fsyntax-only -c $root/$file" 2>&1) ;;
    header) out=$(cd "$build" && printf '#include "%s"\n' "$root/$file" |
      eval "$command -fsyntax-only -x c++ -c -" 2>&1) ;;
    *) out=$command && false ;;
  esac || printf '%s\n%s\n' "$file" "$out" >"$failures/${file//\//_}"
}
export -f compile_alone
export build failures root="$PWD"
# shellcheck disable=SC2016
xargs -d '\n' -P "$jobs" -n 1 bash -c 'compile_alone "$1"' _ <"$jobs_file"

echo "$(grep -c '^header' "$jobs_file") headers that no source file includes first and" \
  "$(grep -c -v '^header' "$jobs_file" || true) source files outside the build compiled on their own in" \
  "$(($(date +%s) - start)) s ($jobs jobs)"
if [ -n "$(ls -A "$failures")" ]; then
  for f in "$failures"/*; do
    echo "== $(head -n 1 "$f")"
    tail -n +2 "$f" | grep -E 'error|warning|undefined reference' | head -n 5
  done
  echo "Failed:"
  for f in "$failures"/*; do head -n 1 "$f" | sed "s|^$PWD/||; s|^|  |"; done | sort -u
  exit 1
fi
echo "Every header compiles on its own."
