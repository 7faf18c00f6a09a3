#include "lists/runs/list_runs.h"

#include <QDir>
#include <QFileInfo>
#include <set>
#include <vector>

#include "lists/csv/safe_file_writer.h"
#include "lists/files/csv_writer.h"
#include "lists/import/import_message.h"
#include "lists/import/import_run.h"
#include "lists/runs/csv_kind_table.h"
#include "model/grid_observer.h"
#include "model/progress.h"
#include "model/text_trim.h"

namespace lists {

namespace {

bool runGoing = false;

// Holds the program's one run for its lifetime, when no other run holds it.
class RunOwnership {
 public:
  RunOwnership() : owner_(!runGoing) { runGoing = true; }
  ~RunOwnership() {
    if (owner_) runGoing = false;
  }
  RunOwnership(const RunOwnership&) = delete;
  RunOwnership& operator=(const RunOwnership&) = delete;
  bool Owner() const { return owner_; }

 private:
  const bool owner_;
};

ListRunResult NotStarted() { return {ListRunEnd::NotStarted, {}}; }

// A dialog's path of a kind, "" when the kind is not chosen.
QString ChosenPath(const QStringList& pathsByKind, int kind) {
  return kind < pathsByKind.size() ? model::RTrimAtNull(pathsByKind[kind]) : QString();
}

// Reads one file of a run. The file's stage is completed when the file did
// not fill it (fewer rows than the capacity, a refused header). False when a
// row was refused.
bool ImportRunFile(ImportRun& run, int kind, const QString& path, bool completeStage,
                   QStringList& failedFiles) {
  model::ProgressCounter& progress = model::Progress();
  const int32_t stage = progress.StageIndex();
  if (!run.ImportListFile(kind, path)) return false;
  if (run.reading.file.failed) failedFiles << path;
  if (completeStage && progress.StageIndex() == stage) progress.NextProgressStage();
  return true;
}

// Every grid of a list the kind table has: the merge rewrites references in
// the lists it keeps as well as in those it commits.
void AnnounceListGrids() {
  std::set<int16_t> grids;
  for (int kind = 0; kind < CsvKinds().Count(); ++kind)
    if (const int16_t grid = CsvKinds().Row(kind)->gridKind; grid >= 0) grids.insert(grid);
  for (const int16_t grid : grids) model::ReShowGrid(grid);
}

// The end of an import whose files were all read: the merge, the closing
// message (each failed file with where and why its reading stopped) and the
// offer of the report.
void CommitImport(ImportRun& run) {
  run.Commit();
  model::Progress().EndShow_Progress();
  ShowImportEnd(run.reading.FilesRead(), run.changes);
  run.conflicts.OfferReport();
  AnnounceListGrids();
}

// A run that a refused row ended: nothing is committed.
ListRunResult RefusedRun(const ImportRun& run, QStringList failedFiles) {
  model::Progress().EndShow_Progress();
  run.conflicts.OfferReport();
  return {ListRunEnd::Refused, std::move(failedFiles), run.conflicts.state};
}

qsizetype LastSeparator(const QString& path) {
  return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
}

}  // namespace

bool ListRunGoing() { return runGoing; }

ListRunResult RunListImport(const QStringList& pathsByKind) {
  const RunOwnership owner;
  if (!owner.Owner()) return NotStarted();
  ImportRun run(CsvKinds(), ImportRun::Checks::On);
  model::ProgressCounter& progress = model::Progress();
  progress.ResetProgress();

  std::vector<int> chosen;
  for (int kind = 0; kind < CsvKinds().Count(); ++kind) {
    const CsvKindRow* row = CsvKinds().Row(kind);
    if (!row->shownOnImport || ChosenPath(pathsByKind, kind).isEmpty()) continue;
    chosen.push_back(kind);
    progress.AddProgressStage(row->capacity);
  }
  if (chosen.empty()) {
    ShowImportEnd({}, run.changes);
    run.conflicts.OfferReport();
    return {ListRunEnd::Completed, {}};
  }
  run.reading.StartStaging();
  if (progress.StageCount() > 0) progress.ShowProgress(ListRunProgressCaption());

  QStringList failedFiles;
  for (const int kind : chosen) {
    const bool ownStage = CsvKinds().Row(kind)->capacity > 0;
    if (!ImportRunFile(run, kind, ChosenPath(pathsByKind, kind), ownStage, failedFiles))
      return RefusedRun(run, std::move(failedFiles));
  }
  CommitImport(run);
  return {ListRunEnd::Completed, std::move(failedFiles), run.conflicts.state, run.changes};
}

ListRunResult RunListSetImport(const QString& listSetPath) {
  const RunOwnership owner;
  if (!owner.Owner()) return NotStarted();
  ImportRun run(CsvKinds(), ImportRun::Checks::On);
  run.reading.StartStaging();
  QStringList failedFiles;
  switch (ImportListSet(run, listSetPath, failedFiles)) {
    case ListSetImport::Read:
      CommitImport(run);
      return {ListRunEnd::Completed, std::move(failedFiles), run.conflicts.state, run.changes};
    case ListSetImport::Refused:
      return RefusedRun(run, std::move(failedFiles));
    case ListSetImport::Failed:
      break;
  }
  run.conflicts.OfferReport();
  return {ListRunEnd::ListSetFailed, std::move(failedFiles), run.conflicts.state};
}

ListRunResult RunListExport(const QStringList& pathsByKind) {
  const RunOwnership run;
  if (!run.Owner()) return NotStarted();
  QStringList failedFiles;
  for (int kind = 0; kind < CsvKinds().Count(); ++kind) {
    const QString path = ChosenPath(pathsByKind, kind);
    if (!CsvKinds().Row(kind)->exported || path.isEmpty()) continue;
    if (!ExportListFile(kind, path)) failedFiles << path;
  }
  ShowExportEnd(failedFiles);
  return {ListRunEnd::Completed, std::move(failedFiles)};
}

bool ExportListFile(int kind, const QString& path) {
  SafeFileWriter writer;
  return ExportListFile(kind, path, writer);
}

bool ExportListFile(int kind, const QString& path, SafeFileWriter& writer) {
  if (WriteListFile(CsvKinds().Row(kind), kind, path, writer)) return true;
  ShowListFileNotWritten(kind, path);
  return false;
}

ListRunResult RunListSetExport(const QString& listSetPath) {
  if (model::RTrimAtNull(listSetPath).isEmpty()) return NotStarted();
  const RunOwnership run;
  if (!run.Owner()) return NotStarted();
  QStringList failedFiles;
  ExportListSet(listSetPath, BuildExportFileList(), failedFiles);
  ShowExportEnd(failedFiles);
  return {ListRunEnd::Completed, std::move(failedFiles)};
}

ListSetImport ImportListSet(ImportRun& run, const QString& listSetPath, QStringList& failedFiles) {
  ListSetTable entries;
  bool utf8 = false;
  const ListSetRead read = ReadListSetFile(listSetPath, entries, &utf8);
  if (utf8) run.reading.NoteFileRead({listSetPath, -1, false, false, true, {}});
  if (read != ListSetRead::Ok) {
    ShowListSetNotRead();
    failedFiles << listSetPath;
    return ListSetImport::Failed;
  }
  // One stage per entry read, of its kind's capacity; an entry of a kind
  // outside the table has none (the reader reports it).
  enum class Entry : uint8_t { Skipped, NoStage, Staged };
  std::vector<Entry> what(entries.size(), Entry::NoStage);
  model::ProgressCounter& progress = model::Progress();
  progress.ResetProgress();
  size_t lastStaged = entries.size();
  for (size_t i = 0; i < entries.size(); ++i) {
    const CsvKindRow* row = run.reading.Kinds().Row(entries[i].kind);
    if (row && !row->readFromListSet) {
      what[i] = Entry::Skipped;
    } else if (row && row->capacity > 0) {
      what[i] = Entry::Staged;
      progress.AddProgressStage(row->capacity);
      lastStaged = i;
    }
  }
  if (progress.StageCount() > 0) progress.ShowProgress(ListRunProgressCaption());

  // Entries beyond the progress table share its last stage, which only the
  // last of them completes.
  int stages = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (what[i] == Entry::Skipped) continue;
    bool ownStage = false;
    if (what[i] == Entry::Staged)
      ownStage = ++stages < model::kProgressStageTableSize || i == lastStaged;
    const QString path = ListSetEntryPath(listSetPath, entries[i].fileName);
    if (!ImportRunFile(run, entries[i].kind, path, ownStage, failedFiles)) {
      progress.EndShow_Progress();
      return ListSetImport::Refused;
    }
  }
  return ListSetImport::Read;
}

void ExportListSet(const QString& listSetPath, const ListSetTable& entries,
                   QStringList& failedFiles) {
  if (!WriteListSetFile(listSetPath, entries)) {
    ShowListSetNotWritten();
    failedFiles << listSetPath;
    return;
  }
  for (const ListSetEntry& entry : entries) {
    const QString path = ListSetEntryPath(listSetPath, entry.fileName);
    if (!ExportListFile(entry.kind, path)) failedFiles << path;
  }
}

ListSetTable BuildExportFileList() {
  ListSetTable entries;
  for (int kind = 0; kind < CsvKinds().Count(); ++kind)
    if (CsvKinds().Row(kind)->exported)
      entries.push_back({static_cast<int16_t>(kind), DefaultExportFileName(CsvKindName(kind))});
  return entries;
}

QString DefaultExportFileName(const QString& caption) {
  QString name = caption;
  name.remove(u'&').remove(u' ');
  for (QChar& c : name)
    if (c.unicode() < 0x20 || c == u'\x7f' || QStringView(u"\\/:*?\"<>|").contains(c)) c = u'_';
  return name + QStringLiteral(".CSV");
}

QString PathFolder(const QString& path) {
  const qsizetype cut = LastSeparator(path);
  return cut < 0 ? QString() : path.left(cut);
}

QString ListSetEntryPath(const QString& listSetPath, const QString& name) {
  QString file = name;
  file.replace(u'\\', u'/');
  // A name starting with ":" is no resource path here.
  if (QDir::isAbsolutePath(file) && !file.startsWith(u':')) return file;
  const qsizetype cut = LastSeparator(listSetPath);
  if (cut < 0) return file;
  return listSetPath.left(cut) + u'/' + file;
}

}  // namespace lists
