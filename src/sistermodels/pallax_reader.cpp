/*
 * Decodes a Pallax payload the way the Corvel reader does, with a shorter section table and its
 * own field runs. The version numbers at which fields appear differ between the two models, so a
 * Corvel run cannot stand in for a Pallax one even where the field names agree.
 */
#include "sistermodels/pallax_reader.h"

#include <algorithm>

#include "datafile/file_version.h"
#include "datafile/payload_read_helpers.h"
#include "datafile/rdt_container.h"
#include "sistermodels/sister_fields.h"

namespace sistermodels {

using datafile::CountForm;
using datafile::FileData;
using datafile::GetPayloadFields;

namespace {

using Image = PallaxImage;

// The Corvel sections without the contacts-packed flag, the roaming zones and
// the digital APRS part; the contact list is always a packed stream.
constexpr auto kSections =
    SisterSections<Image>({{"Header", &ReadHeaderSection<Image>}}, &ReadOptionSection,
                          &ReadChannelSection, {{"Option second", &ReadOptionSecondSection}});

}  // namespace

bool GetPallaxFileData() {
  return GetPallaxFileDataOf(datafile::SharedPayload(), datafile::FileVersion(),
                             SharedPallaxImage());
}

bool GetPallaxFileDataOf(FileData& payload, const QString& tag, PallaxImage& image) {
  return DecodeSisterPayload<Image>(payload, tag, image, kSections);
}

// The shared settings come first and the Pallax flag bytes follow at once; a V1236 file has no
// flag bytes, so the second call consumes nothing.
void ReadOptionSection(FileData& p, PallaxImage& im, SisterReadState& s) {
  GetPayloadFields(p, static_cast<SisterOptionFirst*>(&im.Option), sister_runs::OptionFirst(),
                   s.version);
  GetPayloadFields(p, static_cast<PallaxOptionRest*>(&im.Option), sister_runs::PallaxOptionFlags(),
                   s.version);
}

// A channel ends after its link fields, as Pallax has no extras run. The next entry starts right
// there, so the links must be read with the Pallax table.
void ReadChannelSection(FileData& p, PallaxImage& im, SisterReadState& s) {
  datafile::ReadSparse(
      p, CountForm::L2, CountForm::I2, 0, model::kChannelCount - 1,
      [&im] { ResetIdAndValid(im.CH); },
      [&](int index) {
        PallaxChannel& ch = im.CH[index];
        ch.Valid = 1;
        GetPayloadFields(p, &ch, sister_runs::ChannelHead(), s.version);
        GetPayloadFields(p, &ch, sister_runs::PallaxChannelLinks(), s.version);
      });
}

void ReadOptionSecondSection(FileData& p, PallaxImage& im, SisterReadState& s) {
  PallaxOptionRest& o = im.Option;
  GetPayloadFields(p, &o, sister_runs::PallaxOptionSecond(), s.version);
  // For a V1236 file the run leaves 0 in the four limits and this copy replaces them; a V1237 file
  // keeps the limits it holds. The version must match the PallaxOptionSecond table.
  if (!s.Above(1236)) std::ranges::copy(datafile::AutoRepFreqFromBandLimits(), o.AutoRepFreq);
}

}  // namespace sistermodels
