/*
 * Edits one preset message through a private copy of its record, which goes back to the working
 * data whole. The shared load runs FillLists before ShowRecord, since the stored selections are
 * checked against the entries just added. On save KeyIsEmpty chooses between MarkNotInUse, which
 * clears the use flag of the copy, and StoreEntries, which puts the box's text into it; both end
 * in WriteBack.
 */
#include "editors/message_editor.h"

#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/lookups.h"
#include "model/text_trim.h"

namespace editors {

namespace {

constexpr int kContentBytes = 200;

// The entry at `index`, or entry 0 when the index lies outside the list.
int SafeIndex(const model::ComboBoxState& list, int index) {
  return index >= 0 && index < static_cast<int>(list.entries.size()) ? index : 0;
}

}  // namespace

MessageEditor::MessageEditor() : RecordEditor(model::kListPresetSms, 20903) {
  AddBox({.maxLength = 8, .keys = KeyClass::Digits, .visible = false});
  AddBox({.byteLimit = kContentBytes, .multiLine = true});
  AddCombo({.visible = false});
  AddCombo({.visible = false});
}

void MessageEditor::FillLists() {
  model::ComboBoxState& status = ComboAt(kStatus).list;
  status.Clear();
  status.Add(QStringLiteral("0"));
  status.Add(QStringLiteral("1"));
  status.selected = 0;
  model::ComboBoxState& sendType = ComboAt(kSendType).list;
  sendType.Clear();
  sendType.Add(model::LangText(20954));
  sendType.Add(model::LangText(20955));
  sendType.Add(model::LangText(20956));
  sendType.selected = 0;
}

void MessageEditor::ShowRecord() {
  record_ = model::Working().PresetSms()[static_cast<size_t>(RecordIndex())];
  // A record not in use shows empty boxes, and its lists stay on entry 0, where FillLists has just
  // put them.
  if (record_.Valid <= 0) {
    Text(kNumber).clear();
    Text(kContent).clear();
    return;
  }
  Text(kNumber) = model::LongToStr(record_.MsgCode);
  Text(kContent) = LinesToBox(platform::FixedText(record_.Context));
  ComboAt(kStatus).list.selected = SafeIndex(Combo(kStatus).list, record_.MsgType);
  ComboAt(kSendType).list.selected = SafeIndex(Combo(kSendType).list, record_.MsgState);
}

void MessageEditor::OnLostFocus(int box) {
  if (box == kNumber) Text(kNumber) = model::PadNumberText(Text(kNumber), 0);
}

bool MessageEditor::KeyIsEmpty() const {
  // Blanks and line breaks alone make no message.
  QString text = model::RTrimAtNull(LinesToRecord(Text(kContent)));
  // Line breaks go first, so what is left is compared with blanks alone: two blanks, a line break
  // and a blank give 3 of 3, and an empty text 0 of 0, both empty.
  text.remove(QStringLiteral("\r\n"));
  return text.count(u' ') == text.size();
}

void MessageEditor::MarkNotInUse() {
  // The text stays in the record.
  record_.Valid = 0;
  WriteBack();
}

void MessageEditor::StoreEntries() {
  record_.MsgCode = 0;
  StoreFieldText(record_.Context, model::RTrimAtNull(LinesToRecord(Text(kContent))));
  record_.MsgType = 0;
  record_.MsgState = 0;
  record_.Valid = 1;
  WriteBack();
}

void MessageEditor::WriteBack() {
  model::Working().PresetSms()[static_cast<size_t>(RecordIndex())] = record_;
}

}  // namespace editors
