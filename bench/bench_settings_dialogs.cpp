// The general settings on a full data set (250 zones of 250 members, 250
// repeater offsets, 100 FM channels). Targets: every value list filled and
// one choice made in every setting, headless, under 5 ms together; the
// dialog opened offscreen under 300 ms. The tone preview: a group of 1 s
// ends no sooner than its length and within 50 ms after it (counter "late_ms").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>

#include "full_data_set.h"
#include "settings/options_editor.h"
#include "settings/tone_preview.h"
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
