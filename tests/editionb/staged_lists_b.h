#pragma once

// Edition B's staging lists beside edition A's, for tests, by the names of
// their lists.

#include "editionb/csv_channels_b.h"
#include "editionb/csv_lists_b.h"

namespace editionbtest {

// Taken for writing for as long as this lives, as testsupport::StagedLists.
struct StagedListsB {
  lists::StagingWrite<editionb::ChannelStagingB> channels = editionb::StagedChannelsB();
  lists::StagingWrite<editionb::Tone5OwnIdStaging> tone5OwnIds = editionb::StagedTone5OwnIds();
  lists::StagingWrite<editionb::Tone2DecodeStaging> tone2Decodes = editionb::StagedTone2Decodes();
  lists::StagingWrite<editionb::DtmfOwnIdStaging> dtmfOwnIds = editionb::StagedDtmfOwnIds();

  decltype(editionb::ChannelStagingB::ChannelScanListNames)& ChannelScanListNames =
      channels->ChannelScanListNames;
  decltype(editionb::Tone5OwnIdStaging::Tone5OwnIds)& Tone5OwnIds = tone5OwnIds->Tone5OwnIds;
  decltype(editionb::Tone2DecodeStaging::Tone2Decode)& Tone2Decode = tone2Decodes->Tone2Decode;
  decltype(editionb::DtmfOwnIdStaging::DTMFOwnIds)& DTMFOwnIds = dtmfOwnIds->DTMFOwnIds;
};

}  // namespace editionbtest
