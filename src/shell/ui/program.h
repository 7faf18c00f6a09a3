#pragma once

namespace shell::ui {

// The whole run of either program, once the edition is chosen: the
// application object, the program folders, message boxes and file dialogs
// over the main window, the dialogs of the other subsystems, the start-up,
// and the events until the main window closes.
int RunProgram(int argc, char** argv);

}  // namespace shell::ui
