#pragma once

// Whole import and export runs, without any dialog: the import and export
// dialogs collect the paths, ask their questions and call these drivers. An
// import reads one file per chosen kind, or every file a list-set file names,
// into the staging lists, with progress and the duplicate checks, and merges
// them into the working set; an export writes the chosen lists, or every list
// with a list-set file. The kinds, and where each is offered, come from the
// kind table in force. One run at a time: while a run is going every driver
// returns at once without touching anything.

#include <QString>
#include <QStringList>

#include "lists/files/list_set_file.h"
#include "lists/import/import_conflicts.h"
#include "lists/import/import_message.h"

namespace lists {

class ImportRun;
class SafeFileWriter;

// How a run ended.
enum class ListRunEnd {
  // The run went through; files that failed are named in failedFiles (the
  // other files, and the rows read before a read failure, were committed).
  Completed,
  // A row was refused by the duplicate checks: nothing changed.
  Refused,
  // The list-set file could not be read or names no file: nothing changed.
  ListSetFailed,
  // Another run is going, or there was nothing to start with: nothing touched.
  NotStarted,
};

struct ListRunResult {
  ListRunEnd end = ListRunEnd::NotStarted;
  // The files that could not be read in full or written, as their messages named them.
  QStringList failedFiles;
  // Of an import: the duplicates it met, and what the user chose for them;
  // what its closing message names of what it changed.
  ImportConflictState conflicts = {};
  ImportChanges changes = {};
};

// Whether an import or export run is going.
bool ListRunGoing();

// The import of the dialog's paths, by kind (a path that is empty after
// RTrimAtNull, missing, or of a kind not offered on the import dialog is not
// chosen). Ends with "Import Complete!", or with the message naming the files
// that failed, and the offer of the conflict report.
ListRunResult RunListImport(const QStringList& pathsByKind);
// The import of every file a list-set file names, once the user confirmed.
ListRunResult RunListSetImport(const QString& listSetPath);
// The export of the dialog's paths, by kind (kinds exported only). Ends with
// "Export Complete!" or with the message naming the files that failed.
ListRunResult RunListExport(const QStringList& pathsByKind);
// Every exported kind under its default name into the folder of the
// list-set file, and the list-set file naming them. An empty path (a
// cancelled file dialog) starts nothing.
ListRunResult RunListSetExport(const QString& listSetPath);

// The steps of the runs.
enum class ListSetImport { Read, Refused, Failed };
// Reads a list-set file, then every file it names into the staging lists
// (entries of a kind not read from list sets are skipped), with progress. A
// list-set file that cannot be read or names no file shows
// "ImportFromFileListError" (Failed); a refused row ends the reading
// (Refused). The files that failed are added to `failedFiles`.
ListSetImport ImportListSet(ImportRun& run, const QString& listSetPath, QStringList& failedFiles);
// Writes one list file of a kind of the table in force (WriteListFile); a
// failure shows "ExportToFileError---".
bool ExportListFile(int kind, const QString& path);
bool ExportListFile(int kind, const QString& path, SafeFileWriter& writer);
// Writes the list-set file, then every entry's file into its folder; a
// list-set file that cannot be written shows "ExportToFileListError" and
// nothing else is written. The files that failed are added to `failedFiles`.
void ExportListSet(const QString& listSetPath, const ListSetTable& entries,
                   QStringList& failedFiles);
// One entry per exported kind, in kind order, named DefaultExportFileName of
// the kind's name.
ListSetTable BuildExportFileList();
// A caption without "&" and blanks, every character that cannot be part of a
// file name made "_", and ".CSV".
QString DefaultExportFileName(const QString& caption);
// The text before the last "\" or "/" of a path; "" when it has neither.
QString PathFolder(const QString& path);
// The file a list-set entry names: an absolute name as given, any other in
// the list-set file's folder ("\" and "/" both separate folders).
QString ListSetEntryPath(const QString& listSetPath, const QString& name);

}  // namespace lists
