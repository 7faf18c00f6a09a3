#pragma once

// Who a kind is to the merge: what other kinds name it by when they resolve
// after it (ImportMergeOps::resolvesAfter), and what the indexes built over
// its live list are dropped by (merge_indexes.h). Every kind with a step in
// the merge hands one over with its steps (ImportMergeOps::self): defined in
// its own header when other kinds name it or an index is built over its list,
// else in its own file. `name` serves messages to developers only.

#include <string>

namespace lists {

struct MergeKind {
  const char* name = "";
};

// The channel list, which every kind may name: channel references, their
// captures and their lookups are the merge's own (channel_ref.h,
// channel_lookups.h). The channels' kind hands this over as itself.
inline constexpr MergeKind kChannelList{"channels"};

// Ends the program on a fault of its own tables of kinds, never of data: a
// declaration to the merge that the merge cannot keep (a kind that names
// none as itself, a kind or an index naming a list no kind hands over, a
// cycle of "resolves after"). Such a table would otherwise merge silently in
// a wrong order or over stale indexes; it fails in every build, the first
// time it is built or used, with `what` for the developer.
[[noreturn]] void MergeTableFault(const std::string& what);

}  // namespace lists
