#pragma once

#include <QDialog>

#include "link/com_port_choice.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

namespace radiolink {

// The port dialog: the ports present, refreshed every three seconds while the
// dialog is open, and a box in which a device path can be typed; OK makes the
// chosen port the port of the sessions, or says why a typed port does not open.
class FrmComSet : public QDialog {
  Q_OBJECT

 public:
  explicit FrmComSet(ComPortChoice::Lister lister, QWidget* parent = nullptr,
                     ComPortChoice::Exists exists = {}, ComPortChoice::Prober prober = {});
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
