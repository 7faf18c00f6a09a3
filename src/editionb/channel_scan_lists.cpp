/*
 * Turns a channel's scan-list set into a working member list and back. Loading also rewrites the
 * caller's set, and the names shown are looked up from the members at each call.
 */
#include "editionb/channel_scan_lists.h"

#include "editionb/reference_upkeep.h"

namespace editionb {

bool ChannelScanLists::IsChannelScanListMember(int16_t index) const {
  for (int i = 0; i < ScanListMemberCount; ++i)
    if (ScanListMembers[static_cast<size_t>(i)] == index) return true;
  return false;
}

// With lists 3 and 7 in use and named, the set 3, 255, 3, 7 followed by 255s gives members 3 and
// 7, and is rewritten as 3, 7 and six 255s.
void ChannelScanLists::LoadChannelScanLists(ScanListSet& set) {
  ScanListMemberCount = 0;
  for (uint8_t slot : set) {
    const int16_t index = slot;
    // The empty name stands for 255, an index outside the table, a list not
    // in use and a blank name alike.
    if (ScanListNameByIndex(index).isEmpty() || IsChannelScanListMember(index)) continue;
    // Each of the eight slots adds at most one member, so the count cannot pass the array's end.
    ScanListMembers[static_cast<size_t>(ScanListMemberCount++)] = index;
  }
  StoreChannelScanLists(set);
}

void ChannelScanLists::StoreChannelScanLists(ScanListSet& set) const {
  for (int i = 0; i < kChannelScanListSlots; ++i)
    set[static_cast<size_t>(i)] =
        i < ScanListMemberCount ? static_cast<uint8_t>(ScanListMembers[static_cast<size_t>(i)])
                                : kNoScanList;
}

QStringList ChannelScanLists::FillScanListMemberBox() const {
  QStringList names;
  for (int i = 0; i < ScanListMemberCount; ++i)
    names << ScanListNameByIndex(ScanListMembers[static_cast<size_t>(i)]);
  return names;
}

}  // namespace editionb
