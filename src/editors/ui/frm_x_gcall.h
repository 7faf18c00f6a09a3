#pragma once

#include "editors/ui/record_editor_dialog.h"
#include "model/list_view_items.h"

class QLabel;
class QPushButton;
class QTimer;
class QTreeWidget;

namespace editors {
class GroupListEditor;
}

namespace editors::ui {

// The receive group list editor: the list's name, and its members chosen by
// moving group-call contacts between the available list (left) and the
// member list (right) with ">>" and "<<" (GroupListEditor). When a list
// cannot be filled the dialog closes itself 100 ms after its message.
class Frm_X_GCall : public RecordEditorDialog {
  Q_OBJECT

 public:
  explicit Frm_X_GCall(QWidget* parent = nullptr);

  QTreeWidget* ListView1 = nullptr;  // the available contacts
  QTreeWidget* ListView2 = nullptr;  // the members
  QPushButton* Command1 = nullptr;   // ">>"
  QPushButton* Command2 = nullptr;   // "<<"

 protected:
  QLayout* ArrangeFields(const std::vector<BuiltField>& fields, QList<QWidget*>& tabChain) override;
  void SetCaptions() override;
  void LoadOwnControls() override;
  void ShowOwnControls() override;

 private:
  editors::GroupListEditor& GroupRules();
  QTreeWidget* MakeList(const char* name);

  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QTimer* closeTimer_ = nullptr;
  // What each list view shows, so that only a change refills it.
  model::ListViewState shownAvailable_;
  model::ListViewState shownMembers_;
};

}  // namespace editors::ui
