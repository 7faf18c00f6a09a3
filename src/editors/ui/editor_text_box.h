#pragma once

// The text boxes and choice lists of the record editors. A filtered box applies the key
// filter of its class to typed keys (editors/key_filter.h) and, through a
// validator, keeps only the characters of its class in text that comes in
// any other way: pasted from the context menu, dropped, or committed by an
// input method. Both kinds of box, and the choice lists, report gaining and
// losing the focus within the dialog; a focus change because another window came up (a
// message box) or the dialog lost the activation is no such event. A box can
// be kept from showing its context menu; all its other events stay as they are.

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QValidator>

#include "editors/key_filter.h"

namespace editors::ui {

// Keeps the characters of a key class, hex letters in upper case.
class KeyClassValidator : public QValidator {
  Q_OBJECT

 public:
  KeyClassValidator(KeyClass keys, QObject* parent);
  State validate(QString& input, int& pos) const override;

 private:
  KeyClass keys_;
};

class EditorTextBox : public QLineEdit {
  Q_OBJECT

 public:
  explicit EditorTextBox(KeyClass keys, QWidget* parent = nullptr);
  KeyClass Keys() const { return keys_; }
  // Switches the box's context menu off (a right press opens nothing) or on again.
  void SetNoContextMenu(bool off);
  bool NoContextMenu() const { return contextMenuPolicy() == Qt::PreventContextMenu; }

 signals:
  void FocusEntered();
  void FocusLeft();

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  KeyClass keys_;
};

// A multi-line free-text box: Enter starts a new line, Tab moves on.
class EditorTextArea : public QPlainTextEdit {
  Q_OBJECT

 public:
  explicit EditorTextArea(QWidget* parent = nullptr);

 signals:
  void FocusEntered();
  void FocusLeft();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

// A choice list that reports gaining and losing the focus within the dialog
// (opening its own drop-down list is no such event).
class EditorComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit EditorComboBox(QWidget* parent = nullptr) : QComboBox(parent) {}

 signals:
  void FocusEntered();
  void FocusLeft();

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace editors::ui
