#pragma once

// The zone list's CSV columns (kind 2): 5 columns, 17 in the name-uniqueness
// mode. Members, channel A and channel B travel by channel name, and in that
// mode also with RX, TX, time slot and colour code (11 columns when a file
// carries RX and TX alone).

#include <QByteArray>
#include <QByteArrayView>
#include <array>
#include <cstdint>

#include "lists/kinds/csv_channel_cells.h"
#include "lists/kinds/kind_row.h"
#include "lists/merge/channel_ref.h"
#include "lists/merge/merge_kind.h"
#include "lists/merge/staging_store.h"
#include "model/list_records.h"

namespace lists {

struct ImportMerge;

// A zone's channels (kind 2).
struct ZoneMemberRefs {
  ChannelRef A;  // CurWorkCH
  ChannelRef B;  // CurWorkCH_Sub
  std::array<ChannelRef, model::kZoneMemberCount> Members;
};

// The zones' staging list (kind 2), with each zone's channels as references.
struct ZoneStaging {
  std::array<model::ZoneData, model::kZoneCount> Zones;
  std::array<ZoneMemberRefs, model::kZoneCount> ZoneRefs;
};
StagingWrite<ZoneStaging> StagedZones();
// Its reset: the references "not given", then each zone free, without
// members, blank-named, channel A and B 0 and 1.
void ClearZoneRefs(StagedRows rows);
void ResetStagedZones(StagedRows rows);

// The columns that name a zone's channel A and B, which the merge fills with
// a member when the channel named is none of them (MergeNotes).
inline constexpr int16_t kZoneChannelAColumn = 3;
inline constexpr int16_t kZoneChannelBColumn = 4;

// The kind's operations for the kind table.
CsvKindOps ZoneCsvOps(SameNameCells cells = SameNameCells::RxTxSlotCc);
// The zones' whole row (kind 2).
CsvKindRow ZoneKindRow();

// The zones to the merge: others resolve after them, and the index of the
// zone holding each channel is dropped after their steps.
inline constexpr MergeKind kZoneList{"zones"};

// The zones' finders in a merge, as the channel lookups match a channel:
// - FindZoneMember: among the zone's members (the first CHs), the first
//   channel that matches the reference, else def (also for a zone outside the
//   table); by name alone, the first of that name;
// - ZoneHoldingChannel: the first zone in use that holds the channel among its
//   members; -1 for none (from an index over the zones, built on first use).
int16_t FindZoneMember(ImportMerge& run, int16_t zone, const ChannelRef& ref, int16_t def);
int16_t FindZoneMemberByName(ImportMerge& run, int16_t zone, QByteArrayView name, int16_t def);
int16_t ZoneHoldingChannel(ImportMerge& run, int16_t channel);

}  // namespace lists
