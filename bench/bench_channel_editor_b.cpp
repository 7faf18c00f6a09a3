// Brenlow's channel editor on a full data set (250 scan lists, 250 entries in
// use in each own-ID list, every channel in eight scan lists): loading a
// channel as the dialog does when it opens and at every step, with the own-ID
// lists filled and the scan-list set shown. Target: under 5 ms. And the
// scan-list set dialog's lists filled from 250 scan lists. Target: under 5 ms.
#include <benchmark/benchmark.h>

#include "editionb/channel_editor_b.h"
#include "editionb/scan_list_set_editor.h"
#include "editionb_main.h"
#include "full_data_set.h"
#include "model/list_positions.h"

namespace {

void FillWithEightScanLists() {
  benchdata::UseSourceLanguageFiles();
  benchdata::FillFullDataSetB();
  for (int n = 0; n < model::kChannelCount; ++n)
    for (int k = 0; k < 8; ++k)
      model::Working().Channels[n].ChannelScanListSet[static_cast<size_t>(k)] =
          static_cast<uint8_t>((n + k * 31) % model::kScanListCount);
}

void BM_LoadChannelB(benchmark::State& state) {
  FillWithEightScanLists();
  editionb::ChannelEditorB editor;
  int32_t row = 1;
  for (auto _ : state) {
    model::Positions().CurListRow[model::kListChannels] = row;
    benchmark::DoNotOptimize(editor.Open());
    row = row % model::kChannelCount + 1;
  }
}

void BM_FillScanListSetDialog(benchmark::State& state) {
  FillWithEightScanLists();
  editionb::ChannelScanLists work;
  work.LoadChannelScanLists(model::Working().Channels[0].ChannelScanListSet);
  for (auto _ : state) {
    editionb::ScanListSetEditor rules(work, QStringLiteral("1"));
    rules.Load();
    benchmark::DoNotOptimize(rules.Lists().Available().items.data());
  }
}

BENCHMARK(BM_LoadChannelB)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillScanListSetDialog)->Unit(benchmark::kMillisecond);

}  // namespace

EDITIONB_BENCHMARK_MAIN()
