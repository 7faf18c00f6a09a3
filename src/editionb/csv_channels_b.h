#pragma once

// Brenlow's channel CSV columns (kind 0): 47 columns, 48 in the
// name-uniqueness mode. Edition A's columns as far as the custom tone, less
// its single scan-list column, then the 2-tone decode entry, the DTMF and
// 5-tone own IDs, the eight positions of the channel's scan-list set by name,
// and edition A's last four columns under ids of their own (45 to 48).

#include <QByteArray>
#include <QString>
#include <array>
#include <cstdint>

#include "lists/kinds/kind_row.h"
#include "model/list_records.h"

namespace model {
struct CHData;
}

namespace editionb {

// The positions of a channel's scan-list set.
inline constexpr int kScanSetPositions = 8;

// Edition B's staging beside the channels' (lists::StagedChannels()): the
// name of the scan list in each position of a channel's set, "" for an empty
// position.
struct ChannelStagingB {
  std::array<std::array<QByteArray, kScanSetPositions>, model::kChannelCount> ChannelScanListNames;
};
lists::StagingWrite<ChannelStagingB> StagedChannelsB();
// Its reset, with the channels': each record a free channel made from the
// channel template, of a unique name (lists::ResetStagedChannels), pending
// contact and the word after it -1; every scan-list name empty.
void ResetChannelsB(lists::StagedRows rows);

// An own-ID reference (index 0 to 249): kept when it names an entry in use,
// else the first entry in use, else `def`.
int16_t FixDtmfOwnIdRef(int16_t ref, int16_t def);
int16_t FixFiveToneOwnIdRef(int16_t ref, int16_t def);

// The channels' merge steps (the kind table's row): edition A's, and the
// channels also carry their eight scan lists as names; after the shared
// channel references each channel in use takes its 2-tone decode entry, its
// DTMF and 5-tone own IDs and its scan-list set again.
lists::ImportMergeOps ChannelMergeB();
// The step edition B adds for every channel in use (of the channels' `kind`)
// once its shared references are resolved (the hook of
// lists::ResolveChannelReferences), noting its fills as they do.
void ResolveChannelReferencesB(int kind, lists::ImportMerge& run, int16_t index,
                               model::CHData& channel);

// The kind's operations for edition B's kind table.
lists::CsvKindOps ChannelCsvOpsB();
// The channels' whole row (kind 0).
lists::CsvKindRow ChannelKindRowB();

// The cell text of an enumerated channel column, by edition B's column ids;
// "" for a column without enumeration.
QString ChannelCsvEnumTextB(int kind, int16_t columnId, int32_t value, int32_t type);

}  // namespace editionb
