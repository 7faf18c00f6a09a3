#pragma once

// The standard tree applied to Brenlow's tables: the readers in which
// Brenlow differs from edition A's (sistermodels/std_apply.h), which it puts
// in the dispatch table entry by entry. Each takes one child of its section.
//   "Channel"     every channel not in use, then each "CH" row: ReadStdChannel.
//   "Option"      ReadStdOption: the lock keys set bits of LockBits, the
//                 power-on keys and "BookOwnId" go to the power-on record,
//                 the simplex-repeater keys are known, "AutoRepFreq0" to
//                 "AutoRepFreq3" are not.
//   "DTMF"        ReadStdDtmf: "ID" and "UncodeAck" make DTMF own-ID entry 0.
//   "5Tone"       ReadStd5Tone: the own code and its settings make 5-tone
//                 own-ID entry 0; the seven 16-bit timings take bytes.
//   "Opt_ToneTip" ApplyStdToneTipsB: only "S", "E" and "O" entries are read.
// Every other key keeps edition A's reader. The tree carries no own-ID
// reference of a channel, so after an import MendImportedOwnIdRefs points
// every used channel at own-ID entries that exist.

#include <cstdint>

#include "model/data_set.h"
#include "sistermodels/std_apply.h"

namespace editionb {

bool ReadStdChannel(sistermodels::StdApplier& a, void* channel, int32_t node);
bool ReadStdOption(sistermodels::StdApplier& a, int32_t node);
bool ReadStdDtmf(sistermodels::StdApplier& a, int32_t node);
bool ReadStd5Tone(sistermodels::StdApplier& a, int32_t node);

// The top-level sections whose children go to the readers above.
bool ApplyStdChannelsB(sistermodels::StdApplier& a, int32_t node);
bool ApplyStdOptionB(sistermodels::StdApplier& a, int32_t node);
bool ApplyStdDtmfB(sistermodels::StdApplier& a, int32_t node);
bool ApplyStd5ToneB(sistermodels::StdApplier& a, int32_t node);
// "Opt_ToneTip": entries "S", "E" and "O" need a pair number of 0 to 4 (else
// an error); entries of any other key are skipped unread.
bool ApplyStdToneTipsB(sistermodels::StdApplier& a, int32_t node);

// Points the dispatch table's entries at Brenlow's readers (part of Install()).
void InstallStdDispatchB();

// Every used channel of the set: DtmfOwnId and R5toneOwnId through
// ValidDTMFOwnIdIndex and Valid5ToneOwnIdIndex over the set's own-ID lists.
// A reference to a used entry stays; any other names the first used entry,
// or 0.
void MendImportedOwnIdRefs(model::DataSet& set);

}  // namespace editionb
