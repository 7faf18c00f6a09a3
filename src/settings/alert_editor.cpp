/*
 * Holds the alert settings dialog's state without any widgets: it fills the choice lists, shows a
 * stored alert record in them and builds the record again from what is chosen. Open takes a
 * private copy of the record from the working data set. The choosing methods then change only the
 * editor's boxes, and the working data is written by Ok alone, so leaving without Ok changes
 * nothing stored. Most lists store the chosen position or a number one off from it, so the order
 * in which a list is filled is part of the data format. Choices that govern other boxes go through
 * Combo1Click and Combo2Click, both while loading and when the user chooses.
 */
#include "settings/alert_editor.h"

#include <algorithm>

#include "editors/key_filter.h"
#include "model/conversions.h"
#include "model/data_set.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/list_fillers.h"
#include "model/lookups.h"
#include "settings/choice_lists.h"

namespace settings {

namespace {

// A fixed-width text as the dialog carries it: trailing blanks removed, then
// cut before the first 0 byte.
template <size_t N>
QByteArray FieldBytes(const char (&field)[N]) {
  // The length is given because a field filled to its last character has no closing 0 byte.
  QByteArray bytes(field, static_cast<qsizetype>(N));
  while (!bytes.isEmpty() && bytes.back() == ' ') bytes.chop(1);
  // The blanks go first, so a blank standing before a 0 byte stays: "AB", blank, 0, blank becomes
  // "AB" and one blank.
  const qsizetype zero = bytes.indexOf('\0');
  if (zero >= 0) bytes.truncate(zero);
  return bytes;
}

// Stores carried bytes back, padded with blanks to the field's width.
template <size_t N>
void StoreFieldBytes(char (&field)[N], const QByteArray& bytes) {
  // No closing 0 byte is written. A field that held "AB", 0, "X" was carried as "AB" and comes
  // back as "AB" and two blanks, so even an unedited text may change its bytes.
  for (size_t i = 0; i < N; ++i)
    field[i] = static_cast<qsizetype>(i) < bytes.size() ? bytes[static_cast<qsizetype>(i)] : ' ';
}

// The lists stored through this have at most 256 entries, so the position fits in 16 bits.
int16_t Position(const editors::ComboBox& box) { return static_cast<int16_t>(box.list.selected); }

// The times in seconds: "1" to "255" at positions 0 to 254.
void FillTimes(editors::ComboBox& box) { AddNumbers(box.list, 1, 255); }
// The cycles: "continuous" at position 0, then "1" to "255".
void FillCycles(editors::ComboBox& box) {
  // This entry moves the numbers up by one, so position and cycle count agree: position 5 is "5".
  // The times have no such entry and need an offset of one.
  box.list.Add(model::LangText(2636));
  AddNumbers(box.list, 1, 255);
}
// The channel selections: the emergency channel, or the current channel.
void FillChannelSelections(editors::ComboBox& box) {
  AddTexts(box.list, {model::LangText(2634), model::LangText(2635)});
}

// The channel list shows the stored channel when it is listed, else its first entry.
void ShowChannel(editors::ComboBox& box, int16_t channelIndex) {
  // Channel indexes count from 0, but the list entries carry index plus 1 as their data. Index 4
  // is looked up as 5, and Ok takes the 1 off again.
  model::SelectComboByTextAndData(box.list, model::ChannelNameByIndex(channelIndex, QString()),
                                  channelIndex + 1);
}

}  // namespace

// Pairs each control's name with the ID of its caption text. Several controls may share one text,
// as Label1_0 and Label2_0 do. The table is built on the first call and lives until the program
// ends, so callers may keep the reference.
const CaptionTable& AlertEditor::ShowAlertTexts() {
  static const CaptionTable table{
      {.control = "FrmAlert", .labelId = 2600},  {.control = "Label1_0", .labelId = 2602},
      {.control = "Label1_1", .labelId = 2603},  {.control = "Label1_2", .labelId = 2604},
      {.control = "Label1_3", .labelId = 2605},  {.control = "Label1_4", .labelId = 2606},
      {.control = "Label1_5", .labelId = 2607},  {.control = "Label1_6", .labelId = 2608},
      {.control = "Label1_7", .labelId = 2609},  {.control = "Label1_8", .labelId = 2610},
      {.control = "Frame1_0", .labelId = 30200}, {.control = "Frame1_1", .labelId = 30201},
      {.control = "Frame1_2", .labelId = 30202}, {.control = "Label2_0", .labelId = 2602},
      {.control = "Label2_1", .labelId = 2609},  {.control = "Label2_2", .labelId = 20520},
      {.control = "Label2_3", .labelId = 20521}, {.control = "Label2_4", .labelId = 20522},
      {.control = "Label2_5", .labelId = 20523}, {.control = "Label2_6", .labelId = 20524},
      {.control = "Label2_7", .labelId = 20525}, {.control = "Label2_8", .labelId = 20526},
      {.control = "Label3_0", .labelId = 20510}, {.control = "Label3_1", .labelId = 20511},
      {.control = "Label3_2", .labelId = 20512}, {.control = "Label3_3", .labelId = 30210},
      {.control = "Label3_4", .labelId = 30211}, {.control = "Label3_5", .labelId = 30212},
      {.control = "Label3_6", .labelId = 30213}, {.control = "Label4_0", .labelId = 30220},
      {.control = "Label4_1", .labelId = 30221}, {.control = "Label4_2", .labelId = 30222},
      {.control = "Check1", .labelId = 30153},   {.control = "Check2", .labelId = 30250},
      {.control = "Label5", .labelId = 30194},
  };
  return table;
}

// The order matters: the lists must have entries before positions are selected in them, and the
// copy must be taken before showing, because RefillIdList also reads the tone code from it.
void AlertEditor::Open() {
  FillAlertLists();
  copy_ = model::Working().Header.Alert;
  ShowAlertData();
}

void AlertEditor::FillAlertLists() {
  // Starting from fresh boxes keeps a second Open from adding every entry twice, and drops the
  // enabled states left by the previous record.
  for (auto* boxes : {&combo1_, &combo2_})
    for (editors::ComboBox& box : *boxes) box = {};
  for (editors::ComboBox& box : combo3_) box = {};
  combo4_ = {};

  // Entry 0 must stay the local alarm, which Combo1Click tests by position.
  AddTexts(combo1_[kAnaKind].list, {model::LangText(2630), model::LangText(2631),
                                    model::LangText(2632), model::LangText(2633)});
  // RefillIdList picks the code list by these positions: 1 for DTMF, 2 for 5Tone, and no codes for
  // the first entry.
  AddTexts(combo1_[kToneType].list,
           {model::LangText(2436), QStringLiteral("DTMF"), QStringLiteral("5Tone")});
  for (int i : {kAnaTime, kAnaTxTime, kAnaRxTime}) FillTimes(combo1_[i]);
  FillChannelSelections(combo1_[kAnaSet]);
  model::FillChannelCombo(combo1_[kAnaChan].list, 0, QString(), 0);
  FillCycles(combo1_[kAnaCycle]);

  AddTexts(combo2_[kDigiKind].list, {model::LangText(2630), model::LangText(2631),
                                     model::LangText(30234), model::LangText(30235)});
  model::FillChannelCombo(combo2_[kDigiChan].list, 1, QString(), 0);
  AddTexts(combo2_[kRing].list, {model::LangText(20553), model::LangText(20554),
                                 model::LangText(20555), model::LangText(20556)});
  AddTexts(combo2_[kCallType].list,
           {model::LangText(20550), model::LangText(20551), model::LangText(20552)});
  for (int i : {kDigiTime, kDigiTxTime, kDigiRxTime}) FillTimes(combo2_[i]);
  FillChannelSelections(combo2_[kDigiSet]);
  FillCycles(combo2_[kDigiCycle]);

  // Here the position itself is stored, so the record holds one less than the number shown: a
  // stored 9 shows as 10.
  AddNumbers(combo3_[0].list, 1, 256, model::LangText(30230));
  AddNumbers(combo3_[1].list, 1, 256, model::LangText(30231));
  AddTexts(combo3_[2].list, {model::LangText(30232), model::LangText(30233)});
  AddNumbers(combo4_.list, 0, 255);
}

// Rebuilds the code list for the tone type now selected; for any type but DTMF and 5Tone it stays
// empty. The code looked for is the one in the copy, which changes only on Ok, so switching the
// type back and forth returns to the loaded code and not to one picked since.
void AlertEditor::RefillIdList() {
  model::ComboBoxState& ids = combo1_[kToneId].list;
  ids.Clear();
  switch (combo1_[kToneType].list.selected) {
    case 1:
      model::AddDTMFCodeItems(ids);
      break;
    case 2:
      model::Add5ToneCodeItems(ids);
      break;
    default:
      return;
  }
  // The loaded record's code, else the first code in use.
  model::SetComboTextMatch(ids, QString::number(copy_.Tone_ID + 1), QString());
}

void AlertEditor::ShowAlertData() {
  const model::AlertData& a = copy_;
  model::SelectPositionSafe(combo1_[kAnaKind].list, a.AnaKind);
  Combo1Click(kAnaKind);
  model::SelectPositionSafe(combo1_[kToneType].list, a.ToneType);
  // Needs the tone type selected just above, since that decides which codes are listed.
  RefillIdList();
  // Times are stored as the number itself while positions start at 0: a stored 30 selects position
  // 29, and Ok adds the 1 back.
  model::SelectPositionSafe(combo1_[kAnaTime].list, a.Time - 1);
  model::SelectPositionSafe(combo1_[kAnaTxTime].list, a.Tx_Time - 1);
  model::SelectPositionSafe(combo1_[kAnaRxTime].list, a.Rx_Time - 1);
  model::SelectPositionSafe(combo1_[kAnaSet].list, a.Set);
  Combo1Click(kAnaSet);
  ShowChannel(combo1_[kAnaChan], a.AnaChan);
  model::SelectPositionSafe(combo1_[kAnaCycle].list, a.Cycle);

  model::SelectPositionSafe(combo2_[kDigiKind].list, a.DigiKind);
  ShowChannel(combo2_[kDigiChan], a.DigiChan);
  model::SelectPositionSafe(combo2_[kCallType].list, a.AlarmCall.Call_Type);
  model::SelectPositionSafe(combo2_[kRing].list, a.AlarmCall.Ring);
  // Must follow the selection of the ring entry: for a call type above 0 this sets the ring back
  // to entry 0, whatever the record held.
  Combo2Click(kCallType);
  model::SelectPositionSafe(combo2_[kDigiTime].list, a.Digi_Time - 1);
  model::SelectPositionSafe(combo2_[kDigiTxTime].list, a.Digi_Tx_Time - 1);
  model::SelectPositionSafe(combo2_[kDigiRxTime].list, a.Digi_Rx_Time - 1);
  model::SelectPositionSafe(combo2_[kDigiSet].list, a.Digi_Set);
  Combo2Click(kDigiSet);
  model::SelectPositionSafe(combo2_[kDigiCycle].list, a.Digi_Cycle);

  model::SelectPositionSafe(combo3_[0].list, a.AloneTime);
  model::SelectPositionSafe(combo3_[1].list, a.AloneProTime);
  model::SelectPositionSafe(combo3_[2].list, a.AloneAck);

  // A number the radio cannot hold shows the nearest it can.
  number_ = model::LongToStr(std::clamp(a.AlarmCall.Code, 0, kMaxNumber));
  hidden_[kName] = FieldBytes(a.AlarmCall.Name);
  hidden_[kCity] = FieldBytes(a.AlarmCall.City);
  hidden_[kAlarmText] = FieldBytes(a.AlarmText1);
  hidden_[kStunText] = FieldBytes(a.AlarmText2);
  hidden_[kKillText] = FieldBytes(a.AlarmText3);
  hidden_[kWakeUpText] = FieldBytes(a.AlarmText4);

  // Any stored value but 0 shows the box checked.
  const model::OptionData& option = model::Working().Header.Option;
  check1_ = option.FailAlarm != 0;
  check2_ = a.DigiAlarmRevEn != 0;
  model::SelectPositionSafe(combo4_.list, option.ManDownWait);
}

// Brings the boxes that depend on box i in line with its selection, which must already be set.
// Boxes that govern no other are ignored.
void AlertEditor::Combo1Click(int i) {
  switch (i) {
    case kAnaKind: {
      // Only a local alarm (entry 0) has an alarm time; the others send an ID.
      const bool local = combo1_[kAnaKind].list.selected == 0;
      combo1_[kAnaTime].enabled = local;
      for (int other : {kToneType, kToneId, kAnaTxTime, kAnaRxTime})
        combo1_[other].enabled = !local;
      break;
    }
    case kToneType:
      RefillIdList();
      break;
    case kAnaSet:
      // Only entry 0, the emergency channel, needs a channel to be picked. With nothing selected
      // the channel list keeps the state it had.
      if (combo1_[kAnaSet].list.selected >= 0)
        combo1_[kAnaChan].enabled = combo1_[kAnaSet].list.selected == 0;
      break;
    default:
      break;
  }
}

void AlertEditor::Combo2Click(int i) {
  switch (i) {
    case kCallType:
      // Only call type 0 leaves the ring open to choice. Going back to it enables the ring box
      // again but does not restore the entry chosen earlier.
      if (combo2_[kCallType].list.selected > 0) {
        model::SelectPositionSafe(combo2_[kRing].list, 0);
        combo2_[kRing].enabled = false;
      } else {
        combo2_[kRing].enabled = true;
      }
      break;
    case kDigiSet:
      if (combo2_[kDigiSet].list.selected >= 0)
        combo2_[kDigiChan].enabled = combo2_[kDigiSet].list.selected == 0;
      break;
    default:
      break;
  }
}

// The selection is set before the click is handled, because the handler reads it from the box. The
// position is taken as given, without a range check.
void AlertEditor::ChooseCombo1(int i, int position) {
  combo1_.at(static_cast<size_t>(i)).list.selected = position;
  Combo1Click(i);
}

void AlertEditor::ChooseCombo2(int i, int position) {
  combo2_.at(static_cast<size_t>(i)).list.selected = position;
  Combo2Click(i);
}

void AlertEditor::ChooseCombo3(int i, int position) {
  combo3_.at(static_cast<size_t>(i)).list.selected = position;
}

void AlertEditor::ChooseCombo4(int position) { combo4_.list.selected = position; }

void AlertEditor::NumberChanged(const QString& text) {
  // Filtering comes before cutting, so rejected characters do not use up the length. With a limit
  // of 3, "1a234" would give "123", where cutting first would leave "12".
  number_ = editors::FilterText(editors::KeyClass::Digits, text).left(kNumberLength);
}

// Reads every box whether or not it is enabled, so values of greyed-out boxes are stored too.
// Values go into the copy first, which keeps any part of the record that has no box here as it was
// on Open.
void AlertEditor::Ok() {
  model::AlertData& a = copy_;
  a.AnaKind = Position(combo1_[kAnaKind]);
  a.ToneType = Position(combo1_[kToneType]);
  // The list shows codes counted from 1 and the record counts from 0. A text that is not a number
  // counts as 1 and is stored as 0.
  a.Tone_ID = static_cast<int16_t>(model::ParseIntOrDefault(combo1_[kToneId].list.Text(), 1) - 1);
  a.Time = static_cast<int16_t>(Position(combo1_[kAnaTime]) + 1);
  a.Tx_Time = static_cast<int16_t>(Position(combo1_[kAnaTxTime]) + 1);
  a.Rx_Time = static_cast<int16_t>(Position(combo1_[kAnaRxTime]) + 1);
  a.Set = Position(combo1_[kAnaSet]);
  // Falls back to 1, and so to channel index 0, when the list has no entry data to give.
  a.AnaChan = static_cast<int16_t>(model::ComboItemDataOrDefault(combo1_[kAnaChan].list, 1) - 1);
  a.Cycle = Position(combo1_[kAnaCycle]);
  a.DigiKind = Position(combo2_[kDigiKind]);
  a.DigiChan = static_cast<int16_t>(model::ComboItemDataOrDefault(combo2_[kDigiChan].list, 1) - 1);
  a.AlarmCall.Ring = Position(combo2_[kRing]);
  a.AlarmCall.Call_Type = Position(combo2_[kCallType]);
  a.AloneTime = Position(combo3_[0]);
  a.AloneProTime = Position(combo3_[1]);
  a.AloneAck = Position(combo3_[2]);
  a.Digi_Time = static_cast<int16_t>(Position(combo2_[kDigiTime]) + 1);
  a.Digi_Tx_Time = static_cast<int16_t>(Position(combo2_[kDigiTxTime]) + 1);
  a.Digi_Rx_Time = static_cast<int16_t>(Position(combo2_[kDigiRxTime]) + 1);
  a.Digi_Set = Position(combo2_[kDigiSet]);
  a.Digi_Cycle = Position(combo2_[kDigiCycle]);
  a.AlarmCall.Code = model::ParseIntOrDefault(number_, 0);
  StoreFieldBytes(a.AlarmCall.Name, hidden_[kName]);
  StoreFieldBytes(a.AlarmCall.City, hidden_[kCity]);
  StoreFieldBytes(a.AlarmText1, hidden_[kAlarmText]);
  StoreFieldBytes(a.AlarmText2, hidden_[kStunText]);
  StoreFieldBytes(a.AlarmText3, hidden_[kKillText]);
  StoreFieldBytes(a.AlarmText4, hidden_[kWakeUpText]);
  // These two settings belong to the general options and not to the alert record, so they are
  // written in place and the other options stay untouched.
  model::OptionData& option = model::Working().Header.Option;
  option.FailAlarm = check1_ ? 1 : 0;
  a.DigiAlarmRevEn = check2_ ? 1 : 0;
  option.ManDownWait = static_cast<uint8_t>(Position(combo4_));
  // Replaces the whole record in one step, once every field of the copy is set.
  model::Working().Header.Alert = a;
}

}  // namespace settings
