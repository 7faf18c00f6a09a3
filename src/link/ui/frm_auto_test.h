#pragma once

#include <QDialog>
#include <array>

#include "link/factory_export.h"

class QCheckBox;
class QProgressBar;
class QPushButton;

namespace radiolink {

// The factory export dialog (factory test mode only). Its texts are fixed and
// do not follow the language. While it is open the program is in factory
// export mode; the boxes show the categories whose blocks the map flags, as
// delivered and locked. Export asks for the "*.EPM" file, builds and writes it
// with its progress shown, and closes the dialog.
class Frm_AutoTest : public QDialog {
  Q_OBJECT

 public:
  explicit Frm_AutoTest(QWidget* parent = nullptr);
  ~Frm_AutoTest() override;

  // Export; the file is written by `write` when given (tests), else by WriteEpmFile.
  void Command1_Click();
  void SetWriter(EpmWriter write) { writer_ = std::move(write); }

  std::array<QCheckBox*, kEpmBoxCount> Check1{};
  QPushButton* Command1;  // export
  QPushButton* Command2;  // cancel
  QProgressBar* ProgressBar1;

 public slots:
  void done(int result) override;

 private:
  EpmWriter writer_;
};

// Shows the factory export dialog modally over the parent (Help menu).
void ShowAutoTestDialog(QWidget* parent);

}  // namespace radiolink
