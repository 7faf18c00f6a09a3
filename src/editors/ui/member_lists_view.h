#pragma once

// The two lists of the zone and scan-list dialogs (and of any dialog with an
// editors::MemberLists) over their rules: a label above each list, the available list
// and the member list, In (">>") and Out ("<<") between them, "Order By" with
// the four member order buttons beside the members, and "Order By" with the
// two available order buttons below the available list.
//
// Each list is a QTreeWidget without a header: the number and name columns
// show, the sort and position columns are hidden. The rules hold the lists;
// the widgets follow each event: In and Out move the one row in both the
// rules and the widgets (the lists are not filled again), a sort or a move
// up or down writes the one list it changed, a load writes both.

#include <QList>
#include <QObject>
#include <array>
#include <functional>
#include <memory>

#include "editors/member_lists.h"
#include "editors/ui/record_editor_dialog.h"

class QGridLayout;
class QLabel;
class QPushButton;
class QTreeWidget;
class QWidget;

namespace editors::ui {

class MemberListsView : public QObject {
  Q_OBJECT

 public:
  // The controls are made as children of the dialog. `moved` runs after In
  // or Out moved a row in the rules.
  MemberListsView(editors::MemberLists& lists, QWidget* dialog, std::function<void()> moved = {});
  // Over an editor's lists; a move is followed by the editor's MembersMoved.
  MemberListsView(editors::MemberListEditor& rules, QWidget* dialog);

  // Places the controls in a grid from `row` on, in columns 0 (the available
  // list), 1 (In and Out), 2 (the members) and 3 (the order buttons); returns
  // the first row after them.
  int Place(QGridLayout* grid, int row);
  // The controls in Tab order.
  QList<QWidget*> TabChain() const;
  // Shows both lists as the rules hold them (at every load).
  void Load();

  std::array<QLabel*, 2> Label3{};          // above the available and the member list
  std::array<QTreeWidget*, 2> ListView1{};  // the available list, the member list
  QPushButton* CommandIn = nullptr;
  QPushButton* CommandOut = nullptr;
  std::array<QPushButton*, 6> Command_Order{};
  QLabel* Label4 = nullptr;  // "Order By" of the members
  QLabel* Label5 = nullptr;  // "Order By" of the available list

 signals:
  // A row moved between the lists.
  void Moved();

 private:
  void Write(int list);
  void ShowSelection(int list);
  void Selected(int list);
  void Move(bool in);
  void Order(int index);
  void FitColumns();

  editors::MemberLists& lists_;
  std::function<void()> moved_;
  QWidget* dialog_;
};

// A record editor dialog with the two channel lists: they are shown whole at
// every load, and after In or Out the controls that follow the members (the
// rules' choice lists) are shown again.
class MemberListDialog : public RecordEditorDialog {
  Q_OBJECT

 public:
  ~MemberListDialog() override;
  MemberListsView& Lists() { return *lists_; }

 protected:
  MemberListDialog(std::unique_ptr<editors::MemberListEditor> rules, QWidget* parent);
  void LoadOwnControls() override;

 private:
  std::unique_ptr<MemberListsView> lists_;
};

}  // namespace editors::ui
