/*
 * Edits one receive group list through a private copy of its record. Showing a record splits the
 * group-call contacts into members and available ones, the user's moves shift items between the
 * two views, and storing turns the members back into contact indexes. Items carry the ID but not
 * the contact's index, so the ID ties a row to its contact. Members are filled before the
 * available contacts, which leave out the IDs the members hold.
 */
#include "editors/group_list_editor.h"

#include <QSet>
#include <algorithm>

#include "model/data_set.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "model/lookups.h"
#include "model/text_trim.h"
#include "model/unique_names.h"
#include "model/uniqueness.h"
#include "platform/codec.h"
#include "platform/notifier.h"

namespace editors {

namespace {

constexpr int kNameBytes = 35;
constexpr int16_t kGroupCallType = 1;

// The ID text in the first sub-cell is data as well as display: FillAvailable and StoreEntries
// parse it back into a number.
model::ListViewItem ContactItem(const QString& name, int32_t id) {
  const QString idText = model::LongToStr(id);
  model::ListViewItem item;
  item.main = {name, u'M' + idText};
  item.sub[0] = {idText, u'C' + idText};
  return item;
}

}  // namespace

// Finds the clashing contact by scanning from the start and names both by 1-based position:
// failing index 6 against index 2 is reported as 3 and 7. The index must lie within the contact
// list, as it is used unchecked. When no clash is found, the bare title is returned.
QString GroupFillErrorText(int32_t failing, bool memberList) {
  const auto& contacts = model::Working().Contacts;
  const model::ContactData& c = contacts[static_cast<size_t>(failing)];
  int32_t other = -1;
  for (size_t i = 0; i < contacts.size() && other < 0; ++i)
    if (static_cast<int32_t>(i) != failing && contacts[i].Call_Type == c.Call_Type &&
        contacts[i].Code == c.Code)
      other = static_cast<int32_t>(i);
  QString text = QStringLiteral("Show Contact List Error");
  if (other < 0) return text;
  const QString number = model::LangText(10500);
  text += u':' + model::LongToStr(c.Code) + QStringLiteral("\r\n") + model::LangText(12005) + u' ' +
          number;
  if (memberList)
    return text + model::LongToStr(other + 1) + u',' + number + model::LongToStr(failing + 1);
  return text + QStringLiteral("--") + model::LongToStr(other + 1) + QStringLiteral("  ") + number +
         QStringLiteral("--") + model::LongToStr(failing + 1);
}

GroupListEditor::GroupListEditor() : RecordEditor(model::kListGroupLists, 21500) {
  // No key filter and no default name on focus.
  AddBox({.maxLength = kNameBytes, .byteLimit = kNameBytes});
}

void GroupListEditor::ShowRecord() {
  // Each load starts without an error, otherwise one failed record would keep the flag set for
  // those shown after it.
  fillError_ = false;
  // The copy must be taken before FillMembers, which reads its count and slots.
  copy_ = model::Working().GroupLists[static_cast<size_t>(RecordIndex())];
  FillMembers();
  FillAvailable();
  Text(kName) = copy_.Valid <= 0 ? model::DefaultGroupListName(RecordIndex())
                                 : platform::FixedText(copy_.G_Name);
}

void GroupListEditor::FillMembers() {
  members_.Clear();
  QSet<int32_t> listed;
  // The stored count is forced into the range of the slots: -1 reads as 0 and 90 as 64.
  const int count = std::clamp<int>(copy_.G_Count, 0, kMostMembers);
  for (int slot = 0; slot < count; ++slot) {
    const int32_t contact = copy_.ContactID[static_cast<size_t>(slot)];
    // Members whose contact is not in use are not shown, and so not stored again.
    const QString name = model::ContactNameByIndex(contact);
    if (name.isEmpty()) continue;
    const int32_t id = model::ContactIdByIndex(contact);
    // The test is on the ID and not on the slot's contact index, so two different contacts that
    // share an ID clash here too.
    if (listed.contains(id)) {
      fillError_ = true;
      platform::MsgBox(GroupFillErrorText(contact, true));
      return;
    }
    listed.insert(id);
    members_.items.push_back(ContactItem(name, id));
  }
}

void GroupListEditor::FillAvailable() {
  available_.Clear();
  QSet<int32_t> members, listed;
  for (const model::ListViewItem& item : members_.items) members.insert(item.sub[0].text.toInt());
  const auto& contacts = model::Working().Contacts;
  for (size_t i = 0; i < contacts.size(); ++i) {
    const model::ContactData& c = contacts[i];
    // Member IDs are passed over before the duplicate test, so a second contact with a member's ID
    // is left out without an error. Only two contacts outside the member list can clash below.
    if (c.Valid <= 0 || c.Call_Type != kGroupCallType || members.contains(c.Code)) continue;
    if (listed.contains(c.Code)) {
      fillError_ = true;
      platform::MsgBox(GroupFillErrorText(static_cast<int32_t>(i), false));
      return;
    }
    listed.insert(c.Code);
    available_.items.push_back(ContactItem(platform::FixedText(c.Name), c.Code));
  }
}

void GroupListEditor::SelectAvailable(int item) {
  available_.selected = item >= 1 && item <= static_cast<int>(available_.items.size()) ? item : 0;
}

void GroupListEditor::SelectMember(int item) {
  members_.selected = item >= 1 && item <= static_cast<int>(members_.items.size()) ? item : 0;
}

void GroupListEditor::AddMember() {
  if (available_.selected < 1) {
    platform::MsgBox(model::LangText(99002));
    return;
  }
  // A full member list ignores the move without a message; the selected contact stays available.
  if (members_.items.size() >= kMostMembers) return;
  model::ListViewMoveItemTo(available_, members_, 2);
}

void GroupListEditor::RemoveMember() {
  if (members_.selected < 1) {
    platform::MsgBox(model::LangText(99003));
    return;
  }
  model::ListViewMoveItemTo(members_, available_, 2);
}

// CheckEntries and StoreEntries both take the name from here, so the name tested for being free is
// the one stored, the default name included.
QString GroupListEditor::NameToStore() const {
  const QString name = model::RTrimAtNull(Text(kName));
  return name.isEmpty() ? model::DefaultGroupListName(RecordIndex()) : name;
}

void GroupListEditor::Write() {
  model::Working().GroupLists[static_cast<size_t>(RecordIndex())] = copy_;
}

void GroupListEditor::MarkNotInUse() {
  // The name box does not count: a list without members has no name.
  platform::SetFixedText(copy_.G_Name, u"");
  // The contact slots keep their old values, but with a count of 0 FillMembers reads none of them.
  copy_.Valid = 0;
  copy_.G_Count = 0;
  Write();
}

bool GroupListEditor::CheckEntries() {
  if (!model::IsNameFree(RecordIndex(), model::kListGroupLists, NameToStore()))
    return Refuse(model::LangText(99000));
  return true;
}

void GroupListEditor::StoreEntries() {
  platform::SetFixedText(copy_.G_Name, NameToStore());
  // Members are found again by their ID: one that is no longer a group call
  // in use is dropped. Slots after the last one filled keep what they held.
  int16_t count = 0;
  // The row order becomes the slot order, and a dropped member leaves no gap: for IDs 10, 20 and
  // 30 with 20 gone, slots 0 and 1 are filled and the count is 2.
  for (const model::ListViewItem& item : members_.items) {
    const int32_t contact = model::FindGroupContactById(item.sub[0].text.toInt());
    if (contact >= 0) copy_.ContactID[static_cast<size_t>(count++)] = contact;
  }
  copy_.G_Count = count;
  copy_.Valid = 1;
  Write();
}

void GroupListEditor::FixReferences(int16_t oldUseFlag) {
  (void)oldUseFlag;
  model::UpdateChannelGroupRefs(1);
}

}  // namespace editors
