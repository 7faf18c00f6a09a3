#pragma once

// What Brenlow's settings windows show of the settings that name records
// which a list-set round trip may move, by this test's own reading of the
// windows: a list of the records in use, the stored record shown where the
// list holds it, else the list's first entry, or nothing for an empty list.
// The closing message names each setting whose window shows another entry
// after the run ("None" for nothing).

#include <QString>
#include <QStringList>
#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "model/data_set.h"
#include "model/list_kind.h"
#include "platform/codec.h"

namespace editionbtest {

// The name of a zone in use, else of the first zone in use, else nothing.
inline QString ZoneShownB(const model::DataSet& d, int zone) {
  if (zone >= 0 && zone < static_cast<int>(d.Zones.size()) &&
      d.Zones[static_cast<size_t>(zone)].Valid > 0)
    return platform::FixedText(d.Zones[static_cast<size_t>(zone)].ZoneName);
  for (const model::ZoneData& z : d.Zones)
    if (z.Valid > 0) return platform::FixedText(z.ZoneName);
  return {};
}

// A power-on channel: "VFO", then the channels in use among the members of
// the first zone in use of the zone's shown name; a place beyond them shows
// "VFO", the first entry.
inline QString PowerOnChannelShownB(const model::DataSet& d, int zone, int place) {
  QStringList entries = {QStringLiteral("VFO")};
  const QString name = ZoneShownB(d, zone);
  for (const model::ZoneData& z : d.Zones) {
    if (z.Valid <= 0 || platform::FixedText(z.ZoneName) != name) continue;
    for (int m = 0; m < z.CHs && m < static_cast<int>(z.CH_Index.size()); ++m) {
      const int c = z.CH_Index[static_cast<size_t>(m)];
      if (c < 0 || c >= static_cast<int>(d.Channels.size())) continue;
      const model::CHData& ch = d.Channels[static_cast<size_t>(c)];
      if (ch.Valid > 0) entries << platform::FixedText(ch.Name);
    }
    break;
  }
  return place >= 0 && place < entries.size() ? entries[place] : entries.front();
}

// The FM memory channel: the numbers of the FM memory channels in use.
inline QString FmChannelShownB(const model::DataSet& d) {
  const int stored = d.Header.Option.Work_FMCH;
  if (stored >= 0 && stored < model::kFmMemoryCount &&
      d.FmChannels[static_cast<size_t>(stored)].Valid > 0)
    return QString::number(stored + 1);
  for (int i = 0; i < model::kFmMemoryCount; ++i)
    if (d.FmChannels[static_cast<size_t>(i)].Valid > 0) return QString::number(i + 1);
  return {};
}

// An alarm's emergency channel: the memory channels in use of its kind
// (analogue: even Type; digital: odd Type) in the order of their IDs; the
// stored channel is the entry of its name and ID.
inline QString AlarmChannelShownB(const model::DataSet& d, bool digital) {
  std::vector<std::pair<int32_t, QString>> listed;
  for (int c = 0; c < model::kMemoryChannelCount; ++c) {
    const model::CHData& ch = d.Channels[static_cast<size_t>(c)];
    if (ch.Valid > 0 && ((ch.Type & 1) != 0) == digital)
      listed.emplace_back(ch.ID, platform::FixedText(ch.Name));
  }
  std::stable_sort(listed.begin(), listed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  if (listed.empty()) return {};
  const int stored = digital ? d.Header.Alert.DigiChan : d.Header.Alert.AnaChan;
  if (stored >= 0 && stored < static_cast<int>(d.Channels.size()) &&
      d.Channels[static_cast<size_t>(stored)].Valid > 0) {
    const QString name = platform::FixedText(d.Channels[static_cast<size_t>(stored)].Name);
    for (const auto& [id, text] : listed)
      if (id == stored + 1 && text == name) return text;
  }
  return listed.front().second;
}

// The line of a setting whose window showed `was` and shows `is`; none when
// they are the same.
inline QStringList SettingShownLineB(const char* window, const QString& field, const QString& was,
                                     const QString& is) {
  if (was == is) return {};
  const auto shown = [](const QString& text) {
    return text.isEmpty() ? QStringLiteral("None") : text;
  };
  return {QStringLiteral("%1, %2: \"%3\" is now \"%4\"")
              .arg(QString::fromUtf8(window), field, shown(was), shown(is))};
}

// The alarm windows' lines of a run from `was` to `is`.
inline QStringList AlarmLinesB(const model::DataSet& was, const model::DataSet& is) {
  QStringList lines;
  for (const bool digital : {false, true})
    lines << SettingShownLineB("Alarm Settings",
                               digital ? QStringLiteral("Digital Alarm, Emergency Channel")
                                       : QStringLiteral("Analog Alarm, Emergency Channel"),
                               AlarmChannelShownB(was, digital), AlarmChannelShownB(is, digital));
  return lines;
}

}  // namespace editionbtest
