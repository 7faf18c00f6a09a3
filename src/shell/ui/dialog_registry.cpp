#include "editors/ui/frm_friend.h"
#include "editors/ui/frm_x_ch.h"
#include "editors/ui/record_editor_table.h"
#include "link/ui/frm_auto_test.h"
#include "link/ui/frm_com_set.h"
#include "link/ui/frm_comm_obj.h"
#include "link/ui/frm_normal.h"
#include "link/ui/frm_opt_record.h"
#include "link/ui/frm_pic.h"
#include "link/ui/frm_progress.h"
#include "link/ui/transfer_windows.h"
#include "lists/list_settings.h"
#include "lists/ui/frm_extended.h"
#include "lists/ui/frm_tool_mode.h"
#include "settings/ui/frm_opt.h"
#include "shell/main_view.h"
#include "shell/radio_commands.h"
#include "shell/startup.h"
#include "shell/ui/dialog_seams.h"

namespace shell::ui {

namespace {

// The main window, over which the radio commands show their windows.
QWidget* MainWindow() { return dynamic_cast<QWidget*>(CurrentMainView()); }

}  // namespace

// Each window library adds its dialogs here: the tree nodes' settings and
// signalling dialogs, the record editors, the Tools menu's dialogs and the
// first-run dialog of the start-up (Startup().ShowFirstRunDialog).
void RegisterDialogs() {
  // The list settings: the optional contact columns at start-up, the
  // name-uniqueness mode on the first run and from the Tools menu.
  Startup().LoadExtendedFlags = &lists::LoadExtendedFlags;
  Startup().ShowFirstRunDialog = [] { lists::ShowToolModeDialog(nullptr); };
  Dialogs().nameMode = &lists::ShowToolModeDialog;
  Dialogs().optionalColumns = [](QWidget* parent) { lists::ShowExtendedDialog(parent); };
  // The record editors, one per list kind that has one.
  for (const editors::ui::RecordEditorEntry& entry : editors::ui::RecordEditors())
    Dialogs().rowEditors[entry.kind] = [kind = entry.kind](QWidget* parent) {
      editors::ui::ShowRecordEditor(kind, parent);
    };

  // The radio link's windows: the port dialog, the model information, the
  // identity read, the transfer choice and progress, the password and the
  // identity window at the end of a session.
  Dialogs().portDialog = [](QWidget* parent) {
    radiolink::FrmComSet dialog(parent);
    dialog.exec();
  };
  Dialogs().treeNodes[20 - kFirstDialogNode] = &radiolink::ShowNormalDialog;
  Dialogs().treeNodes[kIdentityNode - kFirstDialogNode] = [](QWidget*) { ReadRMGDataFromRadio(); };
  RadioSeams().ChooseTransfer = [] { radiolink::ShowCommObjDialog(MainWindow()); };
  RadioSeams().RunTransferWindow = [] { radiolink::RunProgressWindow(MainWindow()); };
  radiolink::InstallTransferWindows();
  // The voice recordings window of the Tools menu.
  Dialogs().recordings = &radiolink::ShowRecordingsWindow;
  // The boot picture (Tools menu) and the factory export (Help menu).
  Dialogs().bootPicture = &radiolink::ShowPictureWindow;
  Dialogs().factoryExport = &radiolink::ShowAutoTestDialog;

  // The general settings.
  Dialogs().treeNodes[21 - kFirstDialogNode] = &settings::ui::ShowOptionsDialog;

  // The friends list of the DMR ID list.
  Dialogs().treeNodes[29 - kFirstDialogNode] = &editors::ui::ShowFriendDialog;

  // The Tools menu's default channel.
  Dialogs().defaultChannel = &editors::ui::ShowDefaultChannelDialog;
}

}  // namespace shell::ui
