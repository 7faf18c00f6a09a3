/*
 * Models what the settings windows show for each setting that names a record, and what their OK
 * would store. ShowsOf reads the held value through its table row and hands it to the builder for
 * that kind of list, which gathers the entries in use, selects one as the window would and works
 * out the value this choice stores. Callers compare that value with the held one to learn whether
 * the window showed the setting as it was. Selection goes mostly by text, so records with equal
 * names can lead to another record than the one held. Nothing is cached: each call works from the
 * data set it is given, so one row serves the states before and after a run.
 */
#include "fuzz/lists/settings_windows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "model/data_set.h"
#include "model/lang_text.h"
#include "platform/codec.h"

namespace fuzz::settingsrules {

namespace {

// Text ids the windows show.
constexpr int kGeneralSettings = 12021;
constexpr int kAlarmSettings = 12026;
constexpr int kAprsSettings = 12030;
constexpr int kOff = 39006;
constexpr int kCurrentChannel = 10320;
constexpr int kAnalogueAlarm = 30200;
constexpr int kDigitalAlarm = 30201;
constexpr int kGroupAndLabel = 98946;

// The field is read from the data set passed at each call, never bound to one, and comes back as
// int32_t whatever its own integer type.
#define STORED(path) [](const model::DataSet& d) -> int32_t { return d.path; }
// The number is pasted into both the row's name and the field, so REPORT(3, 29943) reads
// APRS.DigiUpChan3. Both editions get the same label. STORED must still be defined where this is
// expanded, hence the two are undefined together after the table.
#define REPORT(n, label)                                                               \
  SettingRow {                                                                         \
    "APRS report channel " #n, "DigiUpChan" #n, Window::Aprs, 0, label, label,         \
        ListForm::ReportChannels, Fallback::CurrentChannel, STORED(APRS.DigiUpChan##n) \
  }

// The general settings' labels are 30120 + n up to setting 79 and 39020 + n
// from 80; Brenlow numbers its power-on settings three higher.
const SettingRow kRows[] = {
    {"the upper memory zone", "Work_Zone1", Window::General, 0, 30122, 30122, ListForm::ZoneNames,
     Fallback::FirstZone, STORED(Header.Option.Work_Zone1)},
    {"the lower memory zone", "Work_Zone2", Window::General, 0, 30168, 30168, ListForm::ZoneNames,
     Fallback::FirstZone, STORED(Header.Option.Work_Zone2)},
    {"priority zone A", "PriZoneA", Window::General, 0, 39100, 39100, ListForm::PriorityZones,
     Fallback::NoZone, STORED(Header.Option.PriZoneA)},
    {"priority zone B", "PriZoneB", Window::General, 0, 39101, 39101, ListForm::PriorityZones,
     Fallback::NoZone, STORED(Header.Option.PriZoneB)},
    {"the FM memory channel", "Work_FMCH", Window::General, 0, 30129, 30129, ListForm::FmChannels,
     Fallback::FirstFmChannel, STORED(Header.Option.Work_FMCH)},
    {"power-on zone 1", "StartZone1", Window::General, 0, 39126, 39129, ListForm::ZoneNames,
     Fallback::FirstZone, STORED(PowerOn.StartZone1)},
    {"power-on channel 1", "StartCurChan1", Window::General, 0, 39127, 39130,
     ListForm::PowerOnChannels, Fallback::Vfo, STORED(PowerOn.StartCurChan1), false,
     "power-on zone 1"},
    {"power-on zone 2", "StartZone2", Window::General, 0, 39128, 39131, ListForm::ZoneNames,
     Fallback::FirstZone, STORED(PowerOn.StartZone2)},
    {"power-on channel 2", "StartCurChan2", Window::General, 0, 39129, 39132,
     ListForm::PowerOnChannels, Fallback::Vfo, STORED(PowerOn.StartCurChan2), false,
     "power-on zone 2"},
    {"the analogue alarm channel", "AnaChan", Window::Alarm, kAnalogueAlarm, 2609, 2609,
     ListForm::AlarmChannels, Fallback::FirstEntry, STORED(Header.Alert.AnaChan), false},
    {"the alarm's ID code", "Tone_ID", Window::Alarm, kAnalogueAlarm, 2604, 2604,
     ListForm::AlarmCodes, Fallback::FirstEntry, STORED(Header.Alert.Tone_ID)},
    {"the digital alarm channel", "DigiChan", Window::Alarm, kDigitalAlarm, 2609, 2609,
     ListForm::AlarmChannels, Fallback::FirstEntry, STORED(Header.Alert.DigiChan), true},
    REPORT(0, 29940),
    REPORT(1, 29941),
    REPORT(2, 29942),
    REPORT(3, 29943),
    REPORT(4, 29944),
    REPORT(5, 29945),
    REPORT(6, 29946),
    REPORT(7, 29947),
};

#undef REPORT
#undef STORED

// Takes the index as int64_t so that callers can pass a stored value, or one less, without
// narrowing it first. The test for a negative index has to come before the cast to size_t, which
// would turn -1 into a huge index.
template <typename Table>
bool InUse(const Table& table, int64_t index, int64_t count) {
  return index >= 0 && index < count && index < static_cast<int64_t>(table.size()) &&
         table[static_cast<size_t>(index)].Valid > 0;
}

QString ZoneText(const model::DataSet& d, int32_t zone) {
  return TextOfBytes(CleanedBytes(d.Zones[static_cast<size_t>(zone)].ZoneName));
}

QString ChannelText(const model::DataSet& d, int32_t channel) {
  return TextOfBytes(CleanedBytes(d.Channels[static_cast<size_t>(channel)].Name));
}

// A record's name by its index as the windows look it up: its text when the
// record is in use, else `otherwise`.
QString ChannelNameByIndex(const model::DataSet& d, int64_t channel, const QString& otherwise) {
  return InUse(d.Channels, channel, kChannels) ? ChannelText(d, static_cast<int32_t>(channel))
                                               : otherwise;
}

// The entries after the first `from`, sorted by their values as the channel
// lists sort them: each place in turn takes every later entry of a smaller
// value, swapped in.
void SortByValue(std::vector<Entry>& list, size_t from) {
  // A sorted list would pass through the loops below without a swap, so leaving early saves the
  // quadratic pass and changes no order.
  const bool sorted =
      std::is_sorted(list.begin() + static_cast<std::ptrdiff_t>(from), list.end(),
                     [](const Entry& a, const Entry& b) { return a.data < b.data; });
  if (sorted) return;
  // Entries of equal value can change places, which a stable sort would not reproduce: 3a, 3b, 1
  // becomes 1, 3b, 3a, because the 1 is swapped with 3a. The order matters where Select takes the
  // first of several matches.
  for (size_t i = from; i < list.size(); ++i)
    for (size_t j = i + 1; j < list.size(); ++j)
      if (list[j].data < list[i].data) std::swap(list[i], list[j]);
}

// The first entry whose text (and, where given, value) is the one sought;
// the first entry when none is; nothing for an empty list.
int Select(const std::vector<Entry>& list, const QString& text, const int32_t* data = nullptr) {
  // -1 stands for no selection; builders whose list can be empty test entry() before they use it.
  if (list.empty()) return -1;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].text == text && (!data || list[i].data == *data)) return static_cast<int>(i);
  return 0;
}

// The zone a name finds: the first zone in use whose cleaned name reads as
// the cleaned name given; edition A finds none for an empty name.
int32_t FindZoneByName(const model::DataSet& d, const QString& name, bool brenlow,
                       int32_t otherwise) {
  // Blanks go first and the cut at a zero follows, the same order as in CleanedBytes. A shown name
  // is thus cleaned a second time: one that still ends in a blank, as "AB " from "AB", blank,
  // zero, is sought as "AB".
  QString sought = name;
  while (sought.endsWith(u' ')) sought.chop(1);
  if (const qsizetype zero = sought.indexOf(QChar(0)); zero >= 0) sought.truncate(zero);
  if (sought.isEmpty() && !brenlow) return otherwise;
  for (int32_t z = 0; z < kZones; ++z)
    if (InUse(d.Zones, z, kZones) && ZoneText(d, z) == sought) return z;
  return otherwise;
}

Shown ZoneNames(const model::DataSet& d, int32_t stored, bool brenlow) {
  Shown shown;
  for (int32_t z = 0; z < kZones; ++z)
    if (InUse(d.Zones, z, kZones)) shown.list.push_back({ZoneText(d, z), 0, false, z});
  // A stored zone that is not in use gives an empty text, which selects a zone in use with a blank
  // name if there is one, else the first entry.
  const QString name = InUse(d.Zones, stored, kZones) ? ZoneText(d, stored) : QString();
  // With zones 2 and 5 both named "North" and 5 stored, the entry of zone 2 is selected and the
  // name lookup stores 2, so the window does not keep the 5.
  shown.selected = Select(shown.list, name);
  // With nothing to select no choice is made, and the value stays.
  shown.stores = shown.entry() ? FindZoneByName(d, shown.text(), brenlow, 0) : stored;
  return shown;
}

Shown PriorityZones(const model::DataSet& d, int32_t stored) {
  Shown shown;
  shown.list.push_back({model::LangText(kOff), 0, true, -1});
  for (int32_t z = 0; z < kZones; ++z)
    if (InUse(d.Zones, z, kZones)) shown.list.push_back({QString::number(z + 1), z + 1, false, z});
  // Entries read as zone numbers from 1, and the stored value is such a number: 3 selects the text
  // "3", the zone at index 2. A stored 0, or a zone not in use, matches no number and falls to the
  // first entry, "Off".
  shown.selected = Select(shown.list, QString::number(stored));
  // "Off" is in the list whatever the zones are, so an entry is selected and needs no test.
  shown.stores = shown.entry()->data;
  return shown;
}

Shown FmChannels(const model::DataSet& d, int32_t stored) {
  Shown shown;
  for (int32_t f = 0; f < kFmMemoryChannels; ++f)
    if (InUse(d.FmChannels, f, kFmMemoryChannels))
      shown.list.push_back({QString::number(f + 1), 0, false, f});
  // The sum is widened to 64 bits so that the largest stored value cannot overflow. A stored 4
  // looks for "5", and the line below turns the text back into 4; with an empty list the stored
  // value stays.
  shown.selected = Select(shown.list, QString::number(int64_t{stored} + 1));
  shown.stores = shown.entry() ? shown.entry()->text.toInt() - 1 : stored;
  return shown;
}

// The stored value is a place in this list, not a channel number, so the list must be built in the
// zone's member order and left unsorted.
Shown PowerOnChannels(const model::DataSet& d, int32_t stored, const QString& zoneShown) {
  Shown shown;
  shown.list.push_back({QStringLiteral("VFO"), 0, true, -1});
  for (int32_t z = 0; z < kZones; ++z) {
    if (!InUse(d.Zones, z, kZones) || ZoneText(d, z) != zoneShown) continue;
    const model::ZoneData& zone = d.Zones[static_cast<size_t>(z)];
    // A member count outside 0 to kZoneMembers is brought into that range before it is used to
    // index CH_Index.
    const int32_t members = std::clamp<int32_t>(zone.CHs, 0, kZoneMembers);
    for (int32_t m = 0; m < members; ++m) {
      const int32_t c = zone.CH_Index[static_cast<size_t>(m)];
      // Members not in use take no place: for members 7, 9 and 12 with 9 unused, place 1 is
      // channel 7 and place 2 is channel 12.
      if (InUse(d.Channels, c, kChannels))
        shown.list.push_back({ChannelText(d, c), c + 1, false, c});
    }
    // The first zone in use with the shown name settles the list, even if it adds no channel;
    // later zones of that name are not looked at.
    break;
  }
  shown.selected = stored >= 0 && stored < static_cast<int32_t>(shown.list.size()) ? stored : 0;
  shown.stores = shown.selected;
  return shown;
}

Shown AlarmChannels(const model::DataSet& d, int32_t stored, bool digital) {
  Shown shown;
  for (int32_t c = 0; c < kMemoryChannels; ++c) {
    if (!InUse(d.Channels, c, kMemoryChannels)) continue;
    const model::CHData& ch = d.Channels[static_cast<size_t>(c)];
    if ((ch.Type & 1) == (digital ? 1 : 0))
      shown.list.push_back({ChannelText(d, c), ch.ID, false, c});
  }
  SortByValue(shown.list, 0);
  const int32_t number = stored + 1;
  // Name and ID must both match, which tells channels of one name apart: a stored 4 needs the name
  // of the channel at index 4 and the ID 5. When no entry has both, the first one is selected and
  // its ID less one is what OK stores.
  shown.selected = Select(shown.list, ChannelNameByIndex(d, stored, QString()), &number);
  shown.stores = shown.entry() ? shown.entry()->data - 1 : 0;
  return shown;
}

Shown AlarmCodes(const model::DataSet& d, int32_t stored) {
  Shown shown;
  const model::AlertData& alert = d.Header.Alert;
  // The ID type's list shows its entry at the stored type, its first ("none")
  // for a type it does not have.
  const int type = alert.ToneType >= 0 && alert.ToneType <= 2 ? alert.ToneType : 0;
  // Any type other than 1 and 2 leaves the list empty, and then 0 is stored whatever was held,
  // unlike the FM list, which keeps the held value.
  if (type == 1) {
    for (int32_t i = 0; i < kDtmfCodes; ++i)
      if (d.Header.DTMF.EncInfo[static_cast<size_t>(i)].Length > 0)
        shown.list.push_back({QString::number(i + 1), 0, false, i});
  } else if (type == 2) {
    for (int32_t i = 0; i < kFiveToneCodes; ++i)
      if (d.Header.Tone5.Info[static_cast<size_t>(i)].Valid > 0)
        shown.list.push_back({QString::number(i + 1), 0, false, i});
  }
  shown.selected = Select(shown.list, QString::number(int64_t{stored} + 1));
  shown.stores = shown.entry() ? shown.entry()->text.toInt() - 1 : 0;
  return shown;
}

Shown ReportChannels(const model::DataSet& d, int32_t stored) {
  Shown shown;
  const QString current = model::LangText(kCurrentChannel);
  shown.list.push_back({current, 0, true, -1});
  for (int32_t c = 0; c < kChannels; ++c) {
    if (!InUse(d.Channels, c, kChannels)) continue;
    const model::CHData& ch = d.Channels[static_cast<size_t>(c)];
    if ((ch.Type & 1) == 1) shown.list.push_back({ChannelText(d, c), ch.ID, false, c});
  }
  // Sorting starts after the entry for the current channel, which has to stay first because Select
  // falls back to index 0.
  SortByValue(shown.list, 1);
  // The stored value is a channel index plus one. 0 gives index -1, so the window's own word is
  // sought with the value 0 and the first entry matches. A channel that is unused or analogue has
  // no entry of its own and normally ends there too, storing 0.
  shown.selected = Select(shown.list, ChannelNameByIndex(d, int64_t{stored} - 1, current), &stored);
  shown.stores = shown.entry()->data;
  return shown;
}

}  // namespace

std::span<const SettingRow> SettingRows() { return kRows; }

const SettingRow& RowNamed(std::string_view name) {
  for (const SettingRow& row : kRows)
    if (name == row.name) return row;
  // A zoneRow that matches no row's name exactly ends the program here, so renaming a zone row
  // means changing the power-on channel row that refers to it.
  std::abort();
}

// The own entry counts itself once, so more than one match means a record reads the same, such as
// a channel named "VFO" in a power-on list.
bool Shown::wordIsName() const {
  const Entry* shownEntry = entry();
  return shownEntry && shownEntry->own &&
         std::count_if(list.begin(), list.end(),
                       [&](const Entry& e) { return e.text == shownEntry->text; }) > 1;
}

// The record is a channel index only in the lists of channels; in a zone, FM or code list it
// indexes another table, so callers must check the row's form first. -1 makes Frequencies return
// an empty text.
int32_t Shown::channel() const {
  const Entry* shownEntry = entry();
  return shownEntry && !shownEntry->own ? shownEntry->record : -1;
}

Shown ShowsOf(const SettingRow& row, const model::DataSet& d, bool brenlow) {
  const int32_t stored = row.stored(d);
  switch (row.form) {
    case ListForm::ZoneNames:
      return ZoneNames(d, stored, brenlow);
    case ListForm::PriorityZones:
      return PriorityZones(d, stored);
    case ListForm::FmChannels:
      return FmChannels(d, stored);
    case ListForm::PowerOnChannels:
      // The list follows the zone its window shows, not the zone stored: if the stored zone is not
      // in use, the channels are those of the zone shown instead. The nested call goes one level
      // deep, since the rows referred to are plain zone lists.
      return PowerOnChannels(d, stored, ShowsOf(RowNamed(row.zoneRow), d, brenlow).text());
    case ListForm::AlarmChannels:
      return AlarmChannels(d, stored, row.digital);
    case ListForm::AlarmCodes:
      return AlarmCodes(d, stored);
    case ListForm::ReportChannels:
      return ReportChannels(d, stored);
  }
  return {};
}

QString FieldCaption(const SettingRow& row, bool brenlow) {
  const QString label = model::LangText(brenlow ? row.captionB : row.captionA);
  // Both texts are filled in by one arg call, so a percent mark within the group's text is not
  // taken for a place to fill.
  return row.groupId ? model::LangText(kGroupAndLabel).arg(model::LangText(row.groupId), label)
                     : label;
}

QString WindowCaption(Window window) {
  switch (window) {
    case Window::General:
      return model::LangText(kGeneralSettings);
    case Window::Alarm:
      return model::LangText(kAlarmSettings);
    case Window::Aprs:
      return model::LangText(kAprsSettings);
  }
  return {};
}

// Only blanks at the very end of the field are dropped, before the cut at the first zero. "AB",
// zero, blank, blank gives "AB", while "AB", blank, zero keeps its blank. A field of blanks alone
// gives an empty array.
QByteArray CleanedBytes(const char* data, size_t width) {
  size_t end = width;
  while (end > 0 && data[end - 1] == ' ') --end;
  const void* zero = end > 0 ? std::memchr(data, 0, end) : nullptr;
  if (zero) end = static_cast<size_t>(static_cast<const char*>(zero) - data);
  return QByteArray(data, static_cast<qsizetype>(end));
}

QString TextOfBytes(const QByteArray& bytes) { return platform::FromAnsi(bytes); }

bool FmInUse(const model::DataSet& d, int32_t index) {
  return InUse(d.FmChannels, index, kFmMemoryChannels);
}

// Whole units of 1/100000 MHz let frequencies be compared exactly: 145.6125 becomes 14561250. The
// index is not checked here, so the caller must pass one within the table.
int64_t RxUnits(const model::DataSet& d, int32_t channel) {
  return std::llround(d.Channels[static_cast<size_t>(channel)].RX_Fre * 100000);
}

int64_t TxUnits(const model::DataSet& d, int32_t channel) {
  const model::CHData& ch = d.Channels[static_cast<size_t>(channel)];
  // Dup 1 adds the offset, 2 subtracts it and any other value sends on the receive frequency:
  // 145.6 with an offset of 0.6 and Dup 2 gives 14500000 units. Rounding comes once, after the
  // sum.
  const double tx = ch.Dup == 1   ? ch.RX_Fre + ch.Offset_Fre
                    : ch.Dup == 2 ? ch.RX_Fre - ch.Offset_Fre
                                  : ch.RX_Fre;
  return std::llround(tx * 100000);
}

QString Frequencies(const model::DataSet& d, int32_t channel) {
  if (!InUse(d.Channels, channel, kChannels)) return {};
  const auto mhz = [](int64_t units) {
    // The sign is written apart because the whole part can be 0: -50000 units must read
    // "-0.50000". The remainder is padded to five digits, so 14500500 reads "145.00500" and not
    // "145.500".
    return (units < 0 ? QStringLiteral("-") : QString()) +
           QString::number(std::llabs(units) / 100000) + u'.' +
           QStringLiteral("%1").arg(std::llabs(units) % 100000, 5, 10, QLatin1Char('0'));
  };
  const QString rx = mhz(RxUnits(d, channel));
  const QString tx = mhz(TxUnits(d, channel));
  return rx == tx ? rx : rx + u'/' + tx;
}

}  // namespace fuzz::settingsrules
