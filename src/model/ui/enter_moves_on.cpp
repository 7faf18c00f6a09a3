/*
 * Changes what keys and focus do on single controls through event filters, without subclassing
 * them. Enter-to-Tab needs no data of its own, so one filter object serves all controls; the other
 * two functions create a filter per call, which holds its action and is owned by the control.
 */
#include "model/ui/enter_moves_on.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QWidget>

namespace model {

namespace {

// One filter serves every control: Enter becomes a Tab keystroke sent to the
// control, which moves the focus by the dialog's Tab order.
class EnterToTab : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!IsEnterKey(event)) return false;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    // The Tab passes through this filter again, but it is no Enter key and so reaches the control.
    QCoreApplication::sendEvent(watched, &tab);
    return true;
  }
};

EnterToTab* Filter() {
  // Created on first use and owned by the application object, which must therefore exist by then.
  static auto* filter = new EnterToTab(QCoreApplication::instance());
  return filter;
}

// A filter owned by the control it watches, running an action on its event.
class ActionFilter : public QObject {
 public:
  // The filter lives as long as the control, so whatever the action captures must last that long
  // too. Each further call on the same control adds another filter.
  ActionFilter(QWidget* control, bool (*matches)(const QEvent*), bool consume,
               std::function<void()> action)
      : QObject(control), matches_(matches), consume_(consume), action_(std::move(action)) {
    control->installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (!matches_(event)) return false;
    action_();
    return consume_;
  }

 private:
  bool (*matches_)(const QEvent*);
  bool consume_;
  std::function<void()> action_;
};

bool IsFocusInFromDialog(const QEvent* event) {
  // The type is tested first because the cast holds only for focus events.
  return event->type() == QEvent::FocusIn &&
         IsFocusMoveWithinDialog(static_cast<const QFocusEvent*>(event)->reason());
}

}  // namespace

bool IsEnterKey(const QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent*>(event)->key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

void EnterMovesFocusOn(QWidget* control) { control->installEventFilter(Filter()); }

void EnterOpensCell(QAbstractItemView* grid, std::function<void()> open) {
  new ActionFilter(grid, IsEnterKey, true, std::move(open));
}

bool IsFocusMoveWithinDialog(Qt::FocusReason reason) {
  return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

void OnFocusGained(QWidget* control, std::function<void()> gained) {
  new ActionFilter(control, IsFocusInFromDialog, false, std::move(gained));
}

}  // namespace model
