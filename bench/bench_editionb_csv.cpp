// Brenlow's channel, zone and scan-list files of a full data set, written from
// the working set and read into staging, with the name-uniqueness mode on
// (every column written; channels share their names in pairs), every channel
// on its own IDs and in up to eight scan lists.
//
// WriteChannels / ReadChannels: 4002 channels of 48 cells. Target: under 50 ms each.
// WriteZones / ReadZones: 250 zones of 250 members. Target: under 50 ms each.
// WriteScanLists / ReadScanLists: 250 scan lists of 50 members. Target: under
// 50 ms each.
// WriteDmrIdList / ReadDmrIdList: the DMR ID list of 160000 entries, every one
// in use, all ten columns. Target: under 300 ms each.
// ExportListSet: a list-set export of a full data set (all nineteen lists,
// both own-ID lists full). Target: under 600 ms.
// ImportListSet: that list set imported back, with the duplicate checks, the
// commit and the resolution of every reference. Target: under 200 ms. Each
// iteration starts from the same working set; restoring it is not timed.
#include <benchmark/benchmark.h>

#include <QFile>
#include <memory>

#include "editionb/import_b_data.h"
#include "editionb_main.h"
#include "full_list_set_b.h"
#include "list_file_runs.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "model/data_set.h"
#include "model/list_options.h"
#include "platform/codec.h"
#include "support/resolvable_data_set.h"

namespace {

constexpr int kChannels = 0;
constexpr int kZones = 2;
constexpr int kScanLists = 3;
constexpr int kDmrIds = 15;

// The mode on and the full data set.
class ListFiles : public benchdata::ListFileFolders {
 public:
  ListFiles() {
    model::ListOpts().SameName = 1;
    std::unique_ptr<model::DataSet> set = testsupport::FullResolvableDataSet(9, true);
    testsupport::MakeEditionBReferencesResolvable(*set, 9, true);
    for (model::ContactData& c : set->RX_Contacts) c.Valid = 1;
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

void BM_WriteDmrIdList(benchmark::State& state) { Write(state, kDmrIds); }
BENCHMARK(BM_WriteDmrIdList)->Unit(benchmark::kMillisecond);

void BM_ReadDmrIdList(benchmark::State& state) { Read(state, kDmrIds); }
BENCHMARK(BM_ReadDmrIdList)->Unit(benchmark::kMillisecond);

// A full data set of unique names whose references an import finds again:
// every channel, zone, scan list, contact, RX group list and DMR ID in use,
// both own-ID lists full; and the list-set file's folder.
class ListSet : public benchdata::ListFileFolders {
 public:
  ListSet() : full_(benchdata::FullListSetDataB(11)) {
    model::ListOpts() = {};
    for (size_t i = 0; i < 5; ++i) model::ListOpts().ExtendedColumnFlags[i] = 1;
    Restore();
  }
  void Restore() const { model::Working() = *full_; }
  QString File() const { return FilePath(QStringLiteral("all.LST")); }
  double MegaBytes() const {
    double bytes = 0;
    for (const lists::ListSetEntry& e : lists::BuildExportFileList())
      bytes += static_cast<double>(QFile(FilePath(e.fileName)).size());
    return bytes / 1e6;
  }

 private:
  std::unique_ptr<model::DataSet> full_;
};

void BM_ExportListSet(benchmark::State& state) {
  const ListSet set;
  for (auto _ : state)
    if (!lists::RunListSetExport(set.File()).failedFiles.isEmpty())
      state.SkipWithError("a file was not written");
  state.counters["MB"] = set.MegaBytes();
}
BENCHMARK(BM_ExportListSet)->Unit(benchmark::kMillisecond);

void BM_ImportListSet(benchmark::State& state) {
  const ListSet set;
  if (!lists::RunListSetExport(set.File()).failedFiles.isEmpty())
    state.SkipWithError("a file was not written");
  for (auto _ : state) {
    state.PauseTiming();
    set.Restore();
    state.ResumeTiming();
    const lists::ListRunResult result = lists::RunListSetImport(set.File());
    if (result.end != lists::ListRunEnd::Completed || !result.failedFiles.isEmpty())
      state.SkipWithError("the run did not complete");
  }
}
BENCHMARK(BM_ImportListSet)->Unit(benchmark::kMillisecond);

}  // namespace

EDITIONB_BENCHMARK_MAIN();
