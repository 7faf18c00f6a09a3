// The general settings on a full data set (250 zones of 250 members, 250
// repeater offsets, 100 FM channels). Targets: every value list filled and
// one choice made in every setting, headless, under 5 ms together; the
// dialog opened offscreen under 300 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "full_data_set.h"
#include "settings/options_editor.h"
#include "settings/ui/frm_opt.h"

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

// The dialog built, opened on its records and shown.
void BM_OpenOptionsDialog(benchmark::State& state) {
  benchdata::FillFullDataSet();
  for (auto _ : state) {
    settings::ui::Frm_Opt dialog;
    dialog.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialog.CurrentTab());
  }
}
BENCHMARK(BM_OpenOptionsDialog)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
