#pragma once

#include "editors/ui/record_editor_dialog.h"

namespace editors::ui {

// The FM channel editor: the frequency and the scan choice of one FM
// broadcast channel or the FM VFO (FmChannelEditor).
class Frm_X_FM : public RecordEditorDialog {
  Q_OBJECT

 public:
  explicit Frm_X_FM(QWidget* parent = nullptr);
};

}  // namespace editors::ui
