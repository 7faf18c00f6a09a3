#include "editors/ui/editor_text_box.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "model/ui/enter_moves_on.h"

namespace editors::ui {

KeyClassValidator::KeyClassValidator(KeyClass keys, QObject* parent)
    : QValidator(parent), keys_(keys) {}

QValidator::State KeyClassValidator::validate(QString& input, int& pos) const {
  // The cursor stays behind the characters before it that are kept.
  const int kept = static_cast<int>(FilterText(keys_, QStringView(input).left(pos)).size());
  input = FilterText(keys_, input);
  pos = kept;
  return Acceptable;
}

EditorTextBox::EditorTextBox(KeyClass keys, QWidget* parent) : QLineEdit(parent), keys_(keys) {
  if (keys_ != KeyClass::Free) setValidator(new KeyClassValidator(keys_, this));
}

void EditorTextBox::SetNoContextMenu(bool off) {
  setContextMenuPolicy(off ? Qt::PreventContextMenu : Qt::DefaultContextMenu);
}

void EditorTextBox::keyPressEvent(QKeyEvent* event) {
  // A name box's validator drops what it refuses, whichever way it came.
  if (keys_ == KeyClass::Free || keys_ == KeyClass::Name) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  // No cut, copy or paste by keyboard, whichever keys the platform uses for
  // them, but in an ASCII box, whose validator filters what is pasted.
  if (keys_ != KeyClass::Ascii &&
      (event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy) ||
       event->matches(QKeySequence::Paste))) {
    event->accept();
    return;
  }
  const int key = event->key();
  const QString text =
      (key == Qt::Key_Return || key == Qt::Key_Enter) ? QStringLiteral("\r") : event->text();
  // Keys without a character (arrows, Home, Delete, ...) act as usual.
  if (text.size() != 1) {
    if (text.isEmpty())
      QLineEdit::keyPressEvent(event);
    else
      event->accept();  // several characters at once come from no key the filter passes
    return;
  }
  const KeyOutcome outcome = FilterKey(keys_, text[0].unicode());
  switch (outcome.action) {
    case KeyOutcome::Action::Discard:
      event->accept();
      return;
    case KeyOutcome::Action::NextControl:
      event->accept();
      focusNextChild();
      return;
    case KeyOutcome::Action::Insert:
      break;
  }
  if (outcome.character == text[0].unicode()) {
    QLineEdit::keyPressEvent(event);
    return;
  }
  QKeyEvent changed(event->type(), key, event->modifiers(), QString(QChar(outcome.character)),
                    event->isAutoRepeat(), static_cast<quint16>(event->count()));
  QLineEdit::keyPressEvent(&changed);
  event->setAccepted(changed.isAccepted());
}

void EditorTextBox::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (model::IsFocusMoveWithinDialog(event->reason())) emit FocusEntered();
}

void EditorTextBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (model::IsFocusMoveWithinDialog(event->reason())) emit FocusLeft();
}

EditorTextArea::EditorTextArea(QWidget* parent) : QPlainTextEdit(parent) {
  setTabChangesFocus(true);
}

void EditorTextArea::focusInEvent(QFocusEvent* event) {
  QPlainTextEdit::focusInEvent(event);
  if (model::IsFocusMoveWithinDialog(event->reason())) emit FocusEntered();
}

void EditorTextArea::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  if (model::IsFocusMoveWithinDialog(event->reason())) emit FocusLeft();
}

void EditorComboBox::focusInEvent(QFocusEvent* event) {
  QComboBox::focusInEvent(event);
  if (model::IsFocusMoveWithinDialog(event->reason())) emit FocusEntered();
}

void EditorComboBox::focusOutEvent(QFocusEvent* event) {
  QComboBox::focusOutEvent(event);
  if (model::IsFocusMoveWithinDialog(event->reason())) emit FocusLeft();
}

}  // namespace editors::ui
