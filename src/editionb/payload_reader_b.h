#pragma once

// Brenlow's payload reader: payloads of its versions 1231 to 1244 (and the
// default file's 1230), in the layout of payload_writer_b.h. An older version
// is the newest layout without the fields that came after it; each of them
// takes the value documented at its run (payload_runs_b.h), and besides:
// - files before the scan-list set (1233) put the channel's single ScanList
//   byte into position 0 of its set, the other seven positions empty (255);
// - files 1235 to 1237 hold the knob, keypad and side-key locks as three
//   bytes a, b, c: LockBits := a + 2b + 8c, which must not exceed 255;
//   TxLastCallDis and SmsFormat are then 0;
// - before 1233 there are no own IDs; 1233 and 1234 hold 5-tone own-ID codes
//   of at most 6 bytes;
// - AutoRepFreq before 1240 takes the receive limits in force, APRS before
//   1243 its defaults, as edition A's reader gives them.

#include <QString>
#include <cstdint>

#include "model/data_set.h"

namespace datafile {
class FileData;
struct PayloadReadState;
}  // namespace datafile

namespace editionb {

// Behind datafile::Get_FileData_Ver in the Brenlow program. Decodes the whole
// payload of the version the tag names into the set, whatever the mode. True
// when every section decoded and the cursor ended exactly at the payload's
// end. Any failure (a tag that is not a number, a read past the end, an index
// outside its list, a key-lock sum above 255, bytes left after the last
// section) shows the box "Get_FileData_Ver_Error" and gives false; the set is
// then partly overwritten and the caller restores it.
bool Get_FileData_Ver(datafile::FileData& payload, const QString& tag, int16_t mode,
                      model::DataSet& set);

// The sections in which Brenlow's payload differs from edition A's.
void Read5ToneSection(datafile::FileData& p, model::DataSet& set, datafile::PayloadReadState& s);
void ReadOptionSection(datafile::FileData& p, model::DataSet& set, datafile::PayloadReadState& s);
void ReadChannelSection(datafile::FileData& p, model::DataSet& set, datafile::PayloadReadState& s);
void ReadOptionSecondSection(datafile::FileData& p, model::DataSet& set,
                             datafile::PayloadReadState& s);
// Every version frees every entry of the list first; an entry the file
// names again is used, and a later entry of the same index wins.
void ReadDtmfOwnIdsSection(datafile::FileData& p, model::DataSet& set,
                           datafile::PayloadReadState& s);
void Read5ToneOwnIdsSection(datafile::FileData& p, model::DataSet& set,
                            datafile::PayloadReadState& s);
void ReadPowerOnChannelSection(datafile::FileData& p, model::DataSet& set,
                               datafile::PayloadReadState& s);

}  // namespace editionb
