#include "fuzz/lists/settings_check.h"

#include <QByteArrayView>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "fuzz/common/shown_bytes.h"
#include "model/combo_list.h"
#include "model/data_set.h"
#include "model/list_options.h"
#include "platform/codec.h"
#include "platform/numbers.h"
#include "settings/alert_editor.h"
#include "settings/aprs_editor.h"
#include "settings/option_catalogue.h"
#include "settings/options_editor.h"

namespace fuzz {

namespace {

using Segment = settings::ListSegment::Kind;

// A general setting names records when its list is made of them.
bool ListOfRecords(const settings::OptionSetting& setting) {
  return std::any_of(setting.list.begin(), setting.list.end(), [](const settings::ListSegment& s) {
    return s.kind == Segment::ZoneNames || s.kind == Segment::PriorityZones ||
           s.kind == Segment::FmChannels || s.kind == Segment::PowerOnChannels;
  });
}

// A frequency in MHz as the channel list shows it: five places, a half of
// the last one away from zero.
QString Mhz(double mhz) {
  const long long units = std::llround(mhz * 100000);
  const long long whole = std::llabs(units) / 100000;
  const long long places = std::llabs(units) % 100000;
  return (units < 0 ? QStringLiteral("-") : QString()) + QString::number(whole) + u'.' +
         QStringLiteral("%1").arg(places, 5, 10, QLatin1Char('0'));
}

// The channel at an index as this check tells channels apart: its receive
// and transmit frequencies, the receive one alone where both read the same;
// empty for none.
QString Frequencies(const model::DataSet& d, int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(d.Channels.size())) return {};
  const model::CHData& ch = d.Channels[static_cast<size_t>(index)];
  if (ch.Valid <= 0) return {};
  const double tx = ch.Dup == 1   ? ch.RX_Fre + ch.Offset_Fre
                    : ch.Dup == 2 ? ch.RX_Fre - ch.Offset_Fre
                                  : ch.RX_Fre;
  const QString rx = Mhz(ch.RX_Fre);
  return Mhz(tx) == rx ? rx : rx + u'/' + Mhz(tx);
}

template <typename Table>
bool InUse(const Table& table, int64_t index) {
  return index >= 0 && index < static_cast<int64_t>(table.size()) &&
         table[static_cast<size_t>(index)].Valid > 0;
}

// A general setting's stored value, read from the data by its field.
int32_t StoredValue(const model::DataSet& d, const settings::SettingField& field) {
  const auto* record = field.record == settings::SettingRecord::PowerOn
                           ? reinterpret_cast<const uint8_t*>(&d.PowerOn)
                           : reinterpret_cast<const uint8_t*>(&d.Header.Option);
  if (field.width == 2) {
    int16_t value = 0;
    std::memcpy(&value, record + field.offset, sizeof value);
    return value;
  }
  return record[field.offset];
}

// What one list of the alarm window shows: the selected entry's text, and
// whether that entry is the record the setting stores.
struct AlarmShows {
  QString text;
  bool record = false;
};

// The alarm window's channel lists: the analogue one lists the memory
// channels (the first 4000) in use whose type's lowest bit is clear, the
// digital one those whose bit is set, each by its name, ordered by the
// channel's number. A list shows the stored channel (by its name and number)
// when it holds it, else its first entry, else nothing.
AlarmShows AlarmChannel(const model::DataSet& d, int16_t stored, int digital) {
  constexpr size_t kMemoryChannels = 4000;
  std::vector<std::pair<int32_t, QString>> entries;
  for (size_t i = 0; i < kMemoryChannels && i < d.Channels.size(); ++i) {
    const model::CHData& ch = d.Channels[i];
    if (ch.Valid > 0 && (ch.Type & 1) == digital)
      entries.emplace_back(ch.ID, platform::FixedText(ch.Name));
  }
  std::stable_sort(entries.begin(), entries.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  if (entries.empty()) return {};
  const QString name = stored >= 0 && stored < static_cast<int16_t>(d.Channels.size()) &&
                               d.Channels[static_cast<size_t>(stored)].Valid > 0
                           ? platform::FixedText(d.Channels[static_cast<size_t>(stored)].Name)
                           : QString();
  for (const auto& [number, text] : entries)
    if (number == stored + 1 && text == name) return {text, true};
  return {entries.front().second, false};
}

// The alarm window's ID code list: with the DTMF ID type the numbers (1 up)
// of the DTMF codes that hold digits, with the 5-tone type those of the
// 5-tone codes in use, with any other type nothing. It shows the stored
// code's number when it holds it, else its first number.
AlarmShows AlarmCode(const model::DataSet& d) {
  const model::AlertData& a = d.Header.Alert;
  std::vector<int> numbers;
  if (a.ToneType == 1) {
    for (size_t i = 0; i < 16 && i < d.Header.DTMF.EncInfo.size(); ++i)
      if (d.Header.DTMF.EncInfo[i].Length > 0) numbers.push_back(static_cast<int>(i) + 1);
  } else if (a.ToneType == 2) {
    for (size_t i = 0; i < 100 && i < d.Header.Tone5.Info.size(); ++i)
      if (d.Header.Tone5.Info[i].Valid > 0) numbers.push_back(static_cast<int>(i) + 1);
  }
  if (numbers.empty()) return {};
  const bool held = std::find(numbers.begin(), numbers.end(), a.Tone_ID + 1) != numbers.end();
  return {QString::number(held ? a.Tone_ID + 1 : numbers.front()), held};
}

std::vector<WindowShows> ShownOfWorking(const model::DataSet& d) {
  const bool sameName = model::SameNameMode();
  std::vector<WindowShows> shown;
  // A setting naming a channel names a record when that channel is in use.
  // `list`: the entries its window offers, where one may read as another.
  const auto add = [&](const QString& text, int64_t channel, std::optional<bool> record = {},
                       const model::ComboBoxState* list = nullptr) {
    const auto reads = [&](const model::ComboEntry& e) { return e.text == text; };
    const bool twice = list && !text.isEmpty() &&
                       std::count_if(list->entries.begin(), list->entries.end(), reads) > 1;
    shown.push_back({text, sameName ? Frequencies(d, channel) : QString(),
                     record.value_or(InUse(d.Channels, channel)), twice});
  };
  settings::OptionsEditor general;
  general.Open();
  const settings::OptionCatalogue& catalogue = general.Catalogue();
  for (int n = 0; n < catalogue.Count(); ++n) {
    const settings::OptionSetting& setting = catalogue.settings[static_cast<size_t>(n)];
    if (!ListOfRecords(setting)) continue;
    const model::ComboBoxState& list = general.Setting(n).list;
    // A power-on zone's channel list holds each channel's index + 1, "VFO" 0.
    if (setting.show == settings::ShowKind::ChannelList) {
      add(list.Text(), list.selected >= 0 ? model::ComboItemDataOrDefault(list, 0) - 1 : -1, {},
          &list);
      continue;
    }
    const int32_t value = StoredValue(d, setting.field);
    const Segment kind = setting.list.front().kind;
    add(list.Text(), -1,
        kind == Segment::PriorityZones ? InUse(d.Zones, value - 1)
        : kind == Segment::FmChannels  ? InUse(d.FmChannels, value)
                                       : InUse(d.Zones, value),
        &list);
  }
  // The alarm window, by what its lists hold.
  const model::AlertData& a = d.Header.Alert;
  for (const auto& [stored, digital] : {std::pair{a.AnaChan, 0}, std::pair{a.DigiChan, 1}}) {
    const AlarmShows alarm = AlarmChannel(d, stored, digital);
    add(alarm.text, alarm.record ? stored : -1, alarm.record);
  }
  const AlarmShows code = AlarmCode(d);
  add(code.text, -1, code.record);
  settings::AprsEditor aprs;
  aprs.Open();
  const int16_t reports[] = {d.APRS.DigiUpChan0, d.APRS.DigiUpChan1, d.APRS.DigiUpChan2,
                             d.APRS.DigiUpChan3, d.APRS.DigiUpChan4, d.APRS.DigiUpChan5,
                             d.APRS.DigiUpChan6, d.APRS.DigiUpChan7};
  for (int i = 0; i < settings::AprsEditor::kReportChannelCount; ++i) {
    // The window shows the record only where the entry it selects is the
    // stored channel's (an entry holds the channel's number): a channel the
    // list does not offer shows the current channel, which is no record.
    const int combo = settings::AprsEditor::kFirstReportChannel + i;
    const model::ComboBoxState& list = aprs.List(combo);
    const int selected = aprs.Selected(combo);
    const bool listed = reports[i] >= 1 && selected >= 0 &&
                        selected < static_cast<int>(list.entries.size()) &&
                        list.entries[static_cast<size_t>(selected)].value == reports[i];
    add(aprs.SelectedText(combo), listed ? reports[i] - 1 : -1, {}, &list);
  }
  return shown;
}

}  // namespace

std::vector<WindowShows> ShownBySettingsWindows(const model::DataSet& data) {
  // The windows read the working set: `data` stands in for it meanwhile.
  static const auto kept = std::make_unique<model::DataSet>();
  *kept = model::Working();
  model::Working() = data;
  std::vector<WindowShows> shown = ShownOfWorking(data);
  model::Working() = *kept;
  return shown;
}

namespace {

// A channel as the name-and-frequency mode tells channels apart: its
// name without trailing blanks and its receive and transmit frequencies in
// 10 Hz units.
struct ChannelKey {
  QString name;
  int64_t rx = 0;
  int64_t tx = 0;
  bool operator==(const ChannelKey&) const = default;
};
// A channel as its name and frequencies tell it, among all 4002 channels
// (the VFOs last); none for a channel not in use.
std::optional<ChannelKey> AnyKeyOf(const model::DataSet& d, int64_t index) {
  if (index < 0 || index >= static_cast<int64_t>(d.Channels.size()) || !InUse(d.Channels, index))
    return std::nullopt;
  const model::CHData& ch = d.Channels[static_cast<size_t>(index)];
  const double tx = ch.Dup == 1   ? ch.RX_Fre + ch.Offset_Fre
                    : ch.Dup == 2 ? ch.RX_Fre - ch.Offset_Fre
                                  : ch.RX_Fre;
  QString name = platform::FixedText(ch.Name);
  while (name.endsWith(u' ')) name.chop(1);
  return ChannelKey{name, std::llround(ch.RX_Fre * 100000), std::llround(tx * 100000)};
}

// A channel's name for a message, as its bytes: up to its first 0 byte,
// blanks at its end dropped.
std::string NameShown(const model::DataSet& d, int64_t index) {
  const model::CHData& ch = d.Channels[static_cast<size_t>(index)];
  QByteArrayView name(ch.Name, sizeof ch.Name);
  if (const qsizetype nul = name.indexOf('\0'); nul >= 0) name = name.first(nul);
  while (name.endsWith(' ')) name.chop(1);
  return QuotedBytes(name);
}

// The same among the 4000 memory channels alone.
std::optional<ChannelKey> KeyOf(const model::DataSet& d, int64_t index) {
  constexpr int64_t kMemoryChannels = 4000;
  return index < kMemoryChannels ? AnyKeyOf(d, index) : std::nullopt;
}

// In the name-and-frequency mode the alarm channels (stored as the channel's
// index) and the APRS report channels (its number, 0 the current channel)
// that named a channel their window lists follow it by its name and both
// frequencies: when the imported data hold a channel of that name and those
// frequencies of the kind the window lists (analogue or digital for the
// alarms, digital for the report channels), the setting names one such
// channel. Empty when so.
std::string SettingsFollowTheirChannels(const model::DataSet& was, const model::DataSet& is) {
  if (!model::SameNameMode()) return {};
  struct Setting {
    std::string name;
    int16_t before;
    int16_t after;
    int16_t base;
    int digital = -1;  // the window lists analogue (0) or digital (1) channels only
  };
  std::vector<Setting> settings = {
      {"the analogue alarm channel", was.Header.Alert.AnaChan, is.Header.Alert.AnaChan, 0, 0},
      {"the digital alarm channel", was.Header.Alert.DigiChan, is.Header.Alert.DigiChan, 0, 1}};
  const auto listed = [](const model::DataSet& d, int64_t index, int digital) {
    return digital < 0 || (d.Channels[static_cast<size_t>(index)].Type & 1) == digital;
  };
  const auto reports = [](const model::APRSData& a) {
    return std::array<int16_t, 8>{a.DigiUpChan0, a.DigiUpChan1, a.DigiUpChan2, a.DigiUpChan3,
                                  a.DigiUpChan4, a.DigiUpChan5, a.DigiUpChan6, a.DigiUpChan7};
  };
  const std::array<int16_t, 8> reportWas = reports(was.APRS);
  const std::array<int16_t, 8> reportIs = reports(is.APRS);
  // The APRS window lists the digital channels for its report channels.
  for (size_t k = 0; k < reportWas.size(); ++k)
    settings.push_back(
        {"APRS report channel " + std::to_string(k + 1), reportWas[k], reportIs[k], 1, 1});
  for (const Setting& s : settings) {
    const std::optional<ChannelKey> named = KeyOf(was, int64_t{s.before} - s.base);
    if (!named || (s.base == 1 && s.before == 0) ||
        !listed(was, int64_t{s.before} - s.base, s.digital))
      continue;
    std::vector<int64_t> matches;
    for (int64_t i = 0; i < static_cast<int64_t>(is.Channels.size()); ++i)
      if (KeyOf(is, i) == named && listed(is, i, s.digital)) matches.push_back(i);
    if (matches.empty()) continue;
    const int64_t now = int64_t{s.after} - s.base;
    if (std::find(matches.begin(), matches.end(), now) == matches.end())
      return s.name + " named " + NameShown(was, int64_t{s.before} - s.base) + " (" +
             Frequencies(was, int64_t{s.before} - s.base).toStdString() +
             ") and names the channel of index " + std::to_string(now) +
             " after the import, where channel " + std::to_string(matches.front() + 1) +
             " is that channel";
  }
  return {};
}

// The settings that name a record, by this check's own list: their stored
// values.
struct HeldSetting {
  const char* name;
  int32_t (*held)(const model::DataSet& d);
};
#define HELD(name, path)                                            \
  HeldSetting {                                                     \
    name, [](const model::DataSet& d) -> int32_t { return d.path; } \
  }
const HeldSetting kHeld[] = {
    HELD("the upper memory zone", Header.Option.Work_Zone1),
    HELD("the lower memory zone", Header.Option.Work_Zone2),
    HELD("priority zone A", Header.Option.PriZoneA),
    HELD("priority zone B", Header.Option.PriZoneB),
    HELD("the FM memory channel", Header.Option.Work_FMCH),
    HELD("power-on zone 1", PowerOn.StartZone1),
    HELD("power-on channel 1", PowerOn.StartCurChan1),
    HELD("power-on zone 2", PowerOn.StartZone2),
    HELD("power-on channel 2", PowerOn.StartCurChan2),
    HELD("the analogue alarm channel", Header.Alert.AnaChan),
    HELD("the digital alarm channel", Header.Alert.DigiChan),
    HELD("the alarm's ID code", Header.Alert.Tone_ID),
    HELD("APRS report channel 1", APRS.DigiUpChan0),
    HELD("APRS report channel 2", APRS.DigiUpChan1),
    HELD("APRS report channel 3", APRS.DigiUpChan2),
    HELD("APRS report channel 4", APRS.DigiUpChan3),
    HELD("APRS report channel 5", APRS.DigiUpChan4),
    HELD("APRS report channel 6", APRS.DigiUpChan5),
    HELD("APRS report channel 7", APRS.DigiUpChan6),
    HELD("APRS report channel 8", APRS.DigiUpChan7),
};
#undef HELD

// What the settings windows store on OK, each opened on `d` as the working
// set (which `held` says it holds already): the value each shows. nullopt for
// the APRS settings when its OK refuses the window's boxes. The working set is
// left as the windows' OKs leave it.
std::vector<std::optional<int32_t>> StoredOnOk(const model::DataSet& d, bool held) {
  std::vector<std::optional<int32_t>> stored(std::size(kHeld));
  const auto take = [&stored](size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) stored[i] = kHeld[i].held(model::Working());
  };
  if (!held) model::Working() = d;
  {
    settings::OptionsEditor general;
    general.Open();
    general.Ok();
    take(0, 9);
  }
  model::Working() = d;
  {
    settings::AlertEditor alarm;
    alarm.Open();
    alarm.Ok();
    take(9, 12);
  }
  model::Working() = d;
  {
    settings::AprsEditor aprs;
    aprs.Open();
    if (aprs.Ok()) take(12, std::size(kHeld));
  }
  return stored;
}

// Every setting that names a record and whose window showed what `was` held
// (its OK stored the same) shows what `is` holds: the run leaves no setting at
// a value its window cannot show. Empty when so.
// `isHeld`: the working set holds `is`.
std::string SettingsStayShown(const model::DataSet& was, const model::DataSet& is, bool isHeld) {
  static std::map<std::pair<const model::DataSet*, int16_t>, std::vector<std::optional<int32_t>>>
      storedOf;
  const auto key = std::make_pair(&was, model::ListOpts().SameName);
  const std::vector<std::optional<int32_t>> after = StoredOnOk(is, isHeld);
  auto known = storedOf.find(key);
  if (known == storedOf.end()) known = storedOf.emplace(key, StoredOnOk(was, false)).first;
  const std::vector<std::optional<int32_t>>& before = known->second;
  for (size_t i = 0; i < std::size(kHeld); ++i) {
    // The alarm windows' channels by this check's own rule of what each list
    // holds and shows (AlarmChannel).
    if (i == 9 || i == 10) {
      const int digital = i == 10 ? 1 : 0;
      if (AlarmChannel(was, static_cast<int16_t>(kHeld[i].held(was)), digital).record &&
          !AlarmChannel(is, static_cast<int16_t>(kHeld[i].held(is)), digital).record &&
          !AlarmChannel(is, -1, digital).text.isEmpty())
        return std::string(kHeld[i].name) + " holds " + std::to_string(kHeld[i].held(is)) +
               " after the import, a channel its window does not list";
      continue;
    }
    if (before[i] != kHeld[i].held(was) || !after[i]) continue;
    if (*after[i] != kHeld[i].held(is))
      return std::string(kHeld[i].name) + " holds " + std::to_string(kHeld[i].held(is)) +
             " after the import, which its window does not show: its OK stores " +
             std::to_string(*after[i]);
  }
  return {};
}

// An APRS report channel (0 the current channel, n channel n) that named a
// memory channel its window listed (a digital one) reports the current
// channel when the imported data hold no channel the window lists (a digital
// one, the VFOs included) of that name (in the name-and-frequency mode, that
// name and those frequencies): it never falls back to another channel. Empty
// when so.
std::string ReportChannelsWithoutTheirChannel(const model::DataSet& was, const model::DataSet& is) {
  const bool sameName = model::SameNameMode();
  const std::array<int16_t, 8> before = {
      was.APRS.DigiUpChan0, was.APRS.DigiUpChan1, was.APRS.DigiUpChan2, was.APRS.DigiUpChan3,
      was.APRS.DigiUpChan4, was.APRS.DigiUpChan5, was.APRS.DigiUpChan6, was.APRS.DigiUpChan7};
  const std::array<int16_t, 8> after = {
      is.APRS.DigiUpChan0, is.APRS.DigiUpChan1, is.APRS.DigiUpChan2, is.APRS.DigiUpChan3,
      is.APRS.DigiUpChan4, is.APRS.DigiUpChan5, is.APRS.DigiUpChan6, is.APRS.DigiUpChan7};
  const auto digital = [](const model::DataSet& d, int64_t i) {
    return (d.Channels[static_cast<size_t>(i)].Type & 1) == 1;
  };
  for (size_t k = 0; k < before.size(); ++k) {
    const int64_t index = int64_t{before[k]} - 1;
    const std::optional<ChannelKey> named = KeyOf(was, index);
    if (!named || !digital(was, index) || after[k] == 0) continue;
    bool held = false;
    for (int64_t i = 0; i < static_cast<int64_t>(is.Channels.size()) && !held; ++i) {
      const std::optional<ChannelKey> key = AnyKeyOf(is, i);
      held = key && digital(is, i) && (sameName ? *key == *named : key->name == named->name);
    }
    if (!held)
      return "APRS report channel " + std::to_string(k + 1) + " named " + NameShown(was, index) +
             ", which the imported data hold no more among the " +
             "channels its window lists, and names channel " + std::to_string(after[k]) +
             " for the current channel (0)";
  }
  return {};
}

}  // namespace

std::string SettingLinesMatchTheWindows(const model::DataSet& was, const model::DataSet& is,
                                        const QStringList& listLines) {
  if (std::string failure = SettingsFollowTheirChannels(was, is); !failure.empty()) return failure;
  static std::map<std::pair<const model::DataSet*, int16_t>, std::vector<WindowShows>> shownOf;
  const auto key = std::make_pair(&was, model::ListOpts().SameName);
  auto known = shownOf.find(key);
  if (known == shownOf.end()) known = shownOf.emplace(key, ShownBySettingsWindows(was)).first;
  const std::vector<WindowShows>& before = known->second;
  // The windows show the channels, zones and FM channels, the settings
  // records and the codes they name: where none of these changed, they show
  // what they showed before.
  const bool asBefore = std::memcmp(&was.Channels, &is.Channels, sizeof is.Channels) == 0 &&
                        std::memcmp(&was.Zones, &is.Zones, sizeof is.Zones) == 0 &&
                        std::memcmp(&was.FmChannels, &is.FmChannels, sizeof is.FmChannels) == 0 &&
                        std::memcmp(&was.Header, &is.Header, sizeof is.Header) == 0 &&
                        std::memcmp(&was.PowerOn, &is.PowerOn, sizeof is.PowerOn) == 0 &&
                        std::memcmp(&was.APRS, &is.APRS, sizeof is.APRS) == 0;
  // What the windows show, then what their OKs store, each read off the
  // working set holding `is` (one copy of it for both; the OKs come last, as
  // they change it).
  model::Working() = is;
  const std::vector<WindowShows> after = asBefore ? before : ShownOfWorking(is);
  if (std::string failure = SettingsStayShown(was, is, true); !failure.empty()) return failure;
  if (std::string failure = ReportChannelsWithoutTheirChannel(was, is); !failure.empty())
    return failure;
  QStringList settingLines;
  for (const QString& line : listLines)
    if (line.contains(QStringLiteral("\" is now \""))) settingLines << line;
  qsizetype changed = 0;
  for (size_t i = 0; i < before.size() && i < after.size(); ++i) {
    const WindowShows& b = before[i];
    const WindowShows& a = after[i];
    // A record that gave way to the window's own entry is a change, whatever
    // the entry reads.
    if (!b.record || (a.Same(b) && a.record)) continue;
    ++changed;
    // The window's own entry, where another entry of its list reads the same,
    // is said to name no record.
    const QString noRecord = !a.record && a.textTwice
                                 ? QStringLiteral(", the window's own entry: it names no record")
                                 : QString();
    // A record that gave way to the window's own entry of the same text: its
    // line is the one that says no record is meant.
    if (a.text == b.text && !a.record) {
      if (std::none_of(settingLines.begin(), settingLines.end(),
                       [&](const QString& line) { return line.endsWith(noRecord); }))
        return "a setting whose record gave way to its window's own entry \"" +
               a.text.toStdString() + "\" has no line saying that no record is meant";
      continue;
    }
    // A window that shows nothing reads "None", as the lines' other empty
    // references do. Two channels of one name (the same text before and
    // after) are told apart by their frequencies, each after its name in
    // brackets; a window's own entry ("VFO") has none.
    const bool twins = a.text == b.text;
    const auto words = [twins](const WindowShows& shown) {
      if (shown.text.isEmpty()) return QStringLiteral("None");
      return twins && !shown.channel.isEmpty() ? shown.text + " (" + shown.channel + ")"
                                               : shown.text;
    };
    const QString ending =
        QStringLiteral(": \"%1\" is now \"%2\"").arg(words(b), words(a)) + noRecord;
    if (std::none_of(settingLines.begin(), settingLines.end(),
                     [&](const QString& line) { return line.endsWith(ending); }))
      return "the settings window showed \"" + words(b).toStdString() + "\" and now shows \"" +
             words(a).toStdString() +
             "\", and no line says so: " + settingLines.join(u'|').toStdString();
  }
  if (settingLines.size() > changed)
    return "a line says a setting changed whose window shows the same: " +
           settingLines.join(u'|').toStdString();
  if (settingLines.size() < changed) return "a setting whose window changed has no line";
  return {};
}

}  // namespace fuzz
