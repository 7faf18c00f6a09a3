#pragma once

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;

namespace shell::ui {

// The about box: the program's title and version, the disclaimer and the
// description, translated as a whole when it loads. The log check box and
// the log viewer's button belong to the development switch, which is off:
// both stay hidden, and OK turns the communication log off.
class frmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout(QWidget* parent = nullptr);

  QLabel* picIcon;
  QLabel* lblTitle;
  QLabel* lblVersion;
  QLabel* lblDisclaimer;
  QLabel* lblDescription;
  QCheckBox* chkLog;
  QPushButton* cmdShowLog;
  QPushButton* cmdOK;

 public slots:
  // OK is also the cancel button: Esc and the close box do what OK does.
  void reject() override;

 private:
  void cmdOK_Click();
};

// Shows the about box modally over the parent.
void ShowAboutBox(QWidget* parent);

}  // namespace shell::ui
