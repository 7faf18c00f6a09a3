/*
 * Runs edition A's contact form over ContactEditorB; true means the dialog was shown, not that it
 * was accepted.
 */
#include "editionb/ui/frm_x_contact_b.h"

#include <memory>

#include "editionb/contact_editor_b.h"
#include "editors/ui/frm_x_contact.h"

namespace editionb::ui {

bool ShowContactDialog(int16_t kind, QWidget* parent) {
  editors::ui::Frm_X_Contact dialog(std::make_unique<ContactEditorB>(kind), parent);
  if (!dialog.IsOpen()) return false;
  dialog.exec();
  return true;
}

}  // namespace editionb::ui
