// The list import and export dialogs at full size, offscreen, with the real
// progress window: a full working set (4002 channels, 10000 contacts, 160000
// DMR IDs) exported as a list set through the export dialog's list-set
// button, and imported back through the import dialog's. Target: each under
// 1 s. The conflict report with 10000 lines, built and shown: under 100 ms.
// Each import starts from the same working set; restoring it is not timed.
// With --brenlow the same runs go through Brenlow's dialogs: its nineteen
// kinds, both own-ID lists full.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "editionb/install.h"
#include "full_list_set_b.h"
#include "lists/import/import_conflicts.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "lists/ui/frm_conflict.h"
#include "lists/ui/frm_list_files.h"
#include "model/data_set.h"
#include "model/list_options.h"
#include "model/progress.h"
#include "model/ui/frm_show_progress.h"
#include "platform/file_chooser.h"
#include "platform/notifier.h"
#include "support/resolvable_data_set.h"
#include "support/test_env.h"

namespace {

bool brenlow = false;

// The language files of the source tree, a full working set whose
// references an import finds again, a folder for the files, the real
// progress window, every question answered with its first button and every
// file dialog with the list-set file.
struct Setup {
  testsupport::ScopedProgramFolders folders;
  QTemporaryDir dir;
  std::unique_ptr<model::DataSet> full;
  model::Frm_ShowProgress progress;
  platform::RecordingNotifier notifier;
  platform::ScopedNotifier scopedNotifier{&notifier};
  platform::ScriptedFileChooser chooser;
  platform::ScopedFileChooser scopedChooser{&chooser};

  Setup() {
    if (!brenlow) lists::SetCsvKinds(lists::EditionACsvKinds());
    model::ListOpts() = {};
    for (size_t i = 0; i < 5; ++i) model::ListOpts().ExtendedColumnFlags[i] = 1;
    full =
        brenlow ? benchdata::FullListSetDataB(11) : testsupport::FullResolvableDataSet(11, false);
    model::Working() = *full;
    model::Progress().SetView(&progress);
    // The program's windows are up before any list is moved: the fonts are loaded.
    progress.ShowWindow(QStringLiteral("Ready"));
    QApplication::processEvents();
    progress.CloseWindow();
  }
  QString ListSet() const { return dir.filePath(QStringLiteral("all.LST")); }
  // The dialog's list-set button, the file dialog answered with the list-set file.
  bool RunListSetButton(lists::Frm_ListFiles& dialog) {
    chooser.QueueAnswers({ListSet()});
    notifier.Clear();
    dialog.Command_List->click();
    const QStringList texts = notifier.Texts();
    return texts.size() == 2 && texts[1].endsWith(QStringLiteral(" Complete!"));
  }
};

Setup& TheSetup() {
  static const std::unique_ptr<Setup> setup = std::make_unique<Setup>();
  return *setup;
}

void ExportListSetThroughTheDialog(benchmark::State& state) {
  Setup& s = TheSetup();
  model::Working() = *s.full;
  for (auto _ : state) {
    lists::Frm_Export dialog;
    if (!s.RunListSetButton(dialog)) state.SkipWithError("the export did not complete");
  }
}

void ImportListSetThroughTheDialog(benchmark::State& state) {
  Setup& s = TheSetup();
  model::Working() = *s.full;
  if (!lists::RunListSetExport(s.ListSet()).failedFiles.isEmpty())
    state.SkipWithError("a file was not written");
  for (auto _ : state) {
    state.PauseTiming();
    model::Working() = *s.full;
    state.ResumeTiming();
    lists::Frm_Import dialog;
    if (!s.RunListSetButton(dialog)) state.SkipWithError("the import did not complete");
  }
}

void ShowConflictReport(benchmark::State& state) {
  QStringList lines;
  for (int i = 0; i < lists::kMaxConflictLines; ++i)
    lines << lists::ConflictLine(lists::CsvKinds(), lists::kDuplicateName, 5, i + 2, i,
                                 QStringLiteral("Contact name %1").arg(i));
  for (auto _ : state) {
    lists::Frm_Conflict report(lines);
    report.show();
    QApplication::processEvents();
    report.repaint();
  }
}

BENCHMARK(ExportListSetThroughTheDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(ImportListSetThroughTheDialog)->Unit(benchmark::kMillisecond);
BENCHMARK(ShowConflictReport)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // --brenlow: Brenlow's procedures installed, as its program does at start-up.
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    if (QByteArray(argv[i]) == "--brenlow")
      brenlow = true;
    else
      argv[kept++] = argv[i];
  }
  argc = kept;
  if (brenlow) editionb::Install();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  model::Progress().SetView(nullptr);
  return 0;
}
