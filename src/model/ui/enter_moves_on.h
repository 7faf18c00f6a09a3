#pragma once

// Key and focus filters the dialogs' lists and grids share.
//
// Enter in a choice list (or any control that does not take Enter itself)
// moves the focus on to the next control, as Tab does, instead of pressing
// the dialog's default button. A list whose drop-down is open keeps Enter:
// there it chooses the entry.

#include <Qt>
#include <functional>

class QAbstractItemView;
class QEvent;
class QWidget;

namespace model {

void EnterMovesFocusOn(QWidget* control);

// Whether the event is a press of Return or of the keypad's Enter.
bool IsEnterKey(const QEvent* event);

// Enter in a grid opens its current cell's editor, as a double click does:
// `open` runs instead of the dialog's default button.
void EnterOpensCell(QAbstractItemView* grid, std::function<void()> open);

// Whether a focus event comes from a move within the dialog (Tab, a click,
// code), not from the window being activated or a popup closing.
bool IsFocusMoveWithinDialog(Qt::FocusReason reason);

// `gained` runs whenever the control gains the focus from within the dialog.
void OnFocusGained(QWidget* control, std::function<void()> gained);

}  // namespace model
