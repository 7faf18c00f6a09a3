#pragma once

// Brenlow's payload writer: the data set as the payload of version "V1244".
// It is edition A's payload with these differences, in payload order:
//   1 Header              edition A's (the model word "Brenla")
//     (no contacts packing flag)
//   2 5Tone               the 6-character UncodeTones as the own code
//   3 DTMF, 4 2Tone       edition A's
//   5 Option              edition A's first block without BookOwnId
//   6 Alert, 7 OneKey     edition A's
//   8 Channel             each entry with DtmfOwnId, R5toneOwnId and the
//                         eight scan-list set bytes after R2ToneDecGroup
//   9 Person ... 25 AutoRepFreq   edition A's (Contacts always packed)
//  26 Option2             Brenlow's eleven option bytes, LockBits whole
//  27 DTMF own IDs        count, then each used entry: index, Z(code, 3),
//                         UncodeAck, Z(name, 16)
//  28 5-tone own IDs      count, then each used entry: index, Z(code, 7),
//                         ToneSet, ToneLong, UncodeAck, Z(name, 16)
//  29 PowerOnChannel      BookOwnId, StartChUse ... LastHeardChanSet,
//                         RxBKLightDelay
//  30 APRS                edition A's, the payload's last section
// Counts and indexes of the own-ID lists are single bytes.

#include <cstdint>

#include "model/data_set.h"

namespace datafile {
class FileData;
struct PayloadVersion;
}  // namespace datafile

namespace editionb {

// Behind datafile::BuildFileData in the Brenlow program: the payload of
// version 1244 from the set, FileVersion() := "V1244". As edition A's writer:
// the set's receive group lists are trimmed at their first empty member, and
// a value no field form can hold gives the box "BuildFileData_Error" and
// false, with the payload emptied.
bool BuildFileData(model::DataSet& set, datafile::FileData& payload);

// The same writer for the layout of any version from 1230 on (1230 without
// CallModeDisKind); FileVersion() becomes its tag. Only the default file and
// the reader's checks use older layouts.
bool BuildPayloadOfVersion(model::DataSet& set, datafile::FileData& payload, int number,
                           bool isV1230 = false);

// The sections in which Brenlow's payload differs from edition A's.
void Write5ToneSection(const model::DataSet& set, datafile::FileData& p,
                       const datafile::PayloadVersion& v);
void WriteOptionSection(const model::DataSet& set, datafile::FileData& p,
                        const datafile::PayloadVersion& v);
void WriteChannelSection(const model::DataSet& set, datafile::FileData& p,
                         const datafile::PayloadVersion& v);
void WriteOptionSecondSection(const model::DataSet& set, datafile::FileData& p,
                              const datafile::PayloadVersion& v);
void WriteDtmfOwnIdsSection(const model::DataSet& set, datafile::FileData& p,
                            const datafile::PayloadVersion& v);
void Write5ToneOwnIdsSection(const model::DataSet& set, datafile::FileData& p,
                             const datafile::PayloadVersion& v);
void WritePowerOnChannelSection(const model::DataSet& set, datafile::FileData& p,
                                const datafile::PayloadVersion& v);

}  // namespace editionb
