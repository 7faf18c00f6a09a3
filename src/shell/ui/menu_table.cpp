#include "shell/ui/menu_table.h"

#include "model/list_kind.h"
#include "shell/file_commands.h"
#include "shell/grid_commands.h"
#include "shell/shell_state.h"
#include "shell/ui/dialog_seams.h"
#include "shell/ui/frm_main.h"
#include "shell/ui/grid_view.h"

namespace shell::ui {

namespace {

void OpenNode(frmMain& window, int node) {
  if (const DialogSeam* dialog = TreeNodeDialog(node)) window.RunDialog(*dialog);
}

template <ListEditOp op>
void ListEdit(frmMain& window) {
  window.RunListEditItem(static_cast<int>(op));
}

bool NameModeRegistered() { return static_cast<bool>(Dialogs().nameMode); }
bool OptionalColumnsRegistered() { return static_cast<bool>(Dialogs().optionalColumns); }

}  // namespace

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

      {"MnuSet", nullptr, 1030, nullptr, nullptr, nullptr, nullptr},
      {"MnuSetInit", "MnuSet", 1033, nullptr, [](frmMain&) { InitialiseCommand(); }, nullptr,
       nullptr},

      {"MnuTool", nullptr, 29000, nullptr, nullptr, nullptr, nullptr},
      {"MnuToolMode", "MnuTool", 29004, nullptr,
       [](frmMain& w) { w.RunDialog(Dialogs().nameMode); }, &NameModeRegistered, nullptr},
      {"MnuToolExtended", "MnuTool", 29005, nullptr,
       [](frmMain& w) {
         w.RunDialog(Dialogs().optionalColumns);
         // The contact grid shows the optional columns now chosen.
         w.GridView(model::kListContacts)->ApplyLayout();
       },
       &OptionalColumnsRegistered, nullptr},
      {"MnuToolDCF", "MnuTool", 29009, nullptr, [](frmMain&) { ExportLegacyCommand(); }, nullptr,
       nullptr},

      // Never in the bar: its three items follow the words of "Setting.ini"
      // and open what the tree's signalling nodes open.
      {"mnuEdit", nullptr, 1010, nullptr, nullptr, nullptr, nullptr, true},
      {"MnuView5Tone", "mnuEdit", 12022, nullptr, [](frmMain& w) { OpenNode(w, 22); }, nullptr,
       [] { return State().ViewMenuFlags[0] != 0; }},
      {"MnuView2Tone", "mnuEdit", 12023, nullptr, [](frmMain& w) { OpenNode(w, 23); }, nullptr,
       [] { return State().ViewMenuFlags[1] != 0; }},
      {"MnuViewDTMF", "mnuEdit", 12024, nullptr, [](frmMain& w) { OpenNode(w, 24); }, nullptr,
       [] { return State().ViewMenuFlags[2] != 0; }},

      // The grids' context menu.
      {"MnuListEdit", nullptr, 29400, nullptr, nullptr, nullptr, nullptr, true},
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

const std::vector<ToolbarRow>& ToolbarTable() {
  static const std::vector<ToolbarRow> table = {
      {"TNewFile", "1001", QStyle::SP_FileIcon, [](frmMain&) { NewCommand(); }},
      {"TOpenFile", "1002", QStyle::SP_DialogOpenButton, [](frmMain&) { OpenCommand(); }},
      {"TSaveFile", "1003", QStyle::SP_DialogSaveButton, [](frmMain&) { SaveCommand(); }},
      {nullptr, nullptr, QStyle::SP_CustomBase, nullptr, true},
      {"T_Up", "Up", QStyle::SP_ArrowUp, [](frmMain& w) { w.MoveRowUp(); }, true},
      {"T_Down", "Down", QStyle::SP_ArrowDown, [](frmMain& w) { w.MoveRowDown(); }, true},
  };
  return table;
}

}  // namespace shell::ui
