#pragma once

#include "editors/ui/record_editor_dialog.h"

class QPushButton;

namespace editors::ui {

// The preset message editor: the text of one preset message (MessageEditor).
// The number, status and send-type controls and the Close button are never
// shown.
class Frm_X_SMS : public RecordEditorDialog {
  Q_OBJECT

 public:
  explicit Frm_X_SMS(QWidget* parent = nullptr);

  QPushButton* CommandClose = nullptr;

 protected:
  void SetCaptions() override;
};

}  // namespace editors::ui
