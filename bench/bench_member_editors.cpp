// The zone and scan-list editors without their dialogs, on a full data set
// (4000 channels in use, 250 zones of 250 members, 250 scan lists of 50).
// Targets: showing a zone and showing a scan list under 10 ms each; 250 Ins
// one after another into an empty zone under 50 ms.
#include <benchmark/benchmark.h>

#include "editors/scan_list_editor.h"
#include "editors/zone_editor.h"
#include "full_data_set.h"
#include "model/list_kind.h"
#include "model/list_positions.h"

namespace {

// Opens an editor on a row; the last rows are the slowest to show (their
// channels lie in the last zones).
template <typename Editor>
void Show(benchmark::State& state, int16_t kind, int32_t row) {
  benchdata::FillFullDataSet();
  model::ResetListPositions();
  model::Positions().CurListRow[kind] = row;
  for (auto _ : state) {
    Editor editor;
    if (!editor.Open()) state.SkipWithError("the row did not open");
    benchmark::DoNotOptimize(editor.Lists().Members().items.size());
  }
}

void BM_ShowZone(benchmark::State& state) {
  Show<editors::ZoneEditor>(state, model::kListZones, 250);
}
BENCHMARK(BM_ShowZone)->Unit(benchmark::kMillisecond);

void BM_ShowScanList(benchmark::State& state) {
  Show<editors::ScanListEditor>(state, model::kListScanLists, 250);
}
BENCHMARK(BM_ShowScanList)->Unit(benchmark::kMillisecond);

// 250 Ins into a zone not in use, each taking the first available channel.
void BM_ZoneTwoHundredFiftyIns(benchmark::State& state) {
  benchdata::FillFullDataSet();
  model::Working().Zones[249].Valid = 0;
  model::ResetListPositions();
  model::Positions().CurListRow[model::kListZones] = 250;
  for (auto _ : state) {
    state.PauseTiming();
    editors::ZoneEditor editor;
    editor.Open();
    state.ResumeTiming();
    for (int i = 0; i < model::kZoneMemberCount; ++i) {
      editor.SelectAvailable(1);
      editor.In();
    }
    if (editor.Lists().Members().items.size() != model::kZoneMemberCount)
      state.SkipWithError("an In was refused");
  }
}
BENCHMARK(BM_ZoneTwoHundredFiftyIns)->Unit(benchmark::kMillisecond);

// 50 Ins into a scan list not in use.
void BM_ScanListFiftyIns(benchmark::State& state) {
  benchdata::FillFullDataSet();
  model::Working().ScanLists[249].Valid = 0;
  model::ResetListPositions();
  model::Positions().CurListRow[model::kListScanLists] = 250;
  for (auto _ : state) {
    state.PauseTiming();
    editors::ScanListEditor editor;
    editor.Open();
    state.ResumeTiming();
    for (int i = 0; i < model::kScanMemberCount; ++i) {
      editor.SelectAvailable(1);
      editor.In();
    }
    if (editor.Lists().Members().items.size() != model::kScanMemberCount)
      state.SkipWithError("an In was refused");
  }
}
BENCHMARK(BM_ScanListFiftyIns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
