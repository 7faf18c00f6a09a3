#pragma once

// The staging lists of a list import. Files are never read into the working
// set: each kind's file fills a staging list of the live record type, and only
// the merge (ResolveImportReferences) commits it. References to other lists
// travel beside the staged records as names (ANSI bytes, as the records and
// the files hold them), with the values that tell equal names apart in the
// name-uniqueness mode. Allocated once, on first use, like the working set.

#include <QByteArray>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "lists/kinds/kind_row.h"
#include "model/list_records.h"
#include "model/settings_records.h"

namespace lists {

// A channel's references to other lists (kind 0), and its transmit cell,
// which waits for the rest of its row (see FinishChannelRow).
struct ChannelRefNames {
  QByteArray ContactName;
  int16_t ContactCallType = -1;  // -1 none
  int32_t ContactId = -1;        // the contact's radio ID, -1 none
  QByteArray RadioIdName;
  QByteArray ScanListName;
  QByteArray GroupListName;
  // Whether the row's line gave a transmit cell, and its frequency in MHz
  // after the band rule (none for a cell that is no number).
  bool TxGiven = false;
  std::optional<double> TxMhz;
  // The names were captured from the records the channel names (by value):
  // each is a record's name, never a column's word for no record; no record
  // is an empty name.
  bool Captured = false;
};

// One channel named by a zone or scan list: its name, and the values that tell
// channels of one name apart. Not given: frequencies -1.0, slot and colour code -1.
struct ChannelRef {
  QByteArray Name;
  double RX = -1.0;  // MHz
  double TX = -1.0;  // MHz
  int16_t Slot = -1;
  int16_t CC = -1;
  // Captured from a record not in use (or none): it stays "none" after the
  // merge and never finds a channel in use, a nameless one included.
  bool Unused = false;
  // Captured from a channel in use (by value): the name is that channel's,
  // never a column's own word such as "None".
  bool Captured = false;
};

// A zone's channels (kind 2).
struct ZoneMemberRefs {
  ChannelRef A;  // CurWorkCH
  ChannelRef B;  // CurWorkCH_Sub
  std::array<ChannelRef, model::kZoneMemberCount> Members;
};

// A scan list's channels (kind 3). The members' zones are found again from the
// channels; they never travel.
struct ScanMemberRefs {
  ChannelRef Priority1;  // Scn_PriorityCH1: a channel, or the texts of "none" and the fixed choice
  ChannelRef Priority2;
  std::array<ChannelRef, model::kScanMemberCount> Members;
};

// An RX group list's members (kind 8); an empty name is no member.
struct GroupMemberRefs {
  std::array<QByteArray, model::kGroupMemberCount> MemberName;
  std::array<int32_t, model::kGroupMemberCount> MemberId;  // radio IDs, -1 none
};

// A one-key operation's call target (kind 14): "QuickCall " and a number, or a contact.
struct OneKeyTargetRefs {
  QByteArray TargetName;
  int16_t TargetCallType = -1;
  int32_t TargetId = -1;
  // Captured from the operation's target (by value): the name is a
  // contact's, never the column's word for no target; none is an empty name.
  bool Captured = false;
};

// Edition A's staging lists, by CSV list kind: as many records as the kind's
// capacity, numbered as the live lists are (row n is record n - 1; the 5-tone
// and 2-tone codes are entries 1 to 100 and 1 to 24 of their settings).
struct ImportStaging {
  std::array<model::CHData, model::kChannelCount> Channels;  // 0
  std::array<ChannelRefNames, model::kChannelCount> ChannelRefs;
  std::array<model::PCData, model::kRadioIdCount> RadioIds;  // 1
  std::array<model::ZoneData, model::kZoneCount> Zones;      // 2
  std::array<ZoneMemberRefs, model::kZoneCount> ZoneRefs;
  std::array<model::ScanData, model::kScanListCount> ScanLists;  // 3
  std::array<ScanMemberRefs, model::kScanListCount> ScanRefs;
  std::array<model::CBData, model::kAddressBookCount> AddressBook;  // 4
  std::array<model::ContactData, model::kContactCount> Contacts;    // 5
  std::array<model::PreSMSData, model::kSmsListSize> PresetSms;     // 6
  std::array<model::FMData, model::kFmMemoryCount> FmChannels;      // 7, without the FM VFO
  std::array<model::GCallData, model::kGroupListCount> GroupLists;  // 8
  std::array<GroupMemberRefs, model::kGroupListCount> GroupRefs;
  std::array<model::Tone5Entry, 100> FiveToneCodes;          // 9
  std::array<model::Tone2Entry, 24> TwoToneCodes;            // 10
  std::array<model::DTMFCodeEntry, 16> DtmfCodes;            // 11
  std::array<model::QuickCallEntry, 4> QuickCalls;           // 12
  std::array<model::StatusMessageEntry, 32> StatusMessages;  // 13
  std::array<model::OneKeyEntry, 18> OneKeys;                // 14
  std::array<OneKeyTargetRefs, 18> OneKeyRefs;
  std::array<model::ContactData, model::kDmrIdCount> DmrIds;  // 15
};

// The staging lists: like the working set, one store allocated (zero-filled)
// on first use. An import run holds them from its start to its end
// (ListReading::StartStaging empties them); one run at a time.
ImportStaging& Staging();

// The rows [first, first + count) of a staging list (0-based, cut to the list).
struct StagedRows {
  size_t first = 0;
  size_t count = SIZE_MAX;
};

// The reference texts beside a staging list: names empty, call types, radio
// IDs, frequencies, slots and colour codes "not given".
void ClearChannelRefs(StagedRows rows);
void ClearZoneRefs(StagedRows rows);
void ClearScanListRefs(StagedRows rows);
void ClearGroupListRefs(StagedRows rows);
void ClearOneKeyRefs(StagedRows rows);

// Edition A's reset of each staging list: its reference texts empty, then its
// records out of use: number n and Valid 0 where the record has them; channels
// copied from the channel template (NewChannelFromTemplate); zones and scan
// lists without members, blank-named, zones with channels A and B 0 and 1,
// scan settings 0; DTMF codes of length 0; quick calls of kind 0; one-key
// operations as new data has them.
void ResetStagedChannels(StagedRows rows);
void ResetStagedRadioIds(StagedRows rows);
void ResetStagedZones(StagedRows rows);
void ResetStagedScanLists(StagedRows rows);
void ResetStagedAddressBook(StagedRows rows);
void ResetStagedContacts(StagedRows rows);
void ResetStagedPresetMessages(StagedRows rows);
void ResetStagedFmChannels(StagedRows rows);
void ResetStagedGroupLists(StagedRows rows);
void ResetStagedFiveToneCodes(StagedRows rows);
void ResetStagedTwoToneCodes(StagedRows rows);
void ResetStagedDtmfCodes(StagedRows rows);
void ResetStagedQuickCalls(StagedRows rows);
void ResetStagedStatusMessages(StagedRows rows);
void ResetStagedOneKeys(StagedRows rows);
void ResetStagedDmrIds(StagedRows rows);

// A kind row's staging operations (CsvKindOps) from its reset: the whole
// list, or the record of one row (1 up).
template <void (*Reset)(StagedRows)>
void ClearStagedList(int) {
  Reset({});
}
template <void (*Reset)(StagedRows)>
void ClearStagedRow(int, int32_t row) {
  if (row >= 1) Reset({static_cast<size_t>(row - 1), 1});
}
// A kind's operations with both of them.
template <void (*Reset)(StagedRows)>
CsvKindOps WithStaging(CsvKindOps ops) {
  ops.ClearStagingList = &ClearStagedList<Reset>;
  ops.ClearStagingRow = &ClearStagedRow<Reset>;
  return ops;
}

}  // namespace lists
