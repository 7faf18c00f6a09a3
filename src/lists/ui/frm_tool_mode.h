#pragma once

#include <QDialog>

class QCheckBox;
class QPushButton;

namespace lists {

// The name-uniqueness mode dialog: one check box and OK. OK stores the mode
// and writes it to "mysetup.ini"; the close box and Esc change nothing.
class Frm_ToolMode : public QDialog {
  Q_OBJECT

 public:
  explicit Frm_ToolMode(QWidget* parent = nullptr);

  QCheckBox* Check1;
  QPushButton* CommandOK;

 private:
  void CommandOK_Click();
};

// Shows the mode dialog modally over the parent (the main window's menu item
// and the first run).
void ShowToolModeDialog(QWidget* parent);

}  // namespace lists
