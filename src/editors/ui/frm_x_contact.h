#pragma once

#include <cstdint>
#include <memory>

#include "editors/ui/record_editor_dialog.h"

namespace editors {
class ContactEditor;
}

namespace editors::ui {

// The digital contact editor of the contact list (list kind 5) and of the
// DMR ID list (list kind 17): ID, name, call type, ring choice and the five
// optional texts of one contact (ContactEditor).
class Frm_X_Contact : public RecordEditorDialog {
  Q_OBJECT

 public:
  explicit Frm_X_Contact(int16_t kind, QWidget* parent = nullptr);
  // The same form over other rules of a contact (an edition's own form).
  Frm_X_Contact(std::unique_ptr<ContactEditor> rules, QWidget* parent);
};

}  // namespace editors::ui
