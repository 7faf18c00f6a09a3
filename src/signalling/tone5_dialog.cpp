/*
 * Edits the five-tone settings on a private copy, WorkCopy, which replaces the working record's
 * five-tone block once Ok accepts it. Load fills the lists, takes the copy and shows it; choices
 * then pass through click rules that adjust dependent controls, and the read step puts the
 * controls back into the copy. The encode grid shares one set of editors, tracked by CurTone5Row,
 * CurTone5Col and shownEditor_, and the decode boxes show one code at a time, tracked by
 * CurInfoCodeID. Both must be flushed into the copy before it is checked or replaced.
 * Edition-dependent steps are called through the table returned by Tone5Seams.
 */
#include "signalling/tone5_dialog.h"

#include "model/conversions.h"
#include "model/data_set.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/text_trim.h"
#include "model/tone_standards.h"
#include "platform/codec.h"
#include "platform/notifier.h"
#include "platform/numbers.h"
#include "signalling/captions.h"
#include "signalling/tone_standard_table.h"

namespace signalling {

namespace {

using T5 = Frm5Tone;

constexpr int kOwnIdLength = 7;
// Ok refuses a shorter own ID when the edition asks for that check.
constexpr int kShortestOwnId = 3;
constexpr int kDecodeToneDigits = 12;
constexpr int kNameLength = 7;
// Replaces a tone period outside 30 to 100, and is the period shown for encode rows without a
// valid code.
constexpr int kDefaultToneLong = 70;
constexpr int kDecodeCodes = 16;
// The limit works both ways: a larger stored count is taken as 0 when shown, while a longer code
// is counted as 40 when the rows are read.
constexpr int kMaxEncodeDigits = 40;

const CaptionRow kCaptions[] = {
    {.control = "CommandOK", .optionId = 60024}, {.control = "CommandCancel", .optionId = 60025},
    {.control = "Label1_0", .optionId = 60072},  {.control = "Label1_1", .labelId = 3004},
    {.control = "Label1_2", .optionId = 60070},  {.control = "Label1_3", .optionId = 60071},
    {.control = "Label2_0", .optionId = 60079},  {.control = "Label2_1", .optionId = 60079},
    {.control = "Frame1_0", .optionId = 60302},  {.control = "Frame1_1", .optionId = 60303},
    {.control = "Label1_4", .optionId = 60081},  {.control = "Label1_5", .optionId = 60307},
    {.control = "Label1_6", .optionId = 60308},  {.control = "Label1_7", .optionId = 60309},
    {.control = "Label1_8", .optionId = 60310},  {.control = "Label1_9", .optionId = 60311},
    {.control = "Label1_10", .optionId = 60314}, {.control = "Label1_11", .optionId = 60315},
    {.control = "Label1_12", .optionId = 60316}, {.control = "Check1", .optionId = 60312},
    {.control = "Label3", .optionId = 60095},    {.control = "Label4_0", .optionId = 60096},
    {.control = "Label4_1", .optionId = 60070},  {.control = "Label4_2", .optionId = 60097},
    {.control = "Label4_3", .optionId = 60306},
};
// The encode grid's header texts, columns 0 to 5.
constexpr int kGridHeaders[Tone5Grid::kCols] = {60053, 60062, 60079, 60061, 60080, 60305};
// The decode functions, positions 0 to 6, and the decode responses.
constexpr int kFunctions[] = {60098, 60075, 60074, 60069, 60093, 60082, 60099};
// The position in this list is the value stored in UncodeAck, so reordering the entries would
// change the meaning of saved records. Decode function 1 offers just the first two.
constexpr int kResponses[] = {60057, 60058, 60059};
// The pause code range's letters after the off entry.
const char* const kPauseCodes[] = {"B", "C", "D", "F"};

QString Option(int id) { return model::LangText(id, QStringLiteral("OPTION")); }

void FillResponses(model::ComboBoxState& list, int count) {
  list.Clear();
  for (int i = 0; i < count; ++i) list.Add(Option(kResponses[i]));
}

// Both ends are included when the step meets the last value. Position p shows first + p * step,
// and the timing fields are stored from that position, so a changed start or step also needs a
// change in ReadTone5Timings.
void FillNumbers(model::ComboBoxState& list, int first, int last, int step) {
  list.Clear();
  for (int v = first; v <= last; v += step) list.Add(QString::number(v));
}

// The off entry always takes position 0, which the read step turns into a stored 0.
void FillOffThen(model::ComboBoxState& list) {
  list.Clear();
  list.Add(model::LangText(1755));
}

// A list with nothing chosen counts as its first entry, so -1 never reaches the casts to the
// record's unsigned fields.
int Position(const model::ComboBoxState& list) { return list.selected < 0 ? 0 : list.selected; }

// A fixed text field of the record as the dialog reads it.
template <size_t N>
QString FieldText(const char (&field)[N]) {
  // The whole field is converted with its fixed length, not up to a terminator, so callers trim
  // the result or cut it to the stored count.
  return platform::FromAnsi(field, static_cast<qsizetype>(N));
}

// The first `count` characters of a code field as they are sent: the digits
// without surrounding blanks, cut to the count or filled up with the repeat
// digit "E", kept to the box's class.
template <size_t N>
QString ShownTones(const char (&tones)[N], int count) {
  // With "123" stored, a count of 5 gives "123EE" and a count of 2 gives "12". A count of 0 gives
  // an empty text whatever the field holds.
  QString code = editors::FilterText(editors::KeyClass::Hex, model::TrimAtNull(FieldText(tones)));
  if (code.size() < count) code.append(QString(count - code.size(), u'E'));
  return code.left(count);
}

}  // namespace

// Builds a fresh table on each call, so edition A's steps stay reachable after entries of the
// shared table have been replaced. BeforeOkCopy may be null, and Ok tests for that; the other
// steps are called without a test and must be set.
Tone5DialogSeams EditionATone5Seams() {
  return {.Init5ToneForm = &Init5ToneFormEditionA,
          .Fill5ToneLists = &Fill5ToneListsEditionA,
          .encodeColumnTwips = {400, 0, 5500, 1600, 1800, 1050},
          .Show5ToneData = &Show5ToneDataEditionA,
          .Read5ToneControls = &Read5ToneControlsEditionA,
          .OwnIdForCheck = &OwnIdForCheckEditionA,
          .okChecksOwnIdLength = true,
          .BeforeOkCopy = nullptr,
          .codeBoxesWithoutContextMenu = true,
          .ShowSpecialCall = &ShowSpecialCallEditionA};
}

// Reads the ID from the copy and not from its box, so the controls must have been read before the
// check that uses it.
QString OwnIdForCheckEditionA(const Frm5Tone& d) {
  return model::RTrimAtNull(FieldText(d.WorkCopy.UncodeTones2));
}

// Does nothing, but has to exist because SpecialCall calls this step without testing for null.
void ShowSpecialCallEditionA(Frm5Tone&, int) {}

// The table is created on first use and shared by every dialog for the rest of the run. An edition
// has to change it before Load for its opening steps to take part.
Tone5DialogSeams& Tone5Seams() {
  static Tone5DialogSeams seams = EditionATone5Seams();
  return seams;
}

// Selects the first entry whose text equals the one FindComboText returns, or nothing when no
// entry does. It sets the selection directly and runs no click rule, so callers that need the rule
// call it themselves.
void SelectText(model::ComboBoxState& list, const QString& text) {
  const QString found = model::FindComboText(list, text, QString(), QString());
  for (size_t i = 0; i < list.entries.size(); ++i)
    if (list.entries[i].text == found) {
      list.selected = static_cast<int>(i);
      return;
    }
  list.selected = -1;
}

Frm5Tone::Frm5Tone() {
  auto box = [this](int id, int length, editors::KeyClass keys) {
    Boxes[static_cast<size_t>(id)].maxLength = length;
    Boxes[static_cast<size_t>(id)].keys = keys;
  };
  box(T5::kOwnIdBox, kOwnIdLength, editors::KeyClass::Digits);
  box(T5::kCodeEditor, 40, editors::KeyClass::Hex);
  box(T5::kPttIdBeginBox, 24, editors::KeyClass::Hex);
  box(T5::kPttIdEndBox, 24, editors::KeyClass::Hex);
  box(T5::kDecodeTonesBox, kDecodeToneDigits, editors::KeyClass::Hex);
  box(T5::kNameEditor, kNameLength, editors::KeyClass::AsciiName);
  box(T5::kDecodeNameBox, kNameLength, editors::KeyClass::Ascii);
  // The standard lists and the decode selector come with the form.
  for (Tone5List* list : {&Combo1[T5::kOwnIdStandardList], &Combo2, &Combo4[0], &Combo4[1]})
    for (std::string_view name : model::kFiveToneStandardNames)
      list->Add(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
  // Position p stands for code p + 1, the same one-based number that CurInfoCodeID holds. Edition
  // A's opening steps do not refill this list.
  for (int code = 1; code <= kDecodeCodes; ++code) Combo6.Add(QString::number(code));
}

Frm5Tone::~Frm5Tone() = default;

// The order matters: the lists need their entries before the show step can select any, and the
// copy must be taken before it is shown. The first step also sets CurInfoCodeID to 0, without
// which showing the first decode code would save old box contents into the fresh copy.
void Frm5Tone::Load() {
  closed_ = false;
  focusRequest_ = -1;
  // Until this is set again at the end, EnterCell ignores grid events, so filling the grid cannot
  // open an editor or commit one.
  FormLoaded = false;
  Tone5Seams().Init5ToneForm(*this);
  Tone5Seams().Fill5ToneLists(*this);
  Init5ToneEncodeGrid();
  WorkCopy = model::Working().Header.Tone5;
  Tone5Seams().Show5ToneData(*this);
  FormLoaded = true;
}

void Init5ToneFormEditionA(Frm5Tone& d) {
  for (size_t id : {T5::kOwnIdBox, T5::kCodeEditor, T5::kPttIdBeginBox, T5::kPttIdEndBox})
    d.Boxes[id].noContextMenu = Tone5Seams().codeBoxesWithoutContextMenu;
  // Row 0 is the header and here means that no cell is being edited; a commit for it returns at
  // once.
  d.CurTone5Row = 0;
  d.CurTone5Col = 0;
  // Codes count from 1, so 0 says that the decode boxes do not yet belong to any code and must not
  // be saved.
  d.CurInfoCodeID = 0;
  d.Title = Option(60052);
  LookUpCaptions(kCaptions, d.Captions);
  FillResponses(d.Combo1[T5::kOwnIdResponseList], 3);
  FillResponses(d.Combo7[1], 3);
  d.Combo7[0].Clear();
  for (int id : kFunctions) d.Combo7[0].Add(Option(id));
  for (int c = 0; c < Tone5Grid::kCols; ++c) d.MSHFlexGrid1.Cell(0, c) = Option(kGridHeaders[c]);
}

// The entries have to match the conversions in ShowTone5Timings and ReadTone5Timings, which treat
// a list's position or its text as the stored value.
void Fill5ToneListsEditionA(Frm5Tone& d) {
  for (model::ComboBoxState* list : {static_cast<model::ComboBoxState*>(&d.Combo3),
                                     static_cast<model::ComboBoxState*>(&d.Combo1[3]),
                                     static_cast<model::ComboBoxState*>(&d.Combo5[0]),
                                     static_cast<model::ComboBoxState*>(&d.Combo5[1])})
    FillNumbers(*list, 30, 100, 1);
  auto& reset = d.Combo1[T5::kResetTimeList];
  reset.Clear();
  // The position is the stored value in tenths: position 25 shows 2.5 and is stored as 25. The
  // last position, 250, still fits the byte field.
  for (int i = 0; i <= 250; ++i) reset.Add(platform::FormatNumber(i / 10.0, u"0.0"));
  // These lists start at 10, so the stored value is the position plus 1; the last entry, 2550, is
  // stored as 255, the most a byte can hold.
  for (int list : {T5::kPreCarrierList, T5::kDelayAfterList, T5::kFirstDigitDelayList})
    FillNumbers(d.Combo1[static_cast<size_t>(list)], 10, 2550, 10);
  // This list and the pause time list start at 0, so here the position itself is stored, without
  // the added 1.
  FillNumbers(d.Combo1[T5::kDelayAfterPauseList], 0, 2500, 10);
  FillNumbers(d.Combo1[T5::kPauseTimeList], 0, 2550, 10);
  auto& pttIdPause = d.Combo1[T5::kPttIdPauseList];
  FillOffThen(pttIdPause);
  // The numbers begin with 5 at position 1, so the position is not the value and the read step
  // parses the entry's text instead.
  for (int s = 5; s <= 75; ++s) pttIdPause.Add(QString::number(s));
  auto& pauseCode = d.Combo1[T5::kPauseCodeList];
  FillOffThen(pauseCode);
  for (const char* letter : kPauseCodes) pauseCode.Add(QLatin1String(letter));
  FillNumbers(d.Combo1[T5::kDecodeTimeList], 0, 2000, 10);
}

void Frm5Tone::Init5ToneEncodeGrid() {
  Tone5Grid& g = MSHFlexGrid1;
  g.headerTwips = 500;
  g.widthsTwips = Tone5Seams().encodeColumnTwips;
  g.centred = true;
  for (int r = 1; r < Tone5Grid::kRows; ++r) g.Cell(r, 0) = QString::number(r);
  g.headerRgb = 0x00009B;
  g.numberRgb = 0x0000FF;
  // This is the grid's own cursor. The cell being edited is kept apart in CurTone5Row and
  // CurTone5Col, which stay at 0 until a cell is entered.
  g.row = Tone5Grid::kRows - 1;
  g.col = 0;
}

// Runs at opening and again whenever the own-ID box is left. Several steps run click rules that
// replace the standard table in Text1, and the PTT-ID end code is the last to do so, so its
// standard is the one left on view.
void Show5ToneDataEditionA(Frm5Tone& d) {
  ShowOwnIdBox(d);
  ShowOwnIdLists(d);
  ShowTone5Timings(d);
  ShowEncodeRows(d);
  ShowPttIdCodes(d);
  ShowFirstDecodeCode(d);
}

void ShowOwnIdBox(Frm5Tone& d) {
  Tone5Box& box = d.Boxes[T5::kOwnIdBox];
  box.text = editors::FilterText(box.keys, model::RTrimAtNull(FieldText(d.WorkCopy.UncodeTones2)));
}

void ShowOwnIdLists(Frm5Tone& d) {
  model::Tone5Data& t = d.WorkCopy;
  // The user-defined standard shows its name with no entry chosen.
  Tone5List& standard = d.Combo1[T5::kOwnIdStandardList];
  if (t.UncodeToneSet == model::kUserFiveToneStandard) {
    standard.selected = -1;
    standard.noChoiceText = model::FiveToneStandardName(model::kUserFiveToneStandard);
  } else {
    model::SelectPositionSafe(standard, t.UncodeToneSet);
  }
  // The rule sets the decode tone length to the standard's own, so the stored length has to be
  // selected after this call or it would be lost.
  d.Combo1Click(T5::kOwnIdStandardList);
  model::SelectPositionSafe(d.Combo1[T5::kOwnIdResponseList], t.UncodeAck);
  // The correction goes into the copy as well as the list: a stored 20 or 120 becomes 70.
  if (t.UncodeToneLong < 30 || t.UncodeToneLong > 100) t.UncodeToneLong = kDefaultToneLong;
  SelectText(d.Combo1[T5::kDecodeToneLengthList], QString::number(t.UncodeToneLong));
}

void ShowTone5Timings(Frm5Tone& d) {
  model::Tone5Data& t = d.WorkCopy;
  auto& lists = d.Combo1;
  // These four fields hold tens, so a stored 7 selects the entry "70".
  SelectText(lists[T5::kPreCarrierList], QString::number(10 * t.EncodeDelay));
  SelectText(lists[T5::kDelayAfterList], QString::number(10 * t.EndTM));
  SelectText(lists[T5::kFirstDigitDelayList], QString::number(10 * t.FirstDelay));
  SelectText(lists[T5::kPauseTimeList], QString::number(10 * t.StopTime));
  SelectText(lists[T5::kResetTimeList], platform::FormatNumber(t.UncodeResetTime / 10.0, u"#0.0"));
  // The list has no entry for 1 to 4, so such a value is taken as off and cleared in the copy too.
  if (t.LockOutTM < 5) {
    t.LockOutTM = 0;
    model::SelectPositionSafe(lists[T5::kPttIdPauseList], 0);
  } else {
    SelectText(lists[T5::kPttIdPauseList], QString::number(t.LockOutTM));
  }
  // Other codes are shown as a single hexadecimal letter: 11 selects "B". Zero has no letter and
  // takes the off entry.
  if (t.StopTimeCode == 0)
    model::SelectPositionSafe(lists[T5::kPauseCodeList], 0);
  else
    SelectText(lists[T5::kPauseCodeList], QString::number(t.StopTimeCode, 16).toUpper());
  // Selecting from code runs no rule, so it is called here to enable or disable the pause time
  // list to match the pause code.
  d.Combo1Click(T5::kPauseCodeList);
  // The list counts from 0 in steps of 10, so the stored value is already the position: 50 selects
  // "500".
  model::SelectPositionSafe(lists[T5::kDecodeTimeList], t.DecodeTime);
  model::SelectPositionSafe(lists[T5::kDelayAfterPauseList], t.FirstDelayAfterStop);
  d.Check1 = t.Beep == 1;
}

// Combo6Click first saves the code that the boxes still show, so edits survive when the dialog is
// shown again. The selector returns to code 1 each time.
void ShowFirstDecodeCode(Frm5Tone& d) {
  d.Combo6.selected = 0;
  d.Combo6Click();
}

// Two editors are outside this step: an open grid editor has to be committed beforehand, because
// encode digits are taken from the copy, and the decode boxes are stored by SaveInfoCode.
void Read5ToneControlsEditionA(Frm5Tone& d) {
  ReadOwnIdSettings(d);
  ReadTone5Timings(d);
  ReadPttIdCodes(d);
  ReadEncodeRows(d);
}

namespace {

// Stored values out of range, tidied in the working copy: a count above 40
// is 0, a standard above the user-defined one is the first.
void TidyCountAndStandard(model::Tone5Entry& e) {
  if (e.ToneCount > kMaxEncodeDigits) e.ToneCount = 0;
  if (e.ToneSet > model::kUserFiveToneStandard) e.ToneSet = 0;
}

bool PeriodInRange(int period) { return period >= 30 && period <= 100; }

// Shows a standard in a standard list: the user-defined one by its name with
// no entry chosen.
void ShowStandard(Tone5List& list, int standard) {
  if (standard == model::kUserFiveToneStandard) {
    list.selected = -1;
    list.noChoiceText = model::FiveToneStandardName(model::kUserFiveToneStandard);
  } else {
    model::SelectPositionSafe(list, standard);
  }
}

}  // namespace

void ShowEncodeRows(Frm5Tone& d) {
  Tone5Grid& g = d.MSHFlexGrid1;
  for (int r = 1; r < Tone5Grid::kRows; ++r) {
    model::Tone5Entry& e = d.WorkCopy.Info[static_cast<size_t>(r - 1)];
    TidyCountAndStandard(e);
    if (!PeriodInRange(e.ToneLong)) e.ToneLong = kDefaultToneLong;
    // Whatever else such an entry stores is not shown. The empty code cell also makes EnterCell
    // refuse the row's standard, period and name cells.
    if (e.Valid < 1) {
      g.Cell(r, 2).clear();
      g.Cell(r, 3) = model::FiveToneStandardName(0);
      g.Cell(r, 4) = QString::number(kDefaultToneLong);
      g.Cell(r, 5).clear();
      continue;
    }
    // The code as the radio sends it; the copy keeps what is shown, so that
    // opening and OK do not change it.
    const QString code = ShownTones(e.Tones, e.ToneCount);
    platform::SetFixedText(e.Tones, code);
    g.Cell(r, 2) = code;
    g.Cell(r, 3) = model::FiveToneStandardName(e.ToneSet);
    g.Cell(r, 4) = QString::number(e.ToneLong);
    g.Cell(r, 5) = model::RTrimAtNull(FieldText(e.ToneShow));
  }
}

void ShowPttIdCodes(Frm5Tone& d) {
  for (int k = 0; k < 2; ++k) {
    model::Tone5Entry& e = k == 0 ? d.WorkCopy.InfoStart : d.WorkCopy.InfoEnd;
    TidyCountAndStandard(e);
    d.Boxes[static_cast<size_t>(T5::kPttIdBeginBox + k)].text = ShownTones(e.Tones, e.ToneCount);
    ShowStandard(d.Combo4[static_cast<size_t>(k)], e.ToneSet);
    // The rule selects the standard's own period, so the stored period is selected afterwards to
    // win over it.
    d.Combo4Click(k);
    SelectText(d.Combo5[static_cast<size_t>(k)],
               QString::number(PeriodInRange(e.ToneLong) ? e.ToneLong : kDefaultToneLong));
  }
}

void ReadPttIdCodes(Frm5Tone& d) {
  for (int k = 0; k < 2; ++k) {
    model::Tone5Entry& e = k == 0 ? d.WorkCopy.InfoStart : d.WorkCopy.InfoEnd;
    // The digits and their count both come from the converted text, so they agree even when the
    // box has not lost the focus since the last typing.
    const QString code =
        model::EncodeToneRepeatCore(d.Boxes[static_cast<size_t>(T5::kPttIdBeginBox + k)].text);
    platform::SetFixedText(e.Tones, code);
    e.ToneCount = static_cast<uint8_t>(code.size());
    // No entry chosen: the stored standard (the user-defined one) stays.
    if (d.Combo4[static_cast<size_t>(k)].selected >= 0)
      e.ToneSet = static_cast<uint8_t>(d.Combo4[static_cast<size_t>(k)].selected);
    e.ToneLong = static_cast<uint8_t>(d.Combo5[static_cast<size_t>(k)].Text().toInt());
  }
}

// The digits come from the copy, where each commit puts them, while standard, period and name come
// from the grid's cells. The Valid mark is left as the commits set it.
void ReadEncodeRows(Frm5Tone& d) {
  const Tone5Grid& g = d.MSHFlexGrid1;
  for (int r = 1; r < Tone5Grid::kRows; ++r) {
    model::Tone5Entry& e = d.WorkCopy.Info[static_cast<size_t>(r - 1)];
    QString tones = model::TrimAtNull(FieldText(e.Tones));
    // Codes of one or two characters are left as they are stored; longer ones are converted and
    // written back before they are counted.
    if (model::RTrimAtNull(FieldText(e.Tones)).size() > 2) {
      tones = model::EncodeToneRepeatCore(tones);
      platform::SetFixedText(e.Tones, tones);
    }
    e.ToneCount = static_cast<uint8_t>(std::min<qsizetype>(tones.size(), kMaxEncodeDigits));
    e.ToneSet = static_cast<uint8_t>(model::FiveToneStandardIndex(g.Cell(r, 3)));
    bool number = false;
    const int period = g.Cell(r, 4).toInt(&number);
    // A cell with "85" stores 85; an empty cell, other text or a number such as 120 stores 70.
    e.ToneLong = static_cast<uint8_t>(number && PeriodInRange(period) ? period : kDefaultToneLong);
    platform::SetFixedText(e.ToneShow, model::RTrimAtNull(g.Cell(r, 5)));
  }
}

void ReadOwnIdSettings(Frm5Tone& d) {
  model::Tone5Data& t = d.WorkCopy;
  const QString id = d.Boxes[T5::kOwnIdBox].text;
  platform::SetFixedText(t.UncodeTones2, id);
  // The count is the length of the box's text, so an empty box stores 0.
  t.UncodeToneCount = static_cast<uint8_t>(id.size());
  // No entry chosen: the stored standard (the user-defined one) stays.
  if (d.Combo1[T5::kOwnIdStandardList].selected >= 0)
    t.UncodeToneSet = static_cast<uint8_t>(d.Combo1[T5::kOwnIdStandardList].selected);
  t.UncodeAck = static_cast<uint8_t>(Position(d.Combo1[T5::kOwnIdResponseList]));
  t.UncodeToneLong = static_cast<uint8_t>(d.Combo1[T5::kDecodeToneLengthList].Text().toInt());
}

void ReadTone5Timings(Frm5Tone& d) {
  model::Tone5Data& t = d.WorkCopy;
  auto position = [&d](int list) { return Position(d.Combo1[static_cast<size_t>(list)]); };
  // Reverses the show step: position 6 shows "70" and is stored as 7, which is shown again as 10 *
  // 7.
  t.EncodeDelay = static_cast<uint8_t>(position(T5::kPreCarrierList) + 1);
  t.UncodeResetTime = static_cast<uint8_t>(position(T5::kResetTimeList));
  t.EndTM = static_cast<uint8_t>(position(T5::kDelayAfterList) + 1);
  // Position 0 is off. Otherwise the text is parsed, since position 1 already stands for 5.
  t.LockOutTM = position(T5::kPttIdPauseList) == 0
                    ? 0
                    : static_cast<uint8_t>(d.Combo1[T5::kPttIdPauseList].Text().toInt());
  t.FirstDelay = static_cast<int16_t>(position(T5::kFirstDigitDelayList) + 1);
  t.StopTime = static_cast<int16_t>(position(T5::kPauseTimeList));
  // The letter is read as a hexadecimal digit, so "F" is stored as 15, and the off entry gives 0.
  t.StopTimeCode =
      position(T5::kPauseCodeList) == 0
          ? 0
          : static_cast<int16_t>(d.Combo1[T5::kPauseCodeList].Text().toInt(nullptr, 16));
  t.DecodeTime = static_cast<int16_t>(position(T5::kDecodeTimeList));
  t.FirstDelayAfterStop = static_cast<int16_t>(position(T5::kDelayAfterPauseList));
  t.Beep = d.Check1 ? 1 : 0;
}

// Reading the request clears it, so one refusal moves the focus once.
int Frm5Tone::TakeFocusRequest() {
  const int box = focusRequest_;
  focusRequest_ = -1;
  return box;
}

void Frm5Tone::TextChanged(int box, const QString& text) {
  Tone5Box& target = Boxes.at(static_cast<size_t>(box));
  // A stored text longer than the box stays whole; typing adds nothing beyond it.
  const int room = std::max<int>(target.maxLength, static_cast<int>(target.text.size()));
  // Filtering comes before the cut, so rejected characters use up no room. A stored text of 15
  // characters in the 12-character decode box has room for 15; once shortened to 13 it can grow no
  // further than 13, and the room never falls below 12.
  target.text = editors::FilterText(target.keys, text).left(room);
}

void Frm5Tone::LostFocus(int box) {
  if (box == T5::kOwnIdBox) {
    OwnIdLeft();
  } else if (box == T5::kPttIdBeginBox || box == T5::kPttIdEndBox) {
    Tone5Box& code = Boxes[static_cast<size_t>(box)];
    code.text = model::EncodeToneRepeatCore(code.text);
  }
}

// Rereads and reshows the whole dialog. An open code editor is stored first because the read step
// takes encode digits from the copy, and reading comes before showing so that choices not yet in
// the copy are not overwritten by older values.
void Frm5Tone::OwnIdLeft() {
  platform::SetFixedText(WorkCopy.UncodeTones2, Boxes[T5::kOwnIdBox].text);
  StoreAndHideCodeEditor();
  Tone5Seams().Read5ToneControls(*this);
  Tone5Seams().Show5ToneData(*this);
}

void Frm5Tone::Combo1Chosen(int list, int index) {
  model::SelectPositionSafe(Combo1.at(static_cast<size_t>(list)), index);
  Combo1Click(list);
}

// Just two lists have a rule here. A standard brings its table and its own decode tone length; the
// pause code enables the pause time list when an entry after off is chosen, so off and no choice
// both disable it.
void Frm5Tone::Combo1Click(int list) {
  if (list == T5::kOwnIdStandardList) {
    const QString name = Combo1[T5::kOwnIdStandardList].Shown();
    ShowToneStandardTable(name);
    SelectText(Combo1[T5::kDecodeToneLengthList],
               QString::number(model::ToneLengthOfStandard(name)));
  } else if (list == T5::kPauseCodeList) {
    Combo1[T5::kPauseTimeList].enabled = Combo1[T5::kPauseCodeList].selected > 0;
  }
}

void Frm5Tone::ShowToneStandardTable(const QString& name) {
  Text1 = ToneStandardTableText(name, WorkCopy.DefineTS);
}

void Frm5Tone::Combo6Chosen(int index) {
  model::SelectPositionSafe(Combo6, index);
  Combo6Click();
}

void Frm5Tone::Combo6Click() {
  // The selector already holds the new choice, so the boxes are saved under the remembered number.
  // Going from code 3 to code 5 saves the boxes as 3, sets CurInfoCodeID to 5 and then shows code
  // 5.
  if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
  CurInfoCodeID = static_cast<int16_t>(Position(Combo6) + 1);
  Frame3Caption = model::LangText(3005) + Combo6.Text();
  ShowInfoCode();
}

// The function is selected first because its rule rebuilds the response list and decides whether
// the name box is usable.
void Frm5Tone::ShowInfoCode() {
  const model::Tone5InfoCode& code = WorkCopy.InfoCode.at(static_cast<size_t>(Position(Combo6)));
  model::SelectPositionSafe(Combo7[0], code.CodeType);
  Combo7Click(0);
  // The stored response wins over what the function rule chose.
  model::SelectPositionSafe(Combo7[1], code.UncodeAck);
  Boxes[T5::kDecodeTonesBox].text = ShownTones(code.Tones, code.ToneCount);
  // Functions 0 and 6 carry no name. Their box stays empty, so saving such a code stores an empty
  // name even if the record held one.
  const int function = Combo7[0].selected;
  Boxes[T5::kDecodeNameBox].text =
      function == 0 || function == 6
          ? QString()
          : editors::FilterText(editors::KeyClass::Ascii,
                                model::RTrimAtNull(FieldText(code.ToneShow)));
}

void Frm5Tone::Combo7Chosen(int list, int index) {
  model::SelectPositionSafe(Combo7.at(static_cast<size_t>(list)), index);
  Combo7Click(list);
}

void Frm5Tone::Combo7Click(int list) {
  if (list != 0) return;
  Tone5List& response = Combo7[1];
  // The list is rebuilt with all three responses, since function 1 may have cut it to two, and the
  // earlier choice is put back for functions that leave it to the user.
  const int remembered = response.selected;
  FillResponses(response, 3);
  response.selected = remembered;
  const int function = Combo7[0].selected;
  switch (function) {
    case 2:
    case 6:
      // Functions 2 and 6 are held to the first response, and the list is locked.
      response.selected = 0;
      response.enabled = false;
      break;
    case 1:
      response.enabled = true;
      // The shorter list may not contain the earlier choice, so the first response is selected.
      FillResponses(response, 2);
      response.selected = 0;
      break;
    case T5::kKillFunction:
    case T5::kStunFunction:
    case T5::kWakeUpFunction:
      // Kill, stun and wake-up are held to the third response, and the list is locked.
      response.selected = 2;
      response.enabled = false;
      break;
    default:
      response.enabled = true;
      break;
  }
  Tone5Box& name = Boxes[T5::kDecodeNameBox];
  name.enabled = function != 0 && function != 6;
  if (!name.enabled) name.text.clear();
}

// Takes its values from the boxes, so it is right only while they show code id. The id runs from 1
// to 16; callers test for 0, which would fall outside the array.
void Frm5Tone::SaveInfoCode(int id) {
  model::Tone5InfoCode& code = WorkCopy.InfoCode.at(static_cast<size_t>(id - 1));
  code.CodeType = static_cast<uint8_t>(Position(Combo7[0]));
  code.UncodeAck = static_cast<uint8_t>(Position(Combo7[1]));
  const QString tones = Boxes[T5::kDecodeTonesBox].text;
  platform::SetFixedText(code.Tones, tones);
  code.ToneCount = static_cast<uint8_t>(tones.size());
  platform::SetFixedText(code.ToneShow, model::RTrimAtNull(Boxes[T5::kDecodeNameBox].text));
}

// Checks the copy, so the controls and the shown decode code must be stored first. A kill, stun or
// wake-up code may not equal the own ID, kill or stun needs a wake-up code, and none of the three
// may share its tones with a code of another function. The first breach ends the check at once;
// the other two can both be reported.
bool Frm5Tone::IsInfoKillStunWakenOK() {
  const QString own = Tone5Seams().OwnIdForCheck(*this);
  auto tonesOf = [this](size_t i) {
    const model::Tone5InfoCode& code = WorkCopy.InfoCode[i];
    return FieldText(code.Tones).left(code.ToneCount);
  };
  bool result = true, killStun = false, wake = false, sameTones = false;
  for (size_t i = 0; i < WorkCopy.InfoCode.size(); ++i) {
    const int function = WorkCopy.InfoCode[i].CodeType;
    if (function == T5::kKillFunction || function == T5::kStunFunction) killStun = true;
    if (function == T5::kWakeUpFunction) wake = true;
    if (function != T5::kKillFunction && function != T5::kStunFunction &&
        function != T5::kWakeUpFunction)
      continue;
    // Two kill codes with "123" pass, but a kill code and a function 1 code with "123" do not.
    // Empty codes are compared too, so an empty kill code clashes with an empty code of another
    // function.
    const QString tones = tonesOf(i);
    if (tones == own) {
      platform::MsgBox(Option(60350));
      return false;
    }
    // Every other code is compared, before it as well as after it.
    for (size_t j = 0; j < WorkCopy.InfoCode.size(); ++j)
      if (WorkCopy.InfoCode[j].CodeType != function && tonesOf(j) == tones) sameTones = true;
  }
  if (killStun && !wake) {
    platform::MsgBox(Option(60300));
    result = false;
  }
  if (sameTones) {
    platform::MsgBox(Option(60301));
    result = false;
  }
  return result;
}

void Frm5Tone::SetCheck(bool on) { Check1 = on; }

// Each refusal leaves the dialog open and the working record unchanged, though the copy may
// already hold the values just read.
bool Frm5Tone::Ok() {
  if (Tone5Seams().okChecksOwnIdLength && Boxes[T5::kOwnIdBox].text.size() < kShortestOwnId) {
    platform::MsgBox(model::LangText(QStringLiteral("900C"), QStringLiteral("MSG")));
    focusRequest_ = T5::kOwnIdBox;
    return false;
  }
  // The open editor must reach the copy and its cell before the read step, which looks at those
  // and not at the editors.
  if (shownEditor_ != kNoEditor) Commit5ToneGridCell(CurTone5Row, CurTone5Col);
  Tone5Seams().Read5ToneControls(*this);
  // The read step leaves out the decode boxes, and the check below would otherwise see the shown
  // code as it was before the last edits.
  if (CurInfoCodeID > 0) SaveInfoCode(CurInfoCodeID);
  if (!IsInfoKillStunWakenOK()) return false;
  if (Tone5Seams().BeforeOkCopy && !Tone5Seams().BeforeOkCopy(*this)) return false;
  model::Working().Header.Tone5 = WorkCopy;
  // Runs after the copy so that the references are updated against the new settings.
  model::UpdateChannelSignalRefs();
  closed_ = true;
  return true;
}

// ---- The encode grid and the PTT-ID codes ----------------------------------

void Frm5Tone::EnterCell(int row, int col) {
  if (!FormLoaded) return;
  // The same cell while its editor is shown: nothing. With the editor hidden
  // the cell opens it again.
  if (row == CurTone5Row && col == CurTone5Col && shownEditor_ != kNoEditor) return;
  // The old cell is stored while CurTone5Row and CurTone5Col still point to it. This happens even
  // if the new cell is then refused, in which case the old editor stays open.
  Commit5ToneGridCell(CurTone5Row, CurTone5Col);
  if (col >= kStandardCell && col <= kNameCell && MSHFlexGrid1.Cell(row, kCodeCell).isEmpty())
    return;
  CurTone5Row = static_cast<int16_t>(row);
  CurTone5Col = static_cast<int16_t>(col);
  MSHFlexGrid1.row = row;
  MSHFlexGrid1.col = col;
  // OpenEditor returns without setting this for columns that have no editor, so it is cleared
  // first.
  shownEditor_ = kNoEditor;
  OpenEditor(row, col);
}

void Frm5Tone::OpenEditor(int row, int col) {
  const QString& cell = MSHFlexGrid1.Cell(row, col);
  switch (col) {
    case kCodeCell:
      Boxes[T5::kCodeEditor].text = cell;
      break;
    case kStandardCell:
      // Placing the editor shows the cell's standard and its table; it is no
      // choice, so the row's period stays.
      ShowStandard(Combo2, cell.isEmpty() ? 0 : model::FiveToneStandardIndex(cell));
      ShowToneStandardTable(Combo2.Shown());
      break;
    case kPeriodCell:
      SelectText(Combo3, cell);
      break;
    case kNameCell:
      Boxes[T5::kNameEditor].text = cell;
      break;
    default:
      return;
  }
  shownEditor_ = col;
}

void Frm5Tone::Commit5ToneGridCell(int row, int col) {
  // Row 0 means no cell, and columns 0 and 1 have no editor, so a commit can be requested without
  // testing for them.
  if (row <= 0 || row >= Tone5Grid::kRows || col <= 1 || col >= Tone5Grid::kCols) return;
  model::Tone5Entry& e = WorkCopy.Info[static_cast<size_t>(row - 1)];
  QString value;
  switch (col) {
    case kCodeCell:
      value = model::EncodeToneRepeatCore(Boxes[T5::kCodeEditor].text);
      platform::SetFixedText(e.Tones, value);
      e.ToneCount = static_cast<uint8_t>(value.size());
      // An empty code marks the row invalid, so the next show presents it as an empty row.
      e.Valid = value.isEmpty() ? 0 : 1;
      break;
    case kStandardCell: {
      // No entry chosen: the user-defined standard stays.
      if (Combo2.selected >= 0) e.ToneSet = static_cast<uint8_t>(Combo2.selected);
      // Choosing a standard has already put its period into this cell. The cell is used rather
      // than Combo3, which may still show the period of another row.
      QString& period = MSHFlexGrid1.Cell(row, kPeriodCell);
      if (period.isEmpty()) period = QString::number(kDefaultToneLong);
      e.ToneLong = static_cast<uint8_t>(period.toInt());
      value = Combo2.Shown();
      break;
    }
    case kPeriodCell:
      e.ToneLong = static_cast<uint8_t>(Combo3.Text().toInt());
      value = Combo3.Text();
      break;
    default:
      // The range test above and the earlier cases leave the name column for this branch.
      value = model::RTrimAtNull(Boxes[T5::kNameEditor].text);
      platform::SetFixedText(e.ToneShow, value);
      break;
  }
  // The cell is kept equal to the entry because ReadEncodeRows later takes standard, period and
  // name from the cells.
  MSHFlexGrid1.Cell(row, col) = value;
}

void Frm5Tone::StoreAndHideCodeEditor() {
  // Editors of other columns stay open and uncommitted here.
  if (shownEditor_ != kCodeCell) return;
  Commit5ToneGridCell(CurTone5Row, CurTone5Col);
  shownEditor_ = kNoEditor;
  // With no current row, the next EnterCell does not commit this editor a second time.
  CurTone5Row = 0;
}

void Frm5Tone::EditorEnter(int col) {
  const int row = CurTone5Row;
  if (row <= 0) return;
  // Row 5 gives 5 % 100 + 1 = 6.
  const int next = row % (Tone5Grid::kRows - 1) + 1;  // after row 100, row 1
  switch (col) {
    case kCodeCell:
      // An empty code moves down a row, since the other cells of a row without a code cannot be
      // entered.
      if (Boxes[T5::kCodeEditor].text.isEmpty())
        EnterCell(next, kCodeCell);
      else
        EnterCell(row, kStandardCell);
      break;
    case kStandardCell:
      EnterCell(row, kPeriodCell);
      break;
    case kPeriodCell:
      EnterCell(row, kCodeCell);
      EnterCell(next, kCodeCell);
      break;
    case kNameCell:
      // Column 1 has no editor, so the name is stored, the cursor moves down and nothing opens.
      EnterCell(next, 1);
      break;
    default:
      break;
  }
}

void Frm5Tone::Combo2Chosen(int index) {
  model::SelectPositionSafe(Combo2, index);
  Combo2Click();
}

// The standard's period goes into the cell and the entry at once, while the standard itself waits
// for the commit. Without a current row there is nothing to write to.
void Frm5Tone::Combo2Click() {
  if (CurTone5Row <= 0) return;
  const QString name = Combo2.Shown();
  ShowToneStandardTable(name);
  const int period = model::ToneLengthOfStandard(name);
  MSHFlexGrid1.Cell(CurTone5Row, kPeriodCell) = QString::number(period);
  WorkCopy.Info[static_cast<size_t>(CurTone5Row - 1)].ToneLong = static_cast<uint8_t>(period);
}

// No rule follows; the period is stored when the cell is committed.
void Frm5Tone::Combo3Chosen(int index) { model::SelectPositionSafe(Combo3, index); }

void Frm5Tone::Combo4Chosen(int k, int index) {
  model::SelectPositionSafe(Combo4.at(static_cast<size_t>(k)), index);
  Combo4Click(k);
}

// Replaces a period chosen earlier with the standard's own, so a different period has to be chosen
// after the standard.
void Frm5Tone::Combo4Click(int k) {
  const QString name = Combo4.at(static_cast<size_t>(k)).Shown();
  SelectText(Combo5.at(static_cast<size_t>(k)), QString::number(model::ToneLengthOfStandard(name)));
  ShowToneStandardTable(name);
}

void Frm5Tone::Combo5Chosen(int k, int index) {
  model::SelectPositionSafe(Combo5.at(static_cast<size_t>(k)), index);
}

void Frm5Tone::SpecialCall(int mode) {
  // Mode 0 stores the code being typed first, so the step that follows finds it in the copy and
  // the grid.
  if (mode == 0) StoreAndHideCodeEditor();
  Tone5Seams().ShowSpecialCall(*this, mode);
}

}  // namespace signalling
