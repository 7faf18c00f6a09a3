#pragma once

// The rules of the zone editor (list kind 2): the zone's name, its members in
// their order (at most 250, taken from the memory channels in use) and its
// two current channels A and B, chosen among the members.
//
// Showing a zone in use first tidies its stored member list in the working
// set (repeats and empty slots go); that change stays even when the dialog is
// cancelled. Everything else reaches the zone only when it is saved: the name
// (a name of blanks is a name), the members in the order shown, A and B. An
// empty name box or an empty member list deletes the zone. Every save, and
// every delete, is followed by the zone references of the options and of the
// scan lists.

#include "editors/member_lists.h"

namespace editors {

class ZoneEditor : public MemberListEditor {
 public:
  static constexpr int kName = 0;      // Text1(1)
  static constexpr int kChannelA = 0;  // Combo1(1), the current channel
  static constexpr int kChannelB = 1;  // Combo1(2), the current sub channel

  ZoneEditor();

 protected:
  void ShowRecord() override;
  void MembersMoved() override;
  int16_t UseFlag() const override;
  bool KeyIsEmpty() const override;
  void MarkNotInUse() override;
  bool CheckEntries() override;
  void StoreEntries() override;
  void FixReferences(int16_t oldUseFlag) override;
};

}  // namespace editors
