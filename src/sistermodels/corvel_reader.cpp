/*
 * Decodes a Corvel payload into an image by giving DecodeSisterPayload a table of section readers.
 * The readers share one cursor in the payload and one SisterReadState, whose version decides which
 * fields are present. None of them seeks, so a section that takes one byte too many or too few
 * shifts everything after it. Fields that a file is too old to hold get a substitute value, so the
 * image is filled the same way for old and new files.
 */
#include "sistermodels/corvel_reader.h"

#include <algorithm>

#include "datafile/file_version.h"
#include "datafile/payload_read_helpers.h"
#include "datafile/rdt_container.h"
#include "model/record_text.h"
#include "sistermodels/sister_fields.h"

namespace sistermodels {

using datafile::CountForm;
using datafile::FileData;
using datafile::GetPayloadFields;

namespace {

using Image = CorvelImage;

// The order of the entries has to match the order of the bytes in the file. ContactsPacked stands
// directly after the header because it sets the packed flag in the read state.
constexpr auto kSections = SisterSections<Image>(
    {{"Header", &ReadHeaderSection<Image>}, {"ContactsPacked", &ReadContactsPackedSection}},
    &ReadOptionSection, &ReadChannelSection,
    {{"RomaZones", &ReadRomaZonesSection},
     {"APRS digital", &ReadDigitalAprsSection},
     {"Option second", &ReadOptionSecondSection}});

}  // namespace

bool GetCorvelFileData() {
  return GetCorvelFileDataOf(datafile::SharedPayload(), datafile::FileVersion(),
                             SharedCorvelImage());
}

bool GetCorvelFileDataOf(FileData& payload, const QString& tag, CorvelImage& image) {
  return DecodeSisterPayload<Image>(payload, tag, image, kSections);
}

void ReadContactsPackedSection(FileData& p, CorvelImage& im, SisterReadState& s) {
  // A V1252 file has no such byte: nothing is consumed and the flag becomes 1. From V1253 the byte
  // is read, and only the value 1 counts as packed.
  im.Header.ContactsPacked = s.Above(1252) ? p.FileGetByte() : 1;
  s.contactsPacked = im.Header.ContactsPacked == 1;
}

// The two runs lie back to back in the file. Each cast picks the base part of the option record
// that the field table describes.
void ReadOptionSection(FileData& p, CorvelImage& im, SisterReadState& s) {
  GetPayloadFields(p, static_cast<SisterOptionFirst*>(&im.Option), sister_runs::OptionFirst(),
                   s.version);
  GetPayloadFields(p, static_cast<CorvelOptionRest*>(&im.Option), sister_runs::CorvelOptionFlags(),
                   s.version);
}

void ReadChannelSection(FileData& p, CorvelImage& im, SisterReadState& s) {
  datafile::ReadSparse(
      p, CountForm::L2, CountForm::I2, 0, model::kChannelCount - 1,
      [&im] { ResetIdAndValid(im.CH); },
      [&](int index) {
        CorvelChannel& ch = im.CH[index];
        // An entry in the file is what makes a channel valid; channels without one keep the state
        // that ResetIdAndValid gave them.
        ch.Valid = 1;
        SisterChannel* head = &ch;
        GetPayloadFields(p, head, sister_runs::ChannelHead(), s.version);
        GetPayloadFields(p, head, sister_runs::CorvelChannelLinks(), s.version);
        GetPayloadFields(p, static_cast<CorvelChannelExtras*>(&ch),
                         sister_runs::CorvelChannelTail(), s.version);
        // This has to follow the tail run, which fills the field: a byte of 7 becomes 1, while 0
        // and 1 stay.
        ch.DigiAprsUpDate = std::min<uint8_t>(ch.DigiAprsUpDate, 1);
      });
}

void ReadRomaZonesSection(FileData& p, CorvelImage& im, SisterReadState& s) {
  // The reset comes before the version test, so a V1247 file, which has no zones, still leaves
  // numbered, invalid and empty zones instead of those of an earlier load. ReadSparse therefore
  // gets an empty reset step.
  for (int i = 0; i < kRomaZoneCount; ++i) {
    RomaZoneData& z = im.RomaZone[i];
    z.Valid = 0;
    z.ID = static_cast<int16_t>(i + 1);
    z.RomaCH_Count = 0;
    z.RomaCH_Index.fill(-1);
  }
  if (!s.Above(1247)) return;
  datafile::ReadSparse(
      p, CountForm::L2, CountForm::I2, 0, kRomaZoneCount - 1, [] {},
      [&](int index) {
        RomaZoneData& z = im.RomaZone[index];
        z.Valid = 1;
        p.File_Get_Byte_Data_Str(z.Name, 0, 16);
        z.RomaCH_Count = static_cast<int16_t>(datafile::GetMemberCount(p, kRomaZoneMemberCount));
        // Slots past the count keep the -1 from the reset: with a count of 3, slots 0 to 2 are
        // read and the rest stay -1.
        for (int j = 0; j < z.RomaCH_Count; ++j) z.RomaCH_Index[j] = p.FileGetByte();
      });
}

void ReadDigitalAprsSection(FileData& p, CorvelImage& im, SisterReadState& s) {
  GetPayloadFields(p, static_cast<CorvelAprsDigital*>(&im.APRS), sister_runs::CorvelAprsTail(),
                   s.version);
}

void ReadOptionSecondSection(FileData& p, CorvelImage& im, SisterReadState& s) {
  CorvelOptionRest& o = im.Option;
  GetPayloadFields(p, &o, sister_runs::CorvelOptionSecond(), s.version);
  // The run has just stored 0 in these limits for a V1240 file, so the copy must come after it.
  // The version here must stay equal to the one in the CorvelOptionSecond table.
  if (!s.Above(1240)) std::ranges::copy(datafile::AutoRepFreqFromBandLimits(), o.AutoRepFreq);
  if (!s.Above(1253)) model::SetBlankText(o.ExTxTalkAliasName);
}

}  // namespace sistermodels
