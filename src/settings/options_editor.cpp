/*
 * Keeps editing copies of the general settings, shows them as lists and text boxes, and puts them
 * back into the working data set on OK. Open loads the texts, fills the lists and then selects the
 * entry for each stored value, in that order, because a selection needs a filled list. The code's
 * own selections pass through Select and Combo1Click, which store the choice in a copy and then
 * run the rules that tie settings together. While Open runs, loading_ holds back the power-save,
 * backlight and zone rules, which would otherwise change stored values. Text boxes are put in
 * order when they lose focus and again in Ok.
 */
#include "settings/options_editor.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/list_fillers.h"
#include "model/list_kind.h"
#include "model/lookups.h"
#include "model/model_globals.h"
#include "model/text_helpers.h"
#include "model/text_trim.h"
#include "model/value_format.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace settings {

namespace {

using Kind = ListSegment::Kind;

// The zone a zone list's entry stands for: the first zone in use of the name
// it shows, found by the name's bytes; 0 for none. A name whose bytes the
// code page does not show as they are (a lead byte without its trail byte)
// reads back as other bytes and so is found by the text it shows, as the
// window found its entry: OK then keeps the zone the window showed.
int16_t ZoneShownAs(const QString& text) {
  const int16_t byName = model::FindZoneByName(text, -1);
  // A hit by bytes is final. An empty text stops here with 0, so the loop below cannot match it to
  // a zone in use whose name is blank.
  if (byName >= 0 || text.isEmpty()) return std::max<int16_t>(byName, 0);
  const auto& zones = model::Working().Zones;
  for (size_t z = 0; z < zones.size(); ++z)
    if (zones[z].Valid > 0 && platform::FixedText(zones[z].ZoneName) == text)
      return static_cast<int16_t>(z);
  return 0;
}

// A number of a list: units / divisor, with as many decimals as the divisor has zeros.
QString NumberText(int units, int divisor) {
  // One zero is added for each factor of ten: divisor 10 gives "#0.0", so 25 units show as 2.5,
  // and divisor 100 gives "#0.00". A divisor of 1 or less leaves the whole number and avoids a
  // division by 0.
  if (divisor <= 1) return QString::number(units);
  QString pattern = QStringLiteral("#0.");
  for (int d = divisor; d > 1; d /= 10) pattern += u'0';
  return platform::FormatNumber(static_cast<double>(units) / divisor, pattern);
}

// Appends the entries of one segment and leaves those already in the box, so the segments of a
// list follow one another in table order and share one run of positions. `master` has to be filled
// before a KeyFunctions segment is added.
void AddSegment(const ListSegment& segment, const model::ComboBoxState& master,
                model::ComboBoxState& box) {
  switch (segment.kind) {
    case Kind::Text:
      box.Add(model::LangText(segment.textId));
      return;
    case Kind::Literal:
      box.Add(QString::fromLatin1(segment.literal));
      return;
    case Kind::Numbers: {
      const QString unit = segment.textId != 0 ? model::LangText(segment.textId) : QString();
      // Both ends count: 5 to 20 by 5 gives 5, 10, 15 and 20, and a last of 22 gives the same
      // four. The step has to be above 0, or the loop would not end.
      for (int v = segment.first; v <= segment.last; v += segment.step) {
        const QString number = NumberText(v, segment.divisor);
        box.Add(segment.unitBefore ? unit + number : number + unit);
      }
      return;
    }
    case Kind::ZoneNames: {
      // The filler works on a box of its own and the result is appended, so the entries of earlier
      // segments stay whatever the filler does to its box.
      model::ComboBoxState zones;
      model::FillZoneCombo(zones);
      box.entries.insert(box.entries.end(), zones.entries.begin(), zones.entries.end());
      return;
    }
    case Kind::FmChannels: {
      model::ComboBoxState channels;
      model::FillFMChannelCombo(channels);
      box.entries.insert(box.entries.end(), channels.entries.begin(), channels.entries.end());
      return;
    }
    case Kind::PriorityZones: {
      // Position and zone number part ways as soon as a zone is unused: with zones 1 and 3 in use
      // the positions are 0, 1, 2 but the items 0, 1, 3. The item value is what identifies the
      // zone.
      box.Add(model::LangText(39006), 0);
      const auto& zones = model::Working().Zones;
      for (int i = 0; i < model::kZoneCount; ++i)
        if (zones[i].Valid > 0) box.Add(QString::number(i + 1), i + 1);
      return;
    }
    case Kind::Offsets: {
      box.Add(model::LangText(39006), 0);
      const auto& offsets = model::Working().AutoRepFreqs;
      // An empty text marks an offset to be skipped. The item keeps the place in the table: if
      // only offsets 0 and 4 have a text, their items are 1 and 5.
      for (int i = 0; i < model::kAutoRepOffsetCount; ++i) {
        const QString text = model::OffsetFreText(offsets[i]);
        if (!text.isEmpty()) box.Add(text, i + 1);
      }
      return;
    }
    case Kind::KeyFunctions:
      // `leftOut` holds positions of the master list, where 0 is "off". Each function left out
      // moves the later ones up, so a position in this list is not the function's number;
      // Combo1Click therefore looks the chosen text up in the master list.
      for (size_t k = 0; k < master.entries.size(); ++k) {
        const bool left = std::find(segment.leftOut.begin(), segment.leftOut.end(),
                                    static_cast<int>(k)) != segment.leftOut.end();
        if (!left) box.Add(master.entries[k].text);
      }
      return;
    case Kind::PowerOnChannels:
      return;
  }
}

// The text boxes with their characters and lengths.
std::vector<editors::TextBox> MakeBoxes() {
  using editors::KeyClass;
  // The boxes share one index space, each kind a run that starts at its own constant. The lengths
  // and key classes set here are what TextChanged applies. They do not bound the value: a tone
  // frequency may be typed up to 9999 and is brought down to 3000 by CheckToneFrequency.
  std::vector<editors::TextBox> boxes(kOptionBoxCount);
  auto set = [&boxes](int first, int count, int length, KeyClass keys) {
    for (int i = first; i < first + count; ++i) {
      boxes[i].maxLength = length;
      boxes[i].keys = keys;
    }
  };
  set(kPowerOnCellBox, kPowerOnCellCount, 1, KeyClass::Capitals);
  set(kPasswordBox, 1, 8, KeyClass::Digits);
  set(kAprsFrequencyBox, 1, 9, KeyClass::Digits);
  set(kLimitBox, 8, 9, KeyClass::Frequency);
  set(kToneFrequencyBox, 15, 4, KeyClass::Digits);
  set(kToneDurationBox, 15, 3, KeyClass::Digits);
  set(kGpsTextBox, 1, 32, KeyClass::Ascii);
  boxes[kAprsFrequencyBox].visible = false;
  boxes[kGpsTextBox].selectOnFocus = false;
  return boxes;
}

// A whole number of a tone box: 0 when the text is not a number.
int32_t ToneNumber(const QString& text) {
  // A half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The clamp comes before the
  // narrowing, so a huge number ends at the 32-bit limit instead of wrapping round.
  const int64_t value = platform::RoundHalfEven(platform::NumberOr(text, 0));
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}

}  // namespace

OptionsEditor::OptionsEditor(const OptionCatalogue& catalogue)
    : catalogue_(catalogue),
      settings_(static_cast<size_t>(catalogue.Count())),
      boxes_(MakeBoxes()) {
  // A setting on no page still has its slot, list and value, so the loops and rules can treat it
  // like the others; it is merely not visible.
  for (int n = 0; n < catalogue_.Count(); ++n) At(n).visible = catalogue_.TabOfSetting(n) >= 0;
  for (const settings::HiddenBox& hidden : catalogue_.hiddenBoxes) {
    editors::TextBox& box = hiddenBoxes_.emplace_back();
    box.maxLength = hidden.maxLength;
    box.visible = false;
  }
}

// Edits go to these copies, and the working data set changes only in Ok, so leaving the dialog
// without OK drops them.
void OptionsEditor::MakeCopies() {
  const model::DataSet& working = model::Working();
  option_ = working.Header.Option;
  tone_ = working.ToneTip;
  limits_ = working.AutoRepFreq;
  powerOn_ = working.PowerOn;
}

void OptionsEditor::ShowOptionTexts() {
  using model::LangText;
  OptionTexts& t = texts_;
  t.form = LangText(30100);
  t.powerOnText = LangText(30101);
  t.password = LangText(30102);
  t.aprsFrequency = LangText(30103);
  for (int i = 0; i < 8; ++i) t.limits[i] = LangText(30104 + i);
  for (int i = 0; i < kOptionTabCount; ++i) t.tabs[i] = LangText(39400 + i);
  // Emptied first, or a second Open would append another set of captions. The order of the table
  // makes index n the caption of setting n.
  t.settings.clear();
  for (const OptionSetting& setting : catalogue_.settings)
    t.settings.push_back(LangText(setting.captionId));
  for (int i = 0; i < 3; ++i) t.toneGroups[i] = LangText(39300 + i);
  t.toneFrequency = LangText(39310);
  t.toneDuration = LangText(39311);
  for (int j = 0; j < 5; ++j) t.toneRows[j] = LangText(39312 + j);
  t.hiddenBoxes.clear();
  for (const settings::HiddenBox& box : catalogue_.hiddenBoxes)
    t.hiddenBoxes.push_back(LangText(box.captionId));
}

void OptionsEditor::FillList(const OptionSetting& setting, model::ComboBoxState& box) const {
  box.Clear();
  for (const ListSegment& segment : setting.list) AddSegment(segment, master_, box);
}

void OptionsEditor::FillOptionLists() {
  // The master list comes first because the KeyFunctions segments copy from it. "Off" is entry 0
  // and function k is entry k, so a position in this list is the number that is stored.
  master_.Clear();
  master_.Add(model::LangText(39006));
  for (int k = 1; k <= catalogue_.keyFunctionCount; ++k)
    master_.Add(model::LangText(KeyFunctionTextId(k)));
  for (int n = 0; n < catalogue_.Count(); ++n) FillList(Row(n), At(n).list);
}

// Any record other than PowerOn is taken as the option record, so callers turn None away first.
// The offset is not checked here; the table has to keep it, and the width, inside the record.
const uint8_t* OptionsEditor::FieldBytes(const SettingField& field) const {
  const void* record = field.record == SettingRecord::PowerOn ? static_cast<const void*>(&powerOn_)
                                                              : static_cast<const void*>(&option_);
  return static_cast<const uint8_t*>(record) + field.offset;
}

// Casting const away is sound because this overload runs on an editor that is not const, whose
// records may be written.
uint8_t* OptionsEditor::FieldBytes(const SettingField& field) {
  return const_cast<uint8_t*>(std::as_const(*this).FieldBytes(field));
}

// A field without a record reads as 0. For a bit, the byte is shifted down and masked: byte 20
// (binary 10100) with bit 2 gives 1, with bit 3 gives 0.
int32_t OptionsEditor::ReadField(const SettingField& field) const {
  if (field.record == SettingRecord::None) return 0;
  const uint8_t* at = FieldBytes(field);
  if (field.width == 2) {
    int16_t value;
    // The offset may be odd, so the two bytes are copied rather than read through an int16_t
    // pointer.
    std::memcpy(&value, at, sizeof value);
    return value;
  }
  return field.bit >= 0 ? (*at >> field.bit) & 1 : *at;
}

// The value is narrowed to the width: -1 is kept in a two-byte field but becomes 255 in a one-byte
// field. For a bit it has to be 0 or 1: byte 5 with bit 1 set to 1 becomes 7, while a value of 2
// would carry into the next bit.
void OptionsEditor::WriteField(const SettingField& field, int32_t value) {
  if (field.record == SettingRecord::None) return;
  uint8_t* at = FieldBytes(field);
  if (field.width == 2) {
    const auto narrow = static_cast<int16_t>(value);
    std::memcpy(at, &narrow, sizeof narrow);
  } else if (field.bit >= 0) {
    // The other bits of the byte stay as they are.
    *at = static_cast<uint8_t>((*at & ~(1 << field.bit)) + (value << field.bit));
  } else {
    *at = static_cast<uint8_t>(value);
  }
}

// Selects an entry as if the user had picked it, with storing and rules. A position outside the
// list, which any position is for an empty list, gives false and leaves both selection and field
// alone.
bool OptionsEditor::Select(int n, int position) {
  model::ComboBoxState& box = settings_.at(static_cast<size_t>(n)).list;
  if (position < 0 || position >= static_cast<int>(box.entries.size())) return false;
  box.selected = position;
  Combo1Click(n);
  return true;
}

// Turns the selected entry into the field's value and then runs the rules, which read the field
// just written. It also runs for each entry shown during Open, so a value the list does not hold
// is replaced in the copy by that of the entry shown instead.
void OptionsEditor::Combo1Click(int n) {
  const OptionSetting& setting = Row(n);
  const model::ComboBoxState& box = At(n).list;
  const int position = box.selected;
  const QString text = box.Text();
  switch (setting.store) {
    case StoreKind::Index:
    case StoreKind::Bit:
      WriteField(setting.field, position);
      break;
    case StoreKind::IndexPlus1:
      WriteField(setting.field, position + 1);
      break;
    case StoreKind::KeyFunction: {
      // The first function of the master list with the chosen text: two
      // functions of the same name store the lower number.
      int function = 0;
      // When no entry has the text, the function stays 0, which is "off".
      for (size_t k = 0; k < master_.entries.size(); ++k)
        if (master_.entries[k].text == text) {
          function = static_cast<int>(k);
          break;
        }
      master_.selected = function;
      WriteField(setting.field, function);
      break;
    }
    case StoreKind::ZoneByName:
      WriteField(setting.field, ZoneShownAs(text));
      break;
    case StoreKind::NumberMinus1:
      // The entry "5" stores 4. toInt gives 0 for text that is not a plain number, so lists stored
      // this way or as Number need entries without a unit text.
      WriteField(setting.field, text.toInt() - 1);
      break;
    case StoreKind::Number:
      WriteField(setting.field, text.toInt());
      break;
    case StoreKind::ItemData:
      // The position indexes the entries unchecked, so an entry has to be selected; Select has
      // made sure of that before it calls here.
      WriteField(setting.field, box.entries[static_cast<size_t>(position)].value);
      break;
    case StoreKind::NotStored:
      // Leaves before the rules, so a setting that is not stored sets none of them off.
      return;
  }
  ApplyRules(n, position);
}

// The rules may call Select, which comes back here for the other setting. The display mode goes by
// its list position, the other rules by the stored value or by the lists.
void OptionsEditor::ApplyRules(int n, int position) {
  const OptionRoles& roles = catalogue_.roles;
  auto value = [this](int setting) { return ReadField(Row(setting).field); };
  auto selected = [this](int setting) { return At(setting).list.selected; };
  if (n == roles.displayMode) {
    SetWorkModeEnable(position);
  } else if (n == roles.powerSave) {
    // Power save needs the backlight to go out: "always on" becomes its next entry.
    if (!loading_ && value(n) > 0 && selected(roles.backlight) == 0) Select(roles.backlight, 1);
  } else if (n == roles.backlight) {
    // The other direction: choosing "always on" switches power save off. The nested call then
    // finds power save at 0 and does nothing more, so the two rules do not call each other
    // endlessly.
    if (!loading_ && value(n) == 0 && selected(roles.powerSave) > 0) Select(roles.powerSave, 0);
  } else if (n == roles.powerOnUse) {
    SetPowerOnChannelEnable();
  } else {
    // During loading the channel list is still empty; a refill would store a default over the
    // stored channel before ShowSetting had shown it.
    for (int i = 0; i < 2; ++i)
      if (n == roles.powerOnZone[i] && !loading_) RefillPowerOnChannels(i);
  }
}

void OptionsEditor::RefillPowerOnChannels(int i) {
  const OptionRoles& roles = catalogue_.roles;
  const int channelSetting = roles.powerOnChannel[i];
  model::ComboBoxState& channels = At(channelSetting).list;
  // The channel stays chosen when the new zone lists it, else "VFO".
  const int16_t remembered = model::ComboItemDataOrDefault(channels, 0);
  // Refilling replaces the entries, so the chosen channel's item value had to be read before this
  // call.
  model::FillZoneChannelCombo(channels, At(roles.powerOnZone[i]).list.Text());
  model::SelectComboByData(channels, remembered);
  // The same channel may stand at another position in the new list, so the choice is stored again
  // through Select.
  Select(channelSetting, channels.selected);
}

// Mode 0 sets both work modes to their first entry, stores that and locks them. Any other mode
// only unlocks them and leaves their values.
void OptionsEditor::SetWorkModeEnable(int mode) {
  for (int setting : catalogue_.roles.workMode) {
    if (mode == 0) Select(setting, 0);
    At(setting).enabled = mode != 0;
  }
}

// Only the enabling changes: zones and channels keep their choices while power-on use is off. The
// field is read, so the new choice has to be stored before this runs.
void OptionsEditor::SetPowerOnChannelEnable() {
  const OptionRoles& roles = catalogue_.roles;
  const bool inUse = ReadField(Row(roles.powerOnUse).field) != 0;
  for (int i = 0; i < 2; ++i) {
    At(roles.powerOnZone[i]).enabled = inUse;
    At(roles.powerOnChannel[i]).enabled = inUse;
  }
}

void OptionsEditor::Open() {
  loading_ = true;
  ShowOptionTexts();
  FillOptionLists();
  ShowOptionData();
  loading_ = false;
}

void OptionsEditor::ShowOptionData() {
  MakeCopies();
  const OptionRoles& roles = catalogue_.roles;
  // The display mode leads because showing it runs its rule, and mode 0 resets both work modes
  // before they are read. These roles are used as setting numbers without a test for -1, so the
  // table has to fill them.
  const int first[] = {roles.displayMode, roles.workMode[0], roles.workZone[0], roles.workMode[1],
                       roles.workZone[1]};
  for (int n : first) ShowSetting(n);
  SetWorkModeEnable(At(roles.displayMode).list.selected);
  auto shownFirst = [&](int n) {
    return std::find(std::begin(first), std::end(first), n) != std::end(first);
  };
  // A power-on channel's list comes from the zone its setting shows.
  for (int n = 0; n < catalogue_.Count(); ++n)
    if (!shownFirst(n) && Row(n).show != ShowKind::ChannelList) ShowSetting(n);
  // Last, since the loop above has by now selected the zones whose names fill these lists.
  for (int n : roles.powerOnChannel) ShowSetting(n);
  ShowBoxes();
}

// Turns the stored value into a list position and selects it, which also stores it again. With
// NumberPlus1Text a stored 4 selects the entry "5", the reverse of NumberMinus1.
void OptionsEditor::ShowSetting(int n) {
  const OptionSetting& setting = Row(n);
  model::ComboBoxState& box = At(n).list;
  const int32_t value = ReadField(setting.field);
  // The position of the first entry with a text; the first entry when none has it.
  auto byText = [&box](const QString& text) {
    for (size_t i = 0; i < box.entries.size(); ++i)
      if (box.entries[i].text == text) return static_cast<int>(i);
    return 0;
  };
  // Position, Bit and ChannelList use the value as it is; the other kinds replace it below.
  int position = value;
  switch (setting.show) {
    case ShowKind::Position:
    case ShowKind::Bit:
      break;
    case ShowKind::PositionMinus1:
      position = value - 1;
      break;
    case ShowKind::ZoneName:
      // The match is by name, so of several zones with the same name the first entry is selected.
      position = byText(model::ZoneNameByIndex(static_cast<int16_t>(value)));
      break;
    case ShowKind::NumberText:
      position = byText(QString::number(value));
      break;
    case ShowKind::NumberPlus1Text:
      position = byText(QString::number(value + 1));
      break;
    case ShowKind::MasterListText:
      position = byText(model::ComboItemSafe(master_, value));
      break;
    case ShowKind::ItemData:
      // Two entries may show the same offset: the stored entry is found by its number.
      model::SelectComboByData(box, value);
      position = box.selected;
      break;
    case ShowKind::ChannelList:
      for (int i = 0; i < 2; ++i)
        if (catalogue_.roles.powerOnChannel[i] == n)
          model::FillZoneChannelCombo(box, At(catalogue_.roles.powerOnZone[i]).list.Text());
      break;
    case ShowKind::Never:
      return;
  }
  // A value outside the list shows the first entry; an empty list shows nothing.
  Select(n, model::PositionOrFirst(box, position));
}

void OptionsEditor::ShowBoxes() {
  // A blank or a 0 byte shows as an empty cell.
  const QString lines[] = {platform::FromAnsi(option_.Start_Char, sizeof option_.Start_Char),
                           platform::FromAnsi(option_.Start_Char2, sizeof option_.Start_Char2)};
  for (int k = 0; k < kPowerOnCellCount; ++k)
    Text(kPowerOnCellBox + k) = model::RTrimAtNull(lines[k / 14].mid(k % 14, 1));
  Text(kPasswordBox) = platform::FixedText(option_.Password_Char);
  Text(kAprsFrequencyBox) = platform::FormatNumber(option_.AprsTxFreq, u"#0.00000");
  for (int i = 0; i < 4; ++i) {
    // Boxes 0 to 3 show the single-precision scan limits of the option record, boxes 4 to 7 the
    // double-precision limits kept in limits_.
    Text(kLimitBox + i) = platform::FormatSingle(VfoScanFreq(i), u"#0.00000");
    Text(kLimitBox + 4 + i) = platform::FormatNumber(limits_[i], u"#0.00000");
  }
  // The order of this array fixes the group numbers, and ReadToneGroups has to use the same one.
  // Row k of group g is box 5 * g + k: group 2, row 3 is box 13.
  const std::array<model::ToneTipEntry, 5>* groups[] = {&tone_.S, &tone_.E, &tone_.O};
  for (int g = 0; g < 3; ++g)
    for (int k = 0; k < 5; ++k) {
      Text(kToneFrequencyBox + 5 * g + k) = QString::number((*groups[g])[k].Freq);
      Text(kToneDurationBox + 5 * g + k) = QString::number((*groups[g])[k].Time);
    }
  Text(kGpsTextBox) = platform::FixedText(model::Working().GpsExampleText);
}

// First enables every visible setting of the tab and disables the rest, then lets the rules lock
// again what the display mode or power-on use forbids. In the other order the loop would undo
// those locks.
void OptionsEditor::EnableOptionTab(int tab) {
  currentTab_ = tab;
  for (int n = 0; n < catalogue_.Count(); ++n)
    if (At(n).visible) At(n).enabled = catalogue_.TabOfSetting(n) == tab;
  const OptionRoles& roles = catalogue_.roles;
  if (tab == catalogue_.TabOfSetting(roles.displayMode))
    SetWorkModeEnable(At(roles.displayMode).list.selected);
  else if (tab == catalogue_.TabOfSetting(roles.powerOnUse))
    SetPowerOnChannelEnable();
  using Item = PageItem::Kind;
  auto onTab = [&](Item kind, int index = 0) { return catalogue_.TabOf({kind, index}) == tab; };
  for (int k = 0; k < kPowerOnCellCount; ++k)
    boxes_[kPowerOnCellBox + k].enabled = onTab(Item::PowerOnText);
  boxes_[kPasswordBox].enabled = onTab(Item::Password);
  // The page items name the limit boxes in fours, by their first index: box 6 gives 6 / 4 * 4 = 4
  // and so follows the item with index 4.
  for (int i = 0; i < 8; ++i) boxes_[kLimitBox + i].enabled = onTab(Item::LimitBoxes, i / 4 * 4);
  for (int g = 0; g < 3; ++g) {
    toneGroups_[g] = onTab(Item::ToneGroup, g);
    for (int k = 0; k < 5; ++k) {
      boxes_[kToneFrequencyBox + 5 * g + k].enabled = toneGroups_[g];
      boxes_[kToneDurationBox + 5 * g + k].enabled = toneGroups_[g];
    }
  }
  boxes_[kGpsTextBox].enabled = onTab(Item::GpsText);
}

void OptionsEditor::TextChanged(int box, const QString& text) {
  editors::TextBox& b = boxes_.at(static_cast<size_t>(box));
  // Filtering comes before cutting, so characters the filter removes do not use up the length.
  b.text = editors::FilterText(b.keys, text).left(b.maxLength);
}

// Only limit and tone boxes are put in order here; each check takes the index within its own run.
// Leaving any other box changes nothing.
void OptionsEditor::LostFocus(int box) {
  if (box >= kLimitBox && box < kLimitBox + 8)
    CheckLimitBox(box - kLimitBox);
  else if (box >= kToneFrequencyBox && box < kToneFrequencyBox + 15)
    CheckToneFrequency(box - kToneFrequencyBox);
  else if (box >= kToneDurationBox && box < kToneDurationBox + 15)
    CheckToneDuration(box - kToneDurationBox);
}

CellKey OptionsEditor::PowerOnKey(int cell, char16_t code) {
  // A blank leaves the cell's text as it is and only tells the caller to move on.
  if (code == u' ') return CellKey::MoveOn;
  const editors::KeyOutcome outcome = editors::FilterKey(editors::KeyClass::Capitals, code);
  switch (outcome.action) {
    case editors::KeyOutcome::Action::Discard:
      return CellKey::Drop;
    case editors::KeyOutcome::Action::NextControl:
      return CellKey::NextControl;
    case editors::KeyOutcome::Action::Insert:
      break;
  }
  // Control characters such as backspace (8) are handed back to the caller and never become a
  // cell's text.
  if (outcome.character < 32 || outcome.character == 127) return CellKey::Pass;
  // The character replaces the cell's, wherever the cursor stands.
  Text(kPowerOnCellBox + cell) = QString(QChar(outcome.character));
  return CellKey::Entered;
}

// Gives the setting directly below the power-on text in its column, or -1 when the text is last or
// something else follows. Comparing i + 1 with the size also copes with an empty column, where
// size() - 1 would wrap to a huge number.
int OptionsEditor::SettingAfterPowerOnText() const {
  for (const OptionPage& page : catalogue_.pages)
    for (const std::vector<PageItem>* column : {&page.left, &page.right})
      for (size_t i = 0; i + 1 < column->size(); ++i)
        if ((*column)[i].kind == PageItem::Kind::PowerOnText &&
            (*column)[i + 1].kind == PageItem::Kind::Setting)
          return (*column)[i + 1].index;
  return -1;
}

QString OptionsEditor::CheckUFreData2(const QString& value, int band, float def) const {
  // Text that is no number falls back to `def`, formatted without a limit check. The test below is
  // written as a negated "<=" so that NaN, which fails every comparison, falls back too.
  const std::optional<double> number = platform::ParseNumber(value);
  // A value no 32-bit float holds counts as no number.
  if (!number || !(std::fabs(*number) <= std::numeric_limits<float>::max()))
    return platform::FormatSingle(def, u"#0.00000");
  float v = static_cast<float>(*number);
  const model::BandLimits& limits = model::Globals().Limits;
  const auto low = static_cast<float>(limits.rxLow[band]);
  const auto high = static_cast<float>(limits.rxHigh[band]);
  if (low > v)
    v = low;
  else if (high < v)
    v = high;
  // A number outside the band has been moved to the nearer limit by now: with limits 136 and 174,
  // an entry of 200 goes into the rounding as 174.
  v = static_cast<float>(model::RoundFreq50Hz(v));
  return platform::FormatSingle(v, u"#0.00000");
}

// Lets the four separate fields be used as an array: 0 and 1 are start and end of band 0, 2 and 3
// of band 1. The reference allows callers to write and swap them; i has to be 0 to 3.
float& OptionsEditor::VfoScanFreq(int i) {
  float* fields[] = {&option_.VfoScanFreq0, &option_.VfoScanFreq1, &option_.VfoScanFreq2,
                     &option_.VfoScanFreq3};
  return *fields[i];
}

void OptionsEditor::CheckLimitBox(int i) {
  QString& text = Text(kLimitBox + i);
  if (i < 4) {
    const int band = i / 2;
    text = CheckUFreData2(text, band, VfoScanFreq(i));
    // Read back from the corrected text, so the field holds the number the box shows.
    VfoScanFreq(i) = static_cast<float>(platform::NumberOr(text, 0));
    VfoScan_ExFreq(band);
  } else {
    // The band order is the reverse of the scan boxes: j of 0 or 1 gives band 1, j of 2 or 3 gives
    // band 0.
    const int j = i - 4;
    // Boxes 4 and 5 are VHF, 6 and 7 UHF.
    text = CheckUFreData2(text, 1 - j / 2, static_cast<float>(limits_[j]));
    limits_[j] = platform::NumberOr(text, 0);
    AutoRep_ExFreq(j / 2);
  }
}

// Keeps start at or below end. Entering 450 as start with an end of 440 swaps them, so both boxes
// are rewritten and the one just left shows 440.
void OptionsEditor::VfoScan_ExFreq(int band) {
  float& start = VfoScanFreq(2 * band);
  float& end = VfoScanFreq(2 * band + 1);
  if (start <= end) return;
  std::swap(start, end);
  Text(kLimitBox + 2 * band) = platform::FormatSingle(start, u"#0.00000");
  Text(kLimitBox + 2 * band + 1) = platform::FormatSingle(end, u"#0.00000");
}

// The same order for limits_, where pair 1 is entries 2 and 3 and limit boxes 6 and 7.
void OptionsEditor::AutoRep_ExFreq(int pair) {
  double& lower = limits_[2 * pair];
  double& upper = limits_[2 * pair + 1];
  if (lower <= upper) return;
  std::swap(lower, upper);
  Text(kLimitBox + 4 + 2 * pair) = platform::FormatNumber(lower, u"#0.00000");
  Text(kLimitBox + 5 + 2 * pair) = platform::FormatNumber(upper, u"#0.00000");
}

void OptionsEditor::CheckToneFrequency(int row) {
  QString& text = Text(kToneFrequencyBox + row);
  // Text that is not a number counts as 0 and so becomes a pause. 299 also gives 0, 300 stays, and
  // 3500 gives 3000.
  int32_t f = ToneNumber(text);
  if (f < 300)
    f = 0;  // a pause
  else if (f > 3000)
    f = 3000;
  text = QString::number(f);
}

void OptionsEditor::CheckToneDuration(int row) {
  QString& text = Text(kToneDurationBox + row);
  // Limited to 0 to 200 first and then cut down to a multiple of ten: 157 becomes 150 and 255
  // becomes 200.
  const int32_t d = std::clamp(ToneNumber(text), 0, 200);
  text = QString::number(d - d % 10);
}

void OptionsEditor::ReadToneGroups() {
  // All rows are corrected before any is read, which covers a box that never lost focus and makes
  // sure toInt below meets plain whole numbers.
  for (int row = 0; row < 15; ++row) {
    CheckToneFrequency(row);
    CheckToneDuration(row);
  }
  std::array<model::ToneTipEntry, 5>* groups[] = {&tone_.S, &tone_.E, &tone_.O};
  for (int g = 0; g < 3; ++g)
    for (int k = 0; k < 5; ++k) {
      (*groups[g])[k].Freq = Text(kToneFrequencyBox + 5 * g + k).toInt();
      (*groups[g])[k].Time = Text(kToneDurationBox + 5 * g + k).toInt();
    }
}

void OptionsEditor::Ok() {
  // The power-on text: an empty cell is a blank.
  QString lines[2];
  for (int k = 0; k < kPowerOnCellCount; ++k) {
    const QString& cell = Text(kPowerOnCellBox + k);
    // The blank holds the place of an empty cell: "A", empty, "B" gives "A B", so later characters
    // do not move to the left.
    lines[k / 14] += cell.isEmpty() ? QStringLiteral(" ") : cell;
  }
  platform::SetFixedText(option_.Start_Char, lines[0]);
  platform::SetFixedText(option_.Start_Char2, lines[1]);
  editors::StoreFieldText(option_.Password_Char, model::RTrimAtNull(Text(kPasswordBox)));
  ReadToneGroups();
  model::DataSet& working = model::Working();
  working.ToneTip = tone_;
  // Boxes 0 to 3 write into option_ and boxes 4 to 7 into limits_, so both copies go to the
  // working data only after this loop. It also takes in a box that still had the focus.
  for (int i = 0; i < 8; ++i) CheckLimitBox(i);
  working.AutoRepFreq = limits_;
  editors::StoreFieldText(working.GpsExampleText, model::RTrimAtNull(Text(kGpsTextBox)));
  working.Header.Option = option_;
  working.PowerOn = powerOn_;
}

}  // namespace settings
