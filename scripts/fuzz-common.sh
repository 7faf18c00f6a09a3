# What scripts/fuzz.sh and scripts/check-fuzz.sh share, sourced by both from
# the repository's folder.

# The harnesses, as their list names them (tests/fuzz/fuzz_targets.def, one
# line each), in its order.
mapfile -t fuzz_targets < <(sed -n 's/^VENDRA_FUZZ_TARGET(\([a-z0-9_]*\), .*/\1/p' \
  tests/fuzz/fuzz_targets.def)

# An input that runs longer than this many seconds stops a run as a hang. It
# is far more than the slowest kept input takes on a busy machine (the known
# data sets are built by the first input that needs them: rich_a1_v1231.rdt
# took 31 s in brenlow_file), so that only an endless loop ends a run.
fuzz_timeout=120

# The longest input a run takes whole. libFuzzer cuts every input it is given,
# kept ones too, to the run's -max_len: its own limit when none is given, 1 MiB;
# list_import's runs make inputs up to 33280 bytes, above its longest kept
# input and a line of more than 32767 characters with the lines around it (the
# longest line of every list but the DMR ID list, which reads a line of any
# length), which its inputs reach whatever the corpus holds.
fuzz_max_len_of() {
  if [ "$1" = list_import ]; then echo 33280; else echo 1048576; fi
}

# The folders inside the kept corpus of a harness, one a line: there must be
# none. Every tool takes the kept inputs from the corpus folder itself: the
# replay tests and scripts/check-fuzz.sh read its files alone, and
# scripts/fuzz.sh merges a run's finds back into it as one flat set. Only
# libFuzzer, handed the folder, would read the folders in it too: an input
# there would be fuzzed from, but replayed by no test nor CI, and copied up
# beside the others by the next merge. So both scripts and the replay tests
# refuse a corpus that holds a folder, naming it, rather than read one level
# deeper in some places and not in others.
fuzz_corpus_folders() {
  find "tests/fuzz/corpus/$1" -mindepth 1 -type d | LC_ALL=C sort
}
