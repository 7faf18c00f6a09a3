#pragma once

// The common frame of a small dialog: its OK and Cancel buttons, and its
// layout of content above and buttons at the right below, never narrower
// than its caption.

#include <initializer_list>
#include <utility>

class QDialog;
class QLayout;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace model {

// The form's "CommandOK" (the default button) and "CommandCancel" (which
// rejects the dialog), with the captions of texts 90000 and 90001. The
// caller connects OK.
std::pair<QPushButton*, QPushButton*> AddOkCancelButtons(QDialog* form);

// Lays the dialog out: `content` above, the buttons side by side at the
// right below it. The dialog is at least `minimumWidth` pixels wide and wide
// enough for its caption; with `fixedSize` it takes exactly its layout's size.
QVBoxLayout* LayOutDialog(QDialog* form, QLayout* content, std::initializer_list<QWidget*> buttons,
                          int minimumWidth = 0, bool fixedSize = true);

}  // namespace model
