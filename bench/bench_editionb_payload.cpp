// Brenlow's payload of a full data set (every list full, 160000 DMR IDs in
// use with all six texts filled, 250 DTMF and 250 5-tone own IDs, every
// channel in a scan list): built by the V1244 writer and read back into the
// file-image set through the data-file seams. Target: under 200 ms each.

#include <benchmark/benchmark.h>

#include "datafile/data_set_copies.h"
#include "datafile/file_data.h"
#include "datafile/file_version.h"
#include "datafile/model_hooks.h"
#include "datafile/payload_reader.h"
#include "datafile/payload_writer.h"
#include "editionb_main.h"
#include "full_data_set.h"

namespace {

// The full set in both sets, as a save leaves them, and its payload.
struct FullSetB {
  FullSetB() {
    datafile::InstallModelHooks();
    benchdata::FillFullDataSetBForFiles();
    datafile::GetCurAllData();
    built = datafile::BuildFileData(payload);
  }
  datafile::FileData payload;
  bool built = false;
};

FullSetB& Full() {
  static FullSetB full;
  return full;
}

// A new payload object per save, as a save makes one.
void BM_BuildFileDataB(benchmark::State& state) {
  if (!Full().built) state.SkipWithError("the build failed");
  int32_t size = 0;
  for (auto _ : state) {
    datafile::FileData payload;
    benchmark::DoNotOptimize(datafile::BuildFileData(payload));
    size = payload.Size();
  }
  state.counters["bytes"] = size;
}
BENCHMARK(BM_BuildFileDataB)->Unit(benchmark::kMillisecond);

void BM_Get_FileData_VerB(benchmark::State& state) {
  datafile::FileData& payload = Full().payload;
  datafile::FileVersion() = QStringLiteral("V1244");
  for (auto _ : state) {
    const bool read = datafile::Get_FileData_Ver(payload, 2);
    benchmark::DoNotOptimize(read);
    if (!read) state.SkipWithError(payload.Error().toStdString().c_str());
  }
  state.counters["bytes"] = payload.Size();
}
BENCHMARK(BM_Get_FileData_VerB)->Unit(benchmark::kMillisecond);

}  // namespace

EDITIONB_BENCHMARK_MAIN()
