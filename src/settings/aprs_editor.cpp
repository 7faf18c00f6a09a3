/*
 * Moves the position reporting settings between the working record and the dialog's list
 * selections and box texts. Open fills the lists and then loads the record; after that a choice
 * runs through Choose and Click, and a box edit through TextChanged and then LostFocus, which
 * brings the text into range. ConvertAPRSPosition recomputes latitude_ and longitude_ from the tab
 * being left and rewrites the other tab's controls. Ok puts the boxes in order, converts the
 * decimal position when tab 1 is current, and then reads the degree, minute and hemisphere
 * controls into the record.
 */
#include "settings/aprs_editor.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "editors/key_filter.h"
#include "model/conversions.h"
#include "model/data_set.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/lookups.h"
#include "platform/notifier.h"
#include "platform/numbers.h"
#include "settings/choice_lists.h"

namespace settings {

namespace {

// In BoxIndex order. A minutes text such as "59.99" fills its 5 places, and 8 places hold the
// all-call ID 16777215.
constexpr std::array<int, AprsEditor::kBoxCount> kBoxLimits{5, 5, 12, 11, 8};

const QString kMinutesPattern = QStringLiteral("#00.00");
const QString kDegreesPattern = QStringLiteral("#0.00000");

// The value of a box's text; nullopt when it does not read as a number.
std::optional<double> BoxValue(const QString& text) {
  // Infinity and NaN count as unreadable, so the clamps and integer casts that use the result get
  // a finite number.
  const std::optional<double> value = platform::ParseNumber(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  return value;
}

// Cuts toward zero, so the fraction left over has the sign of the value.
double WholePart(double x) { return std::trunc(x); }

// The fraction of a degree as minutes: 45.5 gives 30 minutes. A fraction just below 1 can round up
// to "60.00", which ConvertAPRSPosition has to carry into the degree.
QString MinutesText(double degrees) {
  return platform::FormatNumber((degrees - WholePart(degrees)) * 60, kMinutesPattern);
}

// The whole minutes and hundredths of a minute of a minutes box.
void StoreMinutes(const QString& text, int16_t& whole, int16_t& hundredths) {
  // An empty or unreadable box is stored as 0 minutes.
  const double value = BoxValue(text).value_or(0);
  whole = static_cast<int16_t>(WholePart(value));
  // Rounding is needed because the fraction is not exact in binary: for 12.34 the product comes
  // out slightly below 34, and a plain cast would store 33.
  hundredths = static_cast<int16_t>(platform::RoundHalfEven((value - WholePart(value)) * 100));
}

}  // namespace

const CaptionTable& AprsEditor::ShowAPRSTexts() {
  static const CaptionTable table{
      {.control = "Frm_APRS", .labelId = 29900},  {.control = "Label2_0", .labelId = 29905},
      {.control = "Label2_1", .labelId = 29906},  {.control = "Label2_2", .labelId = 29907},
      {.control = "Label2_3", .labelId = 29908},  {.control = "Label2_4", .labelId = 29909},
      {.control = "Label3_0", .labelId = 29930},  {.control = "Label3_1", .labelId = 29931},
      {.control = "Label3_2", .labelId = 29932},  {.control = "Label3_3", .labelId = 29933},
      {.control = "Label3_4", .labelId = 29934},  {.control = "Label3_5", .labelId = 29935},
      {.control = "Label3_6", .labelId = 29936},  {.control = "Label3_7", .labelId = 29937},
      {.control = "Label3_8", .labelId = 29938},  {.control = "Label3_9", .labelId = 29939},
      {.control = "Label3_10", .labelId = 29940}, {.control = "Label3_11", .labelId = 29941},
      {.control = "Label3_12", .labelId = 29942}, {.control = "Label3_13", .labelId = 29943},
      {.control = "Label3_14", .labelId = 29944}, {.control = "Label3_15", .labelId = 29945},
      {.control = "Label3_16", .labelId = 29946}, {.control = "Label3_17", .labelId = 29947},
      {.control = "Label3_18", .labelId = 29948}, {.control = "Label3_19", .labelId = 29949},
  };
  return table;
}

// Combos 10 to 17 all lead to the one list in slot 10; slots 11 to 17 of lists_ stay empty. The
// at() call throws for a number outside the array.
model::ComboBoxState& AprsEditor::ListAt(int combo) {
  return lists_.at(static_cast<size_t>(IsReportChannelList(combo) ? kFirstReportChannel : combo));
}

const model::ComboBoxState& AprsEditor::List(int combo) const {
  return lists_.at(static_cast<size_t>(IsReportChannelList(combo) ? kFirstReportChannel : combo));
}

// The shared channel list has a single selection field, so the eight report channels answer from
// reportSelected_ instead.
int AprsEditor::Selected(int combo) const {
  if (IsReportChannelList(combo))
    return reportSelected_.at(static_cast<size_t>(combo - kFirstReportChannel));
  return lists_.at(static_cast<size_t>(combo)).selected;
}

// Gives an empty text when nothing valid is selected, so the comparisons with "90" and "180"
// simply fail.
QString AprsEditor::SelectedText(int combo) const {
  const model::ComboBoxState& list = List(combo);
  const int selected = Selected(combo);
  return selected >= 0 && selected < static_cast<int>(list.entries.size())
             ? list.entries[static_cast<size_t>(selected)].text
             : QString();
}

void AprsEditor::Open() {
  loading_ = true;
  // Set directly, since going through SelectTab from tab 0 would run a conversion on the boxes.
  currentTab_ = 1;
  FillAPRSLists();
  ShowAPRSData();
  loading_ = false;
}

void AprsEditor::FillAPRSLists() {
  // Cleared first because the lists are appended to; a second Open would otherwise double the
  // entries.
  for (model::ComboBoxState& list : lists_) list.Clear();
  reportSelected_.fill(-1);
  // A list that starts at 0 has entry n at position n, so positions can be stored and read as the
  // numbers themselves. The degree lists below depend on this too.
  AddNumbers(lists_[kTxSpace], 0, 255);
  lists_[kFixTime].Add(model::LangText(29980));
  // Position k reads 45 + 15 * k, from 60 at position 1 to 3870 at position 255. The record holds
  // the position, not the number shown.
  for (int k = 1; k <= 255; ++k) lists_[kFixTime].Add(NumberText(45 + 15 * k));
  AddTexts(lists_[kTxPower], {model::LangText(20057), model::LangText(20058),
                              model::LangText(20059), model::LangText(20060)});
  AddTexts(lists_[kFixPosition], {model::LangText(39006), model::LangText(39007)});
  AddNumbers(lists_[kLatiDegree], 0, 90);
  AddNumbers(lists_[kLongtiDegree], 0, 180);
  // The list of tab 0 and its twin on tab 1 need the same entries in the same order, because they
  // are mirrored by position.
  for (int i : {kLatiKind, kLatiKindDecimal})
    AddTexts(lists_[i], {model::LangText(29983), model::LangText(29984)});
  for (int i : {kLongtiKind, kLongtiKindDecimal})
    AddTexts(lists_[i], {model::LangText(29985), model::LangText(29986)});
  // One list of the current channel and the digital channels, VFOs included,
  // serves all eight report channels.
  model::FillChannelCombo(lists_[kFirstReportChannel], 1, model::LangText(10320), 1);
  AddTexts(lists_[kCallType],
           {model::LangText(29987), model::LangText(29988), model::LangText(29989)});
  AddTexts(lists_[kSlot], {model::LangText(29990), model::LangText(29991), model::LangText(29992)});

  for (int i = 0; i < kBoxCount; ++i) {
    editors::TextBox& box = boxes_[static_cast<size_t>(i)];
    // A fresh box also drops the text and the enabled state left from an earlier opening.
    box = {};
    box.maxLength = kBoxLimits[static_cast<size_t>(i)];
    box.keys = i == kTargetId ? editors::KeyClass::Digits : editors::KeyClass::Frequency;
  }
}

void AprsEditor::ShowAPRSData() {
  const model::APRSData& r = model::Working().APRS;
  // Both lists of each hemisphere pair are set here from the same field, as the mirroring in Click
  // does not run during the load.
  const std::pair<int, int> shown[] = {
      {kTxSpace, r.AprsTxSpace},       {kFixTime, r.AprsFixTime},
      {kTxPower, r.AprsTxPower},       {kFixPosition, r.FixPoinsion},
      {kLatiDegree, r.LatiDegree},     {kLatiKind, r.LatiKind},
      {kLongtiDegree, r.LongtiDegree}, {kLongtiKind, r.LongtiKind},
      {kLatiKindDecimal, r.LatiKind},  {kLongtiKindDecimal, r.LongtiKind},
  };
  for (const auto& [combo, value] : shown) Select(combo, value);

  const int16_t channels[kReportChannelCount] = {r.DigiUpChan0, r.DigiUpChan1, r.DigiUpChan2,
                                                 r.DigiUpChan3, r.DigiUpChan4, r.DigiUpChan5,
                                                 r.DigiUpChan6, r.DigiUpChan7};
  model::ComboBoxState& list = lists_[kFirstReportChannel];
  for (int i = 0; i < kReportChannelCount; ++i) {
    // The stored number is 1-based while the name lookup takes a 0-based index, hence v - 1; the
    // stored number itself goes into the search of the list.
    const int16_t v = channels[i];
    model::SelectComboByTextAndData(
        list, model::ChannelNameByIndex(static_cast<int16_t>(v - 1), model::LangText(10320)), v);
    // Copied out at once, since the next pass overwrites the shared list's selection.
    reportSelected_[static_cast<size_t>(i)] = list.selected;
  }
  // After the loop the shared selection would be that of the last report channel, so it is taken
  // back to none.
  list.selected = -1;
  Select(kCallType, r.DigiUpAttr);
  Select(kSlot, r.DigiAprsSlot);

  // The record splits the minutes into whole and hundredths: 30 degrees, 15 and 30 give 30 + 15.30
  // / 60 = 30.255.
  latitude_ = r.LatiDegree + (r.LatiMinInt + r.LatiMinMark * 0.01) / 60;
  longitude_ = r.LongtiDegree + (r.LongtiMinInt + r.LongtiMinMark * 0.01) / 60;
  auto setText = [this](int box, const QString& text) {
    boxes_[static_cast<size_t>(box)].text =
        editors::ByteLengthCut(text, kBoxLimits[static_cast<size_t>(box)]);
  };
  setText(kLatiMinutes,
          platform::FormatNumber(r.LatiMinInt + r.LatiMinMark * 0.01, kMinutesPattern));
  setText(kLongtiMinutes,
          platform::FormatNumber(r.LongtiMinInt + r.LongtiMinMark * 0.01, kMinutesPattern));
  setText(kLatitude, platform::FormatNumber(latitude_, kDegreesPattern));
  setText(kLongitude, platform::FormatNumber(longitude_, kDegreesPattern));
  setText(kTargetId, model::LongToStr(r.DigiUpId));
  // Worked out here as well as in Click, whose rule is held back while loading.
  tabEnabled_ = Selected(kFixPosition) > 0;
}

void AprsEditor::Select(int combo, int position) {
  model::SelectPositionSafe(ListAt(combo), position);
  Click(combo);
}

// The position is stored as given, without the fallback to entry 0 that Select has, so the caller
// passes a position of that list. Report channels have no click rule and return early.
void AprsEditor::Choose(int combo, int position) {
  if (IsReportChannelList(combo)) {
    reportSelected_.at(static_cast<size_t>(combo - kFirstReportChannel)) = position;
    return;
  }
  ListAt(combo).selected = position;
  Click(combo);
}

void AprsEditor::Click(int combo) {
  if (loading_) return;
  editors::TextBox& id = boxes_[kTargetId];
  switch (combo) {
    case kFixPosition:
      tabEnabled_ = Selected(kFixPosition) > 0;
      break;
    case kLatiDegree:
      // 90 degrees is the end of the range, so minutes beside it would lead past it; the longitude
      // rule does the same at 180.
      if (SelectedText(kLatiDegree) == QStringLiteral("90"))
        boxes_[kLatiMinutes].text = QStringLiteral("00.00");
      break;
    case kLongtiDegree:
      if (SelectedText(kLongtiDegree) == QStringLiteral("180"))
        boxes_[kLongtiMinutes].text = QStringLiteral("00.00");
      break;
    // The hemisphere lists of the two tabs mirror the current tab's.
    case kLatiKind:
      // Select runs the twin's click rule in turn. That rule tests for the other tab and stops, so
      // the two lists do not call each other without end.
      if (currentTab_ == 0) Select(kLatiKindDecimal, Selected(kLatiKind));
      break;
    case kLongtiKind:
      if (currentTab_ == 0) Select(kLongtiKindDecimal, Selected(kLongtiKind));
      break;
    case kLatiKindDecimal:
      if (currentTab_ == 1) Select(kLatiKind, Selected(kLatiKindDecimal));
      break;
    case kLongtiKindDecimal:
      if (currentTab_ == 1) Select(kLongtiKind, Selected(kLongtiKindDecimal));
      break;
    case kCallType:
      // Position 2 is the all call, whose ID is fixed; the box shows it and is closed to editing.
      if (Selected(kCallType) == 2) {
        id.text = QString::number(kAllCallId);
        id.enabled = false;
      } else {
        // Leaving the all call removes just its own ID; an ID of a private or group call stays
        // when the user switches between the other types.
        if (id.text == QString::number(kAllCallId)) id.text.clear();
        id.enabled = true;
      }
      break;
    default:
      break;
  }
}

void AprsEditor::SelectTab(int tab) {
  const int previous = currentTab_;
  currentTab_ = tab;
  // The tab just left is the source of the conversion. Choosing the current tab again converts
  // nothing, which spares the boxes another rounding.
  if (tab != previous) ConvertAPRSPosition(previous);
}

void AprsEditor::TextChanged(int box, const QString& text) {
  editors::TextBox& b = boxes_.at(static_cast<size_t>(box));
  // Filtering comes before cutting so that rejected characters use up no room: "12 345 678" in the
  // ID box gives 12345678, while cutting first would lose the last two digits.
  b.text = editors::ByteLengthCut(editors::FilterText(b.keys, text), b.maxLength);
}

// With the degree at its limit the minutes become 00.00; otherwise an empty or unreadable text
// becomes 0 and a text of 75 becomes 59.99.
void AprsEditor::NormaliseMinutes(int box, int degreeCombo, const QString& limitText) {
  QString& text = boxes_[static_cast<size_t>(box)].text;
  if (SelectedText(degreeCombo) == limitText) {
    text = QStringLiteral("00.00");
    return;
  }
  // Minutes stay within 0 to 59.99, also where the hundredths round up to 60.
  const double value = std::clamp(BoxValue(text).value_or(0), 0.0, 59.99);
  text = platform::FormatNumber(value, kMinutesPattern);
  if (text == QStringLiteral("60.00")) text = QStringLiteral("59.99");
}

// Clamps to 0 up to the limit: 91.5 in the latitude box becomes 90, and an empty box becomes 0.
void AprsEditor::NormaliseDegrees(int box, double limit) {
  QString& text = boxes_[static_cast<size_t>(box)].text;
  text =
      platform::FormatNumber(std::clamp(BoxValue(text).value_or(0), 0.0, limit), kDegreesPattern);
}

void AprsEditor::NormaliseTargetId() {
  QString& text = boxes_[kTargetId].text;
  text = model::PadNumberText(text, 0);
  // An empty ID stays empty so that Ok can still refuse it; turning it into 0 would let it pass.
  if (text.isEmpty()) return;
  // Typing the all-call ID switches the call type, and the click rule then closes the box.
  if (text == QString::number(kAllCallId)) {
    Select(kCallType, 2);
    return;
  }
  bool ok = false;
  // A text that does not fit an int converts to 0. IDs between the highest target ID and the
  // all-call ID come down to the highest one: 16776500 becomes 16776415.
  const int32_t value = std::clamp(text.toInt(&ok), 0, kMaxTargetId);
  text = QString::number(value);
  // An ordinary ID contradicts the all call, so the type moves to position 1. The new text is
  // already in the box, so the click rule keeps it and enables the box.
  if (Selected(kCallType) == 2) Select(kCallType, 1);
}

void AprsEditor::LostFocus(int box) {
  switch (box) {
    case kLatiMinutes:
      NormaliseMinutes(kLatiMinutes, kLatiDegree, QStringLiteral("90"));
      break;
    case kLongtiMinutes:
      NormaliseMinutes(kLongtiMinutes, kLongtiDegree, QStringLiteral("180"));
      break;
    case kLatitude:
      NormaliseDegrees(kLatitude, 90);
      break;
    case kLongitude:
      NormaliseDegrees(kLongitude, 180);
      break;
    case kTargetId:
      NormaliseTargetId();
      break;
    default:
      break;
  }
}

void AprsEditor::ConvertAPRSPosition(int leavingTab) {
  if (leavingTab != 0) {
    // Ordering the boxes first keeps both values within 0 to 90 and 0 to 180, so the whole degrees
    // are valid positions in the degree lists.
    LostFocus(kLatitude);
    LostFocus(kLongitude);
    latitude_ = BoxValue(boxes_[kLatitude].text).value_or(0);
    longitude_ = BoxValue(boxes_[kLongitude].text).value_or(0);
    // Minutes that show as 60 carry into the degree.
    for (double* degrees : {&latitude_, &longitude_})
      if (MinutesText(*degrees) == QStringLiteral("60.00")) *degrees = WholePart(*degrees) + 1;
    // The whole degree is also the list position. 45.50833 selects 45 and shows 30.50 minutes;
    // 45.99999 would show 60.00, so it has already become 46 and shows 00.00.
    Select(kLatiDegree, static_cast<int>(WholePart(latitude_)));
    Select(kLongtiDegree, static_cast<int>(WholePart(longitude_)));
    boxes_[kLatiMinutes].text = MinutesText(latitude_);
    boxes_[kLongtiMinutes].text = MinutesText(longitude_);
    return;
  }
  LostFocus(kLatiMinutes);
  LostFocus(kLongtiMinutes);
  // The selected position counts as the degree: position 45 with 30.00 minutes gives 45.5.
  latitude_ = BoxValue(boxes_[kLatiMinutes].text).value_or(0) / 60 + Selected(kLatiDegree);
  longitude_ = BoxValue(boxes_[kLongtiMinutes].text).value_or(0) / 60 + Selected(kLongtiDegree);
  boxes_[kLatitude].text = platform::FormatNumber(latitude_, kDegreesPattern);
  boxes_[kLongitude].text = platform::FormatNumber(longitude_, kDegreesPattern);
}

bool AprsEditor::Ok() {
  // The boxes are put in order here too, since their current text may not have been through
  // LostFocus yet.
  LostFocus(kLatiMinutes);
  LostFocus(kLongtiMinutes);
  LostFocus(kTargetId);
  // Checked before the first write to the record, so a refused OK leaves the working set as it
  // was.
  if (!platform::IsNumeric(boxes_[kTargetId].text)) {
    platform::MsgBox(model::LangText(99130));
    return false;
  }
  // Has to run before the record is filled: the degrees and minutes below are read from the
  // controls of tab 0, which this call brings up to date with the decimal boxes.
  if (currentTab_ == 1) ConvertAPRSPosition(1);

  model::APRSData& r = model::Working().APRS;
  // A list without a selection (-1) is stored as 0.
  auto position = [this](int combo) { return static_cast<int16_t>(std::max(Selected(combo), 0)); };
  r.AprsTxSpace = position(kTxSpace);
  r.AprsFixTime = position(kFixTime);
  r.AprsTxPower = static_cast<uint8_t>(position(kTxPower));
  r.FixPoinsion = position(kFixPosition);
  r.LatiDegree = position(kLatiDegree);
  // Read from the list of tab 0, which follows the choices made on tab 1 through the mirroring in
  // Click.
  r.LatiKind = position(kLatiKind);
  r.LongtiDegree = position(kLongtiDegree);
  r.LongtiKind = position(kLongtiKind);
  int16_t* const channels[kReportChannelCount] = {&r.DigiUpChan0, &r.DigiUpChan1, &r.DigiUpChan2,
                                                  &r.DigiUpChan3, &r.DigiUpChan4, &r.DigiUpChan5,
                                                  &r.DigiUpChan6, &r.DigiUpChan7};
  model::ComboBoxState& list = lists_[kFirstReportChannel];
  for (int i = 0; i < kReportChannelCount; ++i) {
    // The helper reads the data of a list's selected entry, so the shared list takes on each
    // report channel's selection in turn.
    list.selected = reportSelected_[static_cast<size_t>(i)];
    *channels[i] = model::ComboItemDataOrDefault(list, 0);
  }
  // None of the eight owns the shared selection, so it goes back to none after the loop.
  list.selected = -1;
  r.DigiUpAttr = static_cast<uint8_t>(position(kCallType));
  r.DigiAprsSlot = static_cast<uint8_t>(position(kSlot));
  StoreMinutes(boxes_[kLatiMinutes].text, r.LatiMinInt, r.LatiMinMark);
  StoreMinutes(boxes_[kLongtiMinutes].text, r.LongtiMinInt, r.LongtiMinMark);
  r.DigiUpId = model::ParseIntOrDefault(boxes_[kTargetId].text, 0);
  return true;
}

}  // namespace settings
