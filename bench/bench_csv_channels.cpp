// The channel, zone and scan-list files of a full data set, written from the
// working set and read into staging, with the name-uniqueness mode on (every
// column written; channels share their names in pairs).
//
// WriteChannels / ReadChannels: 4002 channels. Target: under 50 ms each.
// ReadChannelsOverCounterNames: the same read while the working channels are
// named "Channel 1" to "Channel 4002", the names the template's name counts
// through, so that every empty staged channel's name is the costliest to
// make. Target: under 50 ms.
// WriteZones / ReadZones: 250 zones of 250 members. Target: under 50 ms each.
// WriteScanLists / ReadScanLists: 250 scan lists of 50 members. Target: under
// 50 ms each.
#include <benchmark/benchmark.h>

#include <memory>

#include "list_file_runs.h"
#include "support/staged_lists.h"
#include "lists/runs/csv_kind_table.h"
#include "model/channel_template.h"
#include "model/data_set.h"
#include "model/list_options.h"
#include "platform/codec.h"
#include "support/resolvable_data_set.h"
#include "support/rich_data_set.h"

namespace {

constexpr int kChannels = 0;
constexpr int kZones = 2;
constexpr int kScanLists = 3;

// Every channel, zone and scan list in use and full, references resolvable.
std::unique_ptr<model::DataSet> FullDataSet() {
  auto set = std::make_unique<model::DataSet>();
  testsupport::FillRichDataSet(*set, 7, 0);
  for (model::CHData& ch : set->Channels) ch.Valid = 1;
  for (model::ZoneData& z : set->Zones) {
    z.Valid = 1;
    z.CHs = model::kZoneMemberCount;
  }
  for (model::ScanData& s : set->ScanLists) {
    s.Valid = 1;
    s.CHs = model::kScanMemberCount;
  }
  testsupport::MakeReferencesResolvable(*set, 7, true);
  return set;
}

// The edition's kinds, the mode on and the full data set.
class ListFiles : public benchdata::ListFileFolders {
 public:
  ListFiles() {
    lists::SetCsvKinds(lists::EditionACsvKinds());
    model::ListOpts().SameName = 1;
    model::Working() = *FullDataSet();
  }
};

void Write(benchmark::State& state, int kind) {
  const ListFiles files;
  benchdata::TimeListExport(state, kind, files.Path(kind));
}

void Read(benchmark::State& state, int kind, void (*prepare)() = nullptr) {
  const ListFiles files;
  benchdata::TimeListImport(state, kind, files.Path(kind), prepare);
}

// The working channels named as the template's name counts.
void CounterNames() {
  platform::SetFixedText(model::ChannelTemplate().Name, u"Channel 1");
  for (size_t i = 0; i < model::Working().Channels.size(); ++i)
    platform::SetFixedText(model::Working().Channels[i].Name,
                           QStringLiteral("Channel %1").arg(i + 1));
}

void BM_WriteChannels(benchmark::State& state) { Write(state, kChannels); }
BENCHMARK(BM_WriteChannels)->Unit(benchmark::kMillisecond);

void BM_ReadChannels(benchmark::State& state) { Read(state, kChannels); }
BENCHMARK(BM_ReadChannels)->Unit(benchmark::kMillisecond);

void BM_ReadChannelsOverCounterNames(benchmark::State& state) {
  Read(state, kChannels, &CounterNames);
}
BENCHMARK(BM_ReadChannelsOverCounterNames)->Unit(benchmark::kMillisecond);

void BM_WriteZones(benchmark::State& state) { Write(state, kZones); }
BENCHMARK(BM_WriteZones)->Unit(benchmark::kMillisecond);

void BM_ReadZones(benchmark::State& state) { Read(state, kZones); }
BENCHMARK(BM_ReadZones)->Unit(benchmark::kMillisecond);

void BM_WriteScanLists(benchmark::State& state) { Write(state, kScanLists); }
BENCHMARK(BM_WriteScanLists)->Unit(benchmark::kMillisecond);

void BM_ReadScanLists(benchmark::State& state) { Read(state, kScanLists); }
BENCHMARK(BM_ReadScanLists)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
