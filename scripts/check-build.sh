#!/usr/bin/env bash
# Checks what the unity build of ./test.sh cannot see: that every source file
# of the programs, the libraries, the tests, the benchmarks and the fuzz
# harnesses compiles on its own with clang and warnings as errors, that every
# header no source file includes first compiles on its own too, and that the
# fuzz harness programs and the benchmark programs (which ./test.sh does not
# build) build.
# The unity build compiles files in batches, where a missing include goes
# unseen when an earlier file of the batch brings the header; a build without
# batches (scripts/fuzz.sh, an IDE, a one-file rebuild) then fails. A header
# that a source file includes first is checked with that file; one that comes
# only after others could lean on them.
#
# Configures build/solo with clang, without batches, warnings as errors and
# every part on (tests, benchmarks, fuzz harnesses), at -O1, then
#  1. builds the fuzz harness programs and the seed writer, as scripts/fuzz.sh
#     does, and the benchmark programs: the libraries, the harnesses and the
#     benchmarks are compiled file by file, the harnesses linked with
#     libFuzzer, for scripts/check-fuzz.sh to run;
#  2. compiles with -fsyntax-only (parsed and checked, no code made), in
#     parallel, every other source file of src/, app/, tests/ and bench/ with
#     the build's own command, and every header there that no source file
#     includes as its first include, through a file of one line that includes
#     it, with the command of a source file that includes it (or includes a
#     header that does). Nothing is left out: which files these are is read
#     from the sources themselves, not from what some build compiled.
# Exits 1 naming each file that fails. Jobs: CMAKE_BUILD_PARALLEL_LEVEL, else
# all cores.
#
#   scripts/check-build.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh clang
build=build/solo
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
# Linked with gold, in about half the time of the default linker. Compiled at
# -O1, as libFuzzer harnesses usually are: the harnesses then run about twice
# as fast under the sanitizers as unoptimised, for a few per cent more
# compile time.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DVENDRA_UNITY_BUILD=OFF -DVENDRA_WERROR=ON \
  -DCMAKE_CXX_FLAGS=-O1 -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold -DVENDRA_TESTS=ON -DVENDRA_BENCH=ON \
  -DVENDRA_FUZZ=ON >/dev/null
failures="$build/solo-failures"
rm -rf "$failures"
mkdir -p "$failures"
start=$(date +%s)

# 1. The harness programs (the targets' list is scripts/fuzz.sh's) and the
# benchmark programs (one per source file of bench/).
harnesses=$(sed -n 's/^targets+\{0,1\}=(\(.*\))$/\1/p' scripts/fuzz.sh | tr ' ' '\n' | sed 's/^/fuzz_/')
benches=$(for b in bench/*.cpp; do basename "$b" .cpp; done)
# shellcheck disable=SC2086
if ! ninja -C "$build" -j "$jobs" -k 0 fuzz_write_seeds $harnesses $benches >"$build/solo-programs.log" 2>&1; then
  # Each failed step and the compiler's or linker's messages after it.
  awk -v dir="$failures" '
    /^FAILED: / { n++; file = dir "/build-" n; print $2 > file; next }
    /^\[[0-9]+\/[0-9]+\] / || /^ninja: / { file = ""; next }
    /Cannot export local symbol/ { next }  # gold on the symbols of the sanitizer runtime
    file != "" && !/^(: && )?\/usr\/bin\// { print > file }' "$build/solo-programs.log"
  if [ -z "$(ls -A "$failures")" ]; then cat "$build/solo-programs.log" >"$failures/build-ninja"; fi
  # An object file is named by its source file.
  for f in "$failures"/build-*; do
    what=$(head -n 1 "$f")
    if [[ "$what" == *.o ]]; then
      source=$(ninja -C "$build" -t query "$what" | sed -n '/^  input:/{n;s/^ *//;p;q}')
      case "$source" in /*) ;; *) source="$build/$source" ;; esac
      { realpath -m --relative-to=. "$source"; tail -n +2 "$f"; } >"$f.named"
      mv "$f.named" "$f"
    fi
  done
fi
built=$(date +%s)

# 2. Every source file of the programs, the libraries, the tests and the
# benchmarks that step 1 did not compile, with the build's own command, and
# every header that no source file includes first, through a file of one line
# that includes it, with the command of a source file that includes it. Each
# source file is compiled once: not again for a second program that has it,
# since whether its includes suffice does not depend on the program. The
# generated moc files are left out (no source includes moc's output).
# Each job is a line: what it compiles (source or header), the file, and the
# command without its -o and dependency file.
jobs_file="$build/solo-jobs.txt"
commands="$build/solo-commands.txt"
# shellcheck disable=SC2046
ninja -C "$build" -t commands -s $(ninja -C "$build" -t targets all | grep -E '\.o: ' | grep -v '_autogen/' |
  cut -d: -f1) |
  sed -E -e 's/^[^ ]*ccache //' -e 's/ -MD -MT [^ ]+ -MF [^ ]+//' -e 's/ -o [^ ]+ / /' |
  awk -F ' -c ' '!seen[$NF]++' >"$commands"
# shellcheck disable=SC2086
ninja -C "$build" -t commands fuzz_write_seeds $harnesses $benches | sed -n 's/^.* -c \([^ ]*\)$/\1/p' |
  sort -u >"$build/solo-step1.txt"
mapfile -t sources < <(find src app tests bench -name '*.cpp' | LC_ALL=C sort)
mapfile -t headers < <(find src app tests bench -name '*.h' | LC_ALL=C sort)
# A quoted include is found beside the file that names it, else under src/,
# tests/, app/ or bench/ (the include folders). Noted: the first include of
# each source file, and the first file (sources before headers) that includes
# each header.
LC_ALL=C awk -v root="$PWD" -v step1="$build/solo-step1.txt" -v commands="$commands" '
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
    while ((getline line <step1) > 0) compiled[line] = 1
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

echo "Fuzz harnesses and benchmarks built in $((built - start)) s; then" \
  "$(grep -c '^source' "$jobs_file") other source files and $(grep -c '^header' "$jobs_file") headers that no" \
  "source file includes first compiled on their own in $(($(date +%s) - built)) s ($jobs jobs)"
if [ -n "$(ls -A "$failures")" ]; then
  for f in "$failures"/*; do
    echo "== $(head -n 1 "$f")"
    tail -n +2 "$f" | grep -E 'error|warning|undefined reference' | head -n 5
  done
  echo "Failed:"
  for f in "$failures"/*; do head -n 1 "$f" | sed "s|^$PWD/||; s|^|  |"; done | sort -u
  exit 1
fi
echo "Every source file compiles on its own; every fuzz harness and benchmark builds."
