#pragma once

// The section readers of the two sister payloads and the decode that runs
// them. Each section reads at the payload's cursor into the image and records
// a failure in the payload; the sections both payloads share are written once
// for both images, and the tables they share with this model's own payload are
// read by the data file's table readers (datafile/payload_reader.h).

#include <QString>
#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <type_traits>

#include "datafile/file_data.h"
#include "datafile/payload_fields.h"
#include "sistermodels/corvel_image.h"
#include "sistermodels/pallax_image.h"

namespace sistermodels {

// What a reader learns on its way through a payload.
struct SisterReadState {
  datafile::PayloadVersion version;
  // The contact list is a packed stream (always in Pallax files and in Corvel
  // files of v <= 1252; else from the header's flag).
  bool contactsPacked = true;

  // The version rule of both payloads: a field marked "v > n" is present.
  bool Above(int n) const { return version.number > n; }
};

template <typename Image>
using SisterSectionRead = void (*)(datafile::FileData&, Image&, SisterReadState&);

template <typename Image>
struct SisterSection {
  const char* name;
  SisterSectionRead<Image> read;
};

// A table's rows to ID := index + 1 and Valid := 0; nothing else.
template <typename Table>
void ResetIdAndValid(Table& table) {
  for (int i = 0; i < static_cast<int>(table.size()); ++i) {
    table[i].ID = static_cast<int16_t>(i + 1);
    table[i].Valid = 0;
  }
}

// Decodes the payload of the version the tag names into the image: the
// cursor to 0, the image cleared (so that nothing of an earlier import
// stays), the sections in order, then the end check (the cursor must equal
// the payload length). On any failure the box "Get_FileData_Ver_Error" is
// shown once and the result is false; the payload's Error() names the
// section and the reason, and the image keeps what was decoded until then.
template <typename Image>
bool DecodeSisterPayload(datafile::FileData& payload, const QString& tag, Image& image,
                         std::span<const SisterSection<Image>> sections);

// --- sections both payloads share ---
template <typename Image>
void ReadHeaderSection(datafile::FileData& p, Image& im, SisterReadState& s);
// The 5-tone settings and decode codes. The own code is Z(7) into
// UncodeTones2 in Corvel files of v > 1238; otherwise Z(6) into UncodeTones,
// which a Corvel image copies into UncodeTones2.
template <typename Image>
void Read5ToneSection(datafile::FileData& p, Image& im, SisterReadState& s);
// The 5-tone start, end and encode codes.
template <typename Image>
void Read5ToneCodesSection(datafile::FileData& p, Image& im, SisterReadState& s);
template <typename Image>
void ReadDtmf2ToneSection(datafile::FileData& p, Image& im, SisterReadState& s);
template <typename Image>
void ReadAlertSection(datafile::FileData& p, Image& im, SisterReadState& s);
template <typename Image>
void ReadOneKeySection(datafile::FileData& p, Image& im, SisterReadState& s);
// Radio IDs: names are Z(26) in Corvel files of v > 1254, else Z(16).
template <typename Image>
void ReadPersonSection(datafile::FileData& p, Image& im, SisterReadState& s);
template <typename Image>
void ReadZonesSection(datafile::FileData& p, Image& im, SisterReadState& s);
template <typename Image>
void ReadScansSection(datafile::FileData& p, Image& im, SisterReadState& s);
template <typename Image>
void ReadCBsSection(datafile::FileData& p, Image& im, SisterReadState& s);
// The contact list: a packed stream, or (Corvel, flag 0) the counted form.
template <typename Image>
void ReadContactsSection(datafile::FileData& p, Image& im, SisterReadState& s);
// The DMR ID list (a packed stream) and, v > 1235, its friend list.
template <typename Image>
void ReadRxContactsSection(datafile::FileData& p, Image& im, SisterReadState& s);
template <typename Image>
void ReadPreSMSsSection(datafile::FileData& p, Image& im, SisterReadState& s);
template <typename Image>
void ReadFMDadasSection(datafile::FileData& p, Image& im, SisterReadState& s);
template <typename Image>
void ReadGCallListSection(datafile::FileData& p, Image& im, SisterReadState& s);
template <typename Image>
void ReadEmgCodesSection(datafile::FileData& p, Image& im, SisterReadState& s);
template <typename Image>
void ReadAutoRepFreqsSection(datafile::FileData& p, Image& im, SisterReadState& s);
template <typename Image>
void ReadTone2DecodesSection(datafile::FileData& p, Image& im, SisterReadState& s);
template <typename Image>
void ReadToneTipSection(datafile::FileData& p, Image& im, SisterReadState& s);
template <typename Image>
void ReadGpsExampleTextSection(datafile::FileData& p, Image& im, SisterReadState& s);
template <typename Image>
void ReadAprsSection(datafile::FileData& p, Image& im, SisterReadState& s);
// Transmit power, preamble and roaming channels (v > 1232).
template <typename Image>
void ReadWanderSection(datafile::FileData& p, Image& im, SisterReadState& s);

// The sections of a payload in order: the model's head, then those from
// "5Tone" to "Wander_CHs" that both payloads hold in the same order (with the
// model's own option and channel readers), then the model's tail.
template <typename Image, std::size_t Head, std::size_t Tail>
constexpr auto SisterSections(const SisterSection<Image> (&head)[Head],
                              SisterSectionRead<Image> option, SisterSectionRead<Image> channel,
                              const SisterSection<Image> (&tail)[Tail]) {
  const SisterSection<Image> shared[] = {
      {"5Tone", &Read5ToneSection<Image>},
      {"5Tone codes", &Read5ToneCodesSection<Image>},
      {"DTMF and 2Tone", &ReadDtmf2ToneSection<Image>},
      {"Option", option},
      {"Alert", &ReadAlertSection<Image>},
      {"OneKey", &ReadOneKeySection<Image>},
      {"Channel", channel},
      {"Person", &ReadPersonSection<Image>},
      {"Zones", &ReadZonesSection<Image>},
      {"Scans", &ReadScansSection<Image>},
      {"CBs", &ReadCBsSection<Image>},
      {"Contacts", &ReadContactsSection<Image>},
      {"RX_Contacts", &ReadRxContactsSection<Image>},
      {"PreSMSs", &ReadPreSMSsSection<Image>},
      {"FMDadas", &ReadFMDadasSection<Image>},
      {"GCall_List", &ReadGCallListSection<Image>},
      {"EMG_Codes", &ReadEmgCodesSection<Image>},
      {"AutoRepFreqs", &ReadAutoRepFreqsSection<Image>},
      {"Tone2_Decodes", &ReadTone2DecodesSection<Image>},
      {"Opt_ToneTip", &ReadToneTipSection<Image>},
      {"GpsExampleText", &ReadGpsExampleTextSection<Image>},
      {"APRS", &ReadAprsSection<Image>},
      {"Wander_CHs", &ReadWanderSection<Image>},
  };
  std::array<SisterSection<Image>, Head + std::extent_v<decltype(shared)> + Tail> all{};
  auto next = std::ranges::copy(head, all.begin()).out;
  next = std::ranges::copy(shared, next).out;
  std::ranges::copy(tail, next);
  return all;
}

}  // namespace sistermodels
