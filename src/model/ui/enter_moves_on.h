#pragma once

// Enter in a choice list (or any control that does not take Enter itself)
// moves the focus on to the next control, as Tab does, instead of pressing
// the dialog's default button. A list whose drop-down is open keeps Enter:
// there it chooses the entry.

class QWidget;

namespace model {

void EnterMovesFocusOn(QWidget* control);

}  // namespace model
