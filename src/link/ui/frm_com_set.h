#pragma once

#include <QDialog>

#include "link/com_port_choice.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace radiolink {

// The port dialog: the ports present, refreshed every three seconds while the
// dialog is open; OK makes the chosen port the port of the sessions.
class FrmComSet : public QDialog {
  Q_OBJECT

 public:
  explicit FrmComSet(ComPortChoice::Lister lister, QWidget* parent = nullptr);
  explicit FrmComSet(QWidget* parent = nullptr);

  const ComPortChoice& Choice() const { return choice_; }
  // The timer's action.
  void ReShowComPortTimer_Timer();

 private:
  void ShowChoice();
  void CommandOK_Click();

  ComPortChoice choice_;
  QLabel* Label1;
  QComboBox* Combo1;
  QPushButton* CommandOK;
  QPushButton* CommandCancel;
  QTimer* ReShowComPortTimer;
};

}  // namespace radiolink
