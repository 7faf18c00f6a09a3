#pragma once

// Gives the keyboard back after a window closes. When a message box or a
// dialog that had the keyboard closes, the window under it is made active
// again: the modal dialog that still runs, else the closed window's parent
// window. Window systems differ in whether they do so themselves: some leave
// no window of the program active, and the keyboard (access keys among it)
// then reaches none until the user clicks one. While the user works in
// another application, a window the program hides takes nothing from it, and
// a modal window it shows can be shown taking nothing either.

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

// Makes the next show of `window`, a modal window not yet shown (a message
// box about to run), leave the keyboard and the stacking order to the
// application that has them: the window is shown without activation and
// stacked under that application's windows, above its own parent, and it
// blocks the program's other windows as a modal window does. The toolkit
// asks the window system to activate every modal window it shows, whatever
// the window asks: for that one show, an invisible modal stand-in is the
// program's modal window, and the window itself is modal again once shown.
// For a window shown while another application is active; it is raised and
// activated as usual once the program is active again (by its owner).
void ShowWithoutActivation(QWidget* window);

}  // namespace platform
