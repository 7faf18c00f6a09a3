#!/usr/bin/env bash
# Builds the libFuzzer harnesses with clang and runs them.
#
#   scripts/fuzz.sh [target] [seconds]
#
# target: a harness of tests/fuzz/fuzz_targets.def (open_data_file, list_import,
# ...); "all" or none runs each in turn. seconds: how long each fuzzes new
# inputs once it has replayed its corpus (60 by default); the replay comes on
# top, and the run says how long it took.
# Every run starts from tests/fuzz/corpus/<target>/ (seeded by the program's
# own writers when empty) and merges what it found back into it in minimised
# form, so the corpus stays small; ./test.sh replays it. A crash or a failed
# check leaves its input as tests/fuzz/findings/<target>/crash-* and the run's
# log beside it. Each run works in a folder of its own
# (build/fuzz/work/<target>-XXXXXX), removed when it ends, however it ends:
# several runs, of one harness too, may go on at once, and they take turns
# only to build and to merge into the kept corpus. A corpus that holds a
# folder is refused (scripts/fuzz-common.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/fuzz-common.sh

targets=("${fuzz_targets[@]}")
target="${1:-all}"
seconds="${2:-60}"
if [ "$target" != "all" ] && [[ ! " ${targets[*]} " =~ " ${target} " ]]; then
  echo "unknown target: $target (one of: ${targets[*]}, all)" >&2
  exit 2
fi
if [ "$target" != "all" ]; then targets=("$target"); fi

scripts/install-deps.sh clang

build=build/fuzz
mkdir -p "$build/work"
# Several runs may start at once (one target each): one builds at a time.
(
  flock 9
  # Compiled file by file, as ./test.sh's build is. The batches are ./run.sh's
  # build, which CI builds too (.ci/run).
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVENDRA_FUZZ=ON -DVENDRA_TESTS=OFF -DVENDRA_BENCH=OFF -DVENDRA_UNITY_BUILD=OFF >/dev/null
  cmake --build "$build" --target fuzz_write_seeds $(printf 'fuzz_%s ' "${targets[@]}")
) 9>"$build/.build-lock"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export TMPDIR="${FUZZ_TMPDIR:-${TMPDIR:-/tmp}}"

# The harness programs, the wait for the merge's turn and the timer that ends
# the fuzzing run in the background while the script waits for them (bash
# runs a trap only once a command in the foreground has ended): an
# interrupted script (Ctrl-C, SIGTERM) stops them at once, waits for them,
# puts back the named inputs a merge had taken out of the kept corpus and
# removes the run's folder, so that nothing of the run outlives it.
run=
timer=
work=
stop_run() {
  local pid
  for pid in $run $timer; do kill "$pid" 2>/dev/null || true; done
  wait || true
  if [ -n "$work" ]; then
    if [ -n "$(ls -A "$work/rich" 2>/dev/null)" ]; then mv -n "$work/rich"/* "$corpus"/; fi
    rm -rf "$work"
  fi
  exit "$1"
}
signals_stop_run() {
  trap 'stop_run 130' INT
  trap 'stop_run 143' TERM
}
# While the kept corpus is being rewritten, a signal ends the script only once
# the corpus is whole again.
deferred=
signals_wait() {
  trap 'deferred=130' INT
  trap 'deferred=143' TERM
}
signals_stop_run
# Runs a command in the background and waits for it.
waited() {
  "$@" &
  run=$!
  local rc=0
  wait "$run" || rc=$?
  run=
  return "$rc"
}

status=0
for t in "${targets[@]}"; do
  corpus="tests/fuzz/corpus/$t"
  findings="tests/fuzz/findings/$t"
  mkdir -p "$corpus" "$findings"
  folders=$(fuzz_corpus_folders "$t")
  if [ -n "$folders" ]; then
    echo "== $t: not run: its kept inputs must lie in $corpus itself, which holds folders:" >&2
    sed 's/^/   /' <<<"$folders" >&2
    status=1
    continue
  fi
  if [ -z "$(ls -A "$corpus")" ]; then "$build/bin/fuzz_write_seeds" tests/fuzz/corpus; fi
  work=$(mktemp -d "$build/work/$t-XXXXXX")
  # The run adds what it finds to a scratch corpus seeded with the kept one.
  mkdir -p "$work/new"
  # Full-size legacy files (about 33 MB, too large for the corpus) start the
  # run of a harness that reads them; inputs up to their size are tried.
  "$build/bin/fuzz_write_seeds" --full "$work/new" "$t"
  full=()
  if [ -n "$(ls -A "$work/new")" ]; then full=(-max_len=34000000); fi
  # List-import inputs reach the DMR ID list's reading of a line of more than
  # 10000 characters whatever the corpus holds (scripts/fuzz-common.sh).
  if [ "$t" = list_import ]; then full=(-max_len="$(fuzz_max_len_of list_import)"); fi
  echo "== $t: replaying the corpus, then fuzzing for $seconds s"
  # Leaks are looked for once, when the run ends (LeakSanitizer, "ERROR: "
  # below), not after every input: libFuzzer runs an input a second time
  # whenever its allocations and frees do not pair up, which the harnesses'
  # kept state makes the rule, and that doubled the time of every input.
  # libFuzzer counts -max_total_time from its start, replay included, so a
  # slow replay would leave no time to fuzz: the run is stopped through its
  # stop file instead, $seconds after the replay ended (its "INITED" line).
  # The run then ends as at its time limit: final statistics, leak check. The
  # stop file lies in the run's own folder, so that no other run, earlier or
  # at the same time, can stop this one.
  stop="$work/stop"
  started=$(date +%s)
  "$build/bin/fuzz_$t" -stop_file="$stop" -rss_limit_mb=4096 -timeout="$fuzz_timeout" -detect_leaks=0 "${full[@]}" \
    -artifact_prefix="$findings/" -print_final_stats=1 "$work/new" "$corpus" >"$work/log.txt" 2>&1 &
  run=$!
  while kill -0 "$run" 2>/dev/null && ! grep -qE "^#[0-9]+[[:space:]]+INITED" "$work/log.txt"; do sleep 1; done
  if grep -qE "^#[0-9]+[[:space:]]+INITED" "$work/log.txt"; then
    echo "== $t: corpus replayed in $(($(date +%s) - started)) s"
    sleep "$seconds" &
    timer=$!
    # Whichever ends first: the run (on a finding) or the time to fuzz.
    wait -n "$run" "$timer" || true
    # libFuzzer stops on a stop file that holds something.
    if kill -0 "$run" 2>/dev/null; then echo stop >"$stop"; fi
    kill "$timer" 2>/dev/null || true
    wait "$timer" 2>/dev/null || true
    timer=
  fi
  wait "$run" || true
  run=
  grep -E "^#[0-9]+[[:space:]]+(INITED|DONE)|stat::|ERROR|check failed" "$work/log.txt" || true
  if grep -qE "ERROR: |check failed|deadly signal" "$work/log.txt"; then
    # The log goes with the input into the findings; the run's folder goes.
    log="$findings/${work##*/}.log"
    cp "$work/log.txt" "$log"
    echo "== $t: a finding; see $findings/ and $log"
    status=1
  fi
  # Keep only the inputs that reach code no other kept input reaches: the
  # smallest set of inputs that covers every edge that kept and new inputs
  # cover together. Two runs of one harness take turns here, each merging
  # into the corpus as the other left it.
  # Inputs with a name rather than a hash stay as they are, and the merge
  # counts what they reach: the seeds named rich_* hold ordinary values in
  # every field (real tones, typed codes) that catch a writer losing a value
  # but reach no code of their own, and the harnesses find those written from
  # known data sets by their bytes (tests/fuzz/data/known_inputs.h); the others
  # were written for what they hold, or are inputs of earlier findings.
  # The lock is the open lock file's, which flock shares with the script.
  exec {merge_lock}>"$build/work/$t.merge-lock"
  waited flock "$merge_lock"
  mkdir -p "$work/merged" "$work/rich"
  # A name of 40 hexadecimal digits is a hash (find's default regular
  # expressions know no "{40}").
  named=(-maxdepth 1 -type f -regextype posix-extended ! -regex '.*/[0-9a-f]{40}')
  find "$corpus" "${named[@]}" -exec cp -t "$work/merged" {} +
  find "$corpus" "${named[@]}" -exec mv -t "$work/rich" {} +
  waited "$build/bin/fuzz_$t" -set_cover_merge=1 -use_counters=0 -rss_limit_mb=4096 -timeout="$fuzz_timeout" \
    "$work/merged" "$corpus" "$work/new" >"$work/merge.txt" 2>&1 || true
  # Inputs longer than CI's runs take whole (scripts/fuzz-common.sh) stay out
  # of the kept corpus; the next run starts from the full-size files again.
  find "$work/merged" -type f -size +"$(fuzz_max_len_of "$t")c" -delete
  signals_wait
  if [ -n "$(ls -A "$work/merged")" ]; then
    rm -f "$corpus"/*
    cp "$work/merged"/* "$corpus"/
  fi
  if [ -n "$(ls -A "$work/rich")" ]; then mv "$work/rich"/* "$corpus"/; fi
  signals_stop_run
  if [ -n "$deferred" ]; then stop_run "$deferred"; fi
  exec {merge_lock}>&-
  echo "== $t: corpus $(ls "$corpus" | wc -l) files, $(du -sh "$corpus" | cut -f1)"
  rm -rf "$work"
  work=
done
exit $status
