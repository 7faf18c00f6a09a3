#pragma once

#include "editors/ui/record_editor_dialog.h"

namespace editors::ui {

// The address book editor: the DTMF number and the name of one entry
// (AddressBookEditor).
class Frm_X_CB : public RecordEditorDialog {
  Q_OBJECT

 public:
  explicit Frm_X_CB(QWidget* parent = nullptr);
};

}  // namespace editors::ui
