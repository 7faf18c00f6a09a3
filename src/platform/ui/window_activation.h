#pragma once

// Gives the keyboard back after a window closes. When a message box or a
// dialog that had the keyboard closes, the window under it is made active
// again: the modal dialog that still runs, else the closed window's parent
// window. Window systems differ in whether they do so themselves: some leave
// no window of the program active, and the keyboard (access keys among it)
// then reaches none until the user clicks one. While the user works in
// another application, a window the program hides takes nothing from it.

namespace platform {

// On: from now on, for every window of the program that closes; off: no
// longer. The application object must exist.
void KeepKeyboardAfterClose(bool on = true);

// Whether the program is the active application (one of its windows may have
// the keyboard), as the application's state changes tell it once this was
// first asked; before that, as the application says. The application object
// must exist.
bool ProgramIsActive();

}  // namespace platform
