#pragma once

#include <QDialog>

class QComboBox;
class QLabel;
class QPushButton;
class QTextEdit;

namespace shell::ui {

// The model and band dialog: the model (fixed) and the 13 bands, with the
// chosen band's range below. OK with another band asks first and then makes
// new data of that band; the data is not saved before.
class FrmModel : public QDialog {
  Q_OBJECT

 public:
  explicit FrmModel(QWidget* parent = nullptr);

  QLabel* Label1;  // model
  QLabel* Label2;  // band
  QComboBox* Combo1;
  QComboBox* Combo2;
  QTextEdit* Text1;
  QPushButton* CommandOK;
  QPushButton* CommandCancel;

 private:
  void Combo2_Click(int index);
  void CommandOK_Click();
};

// Shows the model and band dialog modally over the parent.
void ShowModelDialog(QWidget* parent);

}  // namespace shell::ui
