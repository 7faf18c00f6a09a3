#pragma once

// Gives the keyboard back after a window closes, and runs a dialog that
// takes nothing from another application. When a message box or a dialog
// that had the keyboard closes, the window under it is made active again:
// the dialog that still runs, else the closed window's parent window. Window
// systems differ in whether they do so themselves: some leave no window of
// the program active, and the keyboard (access keys among it) then reaches
// none until the user clicks one. While the user works in another
// application, a window the program hides takes nothing from it, and a
// dialog it must show can be run taking nothing either.

#include <functional>

class QDialog;
class QWidget;

namespace platform {

// On: from now on, for every window of the program that closes; off: no
// longer. The application object must exist.
void KeepKeyboardAfterClose(bool on = true);

// Whether the program is the active application (one of its windows may have
// the keyboard), as the application's state changes tell it once this was
// first asked; before that, as the application says. The application object
// must exist.
bool ProgramIsActive();

// Runs `dialog`, a dialog not yet shown (a message box that ends a read or
// write the user left running), to its answer as QDialog::exec() does and
// gives its result, while another application has the keyboard: the dialog
// leaves that application's keyboard and stacking order alone. It is shown
// without activation, as a window that is not modal (the toolkit and window
// managers activate a modal window whatever it asks), and goes under the
// windows of the application that has the keyboard, directly above its
// parent window (x11_stacking.h); `attention` is asked once it is on screen.
// While it waits, the program's other windows take no input, as under a
// modal dialog: a click on one of them, one of them made active by the
// window manager, or the program becoming the active application again (the
// user came back to it), raises the dialog and gives it the keyboard. Dialogs run so within one
// another's wait stack: only the newest is raised and takes input; the others wait under it.
int ExecWithoutActivation(QDialog* dialog, const std::function<void(QWidget*)>& attention);

// The dialog the program waits on: the newest dialog run by
// ExecWithoutActivation that still waits (unless a modal window came after
// it), else the application's active modal widget; nullptr when none.
QWidget* RunningDialog();

}  // namespace platform
