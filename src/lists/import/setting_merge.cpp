// The settings step of the merge: each setting of the table that names a
// channel or a zone is captured by name before its list is committed and
// found again after, with the fallback its table row gives.

#include <QByteArray>
#include <QString>
#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "lists/import/merge_run.h"
#include "lists/import/setting_refs.h"
#include "lists/merge/channel_finders.h"
#include "model/combo_list.h"
#include "model/data_set.h"
#include "model/integrity.h"
#include "model/list_fillers.h"
#include "model/list_kind.h"
#include "model/lookups.h"
#include "model/name_key.h"
#include "model/settings_records.h"

namespace lists {

namespace {

using Resolve = SettingResolve;

// The kind whose commit moves a setting's record (-1: none does).
int KindOf(Resolve resolve) {
  switch (resolve) {
    case Resolve::ZoneOrFirst:
    case Resolve::ZoneNumberOrNone:
      return model::kListZones;
    case Resolve::AnalogueChannel:
    case Resolve::DigitalChannel:
    case Resolve::ReportChannel:
      return model::kListChannels;
    case Resolve::Stays:
      break;
  }
  return -1;
}

// A zone in use by its index, by its stored name's bytes cleaned as record
// texts are (trailing blanks dropped, cut at the first 0 byte); none for
// another index. The bytes, not the text they show: a name whose bytes the
// code page does not show as they are (a lead byte without its trail byte)
// would read back as other bytes and find no zone, or another.
std::optional<QByteArray> ZoneName(int32_t index) {
  const auto& zones = model::Working().Zones;
  if (index < 0 || index >= static_cast<int32_t>(zones.size()) ||
      zones[static_cast<size_t>(index)].Valid <= 0)
    return std::nullopt;
  const std::string_view name = model::CleanedField(zones[static_cast<size_t>(index)].ZoneName);
  return QByteArray(name.data(), static_cast<qsizetype>(name.size()));
}

// Whether a settings window lists a channel for a setting: the alarm
// windows list the memory channels of their kind (analogue: even Type,
// digital: odd Type), the APRS window's report channels the digital
// channels, the VFOs included.
bool Listed(SettingResolve resolve, int32_t index) {
  const auto& channels = model::Working().Channels;
  const int32_t last =
      resolve == Resolve::ReportChannel ? model::kChannelCount : model::kMemoryChannelCount;
  if (index < 0 || index >= last) return false;
  const model::CHData& ch = channels[static_cast<size_t>(index)];
  const int digital = resolve == Resolve::AnalogueChannel ? 0 : 1;
  return ch.Valid > 0 && (ch.Type & 1) == digital;
}

SettingCapture Capture(const SettingRef& ref, ChannelCapture& channels) {
  const int32_t value = ref.Get(model::Working());
  SettingCapture captured;
  switch (ref.resolve) {
    case Resolve::ZoneOrFirst:
      captured.zone = ZoneName(value);
      break;
    case Resolve::ZoneNumberOrNone:
      captured.zone = ZoneName(value - 1);
      break;
    case Resolve::AnalogueChannel:
    case Resolve::DigitalChannel:
      captured.channel = channels.Channel(value);
      captured.listed = Listed(ref.resolve, value);
      break;
    case Resolve::ReportChannel:
      // 0 is the current channel, which no commit moves; a VFO stays a VFO.
      if (value >= 1 && value <= model::kMemoryChannelCount)
        captured.channel = channels.Channel(value - 1);
      captured.listed = Listed(ref.resolve, value - 1);
      break;
    case Resolve::Stays:
      break;
  }
  return captured;
}

// A channel setting's channel found again among the channels `taken` accepts
// (by index): by name, in the name-and-frequency mode by name and frequencies
// (and slot and colour code where captured), exactly and then after the band
// rule; -1 when none matches. A reference to a channel not in use finds none,
// a nameless one included.
template <typename Taken>
int16_t FindAmong(const ImportMerge& run, const ChannelRef& ref, Taken taken) {
  if (ref.Unused) return -1;
  const double rx = run.sameName ? ref.RX : -1.0;
  const double tx = run.sameName ? ref.TX : -1.0;
  const int16_t slot = run.sameName ? ref.Slot : int16_t{-1};
  const int16_t cc = run.sameName ? ref.CC : int16_t{-1};
  const auto& channels = model::Working().Channels;
  return ExactThenInBand(rx, tx, [&](bool band) {
    for (int32_t i = 0; i < model::kChannelCount; ++i)
      if (taken(i) &&
          ChannelMatches(channels[static_cast<size_t>(i)], ref.Name, rx, tx, slot, cc, band))
        return static_cast<int16_t>(i);
    return int16_t{-1};
  });
}

// A channel setting found again: among the channels its window lists when it
// listed the setting's channel; else as the setting always was, the analogue
// alarm and a report channel among all channels, the digital alarm among the
// digital ones (odd Type).
int16_t FindAgain(const ImportMerge& run, const SettingCapture& captured, SettingResolve resolve) {
  if (captured.listed)
    return FindAmong(run, *captured.channel, [resolve](int32_t i) { return Listed(resolve, i); });
  const bool digitalOnly = resolve == Resolve::DigitalChannel;
  return FindAmong(run, *captured.channel, [digitalOnly](int32_t i) {
    return !digitalOnly || (model::Working().Channels[static_cast<size_t>(i)].Type & 1) == 1;
  });
}

// The first channel a window lists; -1 for none.
int16_t FirstListed(SettingResolve resolve) {
  for (int32_t i = 0; i < model::kChannelCount; ++i)
    if (Listed(resolve, i)) return static_cast<int16_t>(i);
  return -1;
}

// A captured zone found again: the first zone in use whose stored name has
// the captured bytes, as the edition's FindZoneByName finds a name. An empty
// name is found as that finder finds it (edition A finds none, Brenlow a
// zone in use whose name is blank).
int16_t FindZone(const std::optional<QByteArray>& name, int16_t notFound) {
  if (!name) return notFound;
  if (name->isEmpty()) return model::FindZoneByName(QString(), notFound);
  const std::string_view bytes(name->constData(), static_cast<size_t>(name->size()));
  const auto& zones = model::Working().Zones;
  for (size_t z = 0; z < zones.size(); ++z)
    if (zones[z].Valid > 0 && model::CleanedField(zones[z].ZoneName) == bytes)
      return static_cast<int16_t>(z);
  return notFound;
}

void ResolveOne(const SettingRef& ref, const SettingCapture& captured, const ImportMerge& run) {
  model::DataSet& w = model::Working();
  switch (ref.resolve) {
    case Resolve::ZoneOrFirst:
      ref.Set(w, FindZone(captured.zone, 0));
      break;
    case Resolve::ZoneNumberOrNone:
      ref.Set(w, FindZone(captured.zone, -1) + 1);
      break;
    case Resolve::AnalogueChannel:
    case Resolve::DigitalChannel:
      // A channel the window listed is found again among those it lists; one
      // it did not list, as before. The window has no entry for none: not
      // found, its first channel; no channel listed, 0, which the window's OK
      // stores too. Never by the fallback a value the window cannot show.
      if (captured.channel) {
        const int16_t found = FindAgain(run, captured, ref.resolve);
        const int16_t channel = found >= 0 ? found : FirstListed(ref.resolve);
        ref.Set(w, channel >= 0 ? channel : 0);
      }
      break;
    case Resolve::ReportChannel: {
      // The window lists the current channel (0) and the digital channels: a
      // report channel whose listed channel is gone, or is no longer one the
      // window lists, reports the current channel. A VFO stays while listed.
      // One the window did not list follows its channel by name, as before,
      // and never falls back to another channel.
      const int32_t value = ref.Get(w);
      if (captured.channel)
        ref.Set(w, FindAgain(run, captured, ref.resolve) + 1);
      else if (captured.listed && !Listed(ref.resolve, value - 1))
        ref.Set(w, 0);
      break;
    }
    case Resolve::Stays:
      break;
  }
}

}  // namespace

void CaptureSettingRefs(int kind, ImportMerge& run, ChannelCapture& channels) {
  const std::span<const SettingRef> refs = SettingRefs();
  run.settings.resize(refs.size());
  for (size_t i = 0; i < refs.size(); ++i)
    if (KindOf(refs[i].resolve) == kind) run.settings[i] = Capture(refs[i], channels);
}

void ResolveSettingRefs(int kind, ImportMerge& run) {
  const std::span<const SettingRef> refs = SettingRefs();
  for (size_t i = 0; i < refs.size() && i < run.settings.size(); ++i)
    if (KindOf(refs[i].resolve) == kind) ResolveOne(refs[i], run.settings[i], run);
}

namespace {

// The places of the power-on zone's channels the general window lists: "VFO"
// and the channels in use of the zone its list shows (the first zone in use
// of the power-on zone's name).
size_t PowerOnPlaces(uint8_t zone) {
  model::ComboBoxState listed;
  model::FillZoneChannelCombo(listed, model::ZoneNameByIndex(zone));
  return listed.entries.size();
}

}  // namespace

SettingsShown SettingsShownBeforeMerge() {
  const model::DataSet& w = model::Working();
  SettingsShown shown;
  const int16_t fm = w.Header.Option.Work_FMCH;
  shown.fmChannel =
      fm >= 0 && fm < model::kFmMemoryCount && w.FmChannels[static_cast<size_t>(fm)].Valid > 0;
  const uint8_t zones[] = {w.PowerOn.StartZone1, w.PowerOn.StartZone2};
  const uint8_t places[] = {w.PowerOn.StartCurChan1, w.PowerOn.StartCurChan2};
  for (size_t i = 0; i < 2; ++i) {
    shown.powerOnPlace[i] = places[i] < PowerOnPlaces(zones[i]);
  }
  return shown;
}

void KeepSettingsShown(const std::vector<int16_t>& committed, const SettingsShown& before) {
  const auto has = [&committed](int16_t list) {
    return std::find(committed.begin(), committed.end(), list) != committed.end();
  };
  model::DataSet& w = model::Working();
  // The FM memory channel: the window lists the FM channels in use.
  if (has(model::kListFmChannels) && before.fmChannel) model::UpdateFMRefs();
  // A commit of the channels or the zones can free the zones: a power-on
  // zone goes to the first zone in use, as the window then shows it (as the
  // memory zones do), and a power-on channel the window showed, a place among
  // the power-on zone's channels in use after "VFO" (0), to "VFO" where the
  // zone no longer has its place.
  if (!has(model::kListChannels) && !has(model::kListZones)) return;
  model::PowerOnChannel& powerOn = w.PowerOn;
  uint8_t* const zones[] = {&powerOn.StartZone1, &powerOn.StartZone2};
  uint8_t* const places[] = {&powerOn.StartCurChan1, &powerOn.StartCurChan2};
  for (size_t i = 0; i < 2; ++i) {
    *zones[i] = static_cast<uint8_t>(model::CheckWorkZoneRef(*zones[i]));
    if (before.powerOnPlace[i] && *places[i] >= PowerOnPlaces(*zones[i])) *places[i] = 0;
  }
}

}  // namespace lists
