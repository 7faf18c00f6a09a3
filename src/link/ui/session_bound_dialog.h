#pragma once

#include <QDialog>

namespace radiolink {

// A dialog that starts radio sessions without the progress window: it stays
// open while a session runs (Esc, Cancel and the title bar's close do
// nothing), so that the session's end always finds the window it reports to.
class SessionBoundDialog : public QDialog {
  Q_OBJECT

 public:
  using QDialog::QDialog;

 public slots:
  void reject() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace radiolink
