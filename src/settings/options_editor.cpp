#include "settings/options_editor.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/list_fillers.h"
#include "model/list_kind.h"
#include "model/lookups.h"
#include "model/value_format.h"
#include "platform/numbers.h"

namespace settings {

namespace {

using Kind = ListSegment::Kind;

// A number of a list: units / divisor, with as many decimals as the divisor has zeros.
QString NumberText(int units, int divisor) {
  if (divisor <= 1) return QString::number(units);
  QString pattern = QStringLiteral("#0.");
  for (int d = divisor; d > 1; d /= 10) pattern += u'0';
  return platform::FormatNumber(static_cast<double>(units) / divisor, pattern);
}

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
      for (int v = segment.first; v <= segment.last; v += segment.step) {
        const QString number = NumberText(v, segment.divisor);
        box.Add(segment.unitBefore ? unit + number : number + unit);
      }
      return;
    }
    case Kind::ZoneNames: {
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
      box.Add(model::LangText(39006), 0);
      const auto& zones = model::Working().Zones;
      for (int i = 0; i < model::kZoneCount; ++i)
        if (zones[i].Valid > 0) box.Add(QString::number(i + 1), i + 1);
      return;
    }
    case Kind::Offsets: {
      box.Add(model::LangText(39006), 0);
      const auto& offsets = model::Working().AutoRepFreqs;
      for (int i = 0; i < model::kAutoRepOffsetCount; ++i) {
        const QString text = model::OffsetFreText(offsets[i]);
        if (!text.isEmpty()) box.Add(text, i + 1);
      }
      return;
    }
    case Kind::KeyFunctions:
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

}  // namespace

OptionsEditor::OptionsEditor(const OptionCatalogue& catalogue)
    : catalogue_(catalogue), settings_(static_cast<size_t>(catalogue.Count())) {
  for (int n = 0; n < catalogue_.Count(); ++n) At(n).visible = catalogue_.TabOfSetting(n) >= 0;
}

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
  t.settings.clear();
  for (const OptionSetting& setting : catalogue_.settings)
    t.settings.push_back(LangText(setting.captionId));
  for (int i = 0; i < 3; ++i) t.toneGroups[i] = LangText(39300 + i);
  t.toneFrequency = LangText(39310);
  t.toneDuration = LangText(39311);
  for (int j = 0; j < 5; ++j) t.toneRows[j] = LangText(39312 + j);
}

void OptionsEditor::FillList(const OptionSetting& setting, model::ComboBoxState& box) const {
  box.Clear();
  for (const ListSegment& segment : setting.list) AddSegment(segment, master_, box);
}

void OptionsEditor::FillOptionLists() {
  master_.Clear();
  master_.Add(model::LangText(39006));
  for (int k = 1; k <= catalogue_.keyFunctionCount; ++k)
    master_.Add(model::LangText(KeyFunctionTextId(k)));
  for (int n = 0; n < catalogue_.Count(); ++n) FillList(Row(n), At(n).list);
}

const uint8_t* OptionsEditor::FieldBytes(const SettingField& field) const {
  const void* record = field.record == SettingRecord::PowerOn ? static_cast<const void*>(&powerOn_)
                                                              : static_cast<const void*>(&option_);
  return static_cast<const uint8_t*>(record) + field.offset;
}

uint8_t* OptionsEditor::FieldBytes(const SettingField& field) {
  return const_cast<uint8_t*>(std::as_const(*this).FieldBytes(field));
}

int32_t OptionsEditor::ReadField(const SettingField& field) const {
  if (field.record == SettingRecord::None) return 0;
  const uint8_t* at = FieldBytes(field);
  if (field.width == 2) {
    int16_t value;
    std::memcpy(&value, at, sizeof value);
    return value;
  }
  return field.bit >= 0 ? (*at >> field.bit) & 1 : *at;
}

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

bool OptionsEditor::Select(int n, int position) {
  model::ComboBoxState& box = settings_.at(static_cast<size_t>(n)).list;
  if (position < 0 || position >= static_cast<int>(box.entries.size())) return false;
  box.selected = position;
  Combo1Click(n);
  return true;
}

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
      WriteField(setting.field, model::FindZoneByName(text, 0));
      break;
    case StoreKind::NumberMinus1:
      WriteField(setting.field, text.toInt() - 1);
      break;
    case StoreKind::Number:
      WriteField(setting.field, text.toInt());
      break;
    case StoreKind::ItemData:
      WriteField(setting.field, box.entries[static_cast<size_t>(position)].value);
      break;
    case StoreKind::NotStored:
      return;
  }
  ApplyRules(n, position);
}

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
    if (!loading_ && value(n) == 0 && selected(roles.powerSave) > 0) Select(roles.powerSave, 0);
  } else if (n == roles.powerOnUse) {
    SetPowerOnChannelEnable();
  } else {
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
  model::FillZoneChannelCombo(channels, At(roles.powerOnZone[i]).list.Text());
  model::SelectComboByData(channels, remembered);
  Select(channelSetting, channels.selected);
}

void OptionsEditor::SetWorkModeEnable(int mode) {
  for (int setting : catalogue_.roles.workMode) {
    if (mode == 0) Select(setting, 0);
    At(setting).enabled = mode != 0;
  }
}

void OptionsEditor::SetPowerOnChannelEnable() {
  const OptionRoles& roles = catalogue_.roles;
  const bool inUse = ReadField(Row(roles.powerOnUse).field) != 0;
  for (int i = 0; i < 2; ++i) {
    At(roles.powerOnZone[i]).enabled = inUse;
    At(roles.powerOnChannel[i]).enabled = inUse;
  }
}

}  // namespace settings
