/*
 * Holds the rules of the DTMF dialog, moving data between the working data set's DTMF record and
 * the dialog's lists, boxes and checks. Load goes through the seams to fill the lists first and
 * then show the record, since a selection needs entries to point at. User events then change only
 * the dialog's state, with separator, own ID and reset time each adjusting dependent controls. Ok
 * checks and arms a timer flag, and OkTimerTick does the storing. List positions are converted to
 * record values on storing and back on showing, so the entry order and both conversions must
 * change together.
 */
#include "signalling/dtmf_dialog.h"

#include <algorithm>
#include <cmath>

#include "model/conversions.h"
#include "model/data_set.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/text_trim.h"
#include "platform/codec.h"
#include "platform/notifier.h"
#include "platform/numbers.h"
#include "signalling/captions.h"

namespace signalling {

namespace {

// The entries of the separator and group-code lists, in value order from 10.
const char* const kSignalDigits[] = {"A", "B", "C", "D", "*", "#"};
const char* const kSpeeds[] = {"50", "100", "200", "300", "500"};
constexpr int kLongestCode = 16;
constexpr int kLongestKillCode = 14;
constexpr int kOwnIdLength = 3;
// The stored value for no group code; the list shows it at position 0.
constexpr int16_t kGroupCodeOff = 255;

const CaptionRow kCaptions[] = {
    {.control = "Frame1", .labelId = 1602},         {.control = "Label2", .labelId = 1603},
    {.control = "LabelCombo1_2", .labelId = 1741},  {.control = "LabelText3", .labelId = 3002},
    {.control = "LabelCombo1_5", .labelId = 1604},  {.control = "LabelCombo1_6", .labelId = 1605},
    {.control = "LabelCombo1_7", .labelId = 1606},  {.control = "LabelCombo1_8", .labelId = 1607},
    {.control = "LabelCombo1_9", .labelId = 1608},  {.control = "LabelCombo1_10", .labelId = 1609},
    {.control = "LabelCombo1_11", .labelId = 1610}, {.control = "LabelCombo1_12", .labelId = 1611},
    {.control = "LabelCombo1_14", .labelId = 1615}, {.control = "Check1_0", .labelId = 1612},
    {.control = "Check1_1", .labelId = 1614},       {.control = "CommandSpecial", .labelId = 3003},
    {.control = "Label1_18", .optionId = 60069},    {.control = "Label1_19", .optionId = 60093},
    {.control = "Label1_16", .optionId = 60302},    {.control = "Label1_17", .optionId = 60303},
    {.control = "CommandOK", .labelId = 90000},     {.control = "CommandCancel", .labelId = 90001},
};

// Refers to the working data set itself, so a write through it takes effect there at once.
model::DTMFData& Record() { return model::Working().Header.DTMF; }

// The code entries in the order of the code boxes.
model::DTMFCodeEntry& CodeEntry(model::DTMFData& d, int box) {
  // Boxes 0 to 15 fall to the default branch and index EncInfo directly; the four named boxes have
  // entries of their own.
  switch (box) {
    case kPttIdBeginBox:
      return d.EncStart;
    case kPttIdEndBox:
      return d.EncEnd;
    case kKillBox:
      return d.Kill;
    case kStunBox:
      return d.Stun;
    default:
      return d.EncInfo[static_cast<size_t>(box)];
  }
}

// A stored code as its box shows it: the first Length bytes (Length taken
// within 0 to 16) in display form, kept to the DTMF alphabet and the box's
// length, so that OK stores what the box shows.
QString ShownCode(const model::DTMFCodeEntry& entry, int maxLength) {
  // A negative Length reads as 0 and one above 16 as 16, so a damaged record cannot make the read
  // run past the code's bytes.
  const int length = std::clamp<int>(entry.Length, 0, kLongestCode);
  const QString stored = platform::FromAnsi(entry.Code, length);
  return editors::FilterText(editors::KeyClass::Dtmf, model::DtmfCodeToDisplay(stored))
      .left(maxLength);
}

// The value when it lies within [low, high], else the fallback.
int16_t Within(int16_t value, int low, int high, int16_t fallback) {
  // A value out of range takes the fallback, not the nearest limit: 9 within 0 to 4 with fallback
  // 0 gives 0, not 4.
  return value < low || value > high ? fallback : value;
}

void Select(model::ComboBoxState& list, int index) {
  // An index outside the list clears the selection to -1, so code reading `selected` must expect
  // that value.
  list.selected = index >= 0 && index < static_cast<int>(list.entries.size()) ? index : -1;
}

int IndexOfText(const model::ComboBoxState& list, const QString& text) {
  for (size_t i = 0; i < list.entries.size(); ++i)
    if (list.entries[i].text == text) return static_cast<int>(i);
  return -1;
}

// Selects the entry FindComboText finds for the text (entry 0 when none).
void SelectFound(model::ComboBoxState& list, const QString& text) {
  Select(list, IndexOfText(list, model::FindComboText(list, text, QString(), QString())));
}

// Only lengthens: "5" to length 3 becomes "500", while a longer text comes back uncut.
QString PaddedRight(QString text, int length) {
  while (text.size() < length) text.append(u'0');
  return text;
}

}  // namespace

DtmfDialogSeams EditionADtmfSeams() {
  // The order must match the field order of DtmfDialogSeams, as the pointers are assigned by
  // position.
  return {&LoadDTMFDialogEditionA, &ShowDTMFDialogTextsEditionA, &ShowDTMFDataEditionA,
          &StoreDTMFDataEditionA};
}

DtmfDialogSeams& DtmfSeams() {
  static DtmfDialogSeams seams = EditionADtmfSeams();
  return seams;
}

bool IsDigitsPiece(const QString& text) {
  // An empty text is no digits piece. The code-shape tests below rely on this, because all_of
  // alone would accept it.
  if (text.isEmpty()) return false;
  return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

QString ShownOwnId(const QString& stored) {
  const QString id = model::RTrimAtNull(stored);
  // One character that is no digit discards the whole ID: "12A" shows "000", whereas "12" shows
  // "120" and "1234" shows "123".
  if (!IsDigitsPiece(id)) return QStringLiteral("000");
  return PaddedRight(id.left(kOwnIdLength), kOwnIdLength);
}

QString PadOwnId(const QString& text) { return PaddedRight(text, kOwnIdLength); }

DtmfDialog::DtmfDialog() {
  // The kill and stun boxes take 14 characters, the boxes before them 16.
  for (int k = 0; k < kCodeBoxCount; ++k)
    Codes[static_cast<size_t>(k)].maxLength = k >= kKillBox ? kLongestKillCode : kLongestCode;
  Text3.maxLength = kOwnIdLength;
  Text3.keys = editors::KeyClass::Digits;
}

DtmfDialog::~DtmfDialog() = default;

void DtmfDialog::Load() {
  okTimer_ = false;
  closed_ = false;
  focusedBox_ = -1;
  DtmfSeams().Load(*this);
}

void LoadDTMFDialogEditionA(DtmfDialog& dialog) {
  // Until a code box gets the focus, a special code goes into box 0.
  dialog.CurDTMFEditID = 0;
  // Both steps go through the seams, so a replaced one is used even while this Load stays in
  // place. The texts come first because the data step selects among the entries they add.
  DtmfSeams().ShowDTMFDialogTexts(dialog);
  DtmfSeams().ShowDTMFData(dialog);
}

void ShowDTMFDialogTextsEditionA(DtmfDialog& d) {
  d.Title = QStringLiteral("DTMF");
  LookUpCaptions(kCaptions, d.Captions);
  // Label1_0 to Label1_15 read M1 to M16; Label1_16 to Label1_19 come from the table above.
  for (int k = 0; k < 16; ++k)
    d.Captions[QStringLiteral("Label1_%1").arg(k)] = QStringLiteral("M%1").arg(k + 1);

  auto& speed = d.Combo1[kSpeedList];
  speed.Clear();
  for (const char* ms : kSpeeds) speed.Add(QLatin1String(ms) + model::LangText(1780));
  auto& separator = d.Combo1[kSeparatorList];
  auto& group = d.Combo1[kGroupCodeList];
  separator.Clear();
  group.Clear();
  // This extra first entry shifts the group list by one against the separator list: "A", value 10,
  // is position 1 here and position 0 there.
  group.Add(model::LangText(1755));
  for (const char* digit : kSignalDigits) {
    separator.Add(QLatin1String(digit));
    group.Add(QLatin1String(digit));
  }
  auto& response = d.Combo1[kResponseList];
  response.Clear();
  response.Add(model::LangText(1650));
  response.Add(model::LangText(1651));
  response.Add(model::LangText(1653));
  auto& firstDelay = d.Combo1[kFirstDelayList];
  auto& resetTime = d.Combo1[kResetTimeList];
  firstDelay.Clear();
  resetTime.Clear();
  // Position i stands for 10 * i in the first-delay list and for i tenths in the reset-time list,
  // so in both the position is the stored value.
  for (int i = 0; i <= 250; ++i) {
    firstDelay.Add(QString::number(10 * i));
    resetTime.Add(platform::FormatNumber(i / 10.0, u"0.0"));
  }
  for (int list : {kDelayBeforeList, kDelayAfterList}) {
    auto& delay = d.Combo1[static_cast<size_t>(list)];
    delay.Clear();
    // These lists start at 10, not 0, so position i stands for the stored value i + 1.
    for (int i = 1; i <= 250; ++i) delay.Add(QString::number(10 * i));
  }
  auto& pause = d.Combo1[kPauseList];
  pause.Clear();
  pause.Add(model::LangText(1755));
  // The full range at first; ResetTimeRule later cuts the list to the chosen reset time.
  for (int s = 5; s <= 75; ++s) pause.Add(QString::number(s));
  auto& dCode = d.Combo1[kDCodeList];
  dCode.Clear();
  dCode.Add(model::LangText(1755));
  for (int i = 1; i <= 16; ++i) dCode.Add(QString::number(i) + model::LangText(1781));
}

void ShowDTMFDataEditionA(DtmfDialog& d) {
  const model::DTMFData& r = Record();
  Select(d.Combo1[kSpeedList], Within(r.Speed, 0, 4, 0));
  d.Text3.text = ShownOwnId(platform::FromAnsi(r.ID, sizeof r.ID));
  // Selecting the separator runs its rule; no code is shown yet.
  d.ComboChosen(kSeparatorList, Within(r.InterCode, 10, 15, 14) - 10);
  // Group code: 10 to 15 are A to #; anything else (the stored 255 among
  // them) shows off, which OK stores as 255.
  const int16_t group = r.GroupCode;
  // Value 10 goes to position 1 and 15 to position 6, past the off entry.
  Select(d.Combo1[kGroupCodeList], group >= 10 && group <= 15 ? group - 9 : 0);
  for (int box : {kPttIdBeginBox,
                  kPttIdEndBox,
                  kKillBox,
                  kStunBox,
                  0,
                  1,
                  2,
                  3,
                  4,
                  5,
                  6,
                  7,
                  8,
                  9,
                  10,
                  11,
                  12,
                  13,
                  14,
                  15}) {
    DtmfBox& code = d.Codes[static_cast<size_t>(box)];
    code.text = ShownCode(CodeEntry(Record(), box), code.maxLength);
  }
  Select(d.Combo1[kResponseList], Within(r.UncodeAck, 0, 2, 0));
  Select(d.Combo1[kFirstDelayList], Within(r.EncodeDelay, 0, 250, 0));
  // The text is looked up rather than the position computed: a stored 3 looks for "30" and lands
  // on position 2.
  SelectFound(d.Combo1[kDelayBeforeList], QString::number(int(r.TM) * 10));
  // A pause time below 5 is off; one the list does not hold shows off too.
  if (r.LOCKOUTTM < 5)
    Select(d.Combo1[kPauseList], 0);
  else
    SelectFound(d.Combo1[kPauseList], QString::number(r.LOCKOUTTM));
  // The one decimal matches the list's texts: 75 gives "7.5", and a value above 250 falls back to
  // "0.0".
  const QString reset =
      r.DECTM > 250 ? QStringLiteral("0.0") : platform::FormatNumber(r.DECTM / 10.0, u"#0.0");
  // Goes through ComboChosen so that ResetTimeRule runs. The pause time has to be selected before
  // this, since the rule does nothing without a selection and otherwise carries the selected text
  // over into the shortened list.
  d.ComboChosen(kResetTimeList,
                IndexOfText(d.Combo1[kResetTimeList],
                            model::FindComboText(d.Combo1[kResetTimeList], reset, {}, {})));
  SelectFound(d.Combo1[kDelayAfterList], QString::number(int(r.ENDTM) * 10));
  Select(d.Combo1[kDCodeList], Within(r.D_Code, 0, 16, 0));
  d.Check1[0] = Within(r.Beep, 0, 1, 0) == 1;
  d.Check1[1] = Within(r.PTTID, 0, 1, 0) == 1;
}

void StoreDTMFDataEditionA(DtmfDialog& d) {
  // The record is complete before the channel references are updated; calling
  // StoreDTMFControlsEditionA by itself leaves that update out.
  StoreDTMFControlsEditionA(d);
  model::UpdateChannelSignalRefs();
}

void StoreDTMFControlsEditionA(DtmfDialog& d) {
  model::DTMFData& r = Record();
  auto position = [&d](int list) { return static_cast<int16_t>(d.Combo1[list].selected); };
  r.Speed = position(kSpeedList);
  platform::SetFixedText(r.ID, PadOwnId(d.Text3.text));
  // Undoes the shift made on showing: position 4, "*", is stored as 14.
  r.InterCode = static_cast<int16_t>(position(kSeparatorList) + 10);
  // Position 0 and no selection both store 255; position 1, "A", stores 10.
  r.GroupCode = position(kGroupCodeList) <= 0 ? kGroupCodeOff
                                              : static_cast<int16_t>(position(kGroupCodeList) + 9);
  r.UncodeAck = position(kResponseList);
  r.EncodeDelay = position(kFirstDelayList);
  r.TM = static_cast<int16_t>(position(kDelayBeforeList) + 1);
  r.DECTM = position(kResetTimeList);
  r.ENDTM = static_cast<int16_t>(position(kDelayAfterList) + 1);
  // Stores the number shown, not the position, because the list jumps from off straight to 5:
  // position 1 stores 5.
  r.LOCKOUTTM =
      position(kPauseList) <= 0 ? 0 : static_cast<uint8_t>(d.Combo1[kPauseList].Text().toInt());
  r.D_Code = position(kDCodeList);
  r.Beep = d.Check1[0] ? 1 : 0;
  r.PTTID = d.Check1[1] ? 1 : 0;
  for (int box = 0; box < kCodeBoxCount; ++box) {
    const QString text = d.Codes[static_cast<size_t>(box)].text;
    model::DTMFCodeEntry& entry = CodeEntry(r, box);
    // Length counts the characters the box shows, so an emptied box stores 0.
    entry.Length = static_cast<int16_t>(text.size());
    platform::SetFixedText(entry.Code, model::DtmfDisplayToCode(text));
  }
}

int DtmfDialog::TakeFocusRequest() {
  // Hands a request over once; the next call gets -1 until Ok sets another.
  const int box = focusRequest_;
  focusRequest_ = -1;
  return box;
}

void DtmfDialog::TextChanged(int box, const QString& text) {
  DtmfBox& target = box == kOwnIdBox ? Text3 : Codes.at(static_cast<size_t>(box));
  // Filtering comes before cutting, so that rejected characters do not use up the length: in the
  // own-ID box "1a23" becomes "123", not "12".
  target.text = editors::FilterText(target.keys, text).left(target.maxLength);
}

void DtmfDialog::GotFocus(int box) {
  // The own-ID box leaves CurDTMFEditID alone, so a special code still goes to the code box edited
  // last.
  focusedBox_ = box;
  if (box == kOwnIdBox)
    idAtFocus_ = Text3.text;
  else if (box >= 0 && box < kCodeBoxCount)
    CurDTMFEditID = static_cast<int16_t>(box);
}

void DtmfDialog::LostFocus(int box) {
  // Cleared only for the box that holds the focus, so a late leave event does not undo the
  // GotFocus of the next box.
  if (focusedBox_ == box) focusedBox_ = -1;
  // The own-ID rule runs only for an ID the user changed while in its box.
  if (box == kOwnIdBox && Text3.text != idAtFocus_) OwnIdRule();
}

void DtmfDialog::LeaveFocusedBox() {
  if (focusedBox_ < 0) return;
  // Kept aside because LostFocus resets focusedBox_.
  const int box = focusedBox_;
  LostFocus(box);
  // The focus itself stays where it was; the rule ran for what the box holds.
  GotFocus(box);
}

void DtmfDialog::ComboChosen(int list, int index) {
  // The selection has to be made before the rules run, as they read it back from the list.
  Select(Combo1.at(static_cast<size_t>(list)), index);
  if (list == kSeparatorList) SeparatorRule();
  if (list == kResetTimeList) ResetTimeRule();
}

void DtmfDialog::SetCheck(int check, bool on) { Check1.at(static_cast<size_t>(check)) = on; }

// Puts the new separator into codes that end in the own ID, of the form ddd?ddd or ?ddd. With ID
// "001" and "#" chosen, "120*001" becomes "120#001" and "*001" becomes "#001", while "120*002"
// stays. The old separator is not remembered, so any character that is no digit counts as one.
void DtmfDialog::SeparatorRule() {
  const QString separator = SeparatorText();
  const QString id = Text3.text;
  for (int k = 0; k <= kPttIdEndBox; ++k) {
    QString& t = Codes[static_cast<size_t>(k)].text;
    if (t.size() == 7 && IsDigitsPiece(t.mid(0, 3)) && IsDigitsPiece(t.mid(4, 3)) &&
        !IsDigitsPiece(t.mid(3, 1)) && t.mid(4, 3) == id)
      t = t.mid(0, 3) + separator + t.mid(4, 3);
    else if (t.size() == 4 && IsDigitsPiece(t.mid(1, 3)) && !IsDigitsPiece(t.mid(0, 1)) &&
             t.mid(1, 3) == id)
      t = separator + t.mid(1, 3);
  }
}

// Rebuilds the pause list so that no pause exceeds the reset time in whole seconds. A reset time
// of 7.5 leaves off, 5, 6 and 7; a pause of 6 stays chosen, one of 9 turns to off. Below 5 only
// off remains.
void DtmfDialog::ResetTimeRule() {
  model::ComboBoxState& pause = Combo1[kPauseList];
  if (pause.selected < 0) return;
  const QString remembered = pause.Text();
  pause.Clear();
  pause.Add(model::LangText(1755));
  const double reset = platform::NumberOr(Combo1[kResetTimeList].Text(), 0.0);
  const int whole = static_cast<int>(std::floor(reset));
  for (int s = 5; s <= whole; ++s) pause.Add(QString::number(s));
  SelectFound(pause, remembered);
}

// The counterpart of SeparatorRule: here the current separator must match, and whatever three
// digits follow it are replaced. With "*" chosen and "7" typed, the ID becomes "700", and
// "120*001" as well as "120*555" become "120*700".
void DtmfDialog::OwnIdRule() {
  Text3.text = PadOwnId(Text3.text);
  const QString separator = SeparatorText();
  for (int k = 0; k <= kPttIdEndBox; ++k) {
    QString& t = Codes[static_cast<size_t>(k)].text;
    if (t.size() == 7 && IsDigitsPiece(t.mid(0, 3)) && IsDigitsPiece(t.mid(4, 3)) &&
        t.mid(3, 1) == separator)
      t = t.left(4) + Text3.text;
    else if (t.size() == 4 && IsDigitsPiece(t.mid(1, 3)) && t.mid(0, 1) == separator)
      t = separator + Text3.text;
  }
  // The rule has run for this text, so leaving the box without a further change does not run it
  // again.
  idAtFocus_ = Text3.text;
}

bool DtmfDialog::Ok() {
  // Pressing OK need not move the focus, so a changed own ID is padded and carried into the codes
  // here, before anything is checked or stored.
  LeaveFocusedBox();
  const QString kill = model::RTrimAtNull(Codes[kKillBox].text);
  const QString stun = model::RTrimAtNull(Codes[kStunBox].text);
  // Two empty codes may be equal; only a code actually entered must differ between kill and stun.
  if (!kill.isEmpty() && kill == stun) {
    // The focus state is set before the message is shown, so it is already right while the message
    // is up.
    focusRequest_ = kKillBox;
    GotFocus(kKillBox);
    platform::MsgBox(model::LangText(3001));
    return false;
  }
  // Nothing is stored yet; true only means that the next OkTimerTick will store and close.
  okTimer_ = true;
  return true;
}

void DtmfDialog::OkTimerTick() {
  if (!okTimer_) return;
  // Cleared before storing, so that a further tick does not store a second time.
  okTimer_ = false;
  DtmfSeams().StoreDTMFData(*this);
  closed_ = true;
}

bool DtmfDialog::SpecialOpens() {
  // The own-ID rule runs first, so the special-call dialog finds the padded ID. The call is
  // refused while the kill or stun box is the one edited last.
  LeaveFocusedBox();
  return CurDTMFEditID < kKillBox;
}

void DtmfDialog::InsertSpecialCode(const QString& text) {
  // Repeats the limit of SpecialOpens, so kill and stun codes stay untouched however this is
  // called.
  if (CurDTMFEditID < 0 || CurDTMFEditID >= kKillBox) return;
  DtmfBox& box = Codes[static_cast<size_t>(CurDTMFEditID)];
  // Replaces the box's whole text instead of inserting at a cursor.
  box.text = editors::FilterText(box.keys, text).left(box.maxLength);
}

}  // namespace signalling
