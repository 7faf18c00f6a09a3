// Brenlow's channel, zone and scan-list files of a full data set, written from
// the working set and read into staging, with the name-uniqueness mode on
// (every column written; channels share their names in pairs), every channel
// on its own IDs and in up to eight scan lists.
//
// WriteChannels / ReadChannels: 4002 channels of 48 cells. Target: under 50 ms each.
// WriteZones / ReadZones: 250 zones of 250 members. Target: under 50 ms each.
// WriteScanLists / ReadScanLists: 250 scan lists of 50 members. Target: under
// 50 ms each.
#include <benchmark/benchmark.h>

#include <memory>

#include "editionb/import_b_data.h"
#include "editionb_main.h"
#include "list_file_runs.h"
#include "lists/csv_kind_table.h"
#include "model/data_set.h"
#include "model/list_options.h"
#include "support/resolvable_data_set.h"

namespace {

constexpr int kChannels = 0;
constexpr int kZones = 2;
constexpr int kScanLists = 3;

// The mode on and the full data set.
class ListFiles : public benchdata::ListFileFolders {
 public:
  ListFiles() {
    model::ListOpts().SameName = 1;
    std::unique_ptr<model::DataSet> set = testsupport::FullResolvableDataSet(9, true);
    testsupport::MakeEditionBReferencesResolvable(*set, 9, true);
    model::Working() = *set;
  }
};

void Write(benchmark::State& state, int kind) {
  const ListFiles files;
  benchdata::TimeListExport(state, kind, files.Path(kind));
}

void Read(benchmark::State& state, int kind) {
  const ListFiles files;
  benchdata::TimeListImport(state, kind, files.Path(kind));
}

void BM_WriteChannels(benchmark::State& state) { Write(state, kChannels); }
BENCHMARK(BM_WriteChannels)->Unit(benchmark::kMillisecond);

void BM_ReadChannels(benchmark::State& state) { Read(state, kChannels); }
BENCHMARK(BM_ReadChannels)->Unit(benchmark::kMillisecond);

void BM_WriteZones(benchmark::State& state) { Write(state, kZones); }
BENCHMARK(BM_WriteZones)->Unit(benchmark::kMillisecond);

void BM_ReadZones(benchmark::State& state) { Read(state, kZones); }
BENCHMARK(BM_ReadZones)->Unit(benchmark::kMillisecond);

void BM_WriteScanLists(benchmark::State& state) { Write(state, kScanLists); }
BENCHMARK(BM_WriteScanLists)->Unit(benchmark::kMillisecond);

void BM_ReadScanLists(benchmark::State& state) { Read(state, kScanLists); }
BENCHMARK(BM_ReadScanLists)->Unit(benchmark::kMillisecond);

}  // namespace

EDITIONB_BENCHMARK_MAIN();
