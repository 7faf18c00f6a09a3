#pragma once

// Edition B's contact editor. A call type chosen by the user sets only the
// ring list at once (group and all calls have no ring choice); the all-call
// ID follows when the user leaves the call type list:
// - all call takes the ID 16777215 and locks the ID box when no other
//   contact holds it; otherwise the user is told (98120) and the call type
//   becomes group call, the ID as it was;
// - private and group calls give up the all-call ID: the box is emptied (a
//   save then asks for an ID rather than deleting the contact) and unlocked.
// The load and the ID box's leave rule select call types with edition A's
// whole rule, so a typed free all-call ID still locks the box. A save
// started from the keyboard runs the list's leave rule first.

#include <cstdint>

#include "editors/contact_editor.h"

namespace editionb {

class ContactEditorB : public editors::ContactEditor {
 public:
  explicit ContactEditorB(int16_t kind) : ContactEditor(kind) {}

 protected:
  void OnComboChosen(int combo) override;
  void OnComboLostFocus(int combo) override;
};

}  // namespace editionb
