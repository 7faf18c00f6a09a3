#include "editionb/import_resolve_b.h"

#include <algorithm>
#include <array>

#include "editionb/csv_channels_b.h"
#include "editionb/import_staging_b.h"
#include "editionb/reference_upkeep.h"
#include "lists/kinds/list_merge.h"
#include "model/data_set.h"
#include "model/integrity.h"
#include "model/name_key.h"

namespace editionb {

namespace {

using ScanListNames = std::array<QByteArray, model::kScanListCount>;

// What ScanListNameByIndex gives for every scan list, in the records' bytes:
// the cleaned name of a list in use, "" for any other.
ScanListNames CurrentScanListNames() {
  ScanListNames names;
  const auto& lists = model::Working().ScanLists;
  for (size_t i = 0; i < lists.size(); ++i) {
    if (lists[i].Valid <= 0) continue;
    const std::string_view name = model::CleanedField(lists[i].Name);
    names[i] = QByteArray(name.data(), static_cast<qsizetype>(name.size()));
  }
  return names;
}

// A live channel's scan-list set as names; all empty for a channel not in use.
void CaptureScanSet(const ScanListNames& names, size_t index) {
  const model::CHData& ch = model::Working().Channels[index];
  auto& staged = StagingB().ChannelScanListNames[index];
  for (size_t p = 0; p < staged.size(); ++p) {
    const uint8_t list = ch.ChannelScanListSet[p];
    staged[p] = ch.Valid > 0 && list < names.size() ? names[list] : QByteArray();
  }
}

// Channels also capture their scan-list sets as names.
void CaptureChannelsB(int kind, lists::ImportMerge& run) {
  lists::CaptureChannels(kind, run);
  const ScanListNames names = CurrentScanListNames();
  for (size_t i = 0; i < model::Working().Channels.size(); ++i) CaptureScanSet(names, i);
}

// A VFO that the file does not replace keeps its scan lists, so its set is
// captured now, while the scan lists are still the old ones.
void CommitChannelsB(int kind, lists::ImportMerge& run) {
  const ScanListNames names = CurrentScanListNames();
  for (const int vfo : {model::kVfoAIndex, model::kVfoBIndex})
    if (lists::Staging().Channels[static_cast<size_t>(vfo)].Valid <= 0)
      CaptureScanSet(names, static_cast<size_t>(vfo));
  lists::CommitChannels(kind, run);
}

// Keep-or-first over an own-ID list; with no entry in use, `def`.
template <typename Validate, typename Table>
int16_t FixOwnIdRef(Validate validate, const Table& table, int16_t ref, int16_t def) {
  const int16_t index = validate(ref, model::Working());
  return table[static_cast<size_t>(index)].Valid > 0 ? index : def;
}

}  // namespace

int16_t FixDtmfOwnIdRef(int16_t ref, int16_t def) {
  return FixOwnIdRef(&ValidDTMFOwnIdIndex, model::Working().DTMFOwnIds, ref, def);
}

int16_t FixFiveToneOwnIdRef(int16_t ref, int16_t def) {
  return FixOwnIdRef(&Valid5ToneOwnIdIndex, model::Working().Tone5OwnIds, ref, def);
}

void ResolveChannelReferencesB(int kind, lists::ImportMerge& run, int16_t index,
                               model::CHData& channel) {
  const int32_t row = index + 1;
  // An own-ID reference to an entry not in use moves to the first in use.
  const auto ownId = [&](uint8_t& field, int16_t value, int16_t column) {
    if (value != field) run.notes.NoteFill(kind, row, column, value);
    field = static_cast<uint8_t>(value);
  };
  ownId(channel.DtmfOwnId, FixDtmfOwnIdRef(channel.DtmfOwnId, 0), kDtmfOwnIdColumnB);
  ownId(channel.R5toneOwnId, FixFiveToneOwnIdRef(channel.R5toneOwnId, 0), kFiveToneOwnIdColumnB);
  // The set is rebuilt from its names in order; a name no scan list in use
  // has is dropped. An empty name (an empty position) names no scan list,
  // not one whose name is blank. A list moved up from a later position fills
  // the one it takes.
  auto& set = channel.ChannelScanListSet;
  const auto& names = StagingB().ChannelScanListNames[static_cast<size_t>(index)];
  size_t kept = 0;
  for (size_t position = 0; position < names.size(); ++position) {
    const QByteArray& name = names[position];
    if (model::CleanedField(name.constData(), static_cast<size_t>(name.size())).empty()) continue;
    const int16_t list = run.lookups.FindScanListByName(name, 255);
    if (list == 255) continue;
    if (position != kept)
      run.notes.NoteFill(kind, row, static_cast<int16_t>(kScanListColumnB1 + kept), list);
    set[kept++] = static_cast<uint8_t>(list);
  }
  std::fill(set.begin() + static_cast<std::ptrdiff_t>(kept), set.end(), uint8_t{255});
}

lists::ImportMergeOps ChannelMergeB() {
  return {.ReferencesToNames = &CaptureChannelsB,
          .CommitImportedList = &CommitChannelsB,
          .NamesToReferences = [](int kind, lists::ImportMerge& run) {
            lists::ResolveChannelReferences(kind, run, &ResolveChannelReferencesB);
          }};
}

// Once the scan lists' members are resolved, some lists may have gone out of
// use: a channel position naming one is emptied, as after any other change of
// the scan lists.
lists::ImportMergeOps ScanListMergeB() {
  lists::ImportMergeOps ops = lists::ScanListMerge();
  ops.NamesToReferences = [](int kind, lists::ImportMerge& run) {
    lists::ResolveScanLists(kind, run);
    UpdateChannelScanRefs();
  };
  return ops;
}

}  // namespace editionb
