#pragma once

#include "editors/ui/member_lists_view.h"

class QGroupBox;

namespace editors::ui {

// The scan list editor: the list's name above a frame that holds the
// available and member channel lists and the eight scan settings
// (ScanListEditor). The frame is disabled while the name box is empty.
class Frm_X_Scan : public MemberListDialog {
  Q_OBJECT

 public:
  explicit Frm_X_Scan(QWidget* parent = nullptr);
  QGroupBox* Frame1 = nullptr;

 protected:
  QLayout* ArrangeFields(const std::vector<BuiltField>& fields, QList<QWidget*>& tabChain) override;
  void SetCaptions() override;
  void ShowOwnControls() override;
};

}  // namespace editors::ui
