#pragma once

// The rules of the receive group list editor (list kind 15): a list's name
// and its members, the group-call contacts of the contact list it receives.
// Members are chosen by moving contacts between two lists: the available
// group calls on the left, the members in their stored order on the right.
// Each item shows a contact's name and its ID, keyed "M" and "C" followed by
// the ID, so a key names a talk group once within a list. The editor works on
// a private copy of the record, taken at every load and written back whole.
//
// Two group calls with one ID cannot both be listed: filling the lists then
// fails, names both contacts and the dialog closes without storing.

#include <QString>
#include <cstdint>

#include "editors/record_editor.h"
#include "model/list_records.h"
#include "model/list_view_items.h"

namespace editors {

// The message of a failed fill: the contact at `failing` could not be listed
// because its key is already there; the one it clashes with is the first
// other contact of the same call type and ID, in use or not.
QString GroupFillErrorText(int32_t failing, bool memberList);

class GroupListEditor : public RecordEditor {
 public:
  static constexpr int kName = 0;
  static constexpr int kMostMembers = 64;

  GroupListEditor();

  const model::ListViewState& Available() const { return available_; }
  const model::ListViewState& Members() const { return members_; }
  // Filling a list failed at the last load: the dialog closes itself 100 ms
  // later without storing.
  bool FillError() const { return fillError_; }

  // The user selects an item (1-based, 0 none).
  void SelectAvailable(int item);
  void SelectMember(int item);
  // ">>": the selected available contact joins the members (at most 64).
  void AddMember();
  // "<<": the selected member goes back to the available contacts.
  void RemoveMember();

 protected:
  void ShowRecord() override;
  int16_t UseFlag() const override { return copy_.Valid; }
  bool KeyIsEmpty() const override { return members_.items.empty(); }
  void MarkNotInUse() override;
  bool CheckEntries() override;
  void StoreEntries() override;
  void FixReferences(int16_t oldUseFlag) override;

 private:
  // The name to store: the box's, or the default name when it is empty.
  QString NameToStore() const;
  void FillMembers();
  void FillAvailable();
  void Write();

  model::GCallData copy_{};
  model::ListViewState available_;
  model::ListViewState members_;
  bool fillError_ = false;
};

}  // namespace editors
