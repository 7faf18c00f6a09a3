#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

namespace radiolink {

// Asks for the radio's programming password: a masked box of at most four
// characters, preset with the password typed last. OK keeps what was typed
// (trailing blanks removed) for the run; Cancel keeps the earlier one. The
// password is never written to a file or to the log.
class FrmPassWord : public QDialog {
  Q_OBJECT

 public:
  explicit FrmPassWord(QWidget* parent = nullptr);

  QLabel* Label1;
  QLineEdit* Text1;
  QPushButton* CommandOK;
  QPushButton* CommandCancel;

 private:
  void CommandOK_Click();
};

// Shows the password dialog modally over the parent.
void ShowPasswordDialog(QWidget* parent);

}  // namespace radiolink
