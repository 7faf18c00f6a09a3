// The stored byte form of every record: byte positions written by hand from
// the record tables, and read-then-write over random bytes.
#include "datafile/stored_records.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace model;
using datafile::OldGCallData;
using datafile::StoredForm;
using Bytes = std::vector<uint8_t>;

// The stored form of a zeroed record with one field set. The buffer starts
// filled with 0xEE so that a byte the form fails to write shows up.
template <typename T>
Bytes StoredWith(void (*set)(T&)) {
  // make_unique value-initialises the record, so the plain number and char members a case leaves
  // alone start at zero. It also keeps records of many kilobytes, such as FileHeader, off the
  // stack.
  auto record = std::make_unique<T>();
  set(*record);
  // The buffer is exactly as long as the form. CheckByteCases wants 0 outside the field, so a
  // position the form skips is reported as 238 (0xEE) instead of passing by luck.
  Bytes out(StoredForm<T>::kSize, 0xEE);
  datafile::Store(*record, out.data());
  return out;
}

// FileHeader has two stored layouts, but StoredForm<T> can describe only one per type. The oldest
// layout therefore has its own size constant and its own store function, and needs this separate
// helper with the same 0xEE fill.
Bytes OldestHeaderWith(void (*set)(FileHeader&)) {
  auto header = std::make_unique<FileHeader>();
  set(*header);
  Bytes out(datafile::kStoredOldestHeaderSize, 0xEE);
  datafile::StoreOldestHeader(*header, out.data());
  return out;
}

// Low byte first, built with shifts so that the result does not depend on the byte order of the
// machine running the test. Le16(0x0102) gives {0x02, 0x01}; using two different bytes makes a
// swapped store visible. A stored 16-bit -1 is expected as Le16(0xFFFF).
Bytes Le16(uint16_t v) { return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8)}; }
// The same order for four bytes: Le32(0x01020304) gives {4, 3, 2, 1}. Negative fields are written
// as their two's complement pattern, so -1 is expected as 0xFFFFFFFF.
Bytes Le32(uint32_t v) {
  return {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v >> 16),
          static_cast<uint8_t>(v >> 24)};
}
// The terminating zero is left out. Where the field is longer than the text, the bytes after it
// fall outside the expected range and CheckByteCases wants them to be 0 anyway.
Bytes Text(const char* s) { return Bytes(s, s + std::strlen(s)); }
// 433.5 and 88.5 as 64-bit floats, 400.0 as a 32-bit float, little-endian.
const Bytes k433_5 = {0, 0, 0, 0, 0, 0x18, 0x7B, 0x40};
// 88.5 is 1.3828125 * 2^6. The biased exponent is 6 + 1023 = 0x405 and the fraction begins 0x62,
// giving 0x4056200000000000, listed here from the low byte up. The value is exact in binary, so
// byte comparison needs no tolerance.
const Bytes k88_5 = {0, 0, 0, 0, 0, 0x20, 0x56, 0x40};
// 400.0 is 1.5625 * 2^8. With the biased exponent 8 + 127 = 135 the pattern is 0x43C80000, again
// listed from the low byte up.
const Bytes k400f = {0, 0, 0xC8, 0x43};

// Taking the array by reference accepts char arrays of any length without a cast and rejects plain
// pointers at compile time.
template <size_t N>
void Put(char (&field)[N], const char* text) {
  // The length comes from the text alone, so the text must fit in the field. No terminator is
  // copied, which lets a text fill a field to its last byte: the 14 digits of CBData.CallID run
  // from offset 4 right up to Num at 18. Shorter texts end in a zero only because the record
  // started zeroed.
  std::memcpy(field, text, std::strlen(text));
}

// One row of a byte table. The stored bytes are computed while the table is being built, so every
// record in a table has been stored before the first comparison runs.
struct ByteCase {
  // Used only to label failures. Nothing looks the field up by this name, so a renamed member does
  // not break the check.
  const char* field;
  Bytes stored;
  // Counted from the start of the record being stored, not of the file. The same member therefore
  // has one offset in a table row for its own record and a larger one in a row for FileHeader.
  size_t offset;
  Bytes expected;
};

// Each case: the field's bytes sit at the offset and every other byte is 0.
void CheckByteCases(const std::vector<ByteCase>& cases) {
  // A wrong byte ends only its own case and the loop goes on to the next, so one run can report
  // several misplaced fields.
  for (const ByteCase& c : cases) {
    SCOPED_TRACE(c.field);
    // Without this check, expected bytes lying past the end of the form would never be compared
    // and the case would pass. ASSERT returns from the function, so the rest of the table is
    // skipped when it fails.
    ASSERT_LE(c.offset + c.expected.size(), c.stored.size());
    for (size_t i = 0; i < c.stored.size(); ++i) {
      // The range is half open: offset 8 with two expected bytes covers positions 8 and 9, and
      // position 10 must be 0 again.
      const bool inField = i >= c.offset && i < c.offset + c.expected.size();
      const uint8_t want = inField ? c.expected[i - c.offset] : 0;
      if (c.stored[i] != want) {
        // The int casts matter because a uint8_t would be streamed as a character instead of a
        // number.
        ADD_FAILURE() << "byte " << i << " is " << int(c.stored[i]) << ", expected " << int(want);
        // Only the first wrong byte of a case is reported. A field stored at the wrong place would
        // otherwise add a failure both where it landed and where it was expected.
        break;
      }
    }
  }
}

// The first rows store whole headers and the later ones store the parts alone, so both the place
// of a part in the header and the places within it are fixed. Tone5 starts at 14 and its
// DefineTS[15] ends at 8189, which puts DTMF at 14 + 8189 = 8203. In the oldest layout the fields
// from Tone5 on sit 400 bytes later: Option.Beep moves from 9698 to 10098, while Band stays at 8.
TEST(StoredRecords, HeaderAndSettingsByteTable) {
  // StoredWith needs its type written out because a lambda converts to the function pointer but
  // does not let the compiler deduce T. The lambdas must stay free of captures for that conversion
  // to work. The Tone5.Reserve row sets 16 bytes and expects 9, so it also proves that the other 7
  // do not spill into the bytes after them.
  CheckByteCases({
      {"Model", StoredWith<FileHeader>([](FileHeader& h) { Put(h.Model, "VendraE"); }), 0,
       Text("VendraE")},
      {"Band", StoredWith<FileHeader>([](FileHeader& h) { h.Band = 0x0102; }), 8, Le16(0x0102)},
      {"Version", StoredWith<FileHeader>([](FileHeader& h) { Put(h.Version, "V102"); }), 10,
       Text("V102")},
      {"Tone5.Spare0", StoredWith<FileHeader>([](FileHeader& h) { h.Tone5.Spare0 = 7; }), 14, {7}},
      {"DTMF.EncInfo[0].Code",
       StoredWith<FileHeader>([](FileHeader& h) { Put(h.DTMF.EncInfo[0].Code, "12"); }), 8203,
       Text("12")},
      {"Tone2.Decode_FirstTone",
       StoredWith<FileHeader>([](FileHeader& h) { h.Tone2.Decode_FirstTone = 433.5; }), 8602,
       k433_5},
      {"Option.Beep", StoredWith<FileHeader>([](FileHeader& h) { h.Option.Beep = 1; }), 9698,
       Le16(1)},
      {"Option.DcfCounted",
       StoredWith<FileHeader>([](FileHeader& h) { h.Option.DcfCounted = 1; }),
       9937,
       {1}},
      {"Alert.AnaKind", StoredWith<FileHeader>([](FileHeader& h) { h.Alert.AnaKind = 3; }), 9938,
       Le16(3)},
      {"OneKey.Q_Call[0].Kind",
       StoredWith<FileHeader>([](FileHeader& h) { h.OneKey.Q_Call[0].Kind = 2; }), 11150, Le16(2)},
      {"OneKey.OneKeys[17].Spare2",
       StoredWith<FileHeader>([](FileHeader& h) { h.OneKey.OneKeys[17].Spare2 = 0x0A0B; }), 12640,
       Le16(0x0A0B)},

      {"oldest Band", OldestHeaderWith([](FileHeader& h) { h.Band = 4; }), 8, Le16(4)},
      {"oldest Tone5.Spare0",
       OldestHeaderWith([](FileHeader& h) { h.Tone5.Spare0 = 9; }),
       414,
       {9}},
      {"oldest Option.Beep", OldestHeaderWith([](FileHeader& h) { h.Option.Beep = 1; }), 10098,
       Le16(1)},
      {"oldest OneKey.OneKeys[17].Spare2",
       OldestHeaderWith([](FileHeader& h) { h.OneKey.OneKeys[17].Spare2 = 0x0A0B; }), 13040,
       Le16(0x0A0B)},

      {"Tone5 legacy own code",
       StoredWith<Tone5Data>([](Tone5Data& t) { Put(t.UncodeTones, "123456"); }), 5,
       Text("123456")},
      {"Tone5.FirstDelay", StoredWith<Tone5Data>([](Tone5Data& t) { t.FirstDelay = 300; }), 15,
       Le16(300)},
      {"Tone5.FirstDelayAfterStop",
       StoredWith<Tone5Data>([](Tone5Data& t) { t.FirstDelayAfterStop = 5; }), 27, Le16(5)},
      {"Tone5.UncodeTones2",
       StoredWith<Tone5Data>([](Tone5Data& t) { Put(t.UncodeTones2, "1234567"); }), 29,
       Text("1234567")},
      // Edition A stores 9 of the 16 reserved bytes.
      {"Tone5.Reserve", StoredWith<Tone5Data>([](Tone5Data& t) { std::memset(t.Reserve, 1, 16); }),
       36, Bytes(9, 1)},
      {"Tone5.InfoCode[1].ToneShow",
       StoredWith<Tone5Data>([](Tone5Data& t) { Put(t.InfoCode[1].ToneShow, "A1"); }), 109,
       Text("A1")},
      {"Tone5.InfoStart.ID", StoredWith<Tone5Data>([](Tone5Data& t) { t.InfoStart.ID = 1; }), 813,
       Le16(1)},
      {"Tone5.InfoEnd.Tones",
       StoredWith<Tone5Data>([](Tone5Data& t) { Put(t.InfoEnd.Tones, "9"); }), 893, Text("9")},
      {"Tone5.Info[99].ToneShow",
       StoredWith<Tone5Data>([](Tone5Data& t) { Put(t.Info[99].ToneShow, "x"); }), 8133, Text("x")},
      {"Tone5.DefineTS[15]", StoredWith<Tone5Data>([](Tone5Data& t) { t.DefineTS[15] = 9990; }),
       8187, Le16(9990)},

      {"DTMF.EncInfo[15].Length",
       StoredWith<DTMFData>([](DTMFData& d) { d.EncInfo[15].Length = 3; }), 286, Le16(3)},
      {"DTMF.Stun.Code", StoredWith<DTMFData>([](DTMFData& d) { Put(d.Stun.Code, "ABC"); }), 342,
       Text("ABC")},
      {"DTMF.InterCode", StoredWith<DTMFData>([](DTMFData& d) { d.InterCode = 14; }), 360,
       Le16(14)},
      {"DTMF.ID", StoredWith<DTMFData>([](DTMFData& d) { Put(d.ID, "101"); }), 372, Text("101")},
      {"DTMF.Beep", StoredWith<DTMFData>([](DTMFData& d) { d.Beep = 1; }), 375, Le16(1)},
      {"DTMF.D_Code", StoredWith<DTMFData>([](DTMFData& d) { d.D_Code = 2; }), 385, Le16(2)},
      {"DTMF.Reserve[11]", StoredWith<DTMFData>([](DTMFData& d) { d.Reserve[11] = 5; }), 398, {5}},

      {"Tone2.Decode_SecondTone",
       StoredWith<Tone2Data>([](Tone2Data& t) { t.Decode_SecondTone = 88.5; }), 8, k88_5},
      {"Tone2.DecodeType", StoredWith<Tone2Data>([](Tone2Data& t) { t.DecodeType = 1; }), 23, {1}},
      {"Tone2.Inf[0].ID", StoredWith<Tone2Data>([](Tone2Data& t) { t.Inf[0].ID = 1; }), 40,
       Le16(1)},
      {"Tone2.Inf[23].ToneShow",
       StoredWith<Tone2Data>([](Tone2Data& t) { Put(t.Inf[23].ToneShow, "T"); }), 1072, Text("T")},

      {"Option.VoxHeadset", StoredWith<OptionData>([](OptionData& o) { o.VoxHeadset = 1; }), 110,
       Le16(1)},
      {"Option.Start_Char", StoredWith<OptionData>([](OptionData& o) { Put(o.Start_Char, "HI"); }),
       112, Text("HI")},
      {"Option.Password_Char",
       StoredWith<OptionData>([](OptionData& o) { Put(o.Password_Char, "pw"); }), 128, Text("pw")},
      {"Option.Voice_Note", StoredWith<OptionData>([](OptionData& o) { o.Voice_Note = 1; }), 138,
       Le16(1)},
      {"Option.DigiStunKillEn",
       StoredWith<OptionData>([](OptionData& o) { o.DigiStunKillEn = 1; }),
       152,
       {1}},
      {"Option.RemoteMoniEn",
       StoredWith<OptionData>([](OptionData& o) { o.RemoteMoniEn = 1; }),
       154,
       {1}},
      {"Option.Start_Char2",
       StoredWith<OptionData>([](OptionData& o) { Put(o.Start_Char2, "L2"); }), 157, Text("L2")},
      {"Option.PfLongTime",
       StoredWith<OptionData>([](OptionData& o) { o.PfLongTime = 4; }),
       173,
       {4}},
      {"Option.AprsTxFreq", StoredWith<OptionData>([](OptionData& o) { o.AprsTxFreq = 433.5; }),
       178, k433_5},
      {"Option.DateDisKind",
       StoredWith<OptionData>([](OptionData& o) { o.DateDisKind = 2; }),
       188,
       {2}},
      {"Option.VfoScanFreq0",
       StoredWith<OptionData>([](OptionData& o) { o.VfoScanFreq0 = 400.0f; }), 189, k400f},
      {"Option.VfoScanFreq3",
       StoredWith<OptionData>([](OptionData& o) { o.VfoScanFreq3 = 400.0f; }), 201, k400f},
      {"Option.UhfAutoRep",
       StoredWith<OptionData>([](OptionData& o) { o.UhfAutoRep = 3; }),
       205,
       {3}},
      {"Option.BookOwnId",
       StoredWith<OptionData>([](OptionData& o) { o.BookOwnId = 1; }),
       232,
       {1}},
      {"Option.Reserve", StoredWith<OptionData>([](OptionData& o) { o.Reserve[1] = 6; }), 234, {6}},
      {"Option.DcfScanNumbering",
       StoredWith<OptionData>([](OptionData& o) { o.DcfScanNumbering = 1; }),
       235,
       {1}},

      {"Alert.DigiAlarmRevEn", StoredWith<AlertData>([](AlertData& a) { a.DigiAlarmRevEn = 1; }),
       38, Le16(1)},
      {"Alert.AlarmCall.Code",
       StoredWith<AlertData>([](AlertData& a) { a.AlarmCall.Code = 0x00123456; }), 82,
       Le32(0x00123456)},
      {"Alert.AlarmText1", StoredWith<AlertData>([](AlertData& a) { Put(a.AlarmText1, "help"); }),
       212, Text("help")},
      {"Alert.AlarmText4", StoredWith<AlertData>([](AlertData& a) { Put(a.AlarmText4, "end"); }),
       962, Text("end")},

      {"OneKey.Q_Call[3].Call_ID",
       StoredWith<OneKeyData>([](OneKeyData& k) { k.Q_Call[3].Call_ID = 9; }), 14, Le16(9)},
      {"OneKey.S_Content[0].Valid",
       StoredWith<OneKeyData>([](OneKeyData& k) { k.S_Content[0].Valid = 1; }), 16, Le16(1)},
      {"OneKey.S_Content[31].Content",
       StoredWith<OneKeyData>([](OneKeyData& k) { Put(k.S_Content[31].Content, "ok"); }), 1136,
       Text("ok")},
      {"OneKey.OneKeys[0].CallList",
       StoredWith<OneKeyData>([](OneKeyData& k) { k.OneKeys[0].CallList = 0x01020304; }), 1174,
       Le32(0x01020304)},
      {"OneKey.OneKeys[17].Content_ID",
       StoredWith<OneKeyData>([](OneKeyData& k) { k.OneKeys[17].Content_ID = 31; }), 1486,
       Le16(31)},
  });
}

// Rows for the first and last element of an array fix its start and its stride together.
// ZoneData.CH_Index starts at 6 with 2 bytes each, so element 249 is at 6 + 249 * 2 = 504 and
// CurWorkCH follows at 506. GCallData.ContactID starts at 41 with 4 bytes each, so element 63 is
// at 41 + 63 * 4 = 293.
TEST(StoredRecords, ListRecordsByteTable) {
  // The forms have no alignment padding: GCallData.G_Count sits at the odd offset 39 and the
  // 8-byte FMData.RxFre at 6. Copying an ordinarily aligned struct in one piece would not give
  // these positions. Rows for the last reserved byte check that the tail of a record is carried
  // too.
  CheckByteCases({
      {"CHData.Name", StoredWith<CHData>([](CHData& c) { Put(c.Name, "Ch"); }), 92, Text("Ch")},
      {"CHData.R2ToneDecGroup", StoredWith<CHData>([](CHData& c) { c.R2ToneDecGroup = 3; }), 114,
       Le16(3)},

      {"PCData.Code", StoredWith<PCData>([](PCData& r) { r.Code = 0x01020304; }), 4,
       Le32(0x01020304)},
      {"PCData.CC", StoredWith<PCData>([](PCData& r) { r.CC = 15; }), 8, Le16(15)},
      {"PCData.Name", StoredWith<PCData>([](PCData& r) { Put(r.Name, "Radio 1"); }), 10,
       Text("Radio 1")},
      {"PCData.NameEnd", StoredWith<PCData>([](PCData& r) { r.NameEnd[0] = 'z'; }), 26, {'z'}},
      {"PCData.Reserve[9]", StoredWith<PCData>([](PCData& r) { r.Reserve[9] = 1; }), 36, {1}},

      {"ZoneData.CHs", StoredWith<ZoneData>([](ZoneData& z) { z.CHs = 250; }), 4, Le16(250)},
      {"ZoneData.CH_Index[0]", StoredWith<ZoneData>([](ZoneData& z) { z.CH_Index[0] = 3999; }), 6,
       Le16(3999)},
      {"ZoneData.CH_Index[249]", StoredWith<ZoneData>([](ZoneData& z) { z.CH_Index[249] = -1; }),
       504, Le16(0xFFFF)},
      {"ZoneData.CurWorkCH", StoredWith<ZoneData>([](ZoneData& z) { z.CurWorkCH = 7; }), 506,
       Le16(7)},
      {"ZoneData.CurWorkCH_Sub", StoredWith<ZoneData>([](ZoneData& z) { z.CurWorkCH_Sub = 8; }),
       508, Le16(8)},
      {"ZoneData.ZoneName", StoredWith<ZoneData>([](ZoneData& z) { Put(z.ZoneName, "Zone 1"); }),
       520, Text("Zone 1")},
      {"ZoneData.Reserve1[0]",
       StoredWith<ZoneData>([](ZoneData& z) { z.Reserve1[0] = 1; }),
       536,
       {1}},
      {"ZoneData.Reserve2[63]",
       StoredWith<ZoneData>([](ZoneData& z) { z.Reserve2[63] = 1; }),
       610,
       {1}},

      {"ScanData.Name", StoredWith<ScanData>([](ScanData& s) { Put(s.Name, "Scan"); }), 4,
       Text("Scan")},
      {"ScanData.NameEnd",
       StoredWith<ScanData>([](ScanData& s) { s.NameEnd[0] = 'q'; }),
       20,
       {'q'}},
      {"ScanData.Scn_Mode",
       StoredWith<ScanData>([](ScanData& s) { s.ScanSet.Scn_Mode = 2; }),
       21,
       {2}},
      {"ScanData.Scn_PriorityCH1",
       StoredWith<ScanData>([](ScanData& s) { s.ScanSet.Scn_PriorityCH1 = 0x0203; }), 23,
       Le16(0x0203)},
      {"ScanData.Scn_DwellTime",
       StoredWith<ScanData>([](ScanData& s) { s.ScanSet.Scn_DwellTime = 30; }),
       31,
       {30}},
      {"ScanData.CHs", StoredWith<ScanData>([](ScanData& s) { s.CHs = 50; }), 32, Le16(50)},
      {"ScanData.Zone_Index[49]", StoredWith<ScanData>([](ScanData& s) { s.Zone_Index[49] = 249; }),
       132, Le16(249)},
      {"ScanData.CH_Index[0]", StoredWith<ScanData>([](ScanData& s) { s.CH_Index[0] = 12; }), 134,
       Le16(12)},
      {"ScanData.Reserve[63]",
       StoredWith<ScanData>([](ScanData& s) { s.Reserve[63] = 1; }),
       297,
       {1}},

      {"CBData.CallID", StoredWith<CBData>([](CBData& b) { Put(b.CallID, "12345678901234"); }), 4,
       Text("12345678901234")},
      {"CBData.Num", StoredWith<CBData>([](CBData& b) { b.Num = 14; }), 18, Le16(14)},
      {"CBData.CBName", StoredWith<CBData>([](CBData& b) { Put(b.CBName, "Home"); }), 20,
       Text("Home")},
      {"CBData.CBNameEnd", StoredWith<CBData>([](CBData& b) { b.CBNameEnd[0] = 'e'; }), 35, {'e'}},
      {"CBData.Reserve[15]", StoredWith<CBData>([](CBData& b) { b.Reserve[15] = 1; }), 51, {1}},

      {"ContactData.ID", StoredWith<ContactData>([](ContactData& c) { c.ID = 160000; }), 0,
       Le32(160000)},
      {"ContactData.Valid", StoredWith<ContactData>([](ContactData& c) { c.Valid = 1; }), 4,
       Le16(1)},
      {"ContactData.Call_Type", StoredWith<ContactData>([](ContactData& c) { c.Call_Type = 2; }), 6,
       Le16(2)},
      {"ContactData.Name", StoredWith<ContactData>([](ContactData& c) { Put(c.Name, "Ann"); }), 8,
       Text("Ann")},
      {"ContactData.City", StoredWith<ContactData>([](ContactData& c) { Put(c.City, "Oslo"); }), 26,
       Text("Oslo")},
      {"ContactData.Code", StoredWith<ContactData>([](ContactData& c) { c.Code = 16776415; }), 42,
       Le32(16776415)},
      {"ContactData.Ring", StoredWith<ContactData>([](ContactData& c) { c.Ring = 1; }), 46,
       Le16(1)},
      {"ContactData.CallSign",
       StoredWith<ContactData>([](ContactData& c) { Put(c.CallSign, "AB1CDE"); }), 48,
       Text("AB1CDE")},
      {"ContactData.Prov", StoredWith<ContactData>([](ContactData& c) { Put(c.Prov, "P"); }), 57,
       Text("P")},
      {"ContactData.Country", StoredWith<ContactData>([](ContactData& c) { Put(c.Country, "NO"); }),
       74, Text("NO")},
      {"ContactData.Remarks", StoredWith<ContactData>([](ContactData& c) { Put(c.Remarks, "r"); }),
       91, Text("r")},
      {"ContactData.MyFriend",
       StoredWith<ContactData>([](ContactData& c) { c.MyFriend = 1; }),
       108,
       {1}},
      {"ContactData.Reserve[62]",
       StoredWith<ContactData>([](ContactData& c) { c.Reserve[62] = 1; }),
       171,
       {1}},

      {"PreSMSData.MsgType", StoredWith<PreSMSData>([](PreSMSData& m) { m.MsgType = 3; }), 6,
       Le16(3)},
      {"PreSMSData.MsgState", StoredWith<PreSMSData>([](PreSMSData& m) { m.MsgState = 2; }), 28,
       Le16(2)},
      {"PreSMSData.MsgCode", StoredWith<PreSMSData>([](PreSMSData& m) { m.MsgCode = 0x0A0B0C0D; }),
       30, Le32(0x0A0B0C0D)},
      {"PreSMSData.Context", StoredWith<PreSMSData>([](PreSMSData& m) { Put(m.Context, "Hello"); }),
       50, Text("Hello")},
      {"PreSMSData.Reserve[55]",
       StoredWith<PreSMSData>([](PreSMSData& m) { m.Reserve[55] = 1; }),
       305,
       {1}},

      {"FMData.Scan", StoredWith<FMData>([](FMData& f) { f.Scan = 1; }), 4, Le16(1)},
      {"FMData.RxFre", StoredWith<FMData>([](FMData& f) { f.RxFre = 88.5; }), 6, k88_5},
      {"FMData.Reserve[15]", StoredWith<FMData>([](FMData& f) { f.Reserve[15] = 1; }), 29, {1}},

      {"GCallData.G_Name",
       StoredWith<GCallData>([](GCallData& g) { Put(g.G_Name, "Group List 1"); }), 4,
       Text("Group List 1")},
      {"GCallData.G_Count", StoredWith<GCallData>([](GCallData& g) { g.G_Count = 64; }), 39,
       Le16(64)},
      {"GCallData.ContactID[0]", StoredWith<GCallData>([](GCallData& g) { g.ContactID[0] = 9999; }),
       41, Le32(9999)},
      {"GCallData.ContactID[63]", StoredWith<GCallData>([](GCallData& g) { g.ContactID[63] = -1; }),
       293, Le32(0xFFFFFFFF)},

      {"old group list G_Name",
       StoredWith<OldGCallData>([](OldGCallData& g) { Put(g.G_Name, "Old"); }), 4, Text("Old")},
      {"old group list G_Count", StoredWith<OldGCallData>([](OldGCallData& g) { g.G_Count = 14; }),
       24, Le16(14)},
      {"old group list ContactID[13]",
       StoredWith<OldGCallData>([](OldGCallData& g) { g.ContactID[13] = 5; }), 78, Le32(5)},

      {"SpareListData.Code", StoredWith<SpareListData>([](SpareListData& s) { s.Code = 77; }), 4,
       Le32(77)},
      {"SpareListData.Year", StoredWith<SpareListData>([](SpareListData& s) { s.Year = 2024; }), 12,
       Le16(2024)},
      {"SpareListData.Second", StoredWith<SpareListData>([](SpareListData& s) { s.Second = 59; }),
       22, Le16(59)},
      {"SpareListData.Duration",
       StoredWith<SpareListData>([](SpareListData& s) { s.Duration = 3600; }), 24, Le32(3600)},
      {"SpareListData.Reserve[15]",
       StoredWith<SpareListData>([](SpareListData& s) { s.Reserve[15] = 1; }),
       43,
       {1}},

      {"RecordInfoData.ID", StoredWith<RecordingInfo>([](RecordingInfo& r) { r.ID = 50000; }), 0,
       Le32(50000)},
      {"RecordInfoData.Valid", StoredWith<RecordingInfo>([](RecordingInfo& r) { r.Valid = 1; }), 4,
       Le16(1)},
      {"RecordInfoData.Rec_Bytes",
       StoredWith<RecordingInfo>([](RecordingInfo& r) { r.Rec_Bytes = 4096; }), 10, Le32(4096)},
      {"RecordInfoData.Rec_Year",
       StoredWith<RecordingInfo>([](RecordingInfo& r) { r.Rec_Year = 2023; }), 18, Le16(2023)},
      {"RecordInfoData.Rec_CallType",
       StoredWith<RecordingInfo>([](RecordingInfo& r) { r.Rec_CallType = 1; }), 30, Le16(1)},
      {"RecordInfoData.Rec_CallID",
       StoredWith<RecordingInfo>([](RecordingInfo& r) { r.Rec_CallID = 0x010203; }), 36,
       Le32(0x010203)},
      {"RecordInfoData.Rec_Reserve[5]",
       StoredWith<RecordingInfo>([](RecordingInfo& r) { r.Rec_Reserve[5] = 1; }),
       45,
       {1}},

      {"EMGCodeData.Code_N", StoredWith<EMGCodeData>([](EMGCodeData& k) { k.Code_N = 0xFFFF; }), 0,
       Le32(0xFFFF)},
      {"EMGCodeData.Code_E", StoredWith<EMGCodeData>([](EMGCodeData& k) { k.Code_E = 0x1234; }), 4,
       Le32(0x1234)},

      {"Tone2DecodeData.FirstTone",
       StoredWith<Tone2DecodeData>([](Tone2DecodeData& t) { t.FirstTone = 433.5; }), 4, k433_5},
      {"Tone2DecodeData.SecondTone",
       StoredWith<Tone2DecodeData>([](Tone2DecodeData& t) { t.SecondTone = 88.5; }), 12, k88_5},
      {"Tone2DecodeData.Decode_ACK",
       StoredWith<Tone2DecodeData>([](Tone2DecodeData& t) { t.Decode_ACK = 2; }),
       20,
       {2}},
      {"Tone2DecodeData.ToneShow",
       StoredWith<Tone2DecodeData>([](Tone2DecodeData& t) { Put(t.ToneShow, "1000-2000"); }), 21,
       Text("1000-2000")},
      {"Tone2DecodeData.Reserve[15]",
       StoredWith<Tone2DecodeData>([](Tone2DecodeData& t) { t.Reserve[15] = 1; }),
       52,
       {1}},
  });
}

// The same position check for records outside the lists. APRS shows the packing again: DigiUpChan0
// is at 23, DigiUpChan7 at 23 + 7 * 2 = 37, and the 4-byte DigiUpId follows directly at 39.
TEST(StoredRecords, SingleRecordsByteTable) {
  // The last reserved byte also fixes where the reserve begins: PowerOn.Reserve[99] at 105 means
  // Reserve[0] is at 6, directly after LastHeardChanSet at 5.
  CheckByteCases({
      {"ToneTip.S[0].Freq", StoredWith<ToneTipData>([](ToneTipData& t) { t.S[0].Freq = 1000; }), 0,
       Le32(1000)},
      {"ToneTip.E[0].Time", StoredWith<ToneTipData>([](ToneTipData& t) { t.E[0].Time = 50; }), 44,
       Le32(50)},
      {"ToneTip.O[4].Time", StoredWith<ToneTipData>([](ToneTipData& t) { t.O[4].Time = 80; }), 116,
       Le32(80)},

      {"APRS.AprsTxPower", StoredWith<APRSData>([](APRSData& a) { a.AprsTxPower = 1; }), 22, {1}},
      {"APRS.DigiUpChan0", StoredWith<APRSData>([](APRSData& a) { a.DigiUpChan0 = 4000; }), 23,
       Le16(4000)},
      {"APRS.DigiUpChan7", StoredWith<APRSData>([](APRSData& a) { a.DigiUpChan7 = 5; }), 37,
       Le16(5)},
      {"APRS.DigiUpId", StoredWith<APRSData>([](APRSData& a) { a.DigiUpId = 1234567; }), 39,
       Le32(1234567)},
      {"APRS.DigiAprsSlot", StoredWith<APRSData>([](APRSData& a) { a.DigiAprsSlot = 2; }), 44, {2}},
      {"APRS.Reserve[99]", StoredWith<APRSData>([](APRSData& a) { a.Reserve[99] = 1; }), 144, {1}},

      {"PowerOn.StartChUse",
       StoredWith<PowerOnChannel>([](PowerOnChannel& p) { p.StartChUse = 1; }),
       0,
       {1}},
      {"PowerOn.LastHeardChanSet",
       StoredWith<PowerOnChannel>([](PowerOnChannel& p) { p.LastHeardChanSet = 1; }),
       5,
       {1}},
      {"PowerOn.Reserve[99]",
       StoredWith<PowerOnChannel>([](PowerOnChannel& p) { p.Reserve[99] = 1; }),
       105,
       {1}},
  });
}

// The standard fixes the output of mt19937 for a given seed, so a failing run fails with the same
// bytes on every machine.
Bytes RandomBytes(size_t n, uint32_t seed) {
  std::mt19937 gen(seed);
  Bytes b(n);
  // The low 8 bits of each output are used directly. A standard distribution could give different
  // numbers from one library to another and lose that repeatability.
  for (uint8_t& v : b) v = static_cast<uint8_t>(gen());
  return b;
}

// Reading any bytes and storing the record again gives the same bytes.
template <typename T>
void ExpectRoundTrip(const char* name) {
  SCOPED_TRACE(name);
  // A byte lost on the way shows up as 0 in the output, which goes unnoticed when the input byte
  // happened to be 0 as well. Several seeds make it unlikely that this happens at the same
  // position each time.
  for (uint32_t seed = 1; seed <= 3; ++seed) {
    const Bytes in = RandomBytes(StoredForm<T>::kSize, seed);
    // A new record for each seed, so that a field Load fails to set cannot hold the right value
    // left over from an earlier pass.
    auto record = std::make_unique<T>();
    datafile::Load(in.data(), *record);
    Bytes out(in.size(), 0);
    datafile::Store(*record, out.data());
    // Bytes are compared, not records, because random bytes can form a NaN in a floating-point
    // field and a NaN never equals itself. A mismatch ends the seeds for this type only; the
    // caller goes on with the next type.
    ASSERT_EQ(out, in);
  }
}

// This complements the byte tables. Two fields swapped in both Load and Store would still pass
// here, and only the tables catch that. A byte that neither function carries would show here even
// if no table row names it.
TEST(StoredRecords, ReadThenWriteKeepsEveryByte) {
  ExpectRoundTrip<FileHeader>("FileHeader");
  ExpectRoundTrip<Tone5Data>("Tone5Data");
  // Entry types nested in larger records are also checked alone, so a fault in one of them is
  // reported under its own name as well as under its parent's.
  ExpectRoundTrip<Tone5InfoCode>("Tone5InfoCode");
  ExpectRoundTrip<Tone5Entry>("Tone5Entry");
  ExpectRoundTrip<DTMFData>("DTMFData");
  ExpectRoundTrip<DTMFCodeEntry>("DTMFCodeEntry");
  ExpectRoundTrip<Tone2Data>("Tone2Data");
  ExpectRoundTrip<Tone2Entry>("Tone2Entry");
  ExpectRoundTrip<OptionData>("OptionData");
  ExpectRoundTrip<AlertData>("AlertData");
  ExpectRoundTrip<OneKeyData>("OneKeyData");
  ExpectRoundTrip<QuickCallEntry>("QuickCallEntry");
  ExpectRoundTrip<StatusMessageEntry>("StatusMessageEntry");
  ExpectRoundTrip<OneKeyEntry>("OneKeyEntry");
  ExpectRoundTrip<CHData>("CHData");
  ExpectRoundTrip<PCData>("PCData");
  ExpectRoundTrip<ZoneData>("ZoneData");
  ExpectRoundTrip<ScanSetData>("ScanSetData");
  ExpectRoundTrip<ScanData>("ScanData");
  ExpectRoundTrip<CBData>("CBData");
  ExpectRoundTrip<ContactData>("ContactData");
  ExpectRoundTrip<PreSMSData>("PreSMSData");
  ExpectRoundTrip<FMData>("FMData");
  ExpectRoundTrip<GCallData>("GCallData");
  // The old group list is a separate type with its own form, not a variant of GCallData. The name
  // is at 4 in both, but the count is at 24 here and at 39 there.
  ExpectRoundTrip<OldGCallData>("OldGCallData");
  ExpectRoundTrip<SpareListData>("SpareListData");
  ExpectRoundTrip<RecordingInfo>("RecordingInfo");
  ExpectRoundTrip<EMGCodeData>("EMGCodeData");
  ExpectRoundTrip<Tone2DecodeData>("Tone2DecodeData");
  ExpectRoundTrip<ToneTipData>("ToneTipData");
  ExpectRoundTrip<APRSData>("APRSData");
  ExpectRoundTrip<PowerOnChannel>("PowerOnChannel");
}

// Load must write into the record it is given without clearing it first. A caller that reads into
// a record already in use keeps whatever the stored form has no room for.
TEST(StoredRecords, ReadingLeavesFieldsTheFormDoesNotCarry) {
  auto header = std::make_unique<FileHeader>();
  // The marker has to be set before Load, since the point is that it survives the call. Index 9 is
  // the first element beyond the stored ones.
  header->Tone5.Reserve[9] = 0x5A;  // edition A stores only the first 9
  const Bytes in = RandomBytes(StoredForm<FileHeader>::kSize, 7);
  datafile::Load(in.data(), *header);
  EXPECT_EQ(header->Tone5.Reserve[9], 0x5A);
  // The last stored reserve byte, to show that Load stops exactly at the boundary: 14 is where
  // Tone5 starts in the header, 36 is where Reserve starts in Tone5 and 8 is the index, so it
  // comes from byte 58.
  EXPECT_EQ(header->Tone5.Reserve[8], in[14 + 36 + 8]);
}

TEST(StoredRecords, OldestHeaderDropsItsSkippedBlock) {
  // Random bytes also fill the block that is to be dropped, so any of it leaking into the record
  // or shifting later fields would be seen.
  const Bytes oldest = RandomBytes(datafile::kStoredOldestHeaderSize, 11);
  auto header = std::make_unique<FileHeader>();
  datafile::LoadOldestHeader(oldest.data(), *header);

  // Stored in the current form, it is the old bytes without the 400-byte block.
  Bytes current(StoredForm<FileHeader>::kSize);
  datafile::Store(*header, current.data());
  // The first 14 bytes, ending with Version at 10 to 13, are the same in both layouts. The copy
  // then resumes at 414, where Tone5 starts in the oldest layout.
  Bytes expected(oldest.begin(), oldest.begin() + 14);
  expected.insert(expected.end(), oldest.begin() + 414, oldest.end());
  // Comparing vectors also compares their lengths, so this requires the current form to be exactly
  // 400 bytes shorter than the oldest one.
  EXPECT_EQ(current, expected);

  // Stored in the oldest form again, the block comes back as zeros.
  Bytes again(oldest.size());
  datafile::StoreOldestHeader(*header, again.data());
  // The old contents of the block are not kept in the record, so converting an oldest header and
  // back is lossless except for bytes 14 to 413. This buffer starts as zeros; it is the 0xEE fill
  // in OldestHeaderWith that shows StoreOldestHeader writes the zeros itself.
  EXPECT_TRUE(std::all_of(again.begin() + 14, again.begin() + 414, [](uint8_t b) { return !b; }));
  EXPECT_TRUE(std::equal(again.begin() + 414, again.end(), oldest.begin() + 414));
}

// Each value takes 8 bytes and they follow one another without a gap or a count, so two values
// fill the 16-byte buffer.
TEST(StoredRecords, MHzValues) {
  const std::array<double, 2> values = {433.5, 88.5};
  Bytes b(16);
  datafile::StoreMHz(values, b.data());
  Bytes expected = k433_5;
  expected.insert(expected.end(), k88_5.begin(), k88_5.end());
  EXPECT_EQ(b, expected);
  std::array<double, 2> back{};
  datafile::LoadMHz(b.data(), back);
  // Exact equality is right here because both numbers are exact in binary and the bytes should
  // come back unchanged.
  EXPECT_EQ(back, values);
}

// An entry has a variable length: 4 bytes without audio, otherwise a 4-byte head, 8 bytes of
// bounds and the audio itself. StoredAudioSize must be asked first, because it tells how large a
// buffer StoreRecordingAudio fills.
TEST(StoredRecords, RecordingAudioEntry) {
  // Without audio: the present word and a dimension count of 0, 4 bytes.
  RecordingAudio none{1, {}};
  ASSERT_EQ(datafile::StoredAudioSize(none), 4);
  Bytes b(4, 0xEE);
  datafile::StoreRecordingAudio(none, b.data());
  // The present word is 1 although there is no audio, so the two are independent: the dimension
  // count, not Loaded, says whether bounds and data follow.
  EXPECT_EQ(b, (Bytes{1, 0, 0, 0}));

  RecordingAudio some{1, QByteArray("abc")};
  // 4 for the head, 8 for the bounds and 3 for "abc" make 15.
  ASSERT_EQ(datafile::StoredAudioSize(some), 15);
  b.assign(15, 0xEE);
  datafile::StoreRecordingAudio(some, b.data());
  // In order: present word 1, dimension count 1, byte count 3 as four bytes, a second four-byte
  // word of 0, then the audio with no terminator.
  EXPECT_EQ(b, (Bytes{1, 0, 1, 0, 3, 0, 0, 0, 0, 0, 0, 0, 'a', 'b', 'c'}));

  // Starts with other values in both members, so the checks below fail if LoadRecordingAudio
  // leaves either one unset.
  RecordingAudio back{0, QByteArray("old")};
  // The result is the number of bytes the entry used, not a success flag, which lets a reader step
  // to whatever follows it.
  EXPECT_EQ(datafile::LoadRecordingAudio(b.data(), b.size(), back), 15);
  EXPECT_EQ(back.Loaded, 1);
  EXPECT_EQ(back.Audio, QByteArray("abc"));
  const Bytes empty = {0, 0, 0, 0};
  // Reading into the record that still holds "abc" shows that an entry without audio clears the
  // old audio instead of leaving it in place.
  EXPECT_EQ(datafile::LoadRecordingAudio(empty.data(), empty.size(), back), 4);
  EXPECT_EQ(back.Loaded, 0);
  EXPECT_TRUE(back.Audio.isEmpty());
}

// A refused entry returns -1 and leaves the record as it was, so the input has to be checked
// completely before anything is assigned.
TEST(StoredRecords, RecordingAudioEntryRefusesBadBytes) {
  // Each case breaks one rule. The two-dimension entry is a full 12 bytes long, so only its count
  // can be the reason for refusal. The count 0xFFFFFFFF reads as -1, which a signed test for "more
  // than is left" would let through. The last entry announces 4 audio bytes but holds 3, so it is
  // 15 bytes long where 16 are needed.
  struct Case {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"shorter than its head", {1, 0, 0}},
      {"two dimensions", {1, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"bounds cut short", {1, 0, 1, 0, 3, 0, 0}},
      {"negative byte count", {1, 0, 1, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0}},
      {"more bytes than there are", {1, 0, 1, 0, 4, 0, 0, 0, 0, 0, 0, 0, 'a', 'b', 'c'}},
  };
  for (const Case& c : cases) {
    // The present word in the cases is 1 and none contains "keep", so even a partial assignment
    // before the refusal would change what is checked below.
    RecordingAudio audio{5, QByteArray("keep")};
    // The label is streamed into each check because this loop sets no trace. EXPECT instead of
    // ASSERT lets the remaining cases run after a failure.
    EXPECT_EQ(datafile::LoadRecordingAudio(c.bytes.data(), c.bytes.size(), audio), -1) << c.what;
    EXPECT_EQ(audio.Loaded, 5) << c.what;
    EXPECT_EQ(audio.Audio, QByteArray("keep")) << c.what;
  }
}

}  // namespace
