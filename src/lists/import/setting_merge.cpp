// The settings step of the merge: each setting of the table that names a
// channel or a zone is captured by name before its list is committed and
// found again after, with the fallback its table row gives.

#include <optional>

#include "lists/import/merge_run.h"
#include "lists/import/setting_refs.h"
#include "lists/merge/channel_finders.h"
#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/lookups.h"
#include "platform/codec.h"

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

// A zone in use by its index, by its cleaned name; none for another index.
std::optional<QByteArray> ZoneName(int32_t index) {
  const auto& zones = model::Working().Zones;
  if (index < 0 || index >= static_cast<int32_t>(zones.size()) ||
      zones[static_cast<size_t>(index)].Valid <= 0)
    return std::nullopt;
  return platform::ToAnsi(model::ZoneNameByIndex(static_cast<int16_t>(index)));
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
      break;
    case Resolve::ReportChannel:
      // 0 is the current channel, which no commit moves.
      if (value >= 1 && value <= model::kMemoryChannelCount)
        captured.channel = channels.Channel(value - 1);
      break;
    case Resolve::Stays:
      break;
  }
  return captured;
}

// An alarm or report channel found again: channel type 1 takes only channels of odd
// Type. A reference to a channel not in use finds none by name.
int16_t FindChannel(const ImportMerge& run, const ChannelRef& ref, int16_t channelType) {
  if (ref.Unused) return FirstUsedChannelOf(channelType, 0);
  if (run.sameName)
    return FindSettingsChannel(ref.Name, ref.RX, ref.TX, 0, channelType, ref.Slot, ref.CC);
  return FindChannelByNameOrFirst(ref.Name, 0, channelType);
}

int16_t FindZone(const std::optional<QByteArray>& name, int16_t notFound) {
  return name ? model::FindZoneByName(platform::FromAnsi(*name), notFound) : notFound;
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
      if (captured.channel)
        ref.Set(w, FindChannel(run, *captured.channel,
                               ref.resolve == Resolve::DigitalChannel ? int16_t{1} : int16_t{0}));
      break;
    case Resolve::ReportChannel: {
      // Without any channel in use, the current channel.
      if (!captured.channel) break;
      const int16_t channel = FindChannel(run, *captured.channel, 0);
      const bool used = channel >= 0 && channel < model::kChannelCount &&
                        w.Channels[static_cast<size_t>(channel)].Valid > 0;
      ref.Set(w, used ? channel + 1 : 0);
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

}  // namespace lists
