/*
 * Runs the file commands over a few shared steps. New and Open ask about changed data first, and a
 * Yes runs SaveCommand, whose result decides whether they go on. Saving ends in SaveCurrentFile,
 * which works on the name in model::DataState(), so Save As puts the new name there beforehand.
 * The dialogs' names and filters live in State() between commands, and Open widens the data
 * filters only while its dialog is shown.
 */
#include "shell/file_commands.h"

#include <QFileInfo>

#include "datafile/change_test.h"
#include "datafile/dcf_file.h"
#include "datafile/rdt_container.h"
#include "model/conversions.h"
#include "model/lang_text.h"
#include "model/new_data.h"
#include "platform/file_chooser.h"
#include "platform/notifier.h"
#include "shell/main_view.h"
#include "shell/program_settings.h"
#include "shell/shell_state.h"

namespace shell {

namespace {

using platform::Answer;
using platform::Buttons;
using platform::Icon;

const QString kDataExtension = QStringLiteral("rdt");

platform::FileFilter DataFilesFilter() { return {model::LangText(99116), QStringLiteral("*.rdt")}; }

platform::FileFilter LegacyFilesFilter() {
  return {model::LangText(99121), QStringLiteral("*.dcf")};
}

}  // namespace

void SetFileDialogFilters() {
  // The type names are looked up here, so this has to run before the first save dialog and again
  // after a change of language.
  State().legacyDialog.filters = {LegacyFilesFilter()};
  State().dataDialog.filters = {DataFilesFilter()};
}

bool AskToSaveChanges() {
  if (!datafile::IsDataChanged()) return true;
  switch (platform::MsgBox(model::LangText(9001, QStringLiteral("MSG")), Buttons::YesNoCancel,
                           Icon::Warning)) {
    case Answer::Yes:
      // Also false when the user declines the overwrite question or cancels the save dialog, so
      // the calling command stops.
      return SaveCommand();
    case Answer::No:
      return true;
    default:
      return false;
  }
}

void NewData() {
  model::InitAllData();
  ShowListByData();
}

void NewCommand() {
  if (!AskToSaveChanges()) return;
  if (!State().SkipNewConfirmation &&
      platform::MsgBox(model::LangText(99112), Buttons::OkCancel, Icon::Warning) != Answer::Ok)
    return;
  NewData();
}

void InitialiseCommand() {
  State().SkipNewConfirmation = true;
  // Changed data still brings up the save question; only the confirmation is skipped, and the flag
  // is cleared even when New ends early.
  NewCommand();
  State().SkipNewConfirmation = false;
}

void OpenCommand() {
  if (datafile::IsDataChanged()) {
    switch (platform::MsgBox(model::LangText(99115), Buttons::YesNoCancel, Icon::Warning)) {
      case Answer::Yes:
        if (!SaveCommand()) return;
        break;
      case Answer::No:
        break;
      default:
        return;
    }
  }

  FileDialogState& dialog = State().dataDialog;
  dialog.filters = {DataFilesFilter(), LegacyFilesFilter()};
  const std::optional<QString> chosen =
      platform::CurrentFileChooser().ChooseOpen({dialog.fileName, dialog.filters});
  // Save As offers data files only from now on.
  dialog.filters = {DataFilesFilter()};
  if (!chosen) return;
  dialog.fileName = *chosen;

  int16_t quiet = 0;
  // A failed open has put the data and the name back.
  if (datafile::OpenDataFileAt(*chosen, quiet) == 0) return;
  // The comparison is case-sensitive, so "plan.RDT" takes the path below.
  if (chosen->endsWith(kDataExtension)) {
    WriteLastFile(*chosen);
    return;
  }
  // Another file (a legacy "*.dcf", or "*.RDT") becomes a data set whose
  // name ends in "rdt", which the next Save offers in the save dialog.
  QString& name = model::DataState().CurFileName;
  // Swaps the last three characters: "plan.dcf" is cut to "plan." and becomes "plan.rdt". A name
  // shorter than three characters is cut to nothing, leaving "rdt".
  name = name.left(std::max<qsizetype>(name.size() - 3, 0)) + kDataExtension;
  SetCaption(datafile::DataFileCaption());
}

bool SaveCommand() {
  const model::DataSetState& state = model::DataState();
  if (!state.IsUnsavedData && QFileInfo(state.CurFileName).isFile()) {
    const QString question =
        u'"' + model::FileNameOfPath(state.CurFileName) + u'"' + model::LangText(99114);
    if (platform::MsgBox(question, Buttons::OkCancel, Icon::Question) != Answer::Ok) return false;
    return SaveCurrentFile();
  }
  return SaveAsCommand();
}

bool SaveAsCommand() {
  FileDialogState& dialog = State().dataDialog;
  QString& name = model::DataState().CurFileName;
  // A bare name ("new.rdt") is offered in the folder the file dialog starts in.
  dialog.fileName = name;
  const std::optional<QString> chosen =
      platform::CurrentFileChooser().ChooseSave({dialog.fileName, dialog.filters});
  if (!chosen) return false;
  dialog.fileName = *chosen;
  // A copy, because name refers to the data set's live name, which SaveCurrentFile saves to and
  // records; it is put back when the save fails.
  const QString previous = name;
  name = *chosen;
  if (SaveCurrentFile()) return true;
  name = previous;
  return false;
}

bool SaveCurrentFile() {
  if (!datafile::SaveData()) return false;
  WriteLastFile(model::DataState().CurFileName);
  return true;
}

void ExportLegacyCommand() {
  FileDialogState& dialog = State().legacyDialog;
  const std::optional<QString> chosen =
      platform::CurrentFileChooser().ChooseSave({dialog.fileName, dialog.filters});
  if (!chosen) return;
  dialog.fileName = *chosen;
  datafile::ExportDcfFile(*chosen);
}

}  // namespace shell
