/*
 * Looks up zones and scan lists in the working set and repairs the references channels hold to
 * other lists. The two kinds of reference are mended differently: an own-ID index that no longer
 * holds falls back to an entry in use, while a scan-list index that no longer holds is dropped and
 * the later ones move up. For the signalling references the model runs the pass over the channels
 * and calls back into this code for the own IDs.
 */
#include "editionb/reference_upkeep.h"

#include <algorithm>

#include "model/integrity.h"
#include "model/name_key.h"
#include "platform/codec.h"

namespace editionb {

namespace {

// Keep-or-first over an own-ID list.
template <typename Table>
int16_t ValidOwnIdIndex(const Table& table, int16_t index) {
  const auto used = [](const auto& entry) { return entry.Valid > 0; };
  // The range test stands before the table access, so a negative or too large index falls through
  // to the search. With entries 2 and 5 in use, index 5 stays 5, while 3 and -1 both become 2.
  if (index >= 0 && index < static_cast<int>(table.size()) && used(table[index])) return index;
  const auto first = std::find_if(table.begin(), table.end(), used);
  return first != table.end() ? static_cast<int16_t>(first - table.begin()) : int16_t{0};
}

// The two own-ID references of one channel of the working set.
void CheckOwnIdRefs(model::CHData& ch) { CheckChannelOwnIds(ch); }

}  // namespace

int16_t FindZoneByName(const QString& name, int16_t def) {
  const model::NameKey key(name);
  const auto& zones = model::Working().Zones;
  for (int z = 0; z < model::kZoneCount; ++z)
    if (zones[z].Valid > 0 && key.Matches(zones[z].ZoneName)) return static_cast<int16_t>(z);
  return def;
}

QString ScanListNameByIndex(int16_t index) {
  if (index < 0 || index >= model::kScanListCount) return {};
  const model::ScanData& scan = model::Working().ScanLists[static_cast<size_t>(index)];
  return scan.Valid > 0 ? platform::FixedText(scan.Name) : QString();
}

int16_t ValidDTMFOwnIdIndex(int16_t index, const model::DataSet& set) {
  return ValidOwnIdIndex(set.DTMFOwnIds, index);
}

int16_t Valid5ToneOwnIdIndex(int16_t index, const model::DataSet& set) {
  return ValidOwnIdIndex(set.Tone5OwnIds, index);
}

void CheckChannelOwnIds(model::CHData& ch, const model::DataSet& set) {
  // The result is an index into the list, at most 249, so the cast to a byte loses nothing.
  ch.DtmfOwnId = static_cast<uint8_t>(ValidDTMFOwnIdIndex(ch.DtmfOwnId, set));
  ch.R5toneOwnId = static_cast<uint8_t>(Valid5ToneOwnIdIndex(ch.R5toneOwnId, set));
}

void UpdateChannelScanRefs() {
  for (model::CHData& ch : model::Working().Channels) {
    if (ch.Valid <= 0) continue;
    auto& set = ch.ChannelScanListSet;
    // Compacts in place: kept never runs ahead of the position being read, so no unread entry is
    // overwritten. If list 7 is gone, 3, 7, 12 becomes 3, 12.
    size_t kept = 0;
    for (uint8_t position : set) {
      const int16_t list = model::CheckScanListRef(position);
      if (list != 255) set[kept++] = static_cast<uint8_t>(list);
    }
    // Clears the leftovers of the move; without it the example would end as 3, 12, 12.
    std::fill(set.begin() + static_cast<std::ptrdiff_t>(kept), set.end(), uint8_t{255});
  }
}

void UpdateChannelSignalRefs() { model::UpdateChannelSignalRefsWithStep(&CheckOwnIdRefs); }

}  // namespace editionb
