/*
 * Applies the ring rule when a call type is chosen, and settles the all-call ID when the list
 * loses focus.
 */
#include "editionb/contact_editor_b.h"

#include "model/lang_text.h"
#include "platform/notifier.h"

namespace editionb {

void ContactEditorB::OnComboChosen(int combo) {
  if (combo == kCallType) RingRule();
}

void ContactEditorB::OnComboLostFocus(int combo) {
  if (combo != kCallType) return;
  if (Combo(kCallType).list.selected != kAllCall) return ReleaseAllCallId();
  if (TakeAllCallId()) return;
  // Another contact holds the all-call ID.
  platform::MsgBox(model::LangText(98120));
  ComboAt(kCallType).list.selected = kGroupCall;
  // The assignment above does not go through OnComboChosen, so the rule is run here.
  RingRule();
}

}  // namespace editionb
