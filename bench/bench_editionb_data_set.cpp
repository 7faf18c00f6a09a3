// Brenlow's copies and change test on a full edition B data set: every list
// full, 160000 DMR IDs, 250 DTMF and 250 5-tone own IDs in use, 50000
// recordings with their audio. Targets: the copy of the working set into the
// file-image set under 50 ms; the change test on two equal sets under 30 ms,
// also when every text of the file-image set is padded differently, so that
// no record pair is byte-equal.

#include <benchmark/benchmark.h>

#include "datafile/change_test.h"
#include "datafile/data_set_copies.h"
#include "editionb_main.h"
#include "full_data_set.h"
#include "padded_data_set.h"

namespace {

void FillFullDataSetWithRecordings() {
  benchdata::FillFullDataSetB();
  model::DataSet& d = model::Working();
  for (int i = 0; i < model::kRecordingCount; ++i) {
    d.Recordings[i].Valid = 1;
    d.Recordings[i].Rec_Bytes = 256;
    d.RecordingAudios[i] = {1, QByteArray(256, static_cast<char>(i))};
  }
}

void BM_GetCurAllDataB(benchmark::State& state) {
  FillFullDataSetWithRecordings();
  for (auto _ : state) {
    benchmark::DoNotOptimize(datafile::GetCurAllData());
    benchmark::ClobberMemory();
  }
  if (datafile::IsDataChanged()) state.SkipWithError("the copy differs");
}
BENCHMARK(BM_GetCurAllDataB)->Unit(benchmark::kMillisecond);

void BM_IsDataChangedB_Copied(benchmark::State& state) {
  FillFullDataSetWithRecordings();
  datafile::GetCurAllData();
  for (auto _ : state) benchmark::DoNotOptimize(datafile::IsDataChanged());
  if (datafile::IsDataChanged()) state.SkipWithError("the copied sets differ");
}
BENCHMARK(BM_IsDataChangedB_Copied)->Unit(benchmark::kMillisecond);

void BM_IsDataChangedB_PaddedDifferently(benchmark::State& state) {
  FillFullDataSetWithRecordings();
  datafile::GetCurAllData();
  benchdata::PadFileImageDifferently();
  model::DataSet& f = model::FileImage();
  for (model::DTMFOwnIdEntry& e : f.DTMFOwnIds) benchdata::PadWithZeros(e.Name);
  for (model::Tone5OwnIdEntry& e : f.Tone5OwnIds) benchdata::PadWithZeros(e.Name);
  for (auto _ : state) benchmark::DoNotOptimize(datafile::IsDataChanged());
  if (datafile::IsDataChanged()) state.SkipWithError("the padded sets differ");
}
BENCHMARK(BM_IsDataChangedB_PaddedDifferently)->Unit(benchmark::kMillisecond);

}  // namespace

EDITIONB_BENCHMARK_MAIN()
