// The channel editor on a full data set (4002 channels, 250 radio IDs, 250
// scan lists, 250 receive group lists, every 2-tone, 5-tone and 2-tone decode
// entry, 10000 contacts): loading a channel with every value list filled, as
// the dialog does when it opens and at every step. Target: under 5 ms.
// And the contact picker's entries from 10000 contacts in use, collected and
// sorted by name. Target: under 20 ms.
#include <benchmark/benchmark.h>

#include "editors/channel_editor.h"
#include "editors/contact_picker.h"
#include "full_data_set.h"
#include "model/list_positions.h"
#include "qt_core_main.h"

namespace {

void BM_LoadChannel(benchmark::State& state) {
  benchdata::FillFullDataSet();
  editors::ChannelEditor editor;
  int32_t row = 1;
  for (auto _ : state) {
    model::Positions().CurListRow[model::kListChannels] = row;
    benchmark::DoNotOptimize(editor.Open());
    row = row % model::kChannelCount + 1;
  }
}

// Names in no order: the sort has work to do.
void FillContactNames() {
  benchdata::FillFullDataSet();
  for (int n = 0; n < model::kContactCount; ++n)
    platform::SetFixedText(model::Working().Contacts[n].Name,
                           QStringLiteral("Op %1").arg((n * 7919) % model::kContactCount));
}

void BM_CollectPickEntries(benchmark::State& state) {
  FillContactNames();
  for (auto _ : state) benchmark::DoNotOptimize(editors::CollectPickEntries(false));
  state.SetItemsProcessed(state.iterations() * model::kContactCount);
}

void BM_OpenContactPicker(benchmark::State& state) {
  FillContactNames();
  editors::Pick() = {false, QStringLiteral("Op 5000"), 2000000, QString(), false};
  for (auto _ : state) {
    editors::ContactPicker picker;
    benchmark::DoNotOptimize(picker.LongFormEntry());
  }
}

BENCHMARK(BM_LoadChannel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CollectPickEntries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenContactPicker)->Unit(benchmark::kMillisecond);

}  // namespace

QT_CORE_BENCHMARK_MAIN()
