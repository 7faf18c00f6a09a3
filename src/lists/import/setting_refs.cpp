#include "lists/import/setting_refs.h"

#include <array>

#include "lists/kinds/channel_finders.h"
#include "model/conversions.h"
#include "model/data_set.h"
#include "model/integrity.h"
#include "model/lang_text.h"
#include "model/list_options.h"
#include "model/value_format.h"
#include "platform/codec.h"
#include "platform/numbers.h"

namespace lists {

namespace {

// The tree captions of the settings windows.
constexpr int kGeneralSettings = 12021;
constexpr int kAlarmSettings = 12026;
constexpr int kAprsSettings = 12030;

QString None() { return model::LangText(20089); }
SettingTarget NoRecord() { return {None(), {}}; }

// A record's name as its list shows it; "none" for a record not in use or
// an index outside the table.
template <typename Table, size_t N>
QString NameAt(const Table& table, int64_t index, char (Table::value_type::*field)[N]) {
  if (index < 0 || index >= static_cast<int64_t>(table.size())) return None();
  const auto& record = table[static_cast<size_t>(index)];
  return record.Valid > 0 ? platform::FixedText(record.*field) : None();
}

// A channel by its name; in the name-and-frequency mode its receive and
// transmit frequencies tell it from another of its name.
SettingTarget ChannelName(int64_t index) {
  const auto& channels = model::Working().Channels;
  SettingTarget target{NameAt(channels, index, &model::CHData::Name), {}};
  if (target.name == None() || !model::SameNameMode()) return target;
  const model::CHData& ch = channels[static_cast<size_t>(index)];
  const QString rx = platform::FormatNumber(ch.RX_Fre, u"#0.00000");
  const QString tx = platform::FormatNumber(ChannelTxMhz(ch), u"#0.00000");
  target.detail = rx == tx ? rx : rx + QLatin1Char('/') + tx;
  target.index = index;
  return target;
}
SettingTarget ZoneName(int64_t index) {
  return {NameAt(model::Working().Zones, index, &model::ZoneData::ZoneName), {}};
}

// The channel at a position among a zone's members.
SettingTarget ZoneMemberName(int64_t zone, int64_t position) {
  const auto& zones = model::Working().Zones;
  if (zone < 0 || zone >= static_cast<int64_t>(zones.size())) return NoRecord();
  const model::ZoneData& z = zones[static_cast<size_t>(zone)];
  if (z.Valid <= 0 || position < 0 || position >= std::min<int64_t>(z.CHs, z.CH_Index.size()))
    return NoRecord();
  return ChannelName(z.CH_Index[static_cast<size_t>(position)]);
}

// An APRS report channel: 0 the current channel, 1 up a channel's number.
SettingTarget ReportChannel(int16_t number) {
  return number == 0 ? SettingTarget{model::LangText(10320), {}} : ChannelName(number - 1);
}

// The alarm's code entry: a DTMF code or a 5-tone code, as its list shows it.
QString AlarmCodeText() {
  const model::FileHeader& h = model::Working().Header;
  const int16_t index = h.Alert.Tone_ID;
  if (h.Alert.ToneType == 1) {
    if (index < 0 || index >= static_cast<int16_t>(h.DTMF.EncInfo.size())) return None();
    const model::DTMFCodeEntry& code = h.DTMF.EncInfo[static_cast<size_t>(index)];
    const int length = std::clamp<int>(code.Length, 0, sizeof code.Code);
    if (length == 0) return None();
    return model::DtmfCodeToDisplay(QString::fromLatin1(code.Code, length));
  }
  if (h.Alert.ToneType == 2) {
    if (index < 0 || index >= static_cast<int16_t>(h.Tone5.Info.size())) return None();
    const model::Tone5Entry& code = h.Tone5.Info[static_cast<size_t>(index)];
    if (code.Valid <= 0) return None();
    const int count = std::clamp<int>(code.ToneCount, 0, sizeof code.Tones);
    return QString::fromLatin1(code.Tones, count);
  }
  return None();
}

// The FM memory channel in use that the settings name; -1 for none.
int64_t FmRecord() {
  const auto& fm = model::Working().FmChannels;
  const int64_t index = model::Working().Header.Option.Work_FMCH;
  return index >= 0 && index < static_cast<int64_t>(fm.size()) &&
                 fm[static_cast<size_t>(index)].Valid > 0
             ? index
             : -1;
}

SettingTarget AlarmCode() { return {AlarmCodeText(), {}}; }

QString FmChannelText() {
  const int64_t index = FmRecord();
  if (index < 0) return None();
  return platform::FormatNumber(model::Working().FmChannels[static_cast<size_t>(index)].RxFre,
                                u"#0.0");
}

const model::OptionData& Option() { return model::Working().Header.Option; }
const model::AlertData& Alert() { return model::Working().Header.Alert; }
const model::PowerOnChannel& PowerOn() { return model::Working().PowerOn; }
const model::APRSData& Aprs() { return model::Working().APRS; }

constexpr SettingRef kRefs[] = {
    {kGeneralSettings, model::kPartOptions, "Work_Zone1",
     [] { return ZoneName(Option().Work_Zone1); }},
    {kGeneralSettings, model::kPartOptions, "Work_Zone2",
     [] { return ZoneName(Option().Work_Zone2); }},
    {kGeneralSettings, model::kPartOptions, "PriZoneA",
     [] { return Option().PriZoneA == 0 ? NoRecord() : ZoneName(Option().PriZoneA - 1); }},
    {kGeneralSettings, model::kPartOptions, "PriZoneB",
     [] { return Option().PriZoneB == 0 ? NoRecord() : ZoneName(Option().PriZoneB - 1); }},
    {kGeneralSettings, model::kPartOptions, "StartZone1",
     [] { return ZoneName(PowerOn().StartZone1); }},
    {kGeneralSettings, model::kPartOptions, "StartCurChan1",
     [] { return ZoneMemberName(PowerOn().StartZone1, PowerOn().StartCurChan1); }},
    {kGeneralSettings, model::kPartOptions, "StartZone2",
     [] { return ZoneName(PowerOn().StartZone2); }},
    {kGeneralSettings, model::kPartOptions, "StartCurChan2",
     [] { return ZoneMemberName(PowerOn().StartZone2, PowerOn().StartCurChan2); }},
    {kGeneralSettings, model::kPartOptions, "Work_FMCH",
     [] {
       return SettingTarget{FmChannelText(), {}};
     },
     &FmRecord},
    {kAlarmSettings, model::kPartAlarm, "AnaChan", [] { return ChannelName(Alert().AnaChan); }},
    {kAlarmSettings, model::kPartAlarm, "Tone_ID", &AlarmCode},
    {kAlarmSettings, model::kPartAlarm, "DigiChan", [] { return ChannelName(Alert().DigiChan); }},
    {kAprsSettings, model::kPartAprs, "DigiUpChan0",
     [] { return ReportChannel(Aprs().DigiUpChan0); }},
    {kAprsSettings, model::kPartAprs, "DigiUpChan1",
     [] { return ReportChannel(Aprs().DigiUpChan1); }},
    {kAprsSettings, model::kPartAprs, "DigiUpChan2",
     [] { return ReportChannel(Aprs().DigiUpChan2); }},
    {kAprsSettings, model::kPartAprs, "DigiUpChan3",
     [] { return ReportChannel(Aprs().DigiUpChan3); }},
    {kAprsSettings, model::kPartAprs, "DigiUpChan4",
     [] { return ReportChannel(Aprs().DigiUpChan4); }},
    {kAprsSettings, model::kPartAprs, "DigiUpChan5",
     [] { return ReportChannel(Aprs().DigiUpChan5); }},
    {kAprsSettings, model::kPartAprs, "DigiUpChan6",
     [] { return ReportChannel(Aprs().DigiUpChan6); }},
    {kAprsSettings, model::kPartAprs, "DigiUpChan7",
     [] { return ReportChannel(Aprs().DigiUpChan7); }},
};

}  // namespace

std::span<const SettingRef> SettingRefs() { return kRefs; }

SettingNames CaptureSettingNames() {
  SettingNames names;
  for (const SettingRef& ref : SettingRefs())
    names.push_back({ref.NameNow(), ref.RecordNow ? ref.RecordNow() : -1});
  return names;
}

void CompareSettingNames(const SettingNames& before, ImportChanges& out) {
  const std::span<const SettingRef> refs = SettingRefs();
  const QString none = None();
  for (size_t i = 0; i < refs.size() && i < before.size(); ++i) {
    // A setting that named no record names none that it could lose.
    const SettingRef& ref = refs[i];
    const SettingTarget& was = before[i].target;
    if (was.name == none) continue;
    const SettingTarget now = ref.NameNow();
    const bool otherOfTheName = now.detail != was.detail && now.index != was.index;
    const bool moved = ref.RecordNow ? ref.RecordNow() != before[i].record || now.name == none
                                     : now.name != was.name || otherOfTheName;
    if (!moved) continue;
    // Two records of one name are told apart by what tells them apart.
    const auto shown = [&](const SettingTarget& t) {
      return now.name == was.name && !t.detail.isEmpty()
                 ? t.name + QStringLiteral(" (") + t.detail + QLatin1Char(')')
                 : t.name;
    };
    out.AddSettingChange({ref.windowTextId, ref.part, ref.field, shown(was), shown(now)});
  }
}

}  // namespace lists
