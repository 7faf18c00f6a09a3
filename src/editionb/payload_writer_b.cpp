/*
 * Writes the data set as a Brenlow payload, the mirror of payload_reader_b.cpp. BuildFileData asks
 * for the current version, and BuildPayloadOfVersion passes the version and the section table to
 * edition A's builder, which runs the section functions on one payload. Most of them are edition
 * A's; those defined here supply this edition's field runs and write by hand the lock bytes,
 * own-ID counts and indexes, and codes. The version reaches each function, so one set of functions
 * serves old and new layouts.
 */
#include "editionb/payload_writer_b.h"

#include "datafile/file_data.h"
#include "datafile/payload_writer.h"
#include "editionb/new_data_b.h"
#include "editionb/payload_runs_b.h"

namespace editionb {

namespace {

using datafile::FileData;
using datafile::PayloadVersion;

// Same sections in the same order as the reader's table; change both together.
constexpr datafile::WriterSection kSections[] = {
    {"Header", &datafile::WriteHeaderSection},
    {"5Tone", &Write5ToneSection},
    {"DTMF", &datafile::WriteDtmfSection},
    {"2Tone", &datafile::Write2ToneSection},
    {"Option", &WriteOptionSection},
    {"Alert", &datafile::WriteAlertSection},
    {"OneKey", &datafile::WriteOneKeySection},
    {"Channel", &WriteChannelSection},
    {"Person", &datafile::WritePersonSection},
    {"Zones", &datafile::WriteZonesSection},
    {"Scans", &datafile::WriteScansSection},
    {"CBs", &datafile::WriteCBsSection},
    {"Contacts", &datafile::WriteContactsSection},
    {"RX_Contacts", &datafile::WriteRxContactsSection},
    {"MyFriend", &datafile::WriteMyFriendSection},
    {"PreSMSs", &datafile::WritePreSMSsSection},
    {"FMDadas", &datafile::WriteFMDadasSection},
    {"GCall_List", &datafile::WriteGCallListSection},
    {"EMG_Codes", &datafile::WriteEmgCodesSection},
    {"AutoRepFreqs", &datafile::WriteAutoRepFreqsSection},
    {"Tone2_Decodes", &datafile::WriteTone2DecodesSection},
    {"Opt_ToneTip", &datafile::WriteToneTipSection},
    {"GpsExampleText", &datafile::WriteGpsExampleTextSection},
    {"AutoRepFreq", &datafile::WriteAutoRepFreqSection},
    {"Option2", &WriteOptionSecondSection},
    {"DTMFOwnIds", &WriteDtmfOwnIdsSection},
    {"5ToneOwnIds", &Write5ToneOwnIdsSection},
    {"PowerOnChannel", &WritePowerOnChannelSection},
    {"APRS", &datafile::WriteAprsSection},
};

// An own-ID list: the count of its used entries, then each of them in
// ascending index as its index and its fields.
template <typename Table, typename WriteEntry>
void PutOwnIds(FileData& p, const Table& table, int32_t count, WriteEntry write) {
  // The count is passed in, not taken from the loop, so the counting function must use the loop's
  // test, Valid above 0. With any other count the reader would take too few or too many entries.
  p.FilePutByte(datafile::ToFileByte(count));
  // Stops at the first failure, since the payload is of no use after it.
  for (int i = 0; i < static_cast<int>(table.size()) && !p.Failed(); ++i) {
    if (table[i].Valid <= 0) continue;
    // The 0-based index is stored, so gaps between used entries survive: entries 0 and 4 in use
    // give the count 2 and the indexes 0 and 4. One byte limits a table to 256 entries.
    p.FilePutByte(static_cast<uint8_t>(i));
    write(table[i]);
  }
}

}  // namespace

bool BuildFileData(model::DataSet& set, FileData& payload) {
  return BuildPayloadOfVersion(set, payload, payload_version::kCurrent);
}

bool BuildPayloadOfVersion(model::DataSet& set, FileData& payload, int number, bool isV1230) {
  return datafile::BuildPayloadOfSections(set, payload, PayloadVersionB(number, isV1230),
                                          kSections);
}

void Write5ToneSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  const model::Tone5Data& t = set.Header.Tone5;
  datafile::PutPayloadFields(p, &t, datafile::payload_runs::Tone5Head(), v);
  // The own code goes between the head and the rest, where Read5ToneSection reads it with the same
  // limit of 6.
  p.File_Set_Byte_Data_Str(t.UncodeTones, 0, 6);
  datafile::Write5ToneAfterOwnCode(set, p, v);
}

void WriteOptionSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  datafile::PutPayloadFields(p, &set.Header.Option, payload_runs_b::OptionFirstBlock(), v);
}

void WriteChannelSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  // For a version before 1233 the run leaves out the own IDs and the scan-list set, so these are
  // not kept in such a file.
  datafile::WriteChannelEntries(set, p, v, payload_runs_b::ChannelEntry());
}

void WriteOptionSecondSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  const model::OptionData& o = set.Header.Option;
  datafile::PutPayloadFields(p, &o, payload_runs_b::OptionSecondHead(), v);
  // Writes the whole lock byte from 1238 on and nothing before, so a file never holds both forms.
  datafile::PutPayloadFields(p, &o, payload_runs_b::OptionLockBytes(), v);
  if (HasSeparateLockBytes(v)) {
    // Forced lock has no byte in these files.
    for (int bit : {0, 1, 3}) p.FilePutByte((o.LockBits >> bit) & 1);
  }
  datafile::PutPayloadFields(p, &o, payload_runs_b::OptionSecondTail(), v);
}

void WriteDtmfOwnIdsSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  // Not even a count of 0 may be written before 1233, because the reader takes no byte for the
  // list in such a file.
  if (!v.Has(payload_version::kAddedOwnIds)) return;
  PutOwnIds(p, set.DTMFOwnIds, CountFileDTMFOwnIds(set), [&](const model::DTMFOwnIdEntry& e) {
    datafile::PutPayloadFields(p, &e, payload_runs_b::DtmfOwnIdEntry(), v);
  });
}

void Write5ToneOwnIdsSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  if (!v.Has(payload_version::kAddedOwnIds)) return;
  PutOwnIds(p, set.Tone5OwnIds, CountFile5ToneOwnIds(set), [&](const model::Tone5OwnIdEntry& e) {
    // The width follows the version being written, not the current one: 6 for 1234, 7 for 1235.
    p.File_Set_Byte_Data_Str(e.Code, 0, Tone5OwnIdCodeWidth(v));
    datafile::PutPayloadFields(p, &e, payload_runs_b::Tone5OwnIdAfterCode(), v);
  });
}

void WritePowerOnChannelSection(const model::DataSet& set, FileData& p, const PayloadVersion& v) {
  // BookOwnId is written here rather than with the first option block, and only from 1242 on, so
  // older layouts do not carry it.
  datafile::PutPayloadFields(p, &set.PowerOn, payload_runs_b::PowerOnChannel(), v);
}

}  // namespace editionb
