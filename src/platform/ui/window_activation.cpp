#include "platform/ui/window_activation.h"

#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include "platform/ui/app_event_filter.h"

namespace platform {

namespace {

// Whether a hidden widget is a window the keyboard may have been in: not a
// menu, list or tip that pops up over another window.
bool TakesTheKeyboard(const QWidget* widget) {
  if (!widget->isWindow()) return false;
  switch (widget->windowType()) {
    case Qt::Popup:
    case Qt::ToolTip:
    case Qt::SplashScreen:
    case Qt::Desktop:
      return false;
    default:
      return true;
  }
}

// Once the events of the close have run: when no visible window is active,
// the modal dialog that still runs is made active, else `under` or, should
// that have closed as well, the first visible window under it.
void ActivateUnder(const QPointer<QWidget>& under) {
  const QWidget* active = QApplication::activeWindow();
  if (active && active->isVisible()) return;
  QWidget* target = QApplication::activeModalWidget();
  if (!target || !target->isVisible()) target = under;
  while (target && !target->isVisible())
    target = target->parentWidget() ? target->parentWidget()->window() : nullptr;
  if (target) target->activateWindow();
}

class KeyboardKeeper : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // Whether the keyboard is with another application: then a window the
    // program hides (a progress window at the end of a read, a box closed
    // from the window manager's button) takes it from nothing.
    if (event->type() == QEvent::ApplicationStateChange) {
      elsewhere_ = static_cast<QApplicationStateChangeEvent*>(event)->applicationState() !=
                   Qt::ApplicationActive;
      return false;
    }
    // A window the program hides, not one the window system hides (minimised).
    if (event->type() != QEvent::Hide || event->spontaneous() || !watched->isWidgetType())
      return false;
    const auto* widget = static_cast<QWidget*>(watched);
    if (elsewhere_ || !TakesTheKeyboard(widget)) return false;
    QWidget* parent = widget->parentWidget();
    const QPointer<QWidget> under = parent ? parent->window() : nullptr;
    QTimer::singleShot(0, this, [under] { ActivateUnder(under); });
    return false;
  }

 private:
  bool elsewhere_ = QGuiApplication::applicationState() != Qt::ApplicationActive;
};

// Follows the application's state from the changes it is told of.
class ProgramStateWatch : public QObject {
 public:
  using QObject::QObject;
  bool Active() const { return active_; }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ApplicationStateChange)
      active_ = static_cast<QApplicationStateChangeEvent*>(event)->applicationState() ==
                Qt::ApplicationActive;
    return false;
  }

 private:
  bool active_ = QGuiApplication::applicationState() == Qt::ApplicationActive;
};

// Shows a modal window once without the window system's activation. The
// toolkit registers a modal window as the program's modal window and then
// has the window system show it; it asks for its activation when it is the
// program's modal window at that moment. The registration tells the
// program's windows that they are blocked now, before the window system
// shows anything: the stand-in hears it and becomes the modal window itself
// (it is never on screen), the window system shows the window as asked,
// without activation, and once it is shown the stand-in goes and the window
// is the modal window again. The window then goes under the windows of the
// application that has the keyboard: a window system may stack a window
// shown without activation on top of all.
class BackgroundShow : public QObject {
 public:
  explicit BackgroundShow(QWidget* window) : QObject(window), window_(window) {
    window->setAttribute(Qt::WA_ShowWithoutActivating);
    standIn_.setObjectName(QStringLiteral("modal stand-in"));
    standIn_.setAttribute(Qt::WA_DontShowOnScreen);
    standIn_.setWindowModality(Qt::ApplicationModal);
    // Its window exists before the registration tells the windows about the
    // block: none may be made while they are told.
    (void)standIn_.winId();
    if (QWindow* handle = standIn_.windowHandle()) handle->installEventFilter(this);
    window->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QWindow* handle = standIn_.windowHandle();
    if (watched == window_ && event->type() == QEvent::Show && !shown_ && handle) {
      // The window is registered next; the stand-in, made since the last
      // modal window came or went, is not blocked yet.
      armed_ = true;
    } else if (watched == handle && event->type() == QEvent::WindowBlocked && armed_) {
      armed_ = false;
      standIn_.show();
    } else if (watched == window_ && event->type() == QEvent::ShowToParent && !shown_) {
      // The window system has the window.
      armed_ = false;
      shown_ = true;
      standIn_.hide();
      window_->lower();
    }
    return false;
  }

 private:
  QWidget* window_;
  QWidget standIn_;
  bool armed_ = false;
  bool shown_ = false;
};

}  // namespace

void ShowWithoutActivation(QWidget* window) {
  if (window && !window->isVisible()) new BackgroundShow(window);
}

void KeepKeyboardAfterClose(bool on) {
  static QPointer<KeyboardKeeper> keeper;
  SetAppEventFilter(keeper, on);
}

bool ProgramIsActive() {
  static QPointer<ProgramStateWatch> watch;
  SetAppEventFilter(watch, true);
  return !watch || watch->Active();
}

}  // namespace platform
