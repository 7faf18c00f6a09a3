#pragma once

// The shell's own state for the whole run: what the start-up read, the two
// file dialogs' remembered names and type lists, and the current column of
// each list grid (the current row is the model's ListPositions).

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

#include "model/list_kind.h"
#include "platform/file_chooser.h"

namespace shell {

// What a file dialog keeps between uses.
struct FileDialogState {
  QString fileName;
  QList<platform::FileFilter> filters;
};

struct ShellState {
  // The factory test-mode marker matched the access text.
  bool FactoryTestMode = false;
  // The four words of "Setting.ini": the 5-tone, 2-tone and DTMF items of the
  // hidden Edit menu, and a spare word written back unchanged.
  std::array<int16_t, 4> ViewMenuFlags{};
  // Set by Initialise while it runs New, which then skips its confirmation.
  bool SkipNewConfirmation = false;
  // The dialog of Open and Save As, and the dialog of the legacy export.
  FileDialogState dataDialog;
  FileDialogState legacyDialog;
  // The column last chosen in each list grid.
  std::array<int, model::kListKindCount> CurListCol{};
};

ShellState& State();

}  // namespace shell
