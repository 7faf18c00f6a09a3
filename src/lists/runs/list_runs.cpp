#include "lists/runs/list_runs.h"

#include <QDir>
#include <QFileInfo>
#include <set>
#include <vector>

#include "lists/runs/csv_kind_table.h"
#include "lists/files/csv_reader.h"
#include "lists/files/csv_writer.h"
#include "lists/import/import_conflicts.h"
#include "lists/import/import_merge.h"
#include "lists/import/import_notes.h"
#include "lists/import/import_outcome.h"
#include "lists/kinds/import_staging.h"
#include "model/grid_observer.h"
#include "model/lang_text.h"
#include "model/progress.h"
#include "model/text_trim.h"
#include "platform/notifier.h"

namespace lists {

namespace {

bool runGoing = false;

// What a run names at its end beside its failed files: the files read as
// UTF-8 text, and the values it changed or the rows it left out (RunChanges).
struct RunNotes {
  QStringList utf8Files;
  QStringList missingFiles;
  void Clear() {
    utf8Files.clear();
    missingFiles.clear();
    RunChanges().Clear();
    ForgetGivenLines();
    ForgetImportNotes();
  }
  QString Text() const {
    QString text;
    if (!missingFiles.isEmpty())
      text += QStringLiteral("\r\n\r\n") + model::LangText(98925) + QStringLiteral("\r\n") +
              missingFiles.join(QStringLiteral("\r\n"));
    if (!utf8Files.isEmpty())
      text += QStringLiteral("\r\n\r\n") + model::LangText(98904) + QStringLiteral("\r\n") +
              utf8Files.join(QStringLiteral("\r\n"));
    if (const QString changes = RunChanges().Text(); !changes.isEmpty())
      text += QStringLiteral("\r\n\r\n") + changes;
    return text;
  }
};

RunNotes& Notes() {
  static RunNotes notes;
  return notes;
}

// Holds the program's one run for its lifetime, when no other run holds it.
class RunOwnership {
 public:
  RunOwnership() : owner_(!runGoing) { runGoing = true; }
  ~RunOwnership() {
    if (!owner_) return;
    runGoing = false;
    EndStagingRun();
    // The files' lines and what the run noted served the closing message only.
    ForgetGivenLines();
    ForgetImportNotes();
    ForgetKeptLists();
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
bool ImportRunFile(int kind, const QString& path, bool completeStage, QStringList& failedFiles) {
  model::ProgressCounter& progress = model::Progress();
  const int32_t stage = progress.StageIndex();
  if (!ImportListFile(kind, path)) return false;
  const CsvReadState& file = ImportRun().file;
  if (file.failed) failedFiles << path;
  if (file.failed && !QFileInfo::exists(path) && !Notes().missingFiles.contains(path))
    Notes().missingFiles << path;
  if (file.readAsUtf8 && !Notes().utf8Files.contains(path)) Notes().utf8Files << path;
  if (completeStage && progress.StageIndex() == stage) progress.NextProgressStage();
  return true;
}

// The end of a run: the success message, or one message naming the files
// that failed; then what else the run has to name.
void ShowRunEnd(const QString& complete, const QString& failedText, QStringList failedFiles,
                const QString& notes = {}) {
  if (failedFiles.isEmpty()) {
    if (notes.isEmpty())
      platform::MsgBox(complete);
    else
      platform::MsgBox(complete + notes, platform::Buttons::Ok, platform::Icon::Warning);
    return;
  }
  failedFiles.removeDuplicates();
  platform::MsgBox(
      failedText + QStringLiteral("\r\n") + failedFiles.join(QStringLiteral("\r\n")) + notes,
      platform::Buttons::Ok, platform::Icon::Warning);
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
// message and the offer of the report.
void CommitImport(const QStringList& failedFiles) {
  CaptureKeptLists();
  const bool noZoneLeft = ResolveImportReferences();
  CompareImportOutcome(noZoneLeft);
  model::Progress().EndShow_Progress();
  ShowRunEnd(QStringLiteral("Import Complete!"), model::LangText(98902), failedFiles,
             Notes().Text());
  OfferConflictReport();
  AnnounceListGrids();
}

// A run that a refused row ended: nothing is committed.
ListRunResult RefusedRun(QStringList failedFiles) {
  model::Progress().EndShow_Progress();
  OfferConflictReport();
  return {ListRunEnd::Refused, std::move(failedFiles)};
}

qsizetype LastSeparator(const QString& path) {
  return std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
}

}  // namespace

bool ListRunGoing() { return runGoing; }

ListRunResult RunListImport(const QStringList& pathsByKind) {
  const RunOwnership run;
  if (!run.Owner()) return NotStarted();
  const ScopedConflictChecks checks;
  ResetImportConflictState();
  Notes().Clear();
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
    platform::MsgBox(QStringLiteral("Import Complete!"));
    OfferConflictReport();
    return {ListRunEnd::Completed, {}};
  }
  ClearImportStaging();
  if (progress.StageCount() > 0) progress.ShowProgress(model::LangText(30603));

  QStringList failedFiles;
  for (const int kind : chosen) {
    const bool ownStage = CsvKinds().Row(kind)->capacity > 0;
    if (!ImportRunFile(kind, ChosenPath(pathsByKind, kind), ownStage, failedFiles))
      return RefusedRun(std::move(failedFiles));
  }
  CommitImport(failedFiles);
  return {ListRunEnd::Completed, std::move(failedFiles)};
}

ListRunResult RunListSetImport(const QString& listSetPath) {
  const RunOwnership run;
  if (!run.Owner()) return NotStarted();
  const ScopedConflictChecks checks;
  ResetImportConflictState();
  Notes().Clear();
  ClearImportStaging();
  QStringList failedFiles;
  switch (ImportListSet(listSetPath, failedFiles)) {
    case ListSetImport::Read:
      CommitImport(failedFiles);
      return {ListRunEnd::Completed, std::move(failedFiles)};
    case ListSetImport::Refused:
      return RefusedRun(std::move(failedFiles));
    case ListSetImport::Failed:
      break;
  }
  OfferConflictReport();
  return {ListRunEnd::ListSetFailed, std::move(failedFiles)};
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
  ShowRunEnd(QStringLiteral("Export Complete!"), model::LangText(98903), failedFiles);
  return {ListRunEnd::Completed, std::move(failedFiles)};
}

ListRunResult RunListSetExport(const QString& listSetPath) {
  if (model::RTrimAtNull(listSetPath).isEmpty()) return NotStarted();
  const RunOwnership run;
  if (!run.Owner()) return NotStarted();
  QStringList failedFiles;
  ExportListSet(listSetPath, BuildExportFileList(), failedFiles);
  ShowRunEnd(QStringLiteral("Export Complete!"), model::LangText(98903), failedFiles);
  return {ListRunEnd::Completed, std::move(failedFiles)};
}

ListSetImport ImportListSet(const QString& listSetPath, QStringList& failedFiles) {
  ListSetTable entries;
  bool utf8 = false;
  const ListSetRead read = ReadListSetFile(listSetPath, entries, &utf8);
  if (utf8) Notes().utf8Files << listSetPath;
  if (read != ListSetRead::Ok) {
    platform::MsgBox(QStringLiteral("ImportFromFileListError"));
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
    const CsvKindRow* row = CsvKinds().Row(entries[i].kind);
    if (row && !row->readFromListSet) {
      what[i] = Entry::Skipped;
    } else if (row && row->capacity > 0) {
      what[i] = Entry::Staged;
      progress.AddProgressStage(row->capacity);
      lastStaged = i;
    }
  }
  if (progress.StageCount() > 0) progress.ShowProgress(model::LangText(30603));

  // Entries beyond the progress table share its last stage, which only the
  // last of them completes.
  int stages = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    if (what[i] == Entry::Skipped) continue;
    bool ownStage = false;
    if (what[i] == Entry::Staged)
      ownStage = ++stages < model::kProgressStageTableSize || i == lastStaged;
    const QString path = ListSetEntryPath(listSetPath, entries[i].fileName);
    if (!ImportRunFile(entries[i].kind, path, ownStage, failedFiles)) {
      progress.EndShow_Progress();
      return ListSetImport::Refused;
    }
  }
  return ListSetImport::Read;
}

void ExportListSet(const QString& listSetPath, const ListSetTable& entries,
                   QStringList& failedFiles) {
  if (!WriteListSetFile(listSetPath, entries)) {
    platform::MsgBox(QStringLiteral("ExportToFileListError"));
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
