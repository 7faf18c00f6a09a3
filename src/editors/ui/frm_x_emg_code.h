#pragma once

#include "editors/ui/record_editor_dialog.h"

namespace editors::ui {

// The encryption key editor: the normal key and the enhanced key of one
// encryption key (EncryptionKeyEditor).
class Frm_X_EMG_Code : public RecordEditorDialog {
  Q_OBJECT

 public:
  explicit Frm_X_EMG_Code(QWidget* parent = nullptr);
};

}  // namespace editors::ui
