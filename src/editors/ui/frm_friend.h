#pragma once

// The friends list dialog, opened from the tree: a search of the DMR ID list
// for private-call entries by DMR ID, name or call sign, the entry found,
// and the list of friends it may be added to; OK writes the friend marks,
// Cancel changes nothing (FriendListEditor). Enter in a search box searches.

#include <QDialog>

#include "editors/friend_list_editor.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTreeWidget;

namespace editors::ui {

class Frm_Friend : public QDialog {
  Q_OBJECT

 public:
  explicit Frm_Friend(QWidget* parent = nullptr);

  editors::FriendListEditor& Rules() { return rules_; }

  QGroupBox* Frame1 = nullptr;
  QLineEdit* Text1 = nullptr;       // DMR ID
  QLineEdit* Text2 = nullptr;       // name
  QLineEdit* Text3 = nullptr;       // call sign
  QPlainTextEdit* Text4 = nullptr;  // the entry found
  QPushButton* CommandSearch = nullptr;
  QPushButton* CommandAdd = nullptr;
  QTreeWidget* ListView1 = nullptr;  // the friends
  QPushButton* CommandDel = nullptr;
  QPushButton* CommandOK = nullptr;
  QPushButton* CommandCancel = nullptr;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void SetCaptions();
  void ShowState();
  void Search();

  editors::FriendListEditor rules_;
  QLabel* Label4 = nullptr;
  model::ListViewState shownRows_;
};

// Shows the friends list dialog modally over the parent.
void ShowFriendDialog(QWidget* parent);

}  // namespace editors::ui
