#pragma once

// The rules of the digital contact editor, one editor for both contact
// tables: the radio's contact list (list kind 5) and the DMR ID list (list
// kind 17, pages of 20000 rows). The kind it is made for decides the table
// for its whole life. It edits a private copy of the record, taken at every
// load and written back whole by the save.
//
// The call type and the ID hang together: all call always has the all-call
// ID 16777215, which no other call type keeps, and only one record of a
// table may hold it. Group and all calls have no ring choice. The contact
// list must keep one group call.

#include <QString>
#include <cstdint>

#include "editors/record_editor.h"
#include "model/list_records.h"

namespace editors {

// The all-call ID, and the highest ID of a private or group call.
inline constexpr int32_t kAllCallId = 16777215;
inline constexpr int32_t kHighestContactId = 16776415;

// The ID box's number rule: a text that is no number becomes empty; a number
// becomes its plain decimal text; a number above 16776415 other than the
// all-call ID becomes 16776415. There is no lower bound.
QString ContactIdRule(const QString& text);

// True when no record in use of the table of `kind` (5 or 17) other than
// `ownIndex` holds the all-call ID.
bool IsAllCallFree(int16_t kind, int32_t ownIndex);

class ContactEditor : public RecordEditor {
 public:
  // Text boxes.
  static constexpr int kId = 0;
  static constexpr int kName = 1;
  static constexpr int kCity = 2;
  static constexpr int kCallSign = 3;
  static constexpr int kState = 4;
  static constexpr int kCountry = 5;
  static constexpr int kRemarks = 6;
  // Choice lists.
  static constexpr int kRing = 0;
  static constexpr int kCallType = 1;
  // Call types, the positions of the call type list.
  static constexpr int kPrivateCall = 0;
  static constexpr int kGroupCall = 1;
  static constexpr int kAllCall = 2;

  // kind: model::kListContacts or model::kListDmrIds.
  explicit ContactEditor(int16_t kind);

  // The private copy of the record on show.
  const model::ContactData& Copy() const { return copy_; }

 protected:
  void FillLists() override;
  void ShowRecord() override;
  void OnGotFocus(int box) override;
  void OnLostFocus(int box) override;
  void OnTextChanged(int box) override;
  void OnComboChosen(int combo) override;
  void RunSaveRules() override;
  int16_t UseFlag() const override { return copy_.Valid; }
  bool KeyIsEmpty() const override;
  void MarkNotInUse() override;
  bool CheckEntries() override;
  void StoreEntries() override;
  void FixReferences(int16_t oldUseFlag) override;

  // The parts of the call type rule. The ring list follows the call type:
  // group and all calls have no ring choice.
  void RingRule();
  // All call takes the all-call ID and locks the ID box when no other record
  // holds it; false, with nothing changed, when another does.
  bool TakeAllCallId();
  // Any other call type gives up the all-call ID (the box is emptied and
  // marked so, see idEmptiedBySwitch_) and unlocks the ID box.
  void ReleaseAllCallId();
  // Selects a call type as the load and the ID box's leave rule do, with
  // the whole call type rule.
  void SelectCallType(int type);

 private:
  model::ContactData& TableRecord() const;
  // The whole call type rule: ring list and ID box. A taken all-call ID makes
  // it group call, which the user who chose all call is told (98120).
  void CallTypeRule(bool chosenByUser);
  // The ID box's leave rule.
  void IdLeaveRule();
  // The save must ask for an ID rather than delete (see idEmptiedBySwitch_).
  bool MustAskForId() const;

  model::ContactData copy_{};
  int32_t index_ = 0;
  // The ID the box held when the user entered it; a taken all-call ID typed
  // over it puts it back.
  QString idBefore_;
  int16_t oldCallType_ = 0;
  // The ID box was emptied by a switch away from all call and nothing was
  // typed into it since: a save then asks for an ID (98125) instead of taking
  // the empty box for a deletion the user never saw coming.
  bool idEmptiedBySwitch_ = false;
  // The save found the contact list's only group call without an ID or with
  // another call type: it refuses instead of deleting.
  bool lastGroupCallRefused_ = false;
};

}  // namespace editors
