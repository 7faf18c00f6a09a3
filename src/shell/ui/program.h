#pragma once

#include <functional>

namespace shell::ui {

// The whole run of either program, once the edition is chosen: the
// application object, the program folders, message boxes and file dialogs
// over the main window, the dialogs of the other subsystems, the start-up,
// and the events until the main window closes. `registerEditionDialogs`, when
// given, runs right after RegisterDialogs(): an edition puts its own windows
// in the shell's seams there (Brenlow: app/brenlow_dialogs.cpp).
int RunProgram(int argc, char** argv, const std::function<void()>& registerEditionDialogs = {});

}  // namespace shell::ui
