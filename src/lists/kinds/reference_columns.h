#pragma once

// The columns of other kinds under which the merge's steps note what a
// reference's text does not tell (a fill, a record read as the column's word):
// the steps name them from here, since the kinds' own headers include the
// merge's and may not be included back.

#include <cstdint>

namespace lists {

// A channel's contact and radio ID (the channel file's columns of those ids).
inline constexpr int16_t kChannelContactColumn = 9;
inline constexpr int16_t kChannelRadioIdColumn = 10;
// A zone's channel A and B.
inline constexpr int16_t kZoneChannelAColumn = 3;
inline constexpr int16_t kZoneChannelBColumn = 4;
// A scan list's priority channels 1 and 2, which the merge fills with the
// first channel in use for a name not found (MergeNotes).
inline constexpr int16_t kScanPriority1Column = 5;
inline constexpr int16_t kScanPriority2Column = 6;
// A one-key operation's call target.
inline constexpr int16_t kOneKeyTargetColumn = 4;

}  // namespace lists
