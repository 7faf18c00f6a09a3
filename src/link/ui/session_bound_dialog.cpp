/*
 * Keeps a dialog open while a session runs by refusing both ways out, reject and the close event.
 */
#include "link/ui/session_bound_dialog.h"

#include <QCloseEvent>

#include "link/transfer.h"

namespace radiolink {

void SessionBoundDialog::reject() {
  if (IsSessionRunning()) return;
  QDialog::reject();
}

void SessionBoundDialog::closeEvent(QCloseEvent* event) {
  if (IsSessionRunning()) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace radiolink
