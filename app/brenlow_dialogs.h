#pragma once

// Brenlow's windows in the shell: the main window's tables and every dialog
// seam edition B replaces. Nothing under src/ depends on the shell, so the
// wiring lives here; Brenlow's test program compiles this file too, so tests
// open what the program opens.

namespace brenlow {

// Called right after shell::ui::RegisterDialogs() (shell::ui::RunProgram).
void RegisterBrenlowDialogs();

}  // namespace brenlow
