/*
 * Supplies the rows from which the main window makes its menus and toolbar, each tying a caption
 * or tool tip to a plain function that takes the window. A command either calls the file or radio
 * commands directly or goes back through the window, which runs dialogs, list edits and row moves.
 * Dialogs of other subsystems are reached through Dialogs(), looked up when the command runs and
 * not when the table is built. Menu items and toolbar buttons for the same command call the same
 * function, so a change to one usually belongs in the other too.
 */
#include "shell/ui/menu_table.h"

#include "model/list_kind.h"
#include "shell/file_commands.h"
#include "shell/grid_commands.h"
#include "shell/radio_commands.h"
#include "shell/shell_state.h"
#include "shell/small_dialogs.h"
#include "shell/ui/dialog_seams.h"
#include "shell/ui/frm_about.h"
#include "shell/ui/frm_language.h"
#include "shell/ui/frm_main.h"
#include "shell/ui/frm_model.h"
#include "shell/ui/grid_view.h"

namespace shell::ui {

namespace {

// Goes by the same node numbers as the tree, so a menu item and its tree node open one and the
// same dialog. A node without a dialog gives a null pointer and the command does nothing.
void OpenNode(frmMain& window, int node) {
  if (const DialogSeam* dialog = TreeNodeDialog(node)) window.RunDialog(*dialog);
}

// MenuRow::run is a bare function pointer that receives only the window, so it can't carry an
// operation along. The template makes a separate function for each operation instead, with the
// operation fixed at compile time.
template <ListEditOp op>
void ListEdit(frmMain& window) {
  window.RunListEditItem(static_cast<int>(op));
}

// The dialog another subsystem registered, and whether it did.
template <DialogSeam DialogSeams::*seam>
void Open(frmMain& window) {
  // The seam is read at each call, so a dialog registered after the table was built is still
  // found. Rows that use Open in the menu table pair it with Registered on the same seam, which
  // disables the item while there is no dialog to run.
  window.RunDialog(Dialogs().*seam);
}
template <DialogSeam DialogSeams::*seam>
bool Registered() {
  // A seam that holds no dialog converts to false. Keep the seam named here equal to the one the
  // row opens, or the item's enabling follows the wrong dialog.
  return static_cast<bool>(Dialogs().*seam);
}

// Only a true result reloads the window, since the reload translates it again, rebuilds the tree
// and redraws every list.
void ChooseLanguage(frmMain& window) {
  if (ShowLanguageDialog(&window)) window.Form_ReLoad();
}

}  // namespace

// The table is built on the first call and then stays unchanged until the program ends, so the
// window can keep pointers to its rows. Each menu stands before its items, and an item's parent
// repeats the menu's name letter for letter: MnuProWrite lies under mnuPro. Position, not caption
// id, sets the order, so Insert (29405) comes before Delete (29404). After the shortcut come run,
// available, visible and flags; a row that ends early has flags 0.
const std::vector<MenuRow>& MenuTable() {
  static const std::vector<MenuRow> table = {
      {"mnuFile", nullptr, 1000, nullptr, nullptr, nullptr, nullptr},
      {"mnuFileNew", "mnuFile", 1001, "Ctrl+N", [](frmMain&) { NewCommand(); }, nullptr, nullptr},
      {"mnuFileOpen", "mnuFile", 1002, "Ctrl+O", [](frmMain&) { OpenCommand(); }, nullptr, nullptr},
      {"mnuFileSave", "mnuFile", 1003, "Ctrl+S", [](frmMain&) { SaveCommand(); }, nullptr, nullptr},
      {"mnuFileSaveAs", "mnuFile", 1004, nullptr, [](frmMain&) { SaveAsCommand(); }, nullptr,
       nullptr},
      {nullptr, "mnuFile", 0, nullptr, nullptr, nullptr, nullptr},
      {"mnuFileExit", "mnuFile", 1006, nullptr, [](frmMain& w) { w.close(); }, nullptr, nullptr},

      {"MnuModel", nullptr, 1060, nullptr, nullptr, nullptr, nullptr},
      {"MnuModelInfo", "MnuModel", 1061, nullptr, [](frmMain& w) { w.RunDialog(&ShowModelDialog); },
       nullptr, nullptr},

      {"MnuSet", nullptr, 1030, nullptr, nullptr, nullptr, nullptr},
      {"MnuSetCom", "MnuSet", 1031, nullptr, &Open<&DialogSeams::portDialog>,
       &Registered<&DialogSeams::portDialog>, nullptr},
      {"MnuSetLanguage", "MnuSet", 1032, nullptr, &ChooseLanguage, nullptr, nullptr},
      {"MnuSetInit", "MnuSet", 1033, nullptr, [](frmMain&) { InitialiseCommand(); }, nullptr,
       nullptr},

      {"mnuPro", nullptr, 1040, nullptr, nullptr, nullptr, nullptr},
      {"mnuProRead", "mnuPro", 1041, nullptr, [](frmMain&) { ReadCommand(); }, nullptr, nullptr,
       kTalksToRadio},
      {"MnuProWrite", "mnuPro", 1042, nullptr, [](frmMain&) { WriteCommand(); }, nullptr, nullptr,
       kTalksToRadio},

      {"MnuTool", nullptr, 29000, nullptr, nullptr, nullptr, nullptr},
      {"MnuToolRec", "MnuTool", 29001, nullptr, &Open<&DialogSeams::recordings>,
       &Registered<&DialogSeams::recordings>, nullptr, kTalksToRadio},
      {"MnuToolIn", "MnuTool", 29002, nullptr, &Open<&DialogSeams::importLists>,
       &Registered<&DialogSeams::importLists>, nullptr},
      {"MnuToolOut", "MnuTool", 29003, nullptr, &Open<&DialogSeams::exportLists>,
       &Registered<&DialogSeams::exportLists>, nullptr},
      {"MnuToolMode", "MnuTool", 29004, nullptr, &Open<&DialogSeams::nameMode>,
       &Registered<&DialogSeams::nameMode>, nullptr},
      {"MnuToolExtended", "MnuTool", 29005, nullptr,
       [](frmMain& w) {
         // The dialog comes first because ApplyLayout asks anew which columns are shown. It runs
         // whatever the user did in the dialog, and it also sets the column widths again, so
         // widths dragged by hand in the contact grid are lost.
         w.RunDialog(Dialogs().optionalColumns);
         // The contact grid shows the optional columns now chosen.
         w.GridView(model::kListContacts)->ApplyLayout();
       },
       &Registered<&DialogSeams::optionalColumns>, nullptr},
      {"MnuToolUpdate", "MnuTool", 29006, nullptr, [](frmMain&) { StartUpdateProgram(); }, nullptr,
       nullptr},
      {"MnuToolBootImage", "MnuTool", 29007, nullptr, &Open<&DialogSeams::bootPicture>,
       &Registered<&DialogSeams::bootPicture>, nullptr, kTalksToRadio},
      {"MnuToolDefaultCH", "MnuTool", 29008, nullptr, &Open<&DialogSeams::defaultChannel>,
       &Registered<&DialogSeams::defaultChannel>, nullptr},
      {"MnuToolDCF", "MnuTool", 29009, nullptr, [](frmMain&) { ExportLegacyCommand(); }, nullptr,
       nullptr},

      {"MnuView", nullptr, 1020, nullptr, nullptr, nullptr, nullptr},
      {"MnuViewToolBar", "MnuView", 1026, nullptr, [](frmMain& w) { w.MnuViewToolBar_Click(); },
       nullptr, nullptr, kCheckable},
      {"MnuViewStatusBar", "MnuView", 1027, nullptr, [](frmMain& w) { w.MnuViewStatusBar_Click(); },
       nullptr, nullptr, kCheckable},

      {"MnuHelp", nullptr, 1050, nullptr, nullptr, nullptr, nullptr},
      {"MnuHelpAbout", "MnuHelp", 1052, nullptr, [](frmMain& w) { w.RunDialog(&ShowAboutBox); },
       nullptr, nullptr},
      {"MnuHelpAutoTest", "MnuHelp", 1053, nullptr, &Open<&DialogSeams::factoryExport>,
       &Registered<&DialogSeams::factoryExport>, [] { return State().FactoryTestMode; },
       kTalksToRadio},

      // Never in the bar: its three items follow the words of "Setting.ini"
      // and open what the tree's signalling nodes open.
      {"mnuEdit", nullptr, 1010, nullptr, nullptr, nullptr, nullptr, kOffBar},
      {"MnuView5Tone", "mnuEdit", 12022, nullptr, [](frmMain& w) { OpenNode(w, 22); }, nullptr,
       [] { return State().ViewMenuFlags[0] != 0; }},
      {"MnuView2Tone", "mnuEdit", 12023, nullptr, [](frmMain& w) { OpenNode(w, 23); }, nullptr,
       [] { return State().ViewMenuFlags[1] != 0; }},
      {"MnuViewDTMF", "mnuEdit", 12024, nullptr, [](frmMain& w) { OpenNode(w, 24); }, nullptr,
       [] { return State().ViewMenuFlags[2] != 0; }},

      // The grids' context menu.
      {"MnuListEdit", nullptr, 29400, nullptr, nullptr, nullptr, nullptr, kOffBar},
      {"MnuLECopy", "MnuListEdit", 29401, "Ctrl+C", &ListEdit<ListEditOp::Copy>, nullptr, nullptr},
      {"MnuLECut", "MnuListEdit", 29402, "Ctrl+X", &ListEdit<ListEditOp::Cut>, nullptr, nullptr},
      {"MnuLEPaste", "MnuListEdit", 29403, "Ctrl+V", &ListEdit<ListEditOp::Paste>, nullptr,
       nullptr},
      {"MnuLEInsert", "MnuListEdit", 29405, "Ctrl+I", &ListEdit<ListEditOp::Insert>, nullptr,
       nullptr},
      {"MnuLEDelete", "MnuListEdit", 29404, "Del", &ListEdit<ListEditOp::Delete>, nullptr, nullptr},
  };
  return table;
}

// The two trailing values are rowMove and talksToRadio, both false when left out: "false, true"
// marks the read and write buttons, a lone "true" the row-move ones. The separator before T_Up
// carries rowMove as well, so it comes and goes with them. Separators have no key, and
// SP_CustomBase merely fills their icon field.
const std::vector<ToolbarRow>& ToolbarTable() {
  static const std::vector<ToolbarRow> table = {
      {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
      {"TNewFile", "1001", QStyle::SP_FileIcon, [](frmMain&) { NewCommand(); }},
      {"TOpenFile", "1002", QStyle::SP_DialogOpenButton, [](frmMain&) { OpenCommand(); }},
      {"TSaveFile", "1003", QStyle::SP_DialogSaveButton, [](frmMain&) { SaveCommand(); }},
      {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
      {"TCommRead", "1041", QStyle::SP_ArrowBack, [](frmMain&) { ReadCommand(); }, false, true},
      // The port menu item's caption: every button says what it does.
      {"TCommPort", "1031", QStyle::SP_DriveNetIcon, &Open<&DialogSeams::portDialog>},
      {"TCommWrite", "1042", QStyle::SP_ArrowForward, [](frmMain&) { WriteCommand(); }, false,
       true},
      {nullptr, nullptr, QStyle::SP_CustomBase, nullptr},
      {"TAbout", "1052", QStyle::SP_MessageBoxInformation,
       [](frmMain& w) { w.RunDialog(&ShowAboutBox); }},
      {nullptr, nullptr, QStyle::SP_CustomBase, nullptr, true},
      {"T_Up", "Up", QStyle::SP_ArrowUp, [](frmMain& w) { w.MoveRowUp(); }, true},
      {"T_Down", "Down", QStyle::SP_ArrowDown, [](frmMain& w) { w.MoveRowDown(); }, true},
  };
  return table;
}

}  // namespace shell::ui
