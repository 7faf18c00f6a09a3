/*
 * Edits one radio ID record in place: the functions reach it through RecordOf, and nothing is
 * copied back at the end. The ID is the key field, so an empty ID marks the record not in use.
 * Otherwise CheckEntries tests the ID and then the name before StoreEntries writes them.
 * RadioIdRule brings the ID into range when its box loses the focus and again at every save, so
 * the checks see the number that will be stored.
 */
#include "editors/radio_id_editor.h"

#include <algorithm>

#include "model/conversions.h"
#include "model/data_set.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/lookups.h"
#include "model/text_trim.h"
#include "model/unique_names.h"
#include "model/uniqueness.h"

namespace editors {

namespace {

constexpr int kColourCodes = 16;

model::PCData& RecordOf(int32_t index) {
  return model::Working().RadioIds[static_cast<size_t>(index)];
}

}  // namespace

QString RadioIdRule(const QString& text) {
  const QString number = model::PadNumberText(text, 0);
  if (number.isEmpty()) return number;
  // "0" becomes 1 and "99999999" becomes 16776415. The box takes at most 8 digits, which fit an
  // int.
  const int32_t id = std::clamp(number.toInt(), 1, kHighestRadioId);
  return model::LongToStr(id);
}

RadioIdEditor::RadioIdEditor() : RecordEditor(model::kListRadioIds, 20100) {
  AddBox({.maxLength = 8, .keys = KeyClass::Digits, .byteLimit = 8});
  AddBox({.maxLength = 16, .byteLimit = 16, .defaultName = &model::DefaultRadioIdName});
  AddCombo({.visible = false});
}

void RadioIdEditor::FillLists() {
  model::ComboBoxState& codes = ComboAt(kColourCode).list;
  codes.Clear();
  for (int cc = 0; cc < kColourCodes; ++cc) codes.Add(QString::number(cc));
  codes.selected = 0;
}

void RadioIdEditor::ShowRecord() {
  const model::PCData& id = RecordOf(RecordIndex());
  if (id.Valid < 1) {
    Text(kId).clear();
    Text(kName).clear();
    ComboAt(kColourCode).list.selected = 0;
    return;
  }
  Text(kId) = model::LongToStr(id.Code);
  // A stored code outside 0 to 15 selects entry 0, so the next save that stores the entries writes
  // 0 in its place.
  ComboAt(kColourCode).list.selected = id.CC >= 0 && id.CC < kColourCodes ? id.CC : 0;
  Text(kName) = platform::FixedText(id.Name);
}

void RadioIdEditor::OnLostFocus(int box) {
  if (box == kId) Text(kId) = RadioIdRule(Text(kId));
}

// Runs whether or not the ID box holds the focus.
void RadioIdEditor::RunSaveRules() { OnLostFocus(kId); }

int16_t RadioIdEditor::UseFlag() const { return RecordOf(RecordIndex()).Valid; }

bool RadioIdEditor::KeyIsEmpty() const { return model::RTrimAtNull(Text(kId)).isEmpty(); }

// The ID and name stay in the record; ShowRecord leaves them out while Valid is below 1.
void RadioIdEditor::MarkNotInUse() { RecordOf(RecordIndex()).Valid = 0; }

bool RadioIdEditor::CheckEntries() {
  const int32_t index = RecordIndex();
  if (!model::IsIdFree(index, model::kListRadioIds, model::RTrimAtNull(Text(kId)), 0))
    return Refuse(model::LangText(99001));
  // The name as typed: an empty name is tested before it gets the default.
  if (!model::IsNameFree(index, model::kListRadioIds, model::RTrimAtNull(Text(kName))))
    return Refuse(model::LangText(99000));
  return true;
}

void RadioIdEditor::StoreEntries() {
  const int32_t index = RecordIndex();
  model::PCData& id = RecordOf(index);
  QString name = model::RTrimAtNull(Text(kName));
  // The default is made from the record index and goes into the record, not into the box.
  if (name.isEmpty()) name = model::DefaultRadioIdName(index);
  id.Code = model::RTrimAtNull(Text(kId)).toInt();
  id.CC = static_cast<int16_t>(Combo(kColourCode).list.selected);
  StoreFieldText(id.Name, name);
  id.Valid = 1;
}

void RadioIdEditor::FixReferences(int16_t oldUseFlag) {
  // The fixer takes the 1-based row, not the record index the other steps use.
  model::UpdateRadioIdRefs(Row(), oldUseFlag);
}

}  // namespace editors
