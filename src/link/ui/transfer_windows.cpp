/*
 * Gives the session code functions that open or close windows, so that it reaches them through
 * hooks.
 */
#include "link/ui/transfer_windows.h"

#include <QApplication>
#include <QWidget>

#include "link/boot_picture.h"
#include "link/transfer_hooks.h"
#include "link/ui/frm_emg.h"
#include "link/ui/frm_pass_word.h"
#include "link/ui/frm_progress.h"
#include "platform/ui/window_activation.h"

namespace radiolink {

QWidget* SessionDialogParent() {
  if (QWidget* dialog = platform::RunningDialog()) return dialog;
  return QApplication::activeWindow();
}

void InstallTransferWindows() {
  TransferHooks& hooks = Hooks();
  // The parent is looked up when the hook runs, not at installation, so the window opens over the
  // dialog running at that moment.
  hooks.ShowIdentityWindow = [] { ShowIdentityWindow(SessionDialogParent()); };
  hooks.ShowPasswordDialog = [] { ShowPasswordDialog(SessionDialogParent()); };
  hooks.CloseProgressWindow = &CloseProgressWindow;
  // The radio tools' windows take over what their sessions read.
  InstallPictureSessionEnd();
}

}  // namespace radiolink
