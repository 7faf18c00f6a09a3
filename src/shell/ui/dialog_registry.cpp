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
#include "lists/files/list_settings.h"
#include "lists/import/import_conflicts.h"
#include "lists/ui/frm_conflict.h"
#include "lists/ui/frm_extended.h"
#include "lists/ui/frm_list_files.h"
#include "lists/ui/frm_tool_mode.h"
#include "settings/ui/frm_alert.h"
#include "settings/ui/frm_aprs.h"
#include "settings/ui/frm_one_key.h"
#include "settings/ui/frm_opt.h"
#include "shell/main_view.h"
#include "shell/radio_commands.h"
#include "shell/startup.h"
#include "shell/ui/dialog_seams.h"
#include "signalling/ui/frm_2tone.h"
#include "signalling/ui/frm_5tone.h"
#include "signalling/ui/frm_dtmf.h"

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
  // The one-touch keys.
  Dialogs().treeNodes[28 - kFirstDialogNode] = &settings::ui::ShowOneKeyDialog;

  // The friends list of the DMR ID list.
  Dialogs().treeNodes[29 - kFirstDialogNode] = &editors::ui::ShowFriendDialog;

  // The Tools menu's default channel.
  Dialogs().defaultChannel = &editors::ui::ShowDefaultChannelDialog;

  // The alarm and APRS settings of the tree.
  Dialogs().treeNodes[26 - kFirstDialogNode] = &settings::ui::ShowAlertDialog;
  Dialogs().treeNodes[30 - kFirstDialogNode] = &settings::ui::ShowAprsDialog;
  // The signalling dialogs: 5-tone, 2-tone and DTMF.
  Dialogs().treeNodes[22 - kFirstDialogNode] = &signalling::ui::Show5ToneDialog;
  Dialogs().treeNodes[23 - kFirstDialogNode] = &signalling::ui::Show2ToneDialog;
  Dialogs().treeNodes[24 - kFirstDialogNode] = &signalling::ui::ShowDTMFDialog;
  // The Tools menu's list import (not modal) and export, and the conflict
  // report that an import offers, over the import dialog when it is open.
  Dialogs().importLists = &lists::ShowImportDialog;
  Dialogs().exportLists = &lists::ShowExportDialog;
  lists::SetConflictReportHook([](const QStringList& lines) {
    QWidget* owner = lists::OpenImportDialog();
    lists::ShowConflictReport(owner ? owner : MainWindow(), lines);
  });
}

}  // namespace shell::ui
