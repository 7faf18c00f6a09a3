/*
 * Shows the progress of a session and also starts its transfer. RunProgressWindow opens the window
 * modally; its first showing registers it and starts a short timer, which calls BeginTransfer from
 * inside the dialog's event loop. Progress then arrives through the registered pointer, and
 * CloseProgressWindow ends the modal loop by way of Unload. The session kind must be set before
 * the window is built, because the title is chosen once.
 */
#include "link/ui/frm_progress.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "image/comm_data.h"
#include "link/comm_log.h"
#include "link/link_state.h"
#include "link/transfer.h"
#include "model/lang_text.h"
#include "model/ui/dialog_layout.h"
#include "platform/twips.h"

namespace radiolink {

namespace {

// A QPointer turns null by itself when the window is destroyed, so no caller gets a dangling
// pointer.
QPointer<FrmProgress>& Shown() {
  static QPointer<FrmProgress> shown;
  return shown;
}

constexpr int kMinimumWidthTwips = 5400;
constexpr int kLabelGapTwips = 10;
constexpr int kStartDelayMs = 100;

}  // namespace

// These flags give a title bar without a close button.
FrmProgress::FrmProgress(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("FrmProgress"));
  setModal(true);
  if (LogEnabled()) AddLogText(QStringLiteral("加载进度条"));
  setWindowTitle(model::LangText(Link().SessionKind == kWriteSession ? 99101 : 99100));

  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
  ProgressBar1->setRange(0, 100);
  ProgressBar1->setTextVisible(false);
  Label1 = new QLabel(model::LangText(99104), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  Label2 = new QLabel(this);
  Label2->setObjectName(QStringLiteral("Label2"));
  // Room for the widest text keeps the centred labels from moving as the digits grow from "0%" to
  // "100%".
  Label2->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("100%")));

  // Label1 ends just left of the percentage; the two stay together in the middle.
  auto* labels = new QHBoxLayout;
  labels->setSpacing(std::max(platform::TwipsToPixels(kLabelGapTwips, logicalDpiX()), 4));
  labels->addStretch(1);
  labels->addWidget(Label1);
  labels->addWidget(Label2);
  labels->addStretch(1);
  auto* content = new QVBoxLayout;
  content->addWidget(ProgressBar1);
  content->addLayout(labels);
  model::LayOutDialog(this, content, {},
                      platform::TwipsToPixels(kMinimumWidthTwips, logicalDpiX()));

  SetProgressValue(0);
  Timer_Comm = new QTimer(this);
  Timer_Comm->setObjectName(QStringLiteral("Timer_Comm"));
  Timer_Comm->setSingleShot(true);
  Timer_Comm->setInterval(kStartDelayMs);
  connect(Timer_Comm, &QTimer::timeout, this, &FrmProgress::Timer_Comm_Timer);
}

FrmProgress::~FrmProgress() {
  // Another window that has registered since keeps its entry.
  if (image::State().progressWindow == this) image::State().progressWindow = nullptr;
}

void FrmProgress::SetProgressValue(int32_t percent) {
  // QProgressBar ignores a value outside its range, so 120 is cut to 100 to fill the bar instead
  // of leaving it where it was.
  ProgressBar1->setValue(std::clamp(percent, 0, 100));
  Label2->setText(QString::number(percent) + u'%');
}

// Each change of stage, start or end, sets the bar back to 0 along with the new caption.
void FrmProgress::ReadDataToWrite(bool done) {
  Label1->setText(model::LangText(done ? 99104 : 99020));
  SetProgressValue(0);
}

void FrmProgress::OrderDataToWrite(bool done) {
  Label1->setText(model::LangText(done ? 99104 : 99021));
  SetProgressValue(0);
}

void FrmProgress::SetProgress(int percent, const QString& text) {
  // An empty text means the caption stays and only the percentage moves.
  if (!text.isEmpty()) Label1->setText(text);
  SetProgressValue(percent);
}

void FrmProgress::Unload() {
  // Set first, so that closeEvent lets a close through and showEvent no longer registers the
  // window. Stopping the timer keeps a window closed within the first 100 ms from still starting a
  // transfer.
  unloading_ = true;
  Timer_Comm->stop();
  if (image::State().progressWindow == this) image::State().progressWindow = nullptr;
  done(QDialog::Accepted);
}

void FrmProgress::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (unloading_) return;
  Shown() = this;
  image::State().progressWindow = this;
  // The timer fires once in the window's life.
  if (!timerStarted_) Timer_Comm->start();
  timerStarted_ = true;
}

void FrmProgress::closeEvent(QCloseEvent* event) {
  // Only the end of the session closes the window.
  if (unloading_)
    QDialog::closeEvent(event);
  else
    event->ignore();
}

// The delay gives the window time to appear before the transfer begins.
void FrmProgress::Timer_Comm_Timer() { BeginTransfer(); }

void RunProgressWindow(QWidget* parent) {
  // Without a running session nothing would come to close the window.
  if (!IsSessionRunning()) return;
  FrmProgress window(parent);
  window.exec();
}

FrmProgress* ShownProgressWindow() { return Shown().data(); }

void CloseProgressWindow() {
  if (FrmProgress* window = Shown()) {
    // Cleared before Unload, so a repeated call on the way finds no window and does nothing.
    Shown() = nullptr;
    window->Unload();
  }
}

}  // namespace radiolink
