/*
 * Decides what the import and export dialogs show and what their buttons do. The constructor fixes
 * the visible kinds and one path slot per kind from the table in force; CommandIn fills or empties
 * a slot, and CommandRun hands all slots to a driver. CommandList bypasses the slots and works
 * from a list-set file. Both run commands turn the driver's result into what the dialog does next.
 */
#include "lists/runs/list_dialogs.h"

#include <QFileInfo>
#include <algorithm>
#include <optional>

#include "lists/import/import_message.h"
#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_runs.h"
#include "platform/notifier.h"

namespace lists {

namespace {

using platform::Answer;
using platform::Buttons;

// The list-set file's type list.
QList<platform::FileFilter> ListSetFilters() {
  return {{ListSetFileType(), QStringLiteral("*.LST")}};
}

// Completed closes the dialog even when some files failed, since only the run's end counts here,
// not failedFiles.
ListCommandEnd AfterRun(const ListRunResult& result) {
  switch (result.end) {
    case ListRunEnd::Completed:
      return ListCommandEnd::Close;
    case ListRunEnd::Refused:
    case ListRunEnd::ListSetFailed:
      return ListCommandEnd::StayOpen;
    case ListRunEnd::NotStarted:
      break;
  }
  return ListCommandEnd::Nothing;
}

bool Confirmed(const QString& question) {
  return platform::MsgBox(question, Buttons::YesNo, platform::Icon::Question) == Answer::Yes;
}

}  // namespace

std::vector<int> ListDialogKindOrder() {
  const CsvListKindTable& kinds = CsvKinds();
  std::vector<int> order;
  for (int kind = 0; kind < kinds.Count(); ++kind) {
    // A kind listed after another is left to its parent's turn. With kinds 0 to 3 and kind 3
    // listed after 1, the order is 0, 1, 3, 2.
    if (kinds.Row(kind)->listedAfter >= 0) continue;
    order.push_back(kind);
    // Scans the whole table, so a follower is found even when its number is lower than its
    // parent's. Followers of a follower are not looked for.
    for (int next = 0; next < kinds.Count(); ++next)
      if (kinds.Row(next)->listedAfter == kind) order.push_back(next);
  }
  return order;
}

ListDialogRules::ListDialogRules(ListDialogMode mode) : mode_(mode) {
  for (const int kind : ListDialogKindOrder()) {
    const CsvKindRow* row = CsvKinds().Row(kind);
    if (IsImport() ? row->shownOnImport : row->exported) kinds_.push_back(kind);
  }
  // Sized by the whole table, not by the visible kinds, because slots are indexed by kind number
  // and the drivers read them that way.
  paths_ = QStringList(CsvKinds().Count());
}

QString ListDialogRules::Caption() const { return ListWindowCaption(IsImport()); }
QString ListDialogRules::ListCaption() const { return ListSetCaption(IsImport()); }
QString ListDialogRules::ListButtonCaption() const { return ListSetButtonCaption(IsImport()); }
QString ListDialogRules::RunCaption() const { return ListRunButtonCaption(IsImport()); }
QString ListDialogRules::CloseCaption() const { return ListCloseButtonCaption(); }

bool ListDialogRules::HasRow(int kind) const {
  return std::find(kinds_.begin(), kinds_.end(), kind) != kinds_.end();
}

QString ListDialogRules::RowCaption(int kind) {
  const CsvKindRow* row = CsvKinds().Row(kind);
  return row ? KindButtonCaption(CsvKindName(kind), row->accessKey) : QString();
}

QString ListDialogRules::Path(int kind) const {
  return kind >= 0 && kind < paths_.size() ? paths_[kind] : QString();
}

QList<platform::FileFilter> ListDialogRules::Filters(int kind) const {
  QList<platform::FileFilter> filters = {{CsvKindName(kind), QStringLiteral("*.CSV")}};
  const CsvKindRow* row = CsvKinds().Row(kind);
  if (IsImport() && row && row->contactDownloads)
    filters.push_back({ContactDownloadsFileType(), QStringLiteral("*.cgi")});
  return filters;
}

void ListDialogRules::CommandIn(int kind) {
  // HasRow also guards the indexing of paths_ below, as kinds_ holds only numbers from the table.
  if (!HasRow(kind) || ListRunGoing()) return;
  platform::FileDialogRequest request;
  request.filters = Filters(kind);
  QString& path = paths_[kind];
  if (IsImport()) {
    path = platform::CurrentFileChooser().ChooseOpen(request).value_or(QString());
    return;
  }
  // The program asks about an existing file itself, once.
  request.confirmOverwrite = false;
  path = platform::CurrentFileChooser().ChooseSave(request).value_or(QString());
  // The question comes only for a file that exists; clearing the slot on No keeps the export from
  // writing over it.
  if (!path.isEmpty() && QFileInfo::exists(path) && !Confirmed(ReplaceFileQuestion(path)))
    path.clear();
}

ListCommandEnd ListDialogRules::CommandRun() {
  // Needs no check for a going run: the driver then returns NotStarted, which AfterRun maps to
  // Nothing.
  return AfterRun(IsImport() ? RunListImport(paths_) : RunListExport(paths_));
}

ListCommandEnd ListDialogRules::CommandList() {
  // Checked before the file dialog opens, so the user is not asked for a file that no run could
  // use.
  if (ListRunGoing()) return ListCommandEnd::Nothing;
  platform::FileDialogRequest request;
  request.filters = ListSetFilters();
  const std::optional<QString> chosen = IsImport()
                                            ? platform::CurrentFileChooser().ChooseOpen(request)
                                            : platform::CurrentFileChooser().ChooseSave(request);
  if (!chosen || chosen->isEmpty() || !Confirmed(ListCaption())) return ListCommandEnd::Nothing;
  return AfterRun(IsImport() ? RunListSetImport(*chosen) : RunListSetExport(*chosen));
}

}  // namespace lists
