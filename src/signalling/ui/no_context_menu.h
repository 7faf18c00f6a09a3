#pragma once

// Code boxes that show no context menu: a right press on a hooked box opens
// nothing, every other event reaches the box as before. The switch belongs to
// each box, so hooking a box twice or unhooking one that was never hooked
// does no harm.

namespace editors::ui {
class EditorTextBox;
}

namespace signalling::ui {

void HookNoContextMenu(editors::ui::EditorTextBox* box);
void UnhookNoContextMenu(editors::ui::EditorTextBox* box);

}  // namespace signalling::ui
