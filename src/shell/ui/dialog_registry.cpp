#include "shell/startup.h"
#include "shell/ui/dialog_seams.h"

namespace shell::ui {

// Each window library adds its dialogs here: the tree nodes' settings and
// signalling dialogs, the record editors, the Tools menu's dialogs and the
// first-run dialog of the start-up (Startup().ShowFirstRunDialog).
void RegisterDialogs() {}

}  // namespace shell::ui
