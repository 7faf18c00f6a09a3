#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;

namespace shell::ui {

// The language dialog: English, Simplified or Traditional Chinese for the
// rest of the run (the choice is not stored; the next start follows the
// system locale again).
class FrmLanguage : public QDialog {
  Q_OBJECT

 public:
  explicit FrmLanguage(QWidget* parent = nullptr);

  QLabel* Label1;
  QComboBox* Combo1;
  QPushButton* CommandOK;
  QPushButton* CommandCancel;

 private:
  void CommandOK_Click();
};

// Shows the language dialog modally over the parent; true when OK set a
// language (the caller translates its windows again).
bool ShowLanguageDialog(QWidget* parent);

}  // namespace shell::ui
