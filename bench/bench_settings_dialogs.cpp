// The general settings on a full data set (250 zones of 250 members, 250
// repeater offsets, 100 FM channels). Target: every value list filled and one
// choice made in every setting, headless, under 5 ms together.
// The alarm and APRS settings over the same data set (4002 channels in use,
// half of them digital), on the offscreen platform. Targets: the alarm and
// APRS rules loaded (lists filled, record shown) under 10 ms each; the alarm
// and APRS dialogs opened under 150 ms each.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "full_data_set.h"
#include "settings/alert_editor.h"
#include "settings/aprs_editor.h"
#include "settings/options_editor.h"
#include "settings/ui/frm_alert.h"
#include "settings/ui/frm_aprs.h"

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

void BM_AlertEditorLoad(benchmark::State& state) {
  benchdata::FillFullDataSet();
  for (auto _ : state) {
    settings::AlertEditor rules;
    rules.Open();
    benchmark::DoNotOptimize(rules.Combo1(settings::AlertEditor::kAnaChan).list.selected);
  }
}
BENCHMARK(BM_AlertEditorLoad)->Unit(benchmark::kMillisecond);

void BM_AprsEditorLoad(benchmark::State& state) {
  benchdata::FillFullDataSet();
  for (auto _ : state) {
    settings::AprsEditor rules;
    rules.Open();
    benchmark::DoNotOptimize(rules.Selected(settings::AprsEditor::kFirstReportChannel));
  }
}
BENCHMARK(BM_AprsEditorLoad)->Unit(benchmark::kMillisecond);

void BM_AlertDialogOpen(benchmark::State& state) {
  benchdata::FillFullDataSet();
  for (auto _ : state) {
    settings::ui::FrmAlert dialog;
    dialog.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_AlertDialogOpen)->Unit(benchmark::kMillisecond);

void BM_AprsDialogOpen(benchmark::State& state) {
  benchdata::FillFullDataSet();
  for (auto _ : state) {
    settings::ui::Frm_APRS dialog;
    dialog.show();
    QApplication::processEvents();
  }
}
BENCHMARK(BM_AprsDialogOpen)->Unit(benchmark::kMillisecond);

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
