// The general settings on a full data set (250 zones of 250 members, 250
// repeater offsets, 100 FM channels). Target: every value list filled and one
// choice made in every setting, headless, under 5 ms together.
#include <benchmark/benchmark.h>

#include "full_data_set.h"
#include "qt_core_main.h"
#include "settings/options_editor.h"

namespace {

void BM_FillListsAndSelectEverySetting(benchmark::State& state) {
  benchdata::FillFullDataSet();
  for (auto _ : state) {
    settings::OptionsEditor editor;
    editor.MakeCopies();
    editor.FillOptionLists();
    for (int n = 0; n < editor.Catalogue().Count(); ++n)
      editor.Select(n, static_cast<int>(editor.Setting(n).list.entries.size()) / 2);
    benchmark::DoNotOptimize(editor.PowerOnCopy().StartCurChan2);
  }
}
BENCHMARK(BM_FillListsAndSelectEverySetting)->Unit(benchmark::kMillisecond);

}  // namespace

QT_CORE_BENCHMARK_MAIN();
