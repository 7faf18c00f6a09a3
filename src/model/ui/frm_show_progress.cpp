/*
 * Shows the progress of a running operation and keeps the user from starting anything else
 * meanwhile. ShowWindow installs a filter on the whole application, SetBarValue and ProcessEvents
 * keep the window current, and CloseWindow takes the filter away again. The flag filtering_ keeps
 * installing and removing paired however often either is called.
 */
#include "model/ui/frm_show_progress.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

#include "platform/ui/window_activation.h"

namespace model {

namespace {

// Painting, timers and mouse moves are not listed and so pass. ShortcutOverride is left out
// because eventFilter has to accept it as well as drop it.
bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}

}  // namespace

Frm_ShowProgress::Frm_ShowProgress(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::FramelessWindowHint), owner_(owner) {
  setObjectName(QStringLiteral("Frm_ShowProgress"));
  setWindowTitle(QStringLiteral("Show Progress"));
  auto* layout = new QVBoxLayout(this);
  Label1 = new QLabel(QStringLiteral("Progress"), this);
  Label1->setObjectName(QStringLiteral("Label1"));
  layout->addWidget(Label1);
  for (int i = 0; i < 2; ++i) {
    ProgressBar1[i] = new QProgressBar(this);
    ProgressBar1[i]->setObjectName(QStringLiteral("ProgressBar1_%1").arg(i));
    ProgressBar1[i]->setRange(0, 100);
    ProgressBar1[i]->setValue(0);
    layout->addWidget(ProgressBar1[i]);
  }
  setMinimumWidth(360);
}

Frm_ShowProgress::~Frm_ShowProgress() {
  if (filtering_) qApp->removeEventFilter(this);
}

void Frm_ShowProgress::ShowWindow(const QString& text) {
  // Calling again while the window is open changes the caption and keeps the bars where they
  // stand.
  if (!isVisible()) {
    for (QProgressBar* bar : ProgressBar1) bar->setValue(0);
  }
  Label1->setText(text);
  // The running dialog is noted only on the first call. Noted again later, a message box of the
  // operation could become the base dialog and lose its input.
  if (!filtering_) {
    baseModal_ = platform::RunningDialog();
    qApp->installEventFilter(this);
    filtering_ = true;
  }
  // The size must be settled before centring, which uses the window's own rectangle.
  adjustSize();
  CentreOnOwner();
  show();
  // Above every window of the program, the list import dialog included.
  raise();
}

void Frm_ShowProgress::CloseWindow() {
  if (filtering_) {
    qApp->removeEventFilter(this);
    filtering_ = false;
  }
  hide();
}

void Frm_ShowProgress::SetBarValue(int which, int value) {
  // Any number other than 0 means the second bar.
  ProgressBar1[which == 0 ? 0 : 1]->setValue(value);
}

// Lets the window repaint while the operation holds the thread; user input delivered here meets
// the filter.
void Frm_ShowProgress::ProcessEvents() { QCoreApplication::processEvents(); }

bool Frm_ShowProgress::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::ShortcutOverride && !IsUserInput(type))
    return QWidget::eventFilter(watched, event);
  // A dialog that the operation itself opened (a message box) gets its input.
  QWidget* modal = platform::RunningDialog();
  if (modal && modal != baseModal_) {
    auto* widget = qobject_cast<QWidget*>(watched);
    // Input reaches a native window object, which is no widget, before Qt hands it to a widget. It
    // has to pass here, or the message box would get nothing; the widget's own event is then
    // judged in turn.
    if (!widget || widget == modal || modal->isAncestorOf(widget))
      return QWidget::eventFilter(watched, event);
  }
  // Claiming a key keeps menu and window shortcuts from firing.
  if (type == QEvent::ShortcutOverride) event->accept();
  return true;
}

void Frm_ShowProgress::CentreOnOwner() {
  QRect area;
  if (owner_ && owner_->isVisible()) {
    area = owner_->window()->frameGeometry();
  } else if (QScreen* screen = QGuiApplication::primaryScreen()) {
    area = screen->availableGeometry();
  }
  // An area of 800 by 600 at (100, 100) has its centre at (499, 399); a window of 360 by 100 has
  // its own at (179, 49) and moves to (320, 350).
  if (area.isValid()) move(area.center() - rect().center());
}

}  // namespace model
