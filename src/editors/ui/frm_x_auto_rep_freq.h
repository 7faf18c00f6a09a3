#pragma once

#include "editors/ui/record_editor_dialog.h"

namespace editors::ui {

// The auto-repeater offset editor: one offset in MHz (AutoRepOffsetEditor).
// Its label stands above the box.
class Frm_X_AutoRepFreq : public RecordEditorDialog {
  Q_OBJECT

 public:
  explicit Frm_X_AutoRepFreq(QWidget* parent = nullptr);
};

}  // namespace editors::ui
