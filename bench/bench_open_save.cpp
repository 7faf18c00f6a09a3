// Saves a full data set (every channel, 10000 contacts, 160000 DMR IDs with
// all texts filled) to a data file and opens it again, through the container
// and the open/save flow. Target: under 300 ms each.
#include <benchmark/benchmark.h>

#include <QFileInfo>
#include <QTemporaryDir>
#include <span>

#include "datafile/model_hooks.h"
#include "datafile/rdt_container.h"
#include "model/data_set.h"
#include "model/new_data.h"
#include "platform/codec.h"

namespace {

using namespace model;

// Both benchmarks call File() before their timed loops. Its first call fills the working data set,
// points DataState().CurFileName at a file in a temporary folder and saves once; later calls
// return the same object. Either benchmark can therefore run alone under a filter.
void FillContacts(std::span<ContactData> table, int32_t firstCode) {
  for (int32_t i = 0; i < static_cast<int32_t>(table.size()); ++i) {
    ContactData& c = table[i];
    c.Valid = 1;
    c.Call_Type = 0;
    c.Code = firstCode + i;
    c.MyFriend = i % 11 == 0 ? 1 : 0;
    platform::SetFixedText(c.Name, QStringLiteral("Operator %1").arg(i));
    platform::SetFixedText(c.City, u"Harbour Town");
    platform::SetFixedText(c.CallSign, QStringLiteral("XY%1").arg(i % 100000));
    platform::SetFixedText(c.Prov, u"North Province");
    platform::SetFixedText(c.Country, u"Somewhere");
    platform::SetFixedText(c.Remarks, u"Club member");
  }
}

struct SavedFile {
  SavedFile() {
    datafile::InstallModelHooks();
    InitAllData();
    DataSet& w = Working();
    for (int i = 0; i < kChannelCount; ++i) {
      w.Channels[i].Valid = 1;
      w.Channels[i].RX_Fre = 430.0 + i * 0.025;
      platform::SetFixedText(w.Channels[i].Name, QStringLiteral("CH %1").arg(i + 1));
    }
    // The two code ranges stay apart: 10000 contacts end at 2009999, and the DMR IDs start at
    // 3000000.
    FillContacts(w.Contacts, 2000000);
    FillContacts(w.RX_Contacts, 3000000);
    // dir is already constructed here although it is declared below, because members are
    // initialised before the constructor body runs.
    DataState().CurFileName = dir.filePath(QStringLiteral("full.rdt"));
    datafile::SaveData();
  }
  // Must live as long as the benchmarks use the path: its destructor removes the folder with the
  // saved file.
  QTemporaryDir dir;
};

SavedFile& File() {
  static SavedFile file;
  return file;
}

void BM_SaveFullDataSet(benchmark::State& state) {
  File();
  for (auto _ : state) datafile::SaveData();
  state.counters["bytes"] = static_cast<double>(QFileInfo(DataState().CurFileName).size());
}
BENCHMARK(BM_SaveFullDataSet)->Unit(benchmark::kMillisecond);

void BM_OpenFullDataSet(benchmark::State& state) {
  File();
  for (auto _ : state) {
    int16_t quiet = -1;
    // A result of 0 means failure, which marks the run as an error.
    if (datafile::OpenDataFile(quiet) == 0) state.SkipWithError("open failed");
  }
}
BENCHMARK(BM_OpenFullDataSet)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
