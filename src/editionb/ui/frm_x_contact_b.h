#pragma once

// Edition B's contact dialog: edition A's form over edition B's rules
// (editionb::ContactEditorB), for the contact list and the DMR ID list.

#include <cstdint>

class QWidget;

namespace editionb::ui {

// Shows the contact dialog of list kind 5 or 17 modally over the parent, on
// the kind's current row; false when that row is none of the kind's rows.
bool ShowContactDialog(int16_t kind, QWidget* parent);

}  // namespace editionb::ui
