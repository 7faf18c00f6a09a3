#pragma once

// The timed part of the list-file benchmarks: a kind's file written from the
// working set again and again, or written once and then read into its staging
// list again and again, each read as the first file of an import run.

#include <benchmark/benchmark.h>

#include <QString>
#include <QTemporaryDir>

#include "lists/import/import_run.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "model/progress.h"
#include "platform/notifier.h"
#include "support/test_env.h"

namespace benchdata {

// The source tree's language files, a notifier that records what the user
// would see, and a temporary folder for the files, for one benchmark.
class ListFileFolders {
 public:
  QString Path(int kind) const { return FilePath(QStringLiteral("kind%1.csv").arg(kind)); }
  QString FilePath(const QString& name) const { return dir_.filePath(name); }

 private:
  testsupport::ScopedProgramFolders folders_;
  platform::RecordingNotifier notifier_;
  platform::ScopedNotifier scoped_{&notifier_};
  QTemporaryDir dir_;
};

inline void TimeListExport(benchmark::State& state, int kind, const QString& path) {
  for (auto _ : state) benchmark::DoNotOptimize(lists::ExportListFile(kind, path));
}

// `prepare` (when set) runs between the export and the timed reads.
inline void TimeListImport(benchmark::State& state, int kind, const QString& path,
                           void (*prepare)() = nullptr) {
  if (!lists::ExportListFile(kind, path)) state.SkipWithError("the export failed");
  if (prepare) prepare();
  lists::ImportRun run(lists::CsvKinds());
  for (auto _ : state) {
    model::Progress().ResetProgress();
    model::Progress().AddProgressStage(lists::GetCsvListCapacity(kind));
    run.reading.ClearImportedKindFlags();
    benchmark::DoNotOptimize(run.ImportListFile(kind, path));
  }
  if (!run.reading.KindImported(kind)) state.SkipWithError("the file was not read");
}

}  // namespace benchdata
