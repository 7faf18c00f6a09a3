#pragma once

// The payload writer: a data set as the payload of the current data-file
// version, one function per section so that another format can reuse the
// sections it shares. Sections, back to back:
//   1 Header  2 ContactsPacked  3 5Tone  4 DTMF  5 2Tone  6 Option (first block)
//   7 Alert  8 OneKey  9 Channel  10 Person  11 Zones  12 Scans  13 CBs
//   14 Contacts  15 RX_Contacts  16 MyFriend  17 PreSMSs  18 FMDadas
//   19 GCall_List  20 EMG_Codes  21 AutoRepFreqs  22 Tone2_Decodes
//   23 Opt_ToneTip  24 GpsExampleText  25 AutoRepFreq  26 Option (second block)
//   27 APRS  28 PowerOnChannel
// A list is stored as its count and then, in ascending index, each stored
// entry's index and fields.

#include <cstdint>
#include <span>

#include "datafile/payload_fields.h"
#include "model/data_set.h"

namespace datafile {

class FileData;

// The most friends a payload can list: their count has two bytes.
inline constexpr int32_t kMaxFileFriends = 65535;

// Builds the payload of the file-image set through the data-file seams.
bool BuildFileData(FileData& payload);

// Edition A's writer: the payload of version "V1243" from the data set. First
// the set's receive group lists are trimmed at their first empty member (the
// set itself changes, as the saved data do). Returns true with the payload
// built and FileVersion() := "V1243". A value that no field form can hold as
// it is (a negative or too wide number, more members than a list has, more
// friends than the count can name, a contact whose call type or ring does not
// fit) makes it show the box "BuildFileData_Error" with the reason and return
// false, with the payload emptied, so that no file is written.
bool BuildFileDataEditionA(model::DataSet& set, FileData& payload);

// The same writer for the layout of any accepted version (1231 to 1243):
// members and sections that version lacks are left out, and FileVersion()
// becomes that version's tag. Older files are never saved; this builds them
// for the reader's checks.
bool BuildPayloadOfVersion(model::DataSet& set, FileData& payload, const PayloadVersion& version);

// One section of a payload layout: its name (for the error text) and writer.
using SectionWriter = void (*)(const model::DataSet&, FileData&, const PayloadVersion&);
struct WriterSection {
  const char* name;
  SectionWriter write;
};

// The writer of any layout made of sections (edition B's reuses this one's):
// the group lists trimmed, the sections written in order, and the rest as
// BuildFileDataEditionA says, FileVersion() := the version's tag.
bool BuildPayloadOfSections(model::DataSet& set, FileData& payload, const PayloadVersion& version,
                            std::span<const WriterSection> sections);

// The sections, in payload order. Each writes at the payload's cursor; a
// failure is recorded in the payload.
void WriteHeaderSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteContactsPackedSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void Write5ToneSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
// The 5-tone section from the settings after the own code to its end.
void Write5ToneAfterOwnCode(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteDtmfSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void Write2ToneSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteOptionSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteAlertSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteOneKeySection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteChannelSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
// The channel section with the channel entry run of an edition.
void WriteChannelEntries(const model::DataSet& set, FileData& p, const PayloadVersion& v,
                         std::span<const PayloadField> entry);
void WritePersonSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteZonesSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteScansSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteCBsSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteContactsSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteRxContactsSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteMyFriendSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WritePreSMSsSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteFMDadasSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteGCallListSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteEmgCodesSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteAutoRepFreqsSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteTone2DecodesSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteToneTipSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteGpsExampleTextSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteAutoRepFreqSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteOptionSecondSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WriteAprsSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);
void WritePowerOnChannelSection(const model::DataSet& set, FileData& p, const PayloadVersion& v);

}  // namespace datafile
