#include "platform/ui/window_activation.h"

#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <utility>
#include <vector>

#include "platform/ui/app_event_filter.h"
#include "platform/ui/x11_stacking.h"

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
// the dialog that still runs is made active, else `under` or, should that
// have closed as well, the first visible window under it.
void ActivateUnder(const QPointer<QWidget>& under) {
  const QWidget* active = QApplication::activeWindow();
  if (active && active->isVisible()) return;
  QWidget* target = RunningDialog();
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
    // A window the program hides, not one the window system hides (minimised).
    if (event->type() != QEvent::Hide || event->spontaneous() || !watched->isWidgetType())
      return false;
    const auto* widget = static_cast<QWidget*>(watched);
    // While the keyboard is with another application, a window the program
    // hides (a progress window at the end of a read, a box closed from the
    // window manager's button) takes it from nothing.
    if (!ProgramIsActive() || !TakesTheKeyboard(widget)) return false;
    QWidget* parent = widget->parentWidget();
    const QPointer<QWidget> under = parent ? parent->window() : nullptr;
    QTimer::singleShot(0, this, [under] { ActivateUnder(under); });
    return false;
  }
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

// A dialog run by ExecWithoutActivation, and the modal widget that ran when
// it began to wait. Runs nest in one another's event loops: the newest is last.
struct Waiting {
  QPointer<QDialog> dialog;
  QPointer<QWidget> modalBefore;
};

std::vector<Waiting>& WaitingDialogs() {
  static std::vector<Waiting> waiting;
  return waiting;
}

// The newest dialog that waits, unless a modal window shown after it began
// to wait runs: the toolkit then blocks the windows under that one itself.
QDialog* NewestWaiting() {
  for (auto it = WaitingDialogs().rbegin(); it != WaitingDialogs().rend(); ++it) {
    if (!it->dialog) continue;
    QWidget* modal = QApplication::activeModalWidget();
    return modal && modal != it->modalBefore ? nullptr : it->dialog.data();
  }
  return nullptr;
}

// The user comes back to the program: the newest waiting dialog is raised
// and takes the keyboard, asked for at the X server's time now, since the
// user's return may be the window manager's own focus change, later than
// any event the toolkit saw (x11_stacking.h).
void BringNewest() {
  QDialog* dialog = NewestWaiting();
  if (!dialog || !dialog->isVisible()) return;
  dialog->setAttribute(Qt::WA_ShowWithoutActivating, false);
  dialog->raise();
  if (!ActivateAtServerTime(dialog)) dialog->activateWindow();
}

// Whether `widget` is `dialog` or lies within it: one of its widgets, or a
// window that pops up over one of them (a menu).
bool Within(const QWidget* widget, const QWidget* dialog) {
  for (; widget; widget = widget->parentWidget())
    if (widget == dialog) return true;
  return false;
}

// What the user does with the mouse, the keyboard, a touch, a pen or a drop,
// and a window manager's request to close a window.
bool IsUserInput(const QEvent* event) {
  if (event->isInputEvent()) return true;
  switch (event->type()) {
    case QEvent::Shortcut:
    case QEvent::InputMethod:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
      return true;
    case QEvent::Close:
      return event->spontaneous();
    default:
      return false;
  }
}

// While a dialog waits, the program's other windows take no input from the
// user, as under a modal dialog; when one of them is clicked or made active,
// or the program becomes the active application, the dialog comes up.
class InputBlock : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::ApplicationStateChange) {
      if (static_cast<QApplicationStateChangeEvent*>(event)->applicationState() ==
          Qt::ApplicationActive)
        BringNewest();
      return false;
    }
    QDialog* dialog = NewestWaiting();
    if (!dialog) return false;
    auto* widget = watched->isWidgetType() ? static_cast<QWidget*>(watched) : nullptr;
    if (widget && Within(widget, dialog)) return false;
    // The window manager made another window of the program active (a click
    // on its title bar, the window of the program that was last active when
    // another application closed): the dialog comes up with the keyboard,
    // as the toolkit does for a modal dialog.
    if (type == QEvent::WindowActivate && widget && widget->isWindow()) {
      QTimer::singleShot(0, widget, &BringNewest);
      return false;
    }
    // A window passes its input on to its widgets, which are judged then; a
    // shortcut goes to an action or a shortcut object.
    if (!IsUserInput(event) || (!widget && type != QEvent::Shortcut)) return false;
    if (type == QEvent::MouseButtonPress) BringNewest();
    // A close and a drop are refused; any other input is taken here (a key
    // claimed keeps menu and window shortcuts from firing).
    switch (type) {
      case QEvent::Close:
      case QEvent::DragEnter:
      case QEvent::DragMove:
      case QEvent::Drop:
        event->ignore();
        break;
      default:
        event->accept();
        break;
    }
    return true;
  }
};

// One run of ExecWithoutActivation: the dialog's place in the stacking order
// is noted just before it is mapped; once it is on screen, it goes where it
// takes nothing and asks for attention, unless the user came back meanwhile.
// The run's event loop ends when the dialog is answered or hidden.
class QuietRun : public QObject {
 public:
  QuietRun(QDialog* dialog, std::function<void(QWidget*)> attention, QEventLoop* loop)
      : QObject(dialog), dialog_(dialog), attention_(std::move(attention)), loop_(loop) {
    dialog->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    QWindow* window = dialog_->windowHandle();
    if (watched == dialog_ && event->type() == QEvent::Show && !stacking_) {
      stacking_.emplace(dialog_);
      if (window) window->installEventFilter(this);
    } else if (watched == dialog_ && event->type() == QEvent::Hide) {
      loop_->quit();
    } else if (watched == window && event->type() == QEvent::Expose && window->isExposed() &&
               stacking_ && !settled_) {
      settled_ = true;
      if (!ProgramIsActive()) {
        stacking_->Settle();
        if (attention_) attention_(dialog_);
      }
    }
    return false;
  }

 private:
  QDialog* dialog_;
  std::function<void(QWidget*)> attention_;
  QEventLoop* loop_;
  std::optional<KeepBehindActiveWindow> stacking_;
  bool settled_ = false;
};

}  // namespace

void KeepKeyboardAfterClose(bool on) {
  static QPointer<KeyboardKeeper> keeper;
  // The program's state is followed from now on.
  if (on) (void)ProgramIsActive();
  SetAppEventFilter(keeper, on);
}

bool ProgramIsActive() {
  static QPointer<ProgramStateWatch> watch;
  SetAppEventFilter(watch, true);
  return !watch || watch->Active();
}

int ExecWithoutActivation(QDialog* dialog, const std::function<void(QWidget*)>& attention) {
  static QPointer<InputBlock> block;
  const QPointer<QDialog> guard = dialog;
  WaitingDialogs().push_back({dialog, QApplication::activeModalWidget()});
  SetAppEventFilter(block, true);
  QEventLoop loop;
  QObject::connect(dialog, &QDialog::finished, &loop, &QEventLoop::quit);
  QObject::connect(dialog, &QObject::destroyed, &loop, &QEventLoop::quit);
  auto* run = new QuietRun(dialog, attention, &loop);
  dialog->setWindowModality(Qt::NonModal);
  dialog->setAttribute(Qt::WA_ShowWithoutActivating);
  dialog->show();
  if (guard && dialog->isVisible()) loop.exec(QEventLoop::DialogExec);
  WaitingDialogs().pop_back();
  if (WaitingDialogs().empty()) SetAppEventFilter(block, false);
  if (!guard) return QDialog::Rejected;
  delete run;
  return dialog->result();
}

QWidget* RunningDialog() {
  if (QDialog* dialog = NewestWaiting()) return dialog;
  return QApplication::activeModalWidget();
}

}  // namespace platform
