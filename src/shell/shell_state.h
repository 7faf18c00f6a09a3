#pragma once

// The shell's own state for the whole run: what the start-up read and the two
// file dialogs' remembered names and type lists. The current row and column
// of each list grid are the model's ListPositions.

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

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
};

ShellState& State();

}  // namespace shell
