#include "model/ui/enter_moves_on.h"

#include <QCoreApplication>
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
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<const QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QCoreApplication::sendEvent(watched, &tab);
    return true;
  }
};

EnterToTab* Filter() {
  static auto* filter = new EnterToTab(QCoreApplication::instance());
  return filter;
}

}  // namespace

void EnterMovesFocusOn(QWidget* control) { control->installEventFilter(Filter()); }

}  // namespace model
