#pragma once

// The data the list-import harness starts its runs from to reach the ends of
// what the settings windows show: every setting that names a record on the
// first or the last record its window lists, on the window's own word, on a
// record not in use, on one of two channels of one name that only their
// frequencies, their time slot or their colour code tell apart, and on a
// record named like the window's own word.

#include "model/data_set.h"

namespace fuzz {

// New data with lists that name its records (WithListsNamingRecords) and:
// - channels 3 "Ana 3" and 10 "Ana 10" analogue, 3999 "Ana last" the last
//   analogue one, 4000 "Digital last" the last memory channel; channels 4 to 7
//   "Twin", digital, of one receive frequency: 5 of another colour code than
//   4, 6 of another time slot, 7 of another transmit frequency; channel 8
//   "Current channel" and channel 9 "VFO", digital, named like the report and
//   power-on lists' own words;
// - zones 1 "Zone 1" (channels 1 and 2), 2 "Zone 2" (channels 9, 4 and 8),
//   3 "Zone 1" again (channel 3) and 250 "Zone last" (channels 4000, 10 and
//   3999);
// - FM channels 1 and 100; DTMF codes 1 and 16; 5-tone codes 1 and 100.
// `last` false: the settings on the first entry of their lists or the
// window's own word (memory zones 1 and 250, priority zones 1 and "Off", FM
// channel 1, power-on zone 250 at its last channel and zone 2 at "VFO", the
// alarm on DTMF code 1, analogue channel 3 and the second "Twin", report
// channels on the current channel, channel 1, 4000, VFO A, the "Twin"s of
// other transmit frequency and time slot, "Current channel" and channel 12,
// which is not in use).
// `last` true: the settings on the last entry of their lists or their own
// word (memory zone 250 and zone 249, not in use; priority zones 250 and 3,
// the second "Zone 1"; FM channel 100; power-on zone 3, which the window shows
// as zone 1, at that zone's second channel, and zone 1 at "VFO"; the alarm
// on 5-tone code 100, analogue channel 3999 and the first "Twin"; report
// channels on VFO B, channel 3 (analogue), the "Twin"s of the first and
// another colour code, "VFO", 4000, the current channel and channel 2).
const model::DataSet& WithSettingsAtTheirBounds(const model::DataSet& base, bool last);

}  // namespace fuzz
