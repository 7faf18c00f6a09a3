#pragma once

// The payload reader of every accepted version, "V1231" to "V1243", one
// function per section (the sections of the writer, payload_writer.h). Each
// sparse table is reset after its count has been read and before its entries
// are read, so every entry a file does not name has its reset value; members
// a version lacks take the value documented for older files; fields that no
// section carries keep what the data set held.

#include <QString>
#include <cstdint>
#include <span>

#include "datafile/payload_fields.h"
#include "model/data_set.h"

namespace datafile {

class FileData;

// What the reader learns on its way through the payload.
struct PayloadReadState {
  PayloadVersion version;
  // Section Contacts holds a packed stream (from the flag of section 2; files
  // older than the flag always pack).
  bool contactsPacked = true;
};

// The version of a container tag: the number its four characters after the
// "V" read as. False when they are not a number or do not fit 16 bits.
bool ParsePayloadVersion(const QString& tag, PayloadVersion& version);

// Decodes the payload into the file-image set through the data-file seams,
// with the tag of FileVersion().
bool Get_FileData_Ver(FileData& payload, int16_t mode);

// Edition A's reader: decodes the payload of the version the tag names into
// the data set. Mode 0 stops after section 8 (OneKey) and succeeds without the
// end check; modes 1 and 2 read the whole payload. True when every section
// decoded and the cursor ended exactly at the payload's end. Any failure (a
// read past the end, an index outside its table, a contact ID outside its
// table, a member count above its list's capacity, a tag that is not a number,
// a payload longer than its sections) shows the box "Get_FileData_Ver_Error"
// and returns false; the set is then partly overwritten and the caller
// restores it. The working set is never touched unless it is the set passed.
// Values the payload holds but a save could not keep (a counted contact's call
// type, ring or ID beyond the packed form, an auto-repeater offset below
// 0.001 MHz, a text code 127, a friend mark on an entry that is no private
// call, a receive group list without members) are brought into range and
// noted in Corrections().
bool Get_FileData_VerEditionA(FileData& payload, const QString& tag, int16_t mode,
                              model::DataSet& set);

// One section of a payload layout: its name (for the error text) and reader.
using SectionReader = void (*)(FileData&, model::DataSet&, PayloadReadState&);
struct ReaderSection {
  const char* name;
  SectionReader read;
};

// Reads the sections in order from the payload's cursor, stopping at the
// first failure (the section's name is added to the error). With toTheEnd the
// cursor must then stand exactly at the payload's end. Any failure, one
// recorded before the call included, shows the box "Get_FileData_Ver_Error"
// and gives false.
bool ReadPayloadSections(FileData& payload, std::span<const ReaderSection> sections,
                         PayloadReadState& state, model::DataSet& set, bool toTheEnd);

// The sections, in payload order. Each reads at the payload's cursor; a
// failure is recorded in the payload.
void ReadHeaderSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadContactsPackedSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void Read5ToneSection(FileData& p, model::DataSet& set, PayloadReadState& s);
// The 5-tone section from the settings after the own code to its end.
void Read5ToneAfterOwnCode(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadDtmfSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void Read2ToneSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadOptionSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadAlertSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadOneKeySection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadChannelSection(FileData& p, model::DataSet& set, PayloadReadState& s);
// The channel section with the channel entry run of an edition.
void ReadChannelEntries(FileData& p, model::DataSet& set, PayloadReadState& s,
                        std::span<const PayloadField> entry);
void ReadPersonSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadZonesSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadScansSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadCBsSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadContactsSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadRxContactsSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadMyFriendSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadPreSMSsSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadFMDadasSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadGCallListSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadEmgCodesSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadAutoRepFreqsSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadTone2DecodesSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadToneTipSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadGpsExampleTextSection(FileData& p, model::DataSet& set, PayloadReadState& s);
// Files older than this section take the receive limits in force: VHF low and
// high, then UHF low and high.
void ReadAutoRepFreqSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadOptionSecondSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadAprsSection(FileData& p, model::DataSet& set, PayloadReadState& s);
void ReadPowerOnChannelSection(FileData& p, model::DataSet& set, PayloadReadState& s);

// The tables and settings groups of the sections above, read into any target:
// the sections read into the data set through them, and the sister-model
// readers into their own images. Each reads at the payload's cursor, resets
// its table as its section does and records a failure in the payload.
// 5-tone: the settings after the own code and the decode codes (1 to 16).
void Read5ToneDecodeCodes(FileData& p, model::Tone5Data& t, const PayloadVersion& v);
// 5-tone: the start and end codes and the encode codes (1 to 100).
void Read5ToneEncodeCodes(FileData& p, model::Tone5Data& t, const PayloadVersion& v);
void ReadDtmfCodes(FileData& p, model::DTMFData& d, const PayloadVersion& v);
void Read2ToneCodes(FileData& p, model::Tone2Data& t, const PayloadVersion& v);
// The quick calls, status messages and one-touch keys.
void ReadOneKeys(FileData& p, model::OneKeyData& k, const PayloadVersion& v);
void ReadZones(FileData& p, std::span<model::ZoneData, model::kZoneCount> zones);
void ReadScanLists(FileData& p, std::span<model::ScanData, model::kScanListCount> lists,
                   const PayloadVersion& v);
// The friend list: its count, then each marked DMR ID entry's index.
void ReadFriendMarks(FileData& p, std::span<model::ContactData, model::kDmrIdCount> dmrIds);
void ReadFmChannels(FileData& p, std::span<model::FMData, model::kFmCount> channels,
                    const PayloadVersion& v);
void ReadGroupLists(FileData& p, std::span<model::GCallData, model::kGroupListCount> lists);
void ReadEncryptionKeys(FileData& p, std::span<model::EMGCodeData, model::kEncryptionKeyCount> keys,
                        const PayloadVersion& v);
void ReadTone2Decodes(FileData& p,
                      std::span<model::Tone2DecodeData, model::kTone2DecodeCount> decodes,
                      const PayloadVersion& v);
void ReadToneTips(FileData& p, model::ToneTipData& tips, const PayloadVersion& v);

}  // namespace datafile
