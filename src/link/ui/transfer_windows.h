#pragma once

// The link's windows joined to its sessions.

class QWidget;

namespace radiolink {

// Points the link's window hooks at the windows: the identity window at the
// end of an identity read, the password dialog, and the closing of the
// progress window at the end of a read or write, and the take-over at the
// end of a recording session.
void InstallTransferWindows();

// The window a dialog of a running session is shown over: the modal window
// on top (the progress window), else the active window.
QWidget* SessionDialogParent();

}  // namespace radiolink
