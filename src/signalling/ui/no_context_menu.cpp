/*
 * Each call just sets one flag on the given box, which must not be null; no list of hooked boxes
 * is kept.
 */
#include "signalling/ui/no_context_menu.h"

#include "editors/ui/editor_text_box.h"

namespace signalling::ui {

void HookNoContextMenu(editors::ui::EditorTextBox* box) { box->SetNoContextMenu(true); }

void UnhookNoContextMenu(editors::ui::EditorTextBox* box) { box->SetNoContextMenu(false); }

}  // namespace signalling::ui
