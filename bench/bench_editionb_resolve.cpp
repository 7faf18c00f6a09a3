// The merge of an import run in the edition B program on a full data set:
// 4002 channels, each in up to eight scan lists and on its own IDs, 250 zones
// of 250 members, 250 scan lists of 50, 10000 contacts, 250 group lists of 64
// and 160000 DMR IDs with friends, every reference naming a record in use.
//
// EveryKindSameName: all nineteen lists imported with the name-uniqueness
// mode on (channels and contacts share names in pairs), the memory channels
// in another order. Target: under 300 ms.
// Each iteration starts from the same working set; restoring it is not timed.
// ClearImportStaging: the reset every import run starts with
// (ListReading::StartStaging), nineteen staging lists, after a run that read
// none of them; ClearImportStagingAfterDmrIds: the same after a run that wrote
// the contacts and the DMR IDs, whose lists are then reset as well.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>

#include "editionb/import_b_data.h"
#include "editionb/install.h"
#include "import_merge_runs.h"
#include "lists/files/csv_reader.h"
#include "lists/kinds/csv_channels.h"
#include "lists/kinds/csv_contacts.h"
#include "lists/merge/import_merge.h"
#include "lists/runs/csv_kind_table.h"
#include "model/data_set.h"
#include "model/list_options.h"
#include "support/resolvable_data_set.h"
#include "support/test_env.h"

namespace {

// Every list full and in use, then references made resolvable.
std::unique_ptr<model::DataSet> FullDataSet() {
  std::unique_ptr<model::DataSet> set = testsupport::FullResolvableDataSet(5, true);
  testsupport::MakeEditionBReferencesResolvable(*set, 5, true);
  return set;
}

void BM_EveryKindSameName(benchmark::State& state) {
  editionb::Install();
  testsupport::ScopedProgramFolders folders;
  model::ListOpts().SameName = 1;
  const std::unique_ptr<model::DataSet> full = FullDataSet();
  model::Working() = *full;
  testsupport::StageWorkingListsB();
  {
    testsupport::StagedLists s = testsupport::StagedLists();
    auto& names = editionbtest::StagedListsB().ChannelScanListNames;
    std::reverse(s.Channels.begin(), s.Channels.begin() + model::kMemoryChannelCount);
    std::reverse(s.ChannelRefs.begin(), s.ChannelRefs.begin() + model::kMemoryChannelCount);
    std::reverse(names.begin(), names.begin() + model::kMemoryChannelCount);
  }
  lists::ListReading reading(lists::CsvKinds());
  for (int kind = 0; kind < 19; ++kind) reading.SetKindImported(kind);
  benchdata::TimeImportMerge(state, *full, reading);
  // Every scan-list position found again as well.
  int64_t positions = 0;
  for (const model::CHData& ch : model::Working().Channels)
    positions += std::count_if(ch.ChannelScanListSet.begin(), ch.ChannelScanListSet.end(),
                               [](uint8_t p) { return p != 255; });
  state.counters["scanPositions"] = static_cast<double>(positions);
}
BENCHMARK(BM_EveryKindSameName)->Unit(benchmark::kMillisecond);

// The start of every import run: nineteen staging lists emptied, the
// channels made from the template with names unique among 4002 channels in use.
// Nothing is written between the runs, so the contacts' and the DMR IDs'
// lists, reset by the first, stay as they are (ResetWholeOnce).
void TimeClearImportStaging(benchmark::State& state, bool contactsWritten) {
  editionb::Install();
  testsupport::ScopedProgramFolders folders;
  const std::unique_ptr<model::DataSet> full = FullDataSet();
  model::Working() = *full;
  lists::ListReading reading(lists::CsvKinds());
  for (auto _ : state) {
    if (contactsWritten) {
      lists::StagedContacts()->Contacts[0].Valid = 1;
      lists::StagedDmrIds()->DmrIds[0].Valid = 1;
    }
    reading.StartStaging();
    benchmark::DoNotOptimize(lists::StagingRead<lists::ChannelStaging>().Channels[0].ID);
  }
}
void BM_ClearImportStaging(benchmark::State& state) { TimeClearImportStaging(state, false); }
BENCHMARK(BM_ClearImportStaging)->Unit(benchmark::kMillisecond);
void BM_ClearImportStagingAfterDmrIds(benchmark::State& state) {
  TimeClearImportStaging(state, true);
}
BENCHMARK(BM_ClearImportStagingAfterDmrIds)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
