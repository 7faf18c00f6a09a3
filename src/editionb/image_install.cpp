#include "editionb/channel_image_b.h"
#include "editionb/dtmf_image_b.h"
#include "editionb/image_limits_b.h"
#include "editionb/install.h"
#include "editionb/radio_id_image_b.h"
#include "editionb/settings_image_b.h"
#include "editionb/tone5_image_b.h"
#include "image/seams.h"

namespace editionb {

void InstallImageConverters() {
  image::ImageSeams& seams = image::Seams();
  // The channel loops stay edition A's; only the record form changes.
  seams.EncodeChannel = &editionb::EncodeChannel;
  seams.DecodeChannel = &editionb::DecodeChannel;
  // Writing radio IDs stays edition A's.
  seams.GetPersonFromCommData = &editionb::GetPersonFromCommData;
  seams.SetCommDataByDTMF = &editionb::SetCommDataByDTMF;
  seams.GetDTMFFromCommData = &editionb::GetDTMFFromCommData;
  seams.SetCommDataBy5Tone = &editionb::SetCommDataBy5Tone;
  seams.Get5ToneFromCommData = &editionb::Get5ToneFromCommData;
  // What the walk of the image's limits checks.
  seams.ChannelLayout = &editionb::ChannelLayout;
  seams.OptionRows = &editionb::OptionRowsB;
  seams.WalkEditionLimits = &editionb::WalkEditionLimits;
}

}  // namespace editionb
