#pragma once

#include <QPointer>
#include <QWidget>
#include <array>

#include "model/progress.h"

class QLabel;
class QProgressBar;

namespace model {

// The small borderless window of the two-level progress: a caption and two
// bars, the stage bar above the step bar. It is not modal, but while it is
// open the user's input to the program's windows is dropped, so that a click
// cannot start another command inside the running one. A dialog opened
// meanwhile (a message box of the operation) gets its input as usual.
class Frm_ShowProgress : public QWidget, public ProgressView {
  Q_OBJECT

 public:
  // The window centres itself on its owner.
  explicit Frm_ShowProgress(QWidget* owner = nullptr);
  ~Frm_ShowProgress() override;

  void ShowWindow(const QString& text) override;
  void CloseWindow() override;
  void SetBarValue(int which, int value) override;
  void ProcessEvents() override;

  QLabel* Label1 = nullptr;
  // 0 the stage bar, 1 the step bar.
  std::array<QProgressBar*, 2> ProgressBar1{};

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CentreOnOwner();

  QPointer<QWidget> owner_;
  // The dialog that ran when the window opened, if any.
  QPointer<QWidget> baseModal_;
  bool filtering_ = false;
};

}  // namespace model
