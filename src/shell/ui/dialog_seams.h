#pragma once

// The dialogs of other subsystems that the main window opens. Each subsystem's
// window library registers its dialogs in RegisterDialogs
// (dialog_registry.cpp); a seam with nothing registered leaves its menu item
// disabled and makes its tree node or row do nothing. Every dialog is modal
// over the parent it is given.

#include <array>
#include <cstdint>
#include <functional>

#include "model/list_kind.h"

class QWidget;

namespace shell::ui {

using DialogSeam = std::function<void(QWidget* parent)>;

// The first and last tree node that opens a dialog ("N20" to "N30").
inline constexpr int kFirstDialogNode = 20;
inline constexpr int kLastDialogNode = 30;
// The tree node that reads the radio's identity: disabled while a session runs.
inline constexpr int kIdentityNode = 27;

struct DialogSeams {
  // Tree nodes 20 to 30 (index node - 20): 20 the model information, 21 the
  // general options, 22 5-tone, 23 2-tone, 24 DTMF, 26 alarms, 27 the
  // identity read, 28 one-touch keys, 29 the friends list, 30 APRS.
  std::array<DialogSeam, kLastDialogNode - kFirstDialogNode + 1> treeNodes;
  // The record editor of each list kind. It edits the row of the kind's
  // model::Positions().CurListRow, which the window sets before it calls,
  // and may step it; the window draws that row again when the editor returns.
  std::array<DialogSeam, model::kListKindCount> rowEditors;
  // Tools menu: the name-uniqueness mode and the optional contact columns.
  DialogSeam nameMode;
  DialogSeam optionalColumns;
  // Tools menu: the voice recordings and the boot picture (both talk to the
  // radio), the list import (it shows its dialog without making it modal and
  // returns), the list export and the default channel; the Help menu's
  // factory export (it uses the memory image the sessions use).
  DialogSeam recordings;
  DialogSeam bootPicture;
  DialogSeam importLists;
  DialogSeam exportLists;
  DialogSeam defaultChannel;
  DialogSeam factoryExport;
  // The port dialog of the Settings menu and the toolbar.
  DialogSeam portDialog;
};

DialogSeams& Dialogs();
// The dialog of a tree node, or nullptr when the node has none registered.
const DialogSeam* TreeNodeDialog(int node);

// Registers the dialogs that exist; the programs call it once before start-up.
void RegisterDialogs();

}  // namespace shell::ui
