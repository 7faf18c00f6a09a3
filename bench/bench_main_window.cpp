// The main window with a full data set loaded (every channel, full zones,
// 10000 contacts, 160000 DMR IDs), on the offscreen platform. Targets: every
// one of the 19 grids shown once with its visible rows painted, under 200 ms
// in all; a switch to a DMR ID list page of 20000 used entries, under 30 ms;
// ShowListByData after a load, under 20 ms; the column widths of all 19
// grids laid out again (each as wide as the widest text it can show, as at
// start-up and after a change of language), under 50 ms, whatever the data.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <memory>

#include "model/band.h"
#include "model/list_kind.h"
#include "model/new_data.h"
#include "platform/ini_file.h"
#include "platform/program_paths.h"
#include "shell/main_view.h"
#include "shell/startup.h"
#include "shell/subsystem_hooks.h"
#include "shell/ui/frm_main.h"
#include "shell/ui/grid_view.h"
#include "support/full_data_set.h"

namespace {

using shell::ui::frmMain;

// The program started with a full data file as its last file.
struct LoadedWindow {
  LoadedWindow() {
    platform::ProgramPaths::SetUserFolder(user.path());
    const QString file = user.filePath(QStringLiteral("full.rdt"));
    shell::InstallSubsystemHooks();
    model::InitModelGlobals();
    if (!testsupport::WriteFullDataFile(file)) return;
    platform::IniWrite(platform::ProgramPaths::MySetupPath(), QStringLiteral("language"),
                       QStringLiteral("LastFile"), file);
    shell::Startup().ShowMainWindow = [this] {
      window = std::make_unique<frmMain>();
      window->resize(1280, 800);
      window->show();
    };
    shell::Main({QStringLiteral("en_US"), QStringList{}});
    QApplication::processEvents();
  }

  void Paint(int16_t kind) { window->GridView(kind)->viewport()->repaint(); }

  QTreeWidgetItem* Node(const QString& key) {
    for (QTreeWidgetItemIterator it(window->TreeView()); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toString() == key) return *it;
    return nullptr;
  }

  QTemporaryDir user;
  std::unique_ptr<frmMain> window;
};

LoadedWindow& Loaded() {
  static LoadedWindow loaded;
  return loaded;
}

void BM_ShowEveryGridOnce(benchmark::State& state) {
  LoadedWindow& w = Loaded();
  if (!w.window) return state.SkipWithError("no window");
  for (auto _ : state) {
    for (int k = 0; k < model::kListKindCount; ++k) {
      const int16_t kind = static_cast<int16_t>(k);
      w.window->ShowGrid(kind);
      shell::ReShow_GridData(kind);
      w.Paint(kind);
    }
  }
}
BENCHMARK(BM_ShowEveryGridOnce)->Unit(benchmark::kMillisecond);

void BM_SwitchToAFullDmrIdPage(benchmark::State& state) {
  LoadedWindow& w = Loaded();
  if (!w.window) return state.SkipWithError("no window");
  int page = 0;
  for (auto _ : state) {
    page = (page + 1) % model::kDmrIdPageCount;
    w.window->TreeNodeClicked(w.Node(QStringLiteral("C17%1").arg(page)));
    w.Paint(model::kListDmrIds);
  }
}
BENCHMARK(BM_SwitchToAFullDmrIdPage)->Unit(benchmark::kMillisecond);

void BM_ShowListByDataAfterALoad(benchmark::State& state) {
  LoadedWindow& w = Loaded();
  if (!w.window) return state.SkipWithError("no window");
  w.window->ShowGrid(model::kListChannels);
  for (auto _ : state) {
    shell::ShowListByData();
    w.Paint(model::kListChannels);
  }
}
BENCHMARK(BM_ShowListByDataAfterALoad)->Unit(benchmark::kMillisecond);

void BM_LayOutEveryGrid(benchmark::State& state) {
  LoadedWindow& w = Loaded();
  if (!w.window) return state.SkipWithError("no window");
  for (auto _ : state)
    for (int k = 0; k < model::kListKindCount; ++k)
      w.window->GridView(static_cast<int16_t>(k))->ApplyLayout();
}
BENCHMARK(BM_LayOutEveryGrid)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  platform::ProgramPaths::Init(QStringLiteral("VendraE"));
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  Loaded().window.reset();
  benchmark::Shutdown();
  return 0;
}
