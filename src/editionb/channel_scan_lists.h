#pragma once

// The scan lists a channel belongs to, as the channel dialog edits them: the
// eight positions of the channel's ChannelScanListSet become a working list
// of members (each a 0-based scan-list index, in the channel's order), which
// the scan-list set dialog rearranges and the dialog writes back. Stored sets
// keep their members first and 255 in every position after them.

#include <QStringList>
#include <array>
#include <cstdint>

namespace editionb {

inline constexpr int kChannelScanListSlots = 8;
inline constexpr uint8_t kNoScanList = 255;

using ScanListSet = std::array<uint8_t, kChannelScanListSlots>;

struct ChannelScanLists {
  std::array<int16_t, kChannelScanListSlots> ScanListMembers{};
  int16_t ScanListMemberCount = 0;
  // Set by OK of the scan-list set dialog, cleared when it opens.
  bool ScanListSetChanged = false;

  // Whether the index is one of the members.
  bool IsChannelScanListMember(int16_t index) const;
  // The members := the set's positions, in order, that name a scan list in
  // use with a name that is not blank, each index once; the set is then
  // written back from them (so 250 to 254, unused or blank-named lists and
  // repeats are gone).
  void LoadChannelScanLists(ScanListSet& set);
  // The set := the members, then 255 up to eight positions.
  void StoreChannelScanLists(ScanListSet& set) const;
  // The members' names in order, as the channel dialog's list box shows them.
  QStringList FillScanListMemberBox() const;
};

}  // namespace editionb
