#pragma once

// Edition B's staging lists, beside the shared ones (lists::Staging()): a
// channel's eight scan lists travel as eight names, and the three lists
// edition B adds (CSV kinds 16 to 18) are staged in their live record types.
// Zones and scan lists use the shared reference texts, with slot and colour
// code never given.

#include <QByteArray>
#include <array>
#include <cstdint>

#include "lists/kinds/import_staging.h"
#include "model/list_records.h"

namespace editionb {

// The positions of a channel's scan-list set.
inline constexpr int kScanSetPositions = 8;

struct ImportStagingB {
  // Kind 0: the name of the scan list in each position of a channel's set,
  // "" for an empty position.
  std::array<std::array<QByteArray, kScanSetPositions>, model::kChannelCount> ChannelScanListNames;
  std::array<model::Tone5OwnIdEntry, model::kOwnIdCount> Tone5OwnIds;        // 16
  std::array<model::Tone2DecodeData, model::kTone2DecodeCount> Tone2Decode;  // 17, numbered 0 to 15
  std::array<model::DTMFOwnIdEntry, model::kOwnIdCount> DTMFOwnIds;          // 18
};

// Edition B's staging lists. Allocated, zero-filled, on first use.
ImportStagingB& StagingB();

// Edition B's reset of each staging list, which its kind table's rows hold
// (lists::WithStaging): the reference texts of the kind become empty or "not
// given"; every record becomes empty and out of use, numbered as its live
// list numbers it:
// - channels: the channel template made a free channel of a unique name
//   (model::NewChannelFromTemplate), pending contact and the word after it -1;
// - radio IDs, quick calls and one-key operations: as edition A empties them;
// - zones, scan lists and group lists: number, no members (all member slots
//   -1), name blank; a zone's B channel 1;
// - address book: number, no number text, name empty;
// - contacts and DMR IDs: number and radio ID n, names and texts empty; the
//   friend mark as it was;
// - preset messages: number and slot index;
// - 5-tone codes: number, tone length 70, tones and name blank; 2-tone codes:
//   number, name blank; DTMF codes: code blank, length 0; status messages:
//   number, text blank;
// - 5-tone and DTMF own IDs: every field zero or empty; 2-tone decode
//   entries: number n - 1, name blank.
// Every field not named is zero, so that what a file leaves out never comes
// from an earlier import.
void ResetChannelsB(lists::StagedRows rows);
void ResetZonesB(lists::StagedRows rows);
void ResetScanListsB(lists::StagedRows rows);
void ResetAddressBookB(lists::StagedRows rows);
void ResetContactsB(lists::StagedRows rows);
void ResetPresetMessagesB(lists::StagedRows rows);
void ResetFmChannelsB(lists::StagedRows rows);
void ResetGroupListsB(lists::StagedRows rows);
void ResetFiveToneCodesB(lists::StagedRows rows);
void ResetTwoToneCodesB(lists::StagedRows rows);
void ResetDtmfCodesB(lists::StagedRows rows);
void ResetStatusMessagesB(lists::StagedRows rows);
void ResetDmrIdsB(lists::StagedRows rows);
void ResetTone5OwnIdsB(lists::StagedRows rows);
void ResetTone2DecodesB(lists::StagedRows rows);
void ResetDtmfOwnIdsB(lists::StagedRows rows);

// A kind's row with its staging list reset by `Reset`.
template <void (*Reset)(lists::StagedRows)>
lists::CsvKindRow StagedB(lists::CsvKindRow row) {
  row.ops = lists::WithStaging<Reset>(row.ops);
  return row;
}

}  // namespace editionb
