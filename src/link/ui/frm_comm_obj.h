#pragma once

#include <QDialog>
#include <array>

class QCheckBox;
class QPushButton;

namespace radiolink {

// The transfer choice: what a read or write covers. It shows the choice kept
// for the run and stores it on OK, its only way out (no close box, Esc does
// nothing). Its texts are fixed English in every language.
class Frm_Comm_Obj : public QDialog {
  Q_OBJECT

 public:
  explicit Frm_Comm_Obj(QWidget* parent = nullptr);

  // 0 "Digital Contact List", 1 "Other Data".
  std::array<QCheckBox*, 2> Check1{};
  QPushButton* CommandOK;

 public slots:
  void reject() override {}

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void CommandOK_Click();
};

// Shows the transfer choice modally over the parent.
void ShowCommObjDialog(QWidget* parent);

}  // namespace radiolink
