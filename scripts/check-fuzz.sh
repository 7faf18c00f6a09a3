#!/usr/bin/env bash
# Fuzzes every harness a little, the same way each time: each harness program
# first runs its whole kept corpus (tests/fuzz/corpus/<target>/), then a fixed
# number of inputs made from it with libFuzzer's mutations, from a fixed seed.
# An input that stops a harness within seconds of fuzzing (a crash, a
# sanitizer report, a failed check, an input that runs for minutes) fails the
# run, named with its target. CI runs it after the tests (./test.sh --fuzz),
# whose test phase then leaves the corpora's replay to this run.
#
# The run is the same each time: the kept inputs are handed over as a sorted
# list (not a folder, whose order the file system decides), the random seed is
# fixed and Qt's hashes are seeded alike, the run stops after a count of
# inputs, not after a time, and addresses (which the fuzzer sees in the
# program's comparisons) are the same on every run (see below); the harnesses
# count an input's stack depth from a fixed place and use folders of fixed
# names (tests/fuzz/fuzz_entry.cpp, env/scratch_folder.h). Two runs on one machine
# and checkout give the same lines in build/test/fuzz-runs/<target>/log.txt,
# but the speeds, memory and "pulse" lines. Nothing is written into the kept
# corpus: the run keeps what it finds in memory, and a failing input goes to
# the run's folder.
#
#   scripts/check-fuzz.sh [runs] [target...]
#
# runs: how many inputs each harness makes and runs after its corpus, for
# every harness; without it, each harness's own number (500, fewer for the
# slow ones named below), so that the whole run takes about ten minutes on two
# cores. target: the harnesses to run (tests/fuzz/fuzz_targets.def lists
# them), every one when none is named. The harness programs are build/test's, which ./test.sh
# builds (clang at -O1, with the address and undefined-behaviour sanitizers);
# they are run in parallel, one per core
# (CMAKE_BUILD_PARALLEL_LEVEL, else all cores), the slow ones first. Exits 1
# naming each target that failed and the input that stopped it.
#
# Every kept input is run whole: a kept input longer than its harness's run
# takes (scripts/fuzz-common.sh) fails the run, named, before its harness
# starts, since libFuzzer would run it cut to that length; so does a folder
# inside a corpus, whose inputs would be run by nothing else
# (fuzz_corpus_folders). A corpus folder that belongs to no harness of the
# list fails it too.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-common.sh

# The harnesses whose every input takes about a second at -O1, with their own
# number of inputs after the corpus (each takes some three minutes so): a radio
# read writes, reads and saves the whole data set several times, a list import
# parses, merges and checks every list of its file. They start first, the
# slowest first, so that the others fill the cores beside them.
slow=(list_import=50 radio_read=100 radio_read_b=100)
runs=
if [[ "${1:-}" =~ ^[0-9]+$ ]]; then
  runs=$1
  shift
fi
# A corpus the list of harnesses has lost would be fuzzed nowhere.
strays=()
for folder in tests/fuzz/corpus/*/; do
  folder=${folder%/}
  if [[ ! " ${fuzz_targets[*]} " =~ " ${folder##*/} " ]]; then strays+=("$folder"); fi
done
if [ "${#strays[@]}" -gt 0 ]; then
  printf '%s: no harness of tests/fuzz/fuzz_targets.def has this corpus\n' "${strays[@]}" >&2
  exit 1
fi
for entry in "${slow[@]}"; do
  if [[ ! " ${fuzz_targets[*]} " =~ " ${entry%%=*} " ]]; then
    echo "${entry%%=*} (slow=, above) is no harness of tests/fuzz/fuzz_targets.def" >&2
    exit 2
  fi
done
targets=("${fuzz_targets[@]}")
if [ "$#" -gt 0 ]; then targets=("$@"); fi
# Each target and its count, the slow ones first.
declare -A count_of
for t in "${targets[@]}"; do count_of[$t]=${runs:-500}; done
plan=()
for entry in "${slow[@]}"; do
  t=${entry%%=*}
  [ -n "${count_of[$t]:-}" ] || continue
  plan+=("$t ${runs:-${entry#*=}}")
  unset "count_of[$t]"
done
for t in "${targets[@]}"; do
  if [ -n "${count_of[$t]:-}" ]; then plan+=("$t ${count_of[$t]}"); fi
done
build=build/test
out="$build/fuzz-runs"
jobs="${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}"
for t in "${targets[@]}"; do
  if [ ! -x "$build/bin/fuzz_$t" ]; then
    echo "$build/bin/fuzz_$t is not built: ./test.sh builds it" >&2
    exit 2
  fi
done
rm -rf "$out"
mkdir -p "$out"

export QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0
# The harnesses run with address randomisation off (setarch -R): their
# libraries, stacks and mapped memory lie at the same addresses on every run.
# libFuzzer takes the values the program compares as words for its mutations,
# addresses among them, so that random addresses would make the inputs differ
# from run to run.
same_addresses=
if setarch "$(uname -m)" -R true 2>/dev/null; then
  same_addresses="setarch $(uname -m) -R"
else
  echo "note: addresses cannot be fixed here (setarch -R fails): runs may differ" >&2
fi
export ASAN_OPTIONS=detect_leaks=1
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export build out root="$PWD" same_addresses fuzz_timeout
export -f fuzz_max_len_of fuzz_corpus_folders
# A target and the number of inputs it makes after its corpus.
fuzz_one() {
  local t=$1 n=$2 work="$out/$1" corpus="tests/fuzz/corpus/$1" count len=()
  mkdir -p "$work/findings"
  local folders
  folders=$(fuzz_corpus_folders "$t")
  if [ -n "$folders" ]; then
    {
      echo "$t: FAILED: its kept inputs must lie in $corpus itself, which holds folders"
      sed 's/^/   folder: /' <<<"$folders"
    } >"$work/failed"
    return 1
  fi
  # libFuzzer would run a longer kept input cut to the run's length.
  local max_len too_long
  max_len=$(fuzz_max_len_of "$t")
  too_long=$(find "$corpus" -maxdepth 1 -type f -size +"${max_len}c" -printf '%p (%s bytes)\n' |
    LC_ALL=C sort)
  if [ -n "$too_long" ]; then
    {
      echo "$t: FAILED: kept inputs longer than the $max_len bytes its run takes whole"
      sed 's/^/   input: /' <<<"$too_long"
    } >"$work/failed"
    return 1
  fi
  # The inputs made are at most as long as the longest kept input (libFuzzer's
  # default), but list_import's reach the DMR ID list's reading of a line of
  # more than 10000 characters whatever the corpus holds.
  if [ "$t" = list_import ]; then len=(-max_len="$max_len"); fi
  # The kept inputs in a fixed order, comma-separated, as -seed_inputs takes them.
  local inputs
  inputs=$(find "$root/$corpus" -maxdepth 1 -type f | LC_ALL=C sort)
  count=$(wc -l <<<"$inputs")
  printf '%s' "${inputs//$'\n'/,}" >"$work/inputs"
  local start=$SECONDS
  # -runs counts the kept inputs too, and the empty input run first. Leaks are
  # looked for once, when the run ends, as scripts/fuzz.sh does. An input
  # stops the run after $fuzz_timeout s, so that the count alone ends a run,
  # while an endless loop still ends it. The allocator's caches are not
  # purged every second (libFuzzer's default): where the next block of memory
  # lies would then depend on the time taken, and addresses reach the inputs.
  # shellcheck disable=SC2086
  if $same_addresses "$build/bin/fuzz_$t" -seed=1 -runs=$((count + 1 + n)) -seed_inputs=@"$work/inputs" "${len[@]}" \
    -rss_limit_mb=4096 -timeout="$fuzz_timeout" -detect_leaks=0 -purge_allocator_interval=-1 \
    -artifact_prefix="$work/findings/" \
    -print_final_stats=1 >"$work/log.txt" 2>&1 &&
    ! grep -qE "ERROR: |check failed|deadly signal" "$work/log.txt"; then
    # The processor time of the harness (user and system) besides the time taken.
    times >"$work/times"
    echo "$t: $count kept inputs and $n more in $((SECONDS - start)) s ($(tail -n 1 "$work/times"))," \
      "$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/log.txt") run," \
      "$(grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' "$work/log.txt" | tail -n 1)"
    return 0
  fi
  echo "$t: FAILED after $((SECONDS - start)) s" >"$work/failed"
  return 1
}
export -f fuzz_one
start=$SECONDS
# shellcheck disable=SC2016
printf '%s\n' "${plan[@]}" | xargs -L 1 -P "$jobs" bash -c 'fuzz_one "$1" "$2"' _ || true
echo "${#targets[@]} harnesses fuzzed, ${runs:-their own number of} inputs each after their" \
  "corpus, in $((SECONDS - start)) s ($jobs jobs)"

failed=0
for t in "${targets[@]}"; do
  [ -f "$out/$t/failed" ] || continue
  failed=1
  echo "== $(cat "$out/$t/failed")"
  # A run that never started (a kept input too long, a folder in the corpus)
  # has no log.
  [ -f "$out/$t/log.txt" ] || continue
  grep -E "ERROR: |SUMMARY: |check failed|deadly signal|runtime error" "$out/$t/log.txt" | head -n 8
  for input in "$out/$t/findings"/*; do
    [ -f "$input" ] || continue
    # A kept input that stops the harness is named by its file in the corpus.
    kept=$(find "tests/fuzz/corpus/$t" -maxdepth 1 -type f -size "$(stat -c %s "$input")c" \
      -exec cmp -s "$input" {} \; -print | head -n 1)
    echo "   input: $input${kept:+ (the kept input $kept)}"
  done
  echo "   log: $out/$t/log.txt"
done
if [ "$failed" -ne 0 ]; then
  echo "Failed:"
  for t in "${targets[@]}"; do if [ -f "$out/$t/failed" ]; then echo "  $t"; fi; done
  exit 1
fi
echo "No harness stopped."
