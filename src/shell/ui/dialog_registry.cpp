#include "editors/ui/frm_x_ch.h"
#include "editors/ui/record_editor_table.h"
#include "lists/list_settings.h"
#include "lists/ui/frm_extended.h"
#include "lists/ui/frm_tool_mode.h"
#include "shell/startup.h"
#include "shell/ui/dialog_seams.h"

namespace shell::ui {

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
  // The Tools menu's default channel.
  Dialogs().defaultChannel = &editors::ui::ShowDefaultChannelDialog;
}

}  // namespace shell::ui
