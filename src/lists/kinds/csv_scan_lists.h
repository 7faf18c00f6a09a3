#pragma once

// The scan lists' CSV columns (kind 3): 12 columns, 24 in the
// name-uniqueness mode. Members and the two priority channels travel by
// channel name, and in that mode also with RX, TX, time slot and colour code
// (18 columns when a file carries RX and TX alone); the members' zones do not
// travel.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <array>
#include <cstdint>

#include "lists/kinds/csv_channel_cells.h"
#include "lists/kinds/kind_row.h"
#include "lists/merge/channel_ref.h"
#include "lists/merge/merge_kind.h"
#include "lists/merge/staging_store.h"
#include "model/list_records.h"

namespace lists {

// A scan list's channels (kind 3). The members' zones are found again from the
// channels; they never travel.
struct ScanMemberRefs {
  ChannelRef Priority1;  // Scn_PriorityCH1: a channel, none, or the fixed choice's word
  ChannelRef Priority2;
  std::array<ChannelRef, model::kScanMemberCount> Members;
};

// The scan lists' staging list (kind 3), with each list's channels as references.
struct ScanListStaging {
  std::array<model::ScanData, model::kScanListCount> ScanLists;
  std::array<ScanMemberRefs, model::kScanListCount> ScanRefs;
};
StagingWrite<ScanListStaging> StagedScanLists();
// Its reset: the references "not given", then each list free, without
// members, blank-named, its scan settings a new list's.
void ClearScanListRefs(StagedRows rows);
void ResetStagedScanLists(StagedRows rows);

// The scan lists' merge steps, and their resolve for an edition that adds to it.
ImportMergeOps ScanListMerge();
void ResolveScanLists(int kind, ImportMerge& run);

// The kind's operations for the kind table.
CsvKindOps ScanListCsvOps(SameNameCells cells = SameNameCells::RxTxSlotCc);
// The scan lists' whole row (kind 3).
CsvKindRow ScanListKindRow();

// The cell text of an enumerated scan-list column: the scan mode (3), the
// priority-channel selection (4) and the revert channel (7); "" for any
// other column.
QString ScanListCsvEnumText(int kind, int16_t columnId, int32_t value, int32_t extra);

// The scan lists to the merge: others resolve after them, and the index of
// their names is dropped after their steps.
inline constexpr MergeKind kScanListList{"scan lists"};

// The scan lists' finders in a merge, as the channel lookups match a channel:
// - FindChannelMember: a member, the first matching channel and the first zone
//   in use that holds it among its members; -1 and zone -1 when no channel
//   matches or no zone holds it;
// - FindChannelByName: a member by its name alone, the first channel in use
//   whose name cut at both ends (TrimAtNull) equals the name cut the same way,
//   and its zone as FindChannelMember gives it;
// - FindPriorityChannel: a priority channel's value, the first matching
//   channel + 2; 0 when none;
// - FindScanListByName: the first scan list in use of that name, else def
//   (a channel's scan list).
int16_t FindChannelMember(ImportMerge& run, const ChannelRef& ref, int16_t& zone);
int16_t FindChannelByName(ImportMerge& run, QByteArrayView name, int16_t& zone);
int16_t FindPriorityChannel(ImportMerge& run, const ChannelRef& ref);
int16_t FindScanListByName(ImportMerge& run, QByteArrayView name, int16_t def);

}  // namespace lists
