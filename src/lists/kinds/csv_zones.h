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
#include "lists/merge/staging_store.h"
#include "model/list_records.h"

namespace lists {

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

// The zone's finders, as channel_finders.h finds a channel (the merge's
// lookups answer the same from indexes): among the zone's members (the first
// CHs), the first matching channel, else def; the first channel in use of
// that name, else def.
int16_t FindZoneMember(int16_t zone, QByteArrayView name, double rx, double tx, int16_t def,
                       int16_t slot, int16_t cc);
int16_t FindZoneMemberByName(int16_t zone, QByteArrayView name, int16_t def);

}  // namespace lists
