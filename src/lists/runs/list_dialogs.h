#pragma once

// The rules of the list import and export dialogs, without any widget. Both
// dialogs show one row per kind of the kind table in force (a button that
// opens a file dialog and a box holding the chosen path), a button above the
// rows for the list-set file and the run and Close buttons below. The rules
// keep the chosen paths, ask the dialogs' questions and start the drivers of
// list_runs.h; the widgets in lists/ui only show what the rules hold.

#include <QList>
#include <QString>
#include <QStringList>
#include <vector>

#include "platform/file_chooser.h"

namespace lists {

enum class ListDialogMode { Import, Export };

// What a command leaves the dialog to do.
enum class ListCommandEnd {
  // Nothing happened: a file dialog or a question was cancelled, or another
  // run was going.
  Nothing,
  // A run ended early (a refused row, an unreadable list-set file); nothing
  // changed and the dialog keeps its paths.
  StayOpen,
  // The run went through: the dialog closes.
  Close,
};

// The kinds of the table in force in the order the dialogs show them: kind
// order, with a kind whose row names a kind it is listed after
// (CsvKindRow::listedAfter: the DMR ID list) right under that kind.
std::vector<int> ListDialogKindOrder();

class ListDialogRules {
 public:
  explicit ListDialogRules(ListDialogMode mode);

  ListDialogMode Mode() const { return mode_; }
  bool IsImport() const { return mode_ == ListDialogMode::Import; }

  // The dialog's caption; the list-set button's text, which is also the
  // question that confirms a list-set run.
  QString Caption() const;
  QString ListCaption() const;
  // The buttons' captions with their access keys: the list-set button (A),
  // the run button (I or E) and Close (C). The rows' keys differ from these.
  QString ListButtonCaption() const;
  QString RunCaption() const;
  QString CloseCaption() const;

  // The kinds with a row, in dialog order: the import dialog the kinds shown
  // on import, the export dialog the kinds exported.
  const std::vector<int>& Kinds() const { return kinds_; }
  bool HasRow(int kind) const;
  // A row's button caption: the kind's name with the kind's access key.
  static QString RowCaption(int kind);
  // The path chosen for a kind, "" when the kind takes no part in a run.
  QString Path(int kind) const;
  // The type list of a kind's file dialog.
  QList<platform::FileFilter> Filters(int kind) const;

  // While a run is going every command returns at once, touching nothing.
  // A row's button: the open dialog (import) or save dialog (export). The
  // chosen path goes into the kind's box; a cancelled dialog empties it. An
  // existing file chosen for export asks whether to replace it (path, CR LF,
  // text 99120); No empties the box. A kind without a row does nothing.
  void CommandIn(int kind);
  // The run button: the import or export of the chosen paths.
  ListCommandEnd CommandRun();
  // The list-set button: the list-set file chosen and confirmed, then every
  // list imported from the files it names, or every list exported beside it.
  // A cancelled file dialog or a No ends it with nothing asked or shown.
  ListCommandEnd CommandList();

  // The paths by kind, as the drivers take them.
  QStringList PathsByKind() const { return paths_; }

 private:
  ListDialogMode mode_;
  std::vector<int> kinds_;
  QStringList paths_;
};

}  // namespace lists
