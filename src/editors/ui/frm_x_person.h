#pragma once

#include "editors/ui/record_editor_dialog.h"

namespace editors::ui {

// The radio ID editor: the ID and the name of one radio ID (RadioIdEditor).
class Frm_X_Person : public RecordEditorDialog {
  Q_OBJECT

 public:
  explicit Frm_X_Person(QWidget* parent = nullptr);
};

}  // namespace editors::ui
