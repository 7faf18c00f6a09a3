#include "editors/contact_editor.h"

#include <span>

#include "model/data_set.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/list_edit.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "model/lookups.h"
#include "model/text_trim.h"
#include "model/unique_names.h"
#include "model/uniqueness.h"
#include "platform/codec.h"
#include "platform/notifier.h"

namespace editors {

namespace {

constexpr int kIdLength = 8;
// The optional boxes, in the order of their flags in ExtendedColumnFlags.
constexpr int kFirstOptionalBox = ContactEditor::kCity;
constexpr int kOptionalBoxes = 5;

std::span<model::ContactData> TableOf(int16_t kind) {
  if (kind == model::kListDmrIds) return model::Working().RX_Contacts;
  return model::Working().Contacts;
}

}  // namespace

QString ContactIdRule(const QString& text) {
  const QString number = model::PadNumberText(text, 0);
  if (number.isEmpty()) return number;
  const int32_t id = number.toInt();
  if (id != kAllCallId && id > kHighestContactId) return model::LongToStr(kHighestContactId);
  return number;
}

bool IsAllCallFree(int16_t kind, int32_t ownIndex) {
  const std::span<const model::ContactData> table = TableOf(kind);
  for (size_t i = 0; i < table.size(); ++i)
    if (static_cast<int32_t>(i) != ownIndex && table[i].Valid > 0 && table[i].Code == kAllCallId)
      return false;
  return true;
}

ContactEditor::ContactEditor(int16_t kind)
    : RecordEditor(kind == model::kListDmrIds ? model::kListDmrIds : model::kListContacts,
                   kind == model::kListDmrIds ? 20599 : 20500) {
  // Only the ID box filters keys; no box fills in a default name on focus.
  AddBox({.maxLength = kIdLength, .keys = KeyClass::Digits, .byteLimit = kIdLength});
  for (int bytes : {16, 15, 8, 16, 16, 16}) AddBox({.maxLength = bytes, .byteLimit = bytes});
  AddCombo({});
  AddCombo({});
}

model::ContactData& ContactEditor::TableRecord() const {
  return TableOf(Kind())[static_cast<size_t>(index_)];
}

void ContactEditor::FillLists() {
  model::ComboBoxState& ring = ComboAt(kRing).list;
  ring.Clear();
  for (int id : {20553, 20554, 20557}) ring.Add(model::LangText(id));
  ring.selected = 0;
  model::ComboBoxState& callType = ComboAt(kCallType).list;
  callType.Clear();
  for (int type = kPrivateCall; type <= kAllCall; ++type) callType.Add(model::CallTypeText(type));
  callType.selected = 0;
}

void ContactEditor::ShowRecord() {
  index_ = RecordIndex();
  copy_ = TableRecord();
  // The contact list hides the optional boxes the user switched off; they
  // are still filled and stored. The DMR ID list shows them all.
  const auto& flags = model::ListOpts().ExtendedColumnFlags;
  for (int i = 0; i < kOptionalBoxes; ++i)
    BoxAt(kFirstOptionalBox + i).visible = Kind() == model::kListDmrIds || flags[i] != 0;
  BoxAt(kId).enabled = true;
  ComboAt(kRing).enabled = true;
  idEmptiedBySwitch_ = false;

  if (copy_.Valid <= 0) {
    Text(kId).clear();
    Text(kName) = model::DefaultContactNameIn(Kind(), index_);
    // A record not in use has no optional texts: the previous record's would
    // otherwise be stored with it.
    for (int i = 0; i < kOptionalBoxes; ++i) Text(kFirstOptionalBox + i).clear();
    SelectCallType(Kind() == model::kListContacts ? kGroupCall : kPrivateCall);
  } else {
    Text(kId) = model::LongToStr(copy_.Code);
    Text(kName) = platform::FixedText(copy_.Name);
    Text(kCity) = platform::FixedText(copy_.City);
    Text(kCallSign) = platform::FixedText(copy_.CallSign);
    Text(kState) = platform::FixedText(copy_.Prov);
    Text(kCountry) = platform::FixedText(copy_.Country);
    Text(kRemarks) = platform::FixedText(copy_.Remarks);
    const int type = copy_.Call_Type;
    SelectCallType(type >= kPrivateCall && type <= kAllCall ? type : 0);
    model::ComboBoxState& ring = ComboAt(kRing).list;
    ring.entries[2].text =
        model::LangText(copy_.MyFriend != 0 && copy_.Call_Type == kPrivateCall ? 20558 : 20557);
    ring.selected = copy_.Ring >= 0 && copy_.Ring < 3 ? copy_.Ring : 0;
  }
  if (Text(kId) == model::LongToStr(kAllCallId)) BoxAt(kId).enabled = false;
  idBefore_ = Text(kId);
}

void ContactEditor::SelectCallType(int type) {
  ComboAt(kCallType).list.selected = type;
  CallTypeRule(false);
}

void ContactEditor::CallTypeRule(bool chosenByUser) {
  RingRule();
  if (Combo(kCallType).list.selected != kAllCall) return ReleaseAllCallId();
  if (TakeAllCallId()) return;
  // Another record holds the all-call ID.
  if (chosenByUser) platform::MsgBox(model::LangText(98120));
  SelectCallType(kGroupCall);
}

void ContactEditor::RingRule() {
  ComboBox& ring = ComboAt(kRing);
  ring.enabled = Combo(kCallType).list.selected == kPrivateCall;
  if (!ring.enabled) ring.list.selected = 0;
}

bool ContactEditor::TakeAllCallId() {
  if (!IsAllCallFree(Kind(), index_)) return false;
  Text(kId) = model::LongToStr(kAllCallId);
  BoxAt(kId).enabled = false;
  return true;
}

void ContactEditor::ReleaseAllCallId() {
  if (Text(kId) == model::LongToStr(kAllCallId)) {
    Text(kId).clear();
    idEmptiedBySwitch_ = true;
  }
  BoxAt(kId).enabled = true;
}

void ContactEditor::IdLeaveRule() {
  Text(kId) = ContactIdRule(Text(kId));
  if (Text(kId) != model::LongToStr(kAllCallId)) return;
  if (IsAllCallFree(Kind(), index_)) return SelectCallType(kAllCall);
  // Another record holds the all-call ID: say so and put back the ID the box
  // held, so that the save does not take the emptied box for a deletion.
  platform::MsgBox(model::LangText(98120));
  Text(kId) = idBefore_ == model::LongToStr(kAllCallId) ? QString() : idBefore_;
  SelectCallType(kGroupCall);
}

void ContactEditor::OnGotFocus(int box) {
  if (box == kId) idBefore_ = Text(kId);
}

void ContactEditor::OnLostFocus(int box) {
  if (box == kId) IdLeaveRule();
}

void ContactEditor::OnTextChanged(int box) {
  if (box == kId) idEmptiedBySwitch_ = false;
}

void ContactEditor::OnComboChosen(int combo) {
  if (combo == kCallType) CallTypeRule(true);
}

void ContactEditor::RunSaveRules() {
  IdLeaveRule();
  oldCallType_ = copy_.Call_Type;
  // The contact list's only group call keeps an ID and its call type; this
  // test comes before an empty key deletes the record.
  lastGroupCallRefused_ = Kind() == model::kListContacts && model::IsOnlyGroupCallContact(index_) &&
                          (Text(kId).isEmpty() || Combo(kCallType).list.selected != kGroupCall);
}

bool ContactEditor::KeyIsEmpty() const {
  if (lastGroupCallRefused_ || MustAskForId()) return false;
  return Text(kId).isEmpty() || model::RTrimAtNull(Text(kName)).isEmpty();
}

void ContactEditor::MarkNotInUse() {
  copy_.Valid = 0;
  TableRecord() = copy_;
}

bool ContactEditor::MustAskForId() const {
  // A cleared name still deletes: that is the user's own choice.
  return idEmptiedBySwitch_ && Text(kId).isEmpty() && !model::RTrimAtNull(Text(kName)).isEmpty();
}

bool ContactEditor::CheckEntries() {
  if (lastGroupCallRefused_) return Refuse(model::LangText(99006));
  if (MustAskForId()) return Refuse(model::LangText(98125));
  const auto callType = static_cast<int16_t>(Combo(kCallType).list.selected);
  if (!model::IsIdFree(index_, Kind(), Text(kId), callType)) return Refuse(model::LangText(99001));
  if (!model::SameNameMode() && !model::IsNameFree(index_, Kind(), model::RTrimAtNull(Text(kName))))
    return Refuse(model::LangText(99000));
  return true;
}

void ContactEditor::StoreEntries() {
  copy_.Code = Text(kId).toInt();
  StoreFieldText(copy_.Name, model::RTrimAtNull(Text(kName)));
  StoreFieldText(copy_.City, model::RTrimAtNull(Text(kCity)));
  StoreFieldText(copy_.CallSign, model::RTrimAtNull(Text(kCallSign)));
  StoreFieldText(copy_.Prov, model::RTrimAtNull(Text(kState)));
  StoreFieldText(copy_.Country, model::RTrimAtNull(Text(kCountry)));
  StoreFieldText(copy_.Remarks, model::RTrimAtNull(Text(kRemarks)));
  copy_.Ring = static_cast<int16_t>(Combo(kRing).list.selected);
  copy_.Call_Type = static_cast<int16_t>(Combo(kCallType).list.selected);
  if (copy_.Call_Type > kPrivateCall) copy_.MyFriend = 0;
  copy_.Valid = 1;
  TableRecord() = copy_;
}

void ContactEditor::FixReferences(int16_t oldUseFlag) {
  // The DMR ID list has no references to follow.
  if (Kind() == model::kListContacts)
    model::UpdateContactRefs(index_ + 1, oldUseFlag, oldCallType_);
}

}  // namespace editors
