#pragma once

// Edition B's part in the merge of an import run (lists::ResolveImportReferences):
// the steps of its kind table's rows where edition B differs from edition A.
// - Channels (kind 0) also carry their eight scan lists as names, and after the
//   shared channel references each channel in use takes its 2-tone decode
//   entry, its DTMF and 5-tone own IDs and its scan-list set again.
// - Scan lists (kind 3): once their members are resolved, a channel position
//   naming a list that went out of use is emptied.
// - Kinds 16 to 18 (5-tone own IDs, 2-tone decode entries, DTMF own IDs) are
//   committed into the working set.
// Everything else is edition A's step, with channels told apart by name, RX
// and TX alone (see InstallListImport()).

#include <cstdint>

#include "lists/kinds/kind_row.h"

namespace model {
struct CHData;
}

namespace lists {
struct ImportMerge;
}

namespace editionb {

// An own-ID reference (index 0 to 249): kept when it names an entry in use,
// else the first entry in use, else `def`.
int16_t FixDtmfOwnIdRef(int16_t ref, int16_t def);
int16_t FixFiveToneOwnIdRef(int16_t ref, int16_t def);

// The merge steps of edition B's channels and scan lists; the three lists it
// adds commit theirs in their own rows (csv_lists_b.h).
lists::ImportMergeOps ChannelMergeB();
lists::ImportMergeOps ScanListMergeB();

// The step edition B adds for every channel in use (of the channels' `kind`)
// once its shared references are resolved (the hook of
// lists::ResolveChannelReferences), noting its fills as they do.
void ResolveChannelReferencesB(int kind, lists::ImportMerge& run, int16_t index,
                               model::CHData& channel);

}  // namespace editionb
