/*
 * Moves one address book entry between the working data and two text boxes, as the hooks of
 * RecordEditor. ShowRecord fills the boxes and StoreEntries writes them back; in between,
 * OnLostFocus drops a number that is not numeric and CheckEntries refuses a number or name already
 * taken. Valid tells whether an entry is in use: 1 after a store, 0 after MarkNotInUse.
 */
#include "editors/address_book_editor.h"

#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/lookups.h"
#include "model/text_trim.h"
#include "model/uniqueness.h"
#include "platform/numbers.h"

namespace editors {

namespace {

constexpr int kNumberLength = 14;
constexpr int kNameBytes = 15;

// The index counts from 0 and is not checked here.
model::CBData& RecordOf(int32_t index) {
  return model::Working().AddressBook[static_cast<size_t>(index)];
}

}  // namespace

AddressBookEditor::AddressBookEditor() : RecordEditor(model::kListAddressBook, 20400) {
  AddBox({.maxLength = kNumberLength, .keys = KeyClass::Digits});
  // The name field holds 15 bytes: the box is cut to them, so that the name
  // tested and the name stored are the name shown.
  AddBox({.maxLength = kNameBytes, .byteLimit = kNameBytes});
}

void AddressBookEditor::ShowRecord() {
  const model::CBData& entry = RecordOf(RecordIndex());
  if (entry.Valid < 1) {
    Text(kNumber).clear();
    Text(kName).clear();
    return;
  }
  // Num is the count of digits that StoreEntries wrote beside the number, 4 for "0123", and bounds
  // what is shown of the field.
  Text(kNumber) = model::FixStrLeft(platform::FixedText(entry.CallID), entry.Num);
  Text(kName) = platform::FixedText(entry.CBName);
}

void AddressBookEditor::OnLostFocus(int box) {
  if (box == kNumber && !platform::IsNumeric(Text(kNumber))) Text(kNumber).clear();
}

// Repeats the focus rule, so that a number still being typed when the save starts is tested too.
// One that fails is cleared, and KeyIsEmpty then reports an empty key.
void AddressBookEditor::RunSaveRules() { OnLostFocus(kNumber); }

bool AddressBookEditor::KeyIsEmpty() const { return model::RTrimAtNull(Text(kNumber)).isEmpty(); }

void AddressBookEditor::MarkNotInUse() { RecordOf(RecordIndex()).Valid = 0; }

bool AddressBookEditor::CheckEntries() {
  const int32_t index = RecordIndex();
  // The number is tested before the name, so when both are taken the message is the one for the
  // number.
  if (!model::IsIdFree(index, model::kListAddressBook, model::RTrimAtNull(Text(kNumber)), 0))
    return Refuse(model::LangText(99001));
  if (!model::IsNameFree(index, model::kListAddressBook, model::RTrimAtNull(Text(kName))))
    return Refuse(model::LangText(99000));
  return true;
}

void AddressBookEditor::StoreEntries() {
  model::CBData& entry = RecordOf(RecordIndex());
  const QString number = model::RTrimAtNull(Text(kNumber));
  entry.Num = static_cast<int16_t>(number.size());
  StoreFieldText(entry.CallID, number);
  StoreFieldText(entry.CBName, model::RTrimAtNull(Text(kName)));
  entry.Valid = 1;
}

}  // namespace editors
