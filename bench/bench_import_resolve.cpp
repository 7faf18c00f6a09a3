// The merge of an import run on a full data set: 4002 channels, 250 zones of
// 250 members, 250 scan lists of 50, 10000 contacts, 250 group lists of 64
// and 160000 DMR IDs with friends, every reference naming a record in use.
//
// ChannelImport: the channel list imported in another order, every other list
// kept; its references are captured and resolved again, with the
// name-uniqueness mode off and on. Target: under 100 ms.
// EveryKindSameName: all sixteen lists imported with the name-uniqueness mode
// on (channels and contacts share names in pairs). Target: under 300 ms.
// Each iteration starts from the same working set; restoring it is not timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "import_merge_runs.h"
#include "lists/files/csv_reader.h"
#include "lists/merge/import_merge.h"
#include "lists/runs/csv_kind_table.h"
#include "model/data_set.h"
#include "model/list_options.h"
#include "support/resolvable_data_set.h"
#include "support/staged_lists.h"
#include "support/test_env.h"

namespace {

// Stages every list as the working set holds it, with its references as
// names; the memory channels in reverse order.
void StageAll() {
  testsupport::StageWorkingLists();
  testsupport::StagedLists s = testsupport::StagedLists();
  std::reverse(s.Channels.begin(), s.Channels.begin() + model::kMemoryChannelCount);
  std::reverse(s.ChannelRefs.begin(), s.ChannelRefs.begin() + model::kMemoryChannelCount);
}

void RunMerge(benchmark::State& state, bool sameName, std::initializer_list<int> kinds) {
  testsupport::ScopedProgramFolders folders;
  lists::SetCsvKinds(lists::EditionACsvKinds());
  model::ListOpts().SameName = sameName ? 1 : 0;
  const std::unique_ptr<model::DataSet> full = testsupport::FullResolvableDataSet(5, sameName);
  model::Working() = *full;
  StageAll();
  lists::ListReading reading(lists::CsvKinds());
  for (int kind : kinds) reading.SetKindImported(kind);
  benchdata::TimeImportMerge(state, *full, reading);
}

void BM_ChannelImport(benchmark::State& state) { RunMerge(state, false, {0}); }
BENCHMARK(BM_ChannelImport)->Unit(benchmark::kMillisecond);

void BM_ChannelImportSameName(benchmark::State& state) { RunMerge(state, true, {0}); }
BENCHMARK(BM_ChannelImportSameName)->Unit(benchmark::kMillisecond);

void BM_EveryKindSameName(benchmark::State& state) {
  RunMerge(state, true, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
}
BENCHMARK(BM_EveryKindSameName)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
