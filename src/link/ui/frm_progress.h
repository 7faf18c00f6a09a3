#pragma once

#include <QDialog>
#include <cstdint>

#include "platform/notifier.h"

class QLabel;
class QProgressBar;
class QTimer;

namespace radiolink {

// The modal window a radio read or write runs in. Its one-shot timer starts
// the prepared transfer 100 ms after the window is shown; the bar and the
// labels follow the transfer (it is the image's progress sink while shown).
// The user cannot close it: the end of the session does (Unload).
class FrmProgress : public QDialog, public platform::ProgressSink {
  Q_OBJECT

 public:
  explicit FrmProgress(QWidget* parent = nullptr);
  ~FrmProgress() override;

  // Bar := percent; Label2 := the percent followed by "%".
  void SetProgressValue(int32_t percent);
  // Label1 := 99020 (99104 when done), then the bar to 0.
  void ReadDataToWrite(bool done);
  // Label1 := 99021 (99104 when done), then the bar to 0.
  void OrderDataToWrite(bool done);
  // A non-empty text becomes Label1; then SetProgressValue.
  void SetProgress(int percent, const QString& text) override;
  // The session has ended: the window closes.
  void Unload();

  QProgressBar* ProgressBar1;
  QLabel* Label1;
  QLabel* Label2;
  QTimer* Timer_Comm;

 public slots:
  // Esc does nothing.
  void reject() override {}

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Timer_Comm_Timer();

  bool unloading_ = false;
  bool timerStarted_ = false;
};

// Shows the progress window of the read or write already prepared
// (PrepareDataTransfer) modally over the parent; returns when the session has ended.
void RunProgressWindow(QWidget* parent);
// The progress window on show, or nullptr.
FrmProgress* ShownProgressWindow();
// Closes the progress window when one is shown (the link's CloseProgressWindow).
void CloseProgressWindow();

}  // namespace radiolink
