#pragma once

// Edition B's staging lists beside edition A's, for tests, by the names of
// their lists.

#include "editionb/csv_channels_b.h"
#include "editionb/csv_lists_b.h"

namespace editionbtest {

struct StagedListsB {
  decltype(editionb::ChannelStagingB::ChannelScanListNames)& ChannelScanListNames =
      editionb::StagedChannelsB().ChannelScanListNames;
  decltype(editionb::Tone5OwnIdStaging::Tone5OwnIds)& Tone5OwnIds =
      editionb::StagedTone5OwnIds().Tone5OwnIds;
  decltype(editionb::Tone2DecodeStaging::Tone2Decode)& Tone2Decode =
      editionb::StagedTone2Decodes().Tone2Decode;
  decltype(editionb::DtmfOwnIdStaging::DTMFOwnIds)& DTMFOwnIds =
      editionb::StagedDtmfOwnIds().DTMFOwnIds;
};

}  // namespace editionbtest
