// The general settings on a full data set (250 zones of 250 members, 250
// repeater offsets, 100 FM channels). Targets: every value list filled and
// one choice made in every setting, headless, under 5 ms together; the
// dialog opened offscreen under 300 ms. The tone preview: a group of 1 s
// ends no sooner than its length and within 50 ms after it (counter "late_ms").
// The alarm and APRS settings over the same data set (4002 channels in use,
// half of them digital). Targets: the alarm and APRS rules loaded (lists
// filled, record shown) under 10 ms each; the alarm and APRS dialogs opened
// offscreen under 150 ms each.
// The one-touch keys dialog opened offscreen with 10000 contacts in use and
// every key naming one of the last: under 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "full_data_set.h"
#include "model/data_set.h"
#include "platform/codec.h"
#include "settings/alert_editor.h"
#include "settings/aprs_editor.h"
#include "settings/one_key_editor.h"
#include "settings/options_editor.h"
#include "settings/tone_preview.h"
#include "settings/ui/frm_alert.h"
#include "settings/ui/frm_aprs.h"
#include "settings/ui/frm_one_key.h"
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

// Every key a voice call to one of the last contacts (the row drawing looks
// each up by position and corrects its call kind), every status message used.
void BM_OpenOneKeyDialog(benchmark::State& state) {
  benchdata::FillFullDataSet();
  model::OneKeyData& keys = model::Working().Header.OneKey;
  for (size_t k = 0; k < keys.OneKeys.size(); ++k)
    keys.OneKeys[k] = {0, 0, 2, static_cast<int32_t>(10000 - k), 1, 0, -1, -1};
  for (model::StatusMessageEntry& s : keys.S_Content) {
    s.Valid = 1;
    platform::SetFixedText(s.Content, u"Status message text");
  }
  for (auto _ : state) {
    settings::ui::Frm_OneKey dialog;
    dialog.show();
    QApplication::processEvents();
    benchmark::DoNotOptimize(dialog.Rules().OneKeyCopy.OneKeys[17].CallKind);
  }
}
BENCHMARK(BM_OpenOneKeyDialog)->Unit(benchmark::kMillisecond);

// An output that plays nothing.
class QuietOutput : public platform::ToneOutput {
 public:
  bool Available() override { return true; }
  void Start(int32_t, int32_t) override {}
  void Stop() override {}
};

void BM_PlayOneSecondGroup(benchmark::State& state) {
  QuietOutput output;
  const std::vector<model::ToneTipEntry> group{
      {1000, 200}, {0, 200}, {2000, 200}, {0, 200}, {3000, 200}};
  double late = 0;
  for (auto _ : state) {
    settings::TonePlayer player(output);
    QEventLoop loop;
    QObject::connect(&player, &settings::TonePlayer::Finished, &loop, &QEventLoop::quit);
    QElapsedTimer elapsed;
    elapsed.start();
    player.Play(settings::PlanToneSequence(group));
    loop.exec();
    const double ms = static_cast<double>(elapsed.nsecsElapsed()) / 1e6;
    if (ms < 1000) state.SkipWithError("the group ended before its length");
    late = std::max(late, ms - 1000);
  }
  state.counters["late_ms"] = late;
}
BENCHMARK(BM_PlayOneSecondGroup)->Unit(benchmark::kMillisecond)->Iterations(5);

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
