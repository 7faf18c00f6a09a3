/*
 * Edits the frequency and the scan choice of one FM channel, reading and writing the working table
 * directly rather than through a private copy. The frequency is the key: an empty box marks a
 * memory channel as not in use, while the VFO row is kept. FillLists sets the scan default that
 * ShowRecord leaves standing for a record not in use, so the lists have to be filled first.
 */
#include "editors/fm_editor.h"

#include "model/data_set.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "model/text_helpers.h"
#include "model/value_format.h"
#include "platform/numbers.h"

namespace editors {

namespace {

model::FMData& RecordOf(int32_t index) {
  return model::Working().FmChannels[static_cast<size_t>(index)];
}

}  // namespace

FmChannelEditor::FmChannelEditor() : RecordEditor(model::kListFmChannels, 21300) {
  AddBox({.maxLength = 6, .keys = KeyClass::Frequency});
  AddCombo({});
}

bool FmChannelEditor::IsVfoRow() const { return Row() > model::kFmMemoryCount; }

void FmChannelEditor::FillLists() {
  ComboBox& scan = ComboAt(kScan);
  scan.list.Clear();
  scan.list.Add(model::LangText(21350));
  scan.list.Add(model::LangText(21351));
  // A new channel joins the scan; the VFO takes no part in it.
  scan.list.selected = IsVfoRow() ? 0 : 1;
  scan.enabled = !IsVfoRow();
}

void FmChannelEditor::ShowRecord() {
  const model::FMData& fm = RecordOf(RecordIndex());
  if (fm.Valid < 1) {
    Text(kFrequency).clear();
    return;
  }
  Text(kFrequency) = model::FormatFre2(fm.RxFre);
  // The VFO keeps item 0: its list is disabled, and a save stores what it shows.
  if (!IsVfoRow()) ComboAt(kScan).list.selected = fm.Scan == 1 ? 1 : 0;
}

void FmChannelEditor::OnLostFocus(int box) {
  if (box == kFrequency) Text(kFrequency) = model::FormatFmFreq(Text(kFrequency));
}

// Formats the frequency as leaving the box would, so the key test and the store work on the
// formatted text even if the box still has the focus.
void FmChannelEditor::RunSaveRules() { OnLostFocus(kFrequency); }

bool FmChannelEditor::KeyIsEmpty() const { return Text(kFrequency).isEmpty(); }

bool FmChannelEditor::KeepsRowWhenEmpty() const { return IsVfoRow(); }

// Only the flag changes; ShowRecord tests it first, so the old frequency left in the record is not
// shown.
void FmChannelEditor::MarkNotInUse() { RecordOf(RecordIndex()).Valid = 0; }

void FmChannelEditor::StoreEntries() {
  model::FMData& fm = RecordOf(RecordIndex());
  fm.RxFre = platform::NumberOr(Text(kFrequency), 0);
  fm.Scan = static_cast<int16_t>(Combo(kScan).list.selected);
  fm.Valid = 1;
}

void FmChannelEditor::FixReferences(int16_t) { model::UpdateFMRefs(); }

}  // namespace editors
