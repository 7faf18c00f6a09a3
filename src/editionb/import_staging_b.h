#pragma once

// Edition B's staging lists, beside the shared ones (lists::Staging()): a
// channel's eight scan lists travel as eight names, and the three lists
// edition B adds (CSV kinds 16 to 18) are staged in their live record types.
// Zones and scan lists use the shared reference texts, with slot and colour
// code never given.

#include <QByteArray>
#include <array>
#include <cstdint>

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

// Edition B's reset of a kind's staging list, the one its kind table holds
// for kinds 0 to 18 (the shared lists::ClearStagingList dispatches to it).
// The reference texts of the kind become empty or "not given"; every record
// becomes empty and out of use, numbered as its live list numbers it:
// - 0: the channel template made a free channel of a unique name
//   (model::NewChannelFromTemplate), pending contact and the word after it -1;
// - 1: number and out of use, the rest as it was;
// - 2, 3 and 8: number, no members (all member slots -1), name blank; a
//   zone's B channel 1;
// - 4: number, no number text, name empty;
// - 5 and 15: number and radio ID n, names and texts empty; the friend mark
//   as it was;
// - 6: number and slot index;
// - 9: number, tone length 70, tones and name blank; 10: number, name blank;
// - 11: code blank, length 0; 12: kind 0, code 0; 13: number, text blank;
// - 14: the one-key operations of new data, both spare words -1;
// - 16 and 18: every field zero or empty; 17: number n - 1, name blank.
// Every field not named is zero, so that what a file leaves out never comes
// from an earlier import.
void ClearStagingListB(int kind);
// The same for the record of one row (1 up) of the kind.
void ClearStagingRowB(int kind, int32_t row);

}  // namespace editionb
