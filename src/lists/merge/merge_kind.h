#pragma once

// Who a kind is to the merge: what other kinds name it by when they resolve
// after it (ImportMergeOps::resolvesAfter), and what the indexes built over
// its live list are dropped by (merge_indexes.h). A kind that others name, or
// whose list an index is built over, defines one in its own header and hands
// it over with its steps (ImportMergeOps::self). `name` serves tests and
// messages to developers only.

namespace lists {

struct MergeKind {
  const char* name = "";
};

// The channel list, which every kind may name: channel references, their
// captures and their lookups are the merge's own (channel_ref.h,
// channel_lookups.h). The channels' kind hands this over as itself.
inline constexpr MergeKind kChannelList{"channels"};

}  // namespace lists
