#pragma once

#include "editors/ui/member_lists_view.h"

namespace editors::ui {

// The zone editor: the zone's name, its current channels A and B, and the
// available and member channel lists (ZoneEditor).
class Frm_X_Zone : public MemberListDialog {
  Q_OBJECT

 public:
  explicit Frm_X_Zone(QWidget* parent = nullptr);

 protected:
  QLayout* ArrangeFields(const std::vector<BuiltField>& fields, QList<QWidget*>& tabChain) override;
  void SetCaptions() override;
};

}  // namespace editors::ui
