/*
 * Decodes a Brenlow payload into the data set, section by section. Get_FileData_Ver turns the
 * version tag into a PayloadVersion and passes the section table on; the shared PayloadReadState
 * carries that version to the section readers, and the payload's cursor links them, since a
 * section begins where the one before it stopped. Field runs settle by version which bytes exist,
 * and the code here adds what a run does not express: separate lock bytes, the older single scan
 * list and a code width that varies.
 */
#include "editionb/payload_reader_b.h"

#include "datafile/file_data.h"
#include "datafile/payload_read_helpers.h"
#include "datafile/payload_reader.h"
#include "datafile/range_corrections.h"
#include "editionb/payload_runs_b.h"

namespace editionb {

namespace {

using datafile::FileData;
using datafile::PayloadReadState;

// This is the payload's byte order and must match the writer's table in payload_writer_b.cpp; a
// section moved in one table only would make the reader start it at the wrong byte.
constexpr datafile::ReaderSection kSections[] = {
    {"Header", &datafile::ReadHeaderSection},
    {"5Tone", &Read5ToneSection},
    {"DTMF", &datafile::ReadDtmfSection},
    {"2Tone", &datafile::Read2ToneSection},
    {"Option", &ReadOptionSection},
    {"Alert", &datafile::ReadAlertSection},
    {"OneKey", &datafile::ReadOneKeySection},
    {"Channel", &ReadChannelSection},
    {"Person", &datafile::ReadPersonSection},
    {"Zones", &datafile::ReadZonesSection},
    {"Scans", &datafile::ReadScansSection},
    {"CBs", &datafile::ReadCBsSection},
    {"Contacts", &datafile::ReadContactsSection},
    {"RX_Contacts", &datafile::ReadRxContactsSection},
    {"MyFriend", &datafile::ReadMyFriendSection},
    {"PreSMSs", &datafile::ReadPreSMSsSection},
    {"FMDadas", &datafile::ReadFMDadasSection},
    {"GCall_List", &datafile::ReadGCallListSection},
    {"EMG_Codes", &datafile::ReadEmgCodesSection},
    {"AutoRepFreqs", &datafile::ReadAutoRepFreqsSection},
    {"Tone2_Decodes", &datafile::ReadTone2DecodesSection},
    {"Opt_ToneTip", &datafile::ReadToneTipSection},
    {"GpsExampleText", &datafile::ReadGpsExampleTextSection},
    {"AutoRepFreq", &datafile::ReadAutoRepFreqSection},
    {"Option2", &ReadOptionSecondSection},
    {"DTMFOwnIds", &ReadDtmfOwnIdsSection},
    {"5ToneOwnIds", &Read5ToneOwnIdsSection},
    {"PowerOnChannel", &ReadPowerOnChannelSection},
    {"APRS", &datafile::ReadAprsSection},
};

// An own-ID list: every entry freed, then, from the version that added the
// lists, the entries the payload names.
template <typename Table, typename ReadEntry>
void GetOwnIds(FileData& p, Table& table, const PayloadReadState& s, ReadEntry read) {
  // Freed before the version test, so that a file without the lists leaves them empty instead of
  // keeping the set's earlier entries.
  for (auto& e : table) e.Valid = 0;  // every other field keeps its value
  if (!s.version.Has(payload_version::kAddedOwnIds)) return;
  // Count and index are one byte each, as PutOwnIds writes them. The upper bound is the last valid
  // index, because the lambda uses the index unchecked.
  datafile::ReadSparse(
      p, datafile::CountForm::B, datafile::CountForm::B, 0, static_cast<int>(table.size()) - 1,
      [] {},
      [&](int index) {
        table[index].Valid = 1;
        read(table[index]);
      });
}

}  // namespace

bool Get_FileData_Ver(FileData& payload, const QString& tag, int16_t, model::DataSet& set) {
  payload.Rewind();
  // The corrections are shared, so those of an earlier read are dropped first.
  datafile::Corrections().Clear();
  PayloadReadState state;
  // The parsed number and 1230 flag are rebuilt through PayloadVersionB to get this edition's
  // versions for AutoRepFreq and APRS. A bad tag does not return here: the failure is recorded in
  // the payload, and ReadPayloadSections gives the result.
  if (datafile::ParsePayloadVersion(tag, state.version))
    state.version = PayloadVersionB(state.version.number, state.version.isV1230);
  else
    payload.Fail(QStringLiteral("version tag %1 is not a number").arg(tag));
  return datafile::ReadPayloadSections(payload, kSections, state, set, true);
}

void Read5ToneSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  model::Tone5Data& t = set.Header.Tone5;
  datafile::GetPayloadFields(p, &t, datafile::payload_runs::Tone5Head(), s.version);
  p.File_Get_Byte_Data_Str(t.UncodeTones, 0, 6);
  datafile::Read5ToneAfterOwnCode(p, set, s);
}

void ReadOptionSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  datafile::GetPayloadFields(p, &set.Header.Option, payload_runs_b::OptionFirstBlock(), s.version);
}

void ReadChannelSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  datafile::ReadChannelEntries(p, set, s, payload_runs_b::ChannelEntry());
  // From 1233 on the file holds the set itself, and the loop below would overwrite its first
  // position.
  if (p.Failed() || s.version.Has(payload_version::kAddedOwnIds)) return;
  // Older files name one scan list per channel: position 0 of the set, the
  // others left empty by the run. 0 is scan list 1, 255 none.
  for (model::CHData& ch : set.Channels)
    if (ch.Valid > 0) ch.ChannelScanListSet[0] = datafile::ToFileByte(ch.ScanList);
}

void ReadOptionSecondSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  model::OptionData& o = set.Header.Option;
  datafile::GetPayloadFields(p, &o, payload_runs_b::OptionSecondHead(), s.version);
  // This run must come before the test below: for 1235 to 1237 it gives LockBits 0, which the sum
  // of the separate bytes then replaces.
  datafile::GetPayloadFields(p, &o, payload_runs_b::OptionLockBytes(), s.version);
  if (HasSeparateLockBytes(s.version)) {
    const int knob = p.FileGetByte();
    const int keypad = p.FileGetByte();
    const int sideKey = p.FileGetByte();
    // The bytes are added, not masked: 1, 0, 1 give 9. A side-key byte of 32 alone gives 256,
    // which does not fit LockBits and fails the read.
    const int lockBits = knob + 2 * keypad + 8 * sideKey;
    if (lockBits > 255) {
      p.Fail(QStringLiteral("key-lock bytes %1, %2, %3 make a lock byte of %4")
                 .arg(knob)
                 .arg(keypad)
                 .arg(sideKey)
                 .arg(lockBits));
      return;
    }
    o.LockBits = static_cast<uint8_t>(lockBits);
  }
  datafile::GetPayloadFields(p, &o, payload_runs_b::OptionSecondTail(), s.version);
}

void ReadDtmfOwnIdsSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  GetOwnIds(p, set.DTMFOwnIds, s, [&](model::DTMFOwnIdEntry& e) {
    datafile::GetPayloadFields(p, &e, payload_runs_b::DtmfOwnIdEntry(), s.version);
  });
}

void Read5ToneOwnIdsSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  GetOwnIds(p, set.Tone5OwnIds, s, [&](model::Tone5OwnIdEntry& e) {
    // Read apart from the run because its width depends on the version; the run goes on at
    // ToneSet.
    p.File_Get_Byte_Data_Str(e.Code, 0, Tone5OwnIdCodeWidth(s.version));
    datafile::GetPayloadFields(p, &e, payload_runs_b::Tone5OwnIdAfterCode(), s.version);
  });
}

void ReadPowerOnChannelSection(FileData& p, model::DataSet& set, PayloadReadState& s) {
  // No version test is needed, as each field has its own: a 1242 file holds six of the bytes, and
  // LastHeardChanSet and RxBKLightDelay become 0.
  datafile::GetPayloadFields(p, &set.PowerOn, payload_runs_b::PowerOnChannel(), s.version);
}

}  // namespace editionb
