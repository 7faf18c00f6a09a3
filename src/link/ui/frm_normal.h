#pragma once

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;

namespace radiolink {

// The model information of the open data: the model, the band's range and
// the radio version, locked. Close only.
class Frm_Normal : public QDialog {
  Q_OBJECT

 public:
  explicit Frm_Normal(QWidget* parent = nullptr);

  std::array<QLabel*, 3> Label1{};
  QLineEdit* Text1_0;  // model
  QTextEdit* Text1_1;  // band range, several lines
  QLineEdit* Text1_2;  // version
  QPushButton* CommandClose;
};

// Shows the model information modally over the parent (tree node 20).
void ShowNormalDialog(QWidget* parent);

}  // namespace radiolink
