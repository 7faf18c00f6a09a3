#!/usr/bin/env bash
# Checks what the unity build of ./test.sh cannot see: that every source file
# of the programs, the libraries, the tests, the benchmarks and the fuzz
# harnesses compiles on its own, and that the fuzz harness programs and the
# benchmark programs (which ./test.sh does not build) build.
# The unity build compiles files in batches, where a missing include goes
# unseen when an earlier file of the batch brings the header; a build without
# batches (scripts/fuzz.sh, an IDE, a one-file rebuild) then fails.
#
# Configures build/solo with clang, without batches, warnings as errors and
# every part on (tests, benchmarks, fuzz harnesses), then
#  1. builds the fuzz harness programs and the seed writer, as scripts/fuzz.sh
#     does (unoptimised), and the benchmark programs: the libraries, the
#     harnesses and the benchmarks are compiled file by file, the harnesses
#     linked with libFuzzer;
#  2. runs the build's command of every other source file (the programs' own,
#     the tests') with -fsyntax-only, in parallel: parsed and checked, no code
#     made.
# Exits 1 naming each file that fails. Jobs: CMAKE_BUILD_PARALLEL_LEVEL, else
# all cores.
#
#   scripts/check-build.sh [test-build]
#
# test-build: a build folder of ./test.sh's (.ci/run names build/test, after
# ./test.sh built it). The files that build compiled on their own are not
# compiled again in step 2: those its batches leave alone and the first file of
# each batch, which no other file precedes. It is brought up to date first.
set -euo pipefail
cd "$(dirname "$0")/.."
tested="${1:-}"

scripts/install-deps.sh clang
build=build/solo
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
# Linked with gold, in about half the time of the default linker.
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DVENDRA_UNITY_BUILD=OFF -DVENDRA_WERROR=ON \
  -DCMAKE_EXE_LINKER_FLAGS=-fuse-ld=gold -DVENDRA_TESTS=ON -DVENDRA_BENCH=ON -DVENDRA_FUZZ=ON >/dev/null
failures="$build/solo-failures"
rm -rf "$failures" "$failures.objects"
touch "$failures.objects"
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
      echo "$what" >>"$failures.objects"
      source=$(ninja -C "$build" -t query "$what" | sed -n '/^  input:/{n;s/^ *//;p;q}')
      case "$source" in /*) ;; *) source="$build/$source" ;; esac
      { realpath -m --relative-to=. "$source"; tail -n +2 "$f"; } >"$f.named"
      mv "$f.named" "$f"
    fi
  done
fi
built=$(date +%s)

# 2. Every other object file of the build: those step 1 did not make or try.
# The generated moc files are left out (no source includes moc's output).
commands="$build/solo-commands.txt"
objects=$(ninja -C "$build" -t targets all | grep -E '\.o: ' | grep -v '_autogen/' | cut -d: -f1 |
  grep -v -x -F -f "$failures.objects" |
  while read -r o; do if [ ! -f "$build/$o" ]; then echo "$o"; fi; done)
# shellcheck disable=SC2086
ninja -C "$build" -t commands -s $objects |
  sed -E -e 's/^[^ ]*ccache //' -e 's/ -MD -MT [^ ]+ -MF [^ ]+//' -e 's/ -o [^ ]+ / /' |
  sort -u >"$commands"
# Each file is compiled once: not again when step 1 compiled it for another
# program, nor for a second program that has it. Whether its includes suffice
# does not depend on the program.
skip="$build/solo-skip.txt"
sed -n -e 's/^  "command": .* -o \([^ ]*\) .*$/\1/p' -e 's/^  "file": "\(.*\)"$/\1/p' \
  "$build/compile_commands.json" | paste - - |
  while IFS=$'\t' read -r o f; do if [ -f "$build/$o" ]; then echo "$f"; fi; done >"$skip"
if [ -n "$tested" ]; then
  # Brought up to date first, so that what it compiled is what is here now.
  if ! out=$(cmake --build "$tested" 2>&1); then
    echo "$out" | grep -E -A 8 '^FAILED: ' | head -n 40
    echo "The test build $tested does not build."
    exit 1
  fi
  sed -n 's/^  "file": "\(.*\)"$/\1/p' "$tested/compile_commands.json" | grep -v '_autogen/' |
    while read -r f; do
      case "$f" in
        */unity_*_cxx.cxx) sed -n '/^#include "/{s/^#include "\(.*\)"$/\1/p;q}' "$f" ;;
        *) echo "$f" ;;
      esac
    done >>"$skip"
fi
all=$(wc -l <"$commands")
awk -F ' -c ' 'NR == FNR { skip[$0]; next } !($NF in skip) && !seen[$NF]++' "$skip" "$commands" >"$commands.left"
mv "$commands.left" "$commands"
skipped=$((all - $(wc -l <"$commands")))
# Each failing file leaves the compiler's messages in $failures, named after it.
export build failures root="$PWD"
xargs -d '\n' -P "$jobs" -n 1 bash -c '
  file="${1##* -c }"
  if ! out=$(cd "$build" && eval "$1 -fsyntax-only" 2>&1); then
    name="${file#"$root"/}"
    printf "%s\n%s\n" "$name" "$out" >"$failures/${name//\//_}"
  fi' _ <"$commands"

echo "Fuzz harnesses and benchmarks built in $((built - start)) s; $(wc -l <"$commands") other files compiled on their" \
  "own in $(($(date +%s) - built)) s ($jobs jobs); $skipped already compiled alone"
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
