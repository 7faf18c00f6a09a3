/*
 * Pins down the bytes the payload writer produces and the data it refuses to write. Section
 * writers are run alone through SectionBytes and compared with byte lists worked out by hand,
 * while the whole payload is compared with a stored golden file. Several tests read the result
 * back, because the writer must leave out entries the reader would take as absent, or a second
 * save would differ from the first. Failed builds must leave an empty payload and an unchanged
 * version tag, and report one message. The tests change the shared file-image set or a copy of it,
 * which the fixture has filled with default data.
 */
#include "datafile/payload_writer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <functional>
#include <memory>

#include "datafile/file_data.h"
#include "datafile/file_version.h"
#include "datafile/payload_reader.h"
#include "datafile/payload_tables.h"
#include "payload_fixture.h"
#include "platform/codec.h"
#include "support/data_set_pool.h"
#include "support/rich_data_set.h"

namespace {

using datafile::FileData;
using datafile::PayloadVersion;
using datafiletest::PayloadTest;

// Takes ints so that values above 127, such as 0xA1, can be listed without a cast at each place.
QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values) out.append(static_cast<char>(v));
  return out;
}

// Comparing hex text instead of raw bytes makes a failed check print both sides readably, zeros
// included.
QByteArray Hex(const QByteArray& bytes) { return bytes.toHex(' '); }

// The bytes one section writer puts for the set.
QByteArray SectionBytes(const model::DataSet& set,
                        void (*write)(const model::DataSet&, FileData&, const PayloadVersion&)) {
  // Runs a section writer outside a full build, so the checks and trimming that a build does
  // around the sections do not take part. The default PayloadVersion gives the current layout.
  FileData p;
  p.BeginWrite(1 << 20);
  write(set, p, PayloadVersion{});
  EXPECT_FALSE(p.Failed()) << p.Error().toStdString();
  p.EndWrite();
  return p.Bytes();
}

// Adds a helper to the shared fixture for tests that need a known number of list entries.
class PayloadWriterTest : public PayloadTest {
 protected:
  // The file-image set with no list entry in use.
  model::DataSet& EmptyLists() {
    // Clears channels, contacts and FM channels only. Zones, group lists and the DMR ID list keep
    // their entries, so a test that depends on those clears them itself.
    model::DataSet& set = model::FileImage();
    for (model::CHData& ch : set.Channels) ch.Valid = 0;
    for (model::ContactData& c : set.Contacts) c.Valid = 0;
    for (model::FMData& f : set.FmChannels) f.Valid = 0;
    return set;
  }
};

// The macro must expand to a string literal, as it is joined to the rest of the path at compile
// time.
QString GoldenPath() { return QStringLiteral(VENDRA_SOURCE_DIR "/tests/data/default_payload.bin"); }

// Guards the whole layout at once: a change in any section's default bytes alters the payload and
// fails here. The golden bytes are then read into a set filled with other data, which must end up
// equal to the defaults.
TEST_F(PayloadWriterTest, DefaultDataSetMatchesItsGoldenPayload) {
  const QByteArray payload = PayloadOf(model::FileImage());
  // Header: the model word and a 0, band 0, "V102"; then the packed flag.
  EXPECT_EQ(Hex(payload.left(15)), Hex(QByteArray("VendraE\0\0\0V102\1", 15)));
  // With this variable set, the golden file is overwritten by the payload just built, so the
  // comparison below then passes trivially. The check means something only when the variable is
  // unset. The inner scope closes the file before it is opened again for reading.
  if (qEnvironmentVariableIsSet("VENDRA_WRITE_FIXTURES")) {
    QFile out(GoldenPath());
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(payload);
  }
  QFile golden(GoldenPath());
  ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << GoldenPath().toStdString();
  const QByteArray expected = golden.readAll();
  EXPECT_EQ(Hex(payload), Hex(expected));

  // Read into another set, the golden payload gives the default data.
  const auto other = testsupport::RichDataSet(model::Working(), 7, 100);
  // Fields the reader does not bring are taken from the default set beforehand, so that the final
  // comparison covers only what the payload holds.
  testsupport::CopyFieldsAReaderKeeps(model::Working(), *other);
  FileData in(expected);
  ASSERT_TRUE(datafile::Get_FileData_VerEditionA(in, QStringLiteral("V1243"), 2, *other));
  EXPECT_TRUE(testsupport::SameData(model::Working(), *other));
  EXPECT_TRUE(rec_.Messages().empty());
}

// Gives neighbouring fields different values, so that two fields swapped or one skipped would
// change the expected bytes.
TEST_F(PayloadWriterTest, ChannelEntryFieldByField) {
  model::DataSet& set = EmptyLists();
  model::CHData& ch = set.Channels[model::kVfoBIndex];
  ch.Valid = 1;
  // Frequencies are stored as four bytes in units of 10 Hz, low byte first: 438.5 MHz is 43850000,
  // or 0x029D1910, and the 5 MHz offset is 500000, or 0x0007A120.
  ch.RX_Fre = 438.5;
  ch.Dup = 1;
  ch.Offset_Fre = 5.0;
  // The lists below follow the stored order, so the values count up through the bytes: 1 to 9 here
  // and 12 to 29 in the second loop. The fields set one by one in between include the two-byte
  // ones.
  int16_t value = 1;
  for (int16_t* f : {&ch.Type, &ch.Power, &ch.WN, &ch.Invert, &ch.OVIE, &ch.OacsuSet,
                     &ch.TalkAround, &ch.Dec_Type, &ch.Dec_CTCSS})
    *f = value++;
  // The two-byte values have different high and low bytes, so a wrong byte order cannot pass
  // unnoticed.
  ch.Dec_DCS = 0x0123;
  ch.Enc_Type = 10;
  ch.Enc_CTCSS = 11;
  ch.Enc_DCS = 0x0234;
  ch.Define_CTCSS = 0x0345;
  ch.Call_ID = 0x1234;
  value = 12;
  for (int16_t* f : {&ch.Own_ID, &ch.Ptt_ID, &ch.RepLock, &ch.SQLCON, &ch.ScanList, &ch.GroupID,
                     &ch.RPGA, &ch.RPGRCODE_2T, &ch.RPGRCODE_5T, &ch.DTMFCode, &ch.CC, &ch.Slot,
                     &ch.TDMA, &ch.TRUNK, &ch.BS_Mode, &ch.EMG_Key, &ch.Alone, &ch.EMG_Kind})
    *f = value++;
  platform::SetFixedText(ch.Name, u"CH");
  ch.R2ToneDecGroup = 30;
  ch.link_measure = 31;
  ch.simplex = 32;
  ch.DigiAprsUpDate = 33;
  ch.DigiAprsUpNum = 34;
  const QByteArray expected =
      Bytes({0x01, 0x00,                                              // count
             0xA1, 0x0F,                                              // index 4001 (VFO B)
             0x10, 0x19, 0x9D, 0x02,                                  // 438.5 MHz
             0x01,                                                    // Dup
             0x20, 0xA1, 0x07, 0x00,                                  // 5 MHz
             1,    2,    3,    4,    5,  6,  7,  8,  9,               // Type .. Dec_CTCSS
             0x23, 0x01,                                              // Dec_DCS
             10,   11,                                                // Enc_Type, Enc_CTCSS
             0x34, 0x02, 0x45, 0x03,                                  // Enc_DCS, Define_CTCSS
             0x34, 0x12,                                              // contact index
             12,   13,   14,   15,   16, 17, 18, 19, 20, 21, 22, 23,  // Own_ID .. Slot
             24,   25,   26,   27,   28, 29,                          // TDMA .. EMG_Kind
             'C',  'H',  0,                                           // Name
             30,   31,   32,   33,   34});
  EXPECT_EQ(Hex(SectionBytes(set, datafile::WriteChannelSection)), Hex(expected));

  ch.Valid = 0;  // no channel in use: the count alone
  EXPECT_EQ(Hex(SectionBytes(set, datafile::WriteChannelSection)), Hex(Bytes({0, 0})));
}

// These sections have a fixed size for the default data, so a field added, dropped or widened
// shows at once.
TEST_F(PayloadWriterTest, SettingsSectionsHaveTheirSizes) {
  model::DataSet& set = model::FileImage();
  // The sizes follow from the fields: 60 is 15 pairs of two-byte values, 16 is four frequencies of
  // four bytes, and 110 counts three empty texts as one 0 byte each. PowerOnChannel's 6 are five
  // power-on bytes and LastHeardChanSet.
  const struct {
    const char* what;
    void (*write)(const model::DataSet&, FileData&, const PayloadVersion&);
    int size;
  } cases[] = {
      {"Header", datafile::WriteHeaderSection, 14},
      {"Option, empty texts", datafile::WriteOptionSection, 110},
      {"Alert", datafile::WriteAlertSection, 27},
      {"Opt_ToneTip", datafile::WriteToneTipSection, 60},
      {"AutoRepFreq", datafile::WriteAutoRepFreqSection, 16},
      {"Option, second block", datafile::WriteOptionSecondSection, 11},
      {"APRS", datafile::WriteAprsSection, 33},
      {"PowerOnChannel", datafile::WritePowerOnChannelSection, 6},
  };
  for (const auto& c : cases) EXPECT_EQ(SectionBytes(set, c.write).size(), c.size) << c.what;
}

// Shows what the one-byte settings, the fixed-width texts and a single-precision frequency lose or
// keep when stored, then reads the block back to confirm the same values.
TEST_F(PayloadWriterTest, OptionBlockValues) {
  model::OptionData& o = model::FileImage().Header.Option;
  o.Beep = 300;  // a 16-bit setting keeps only its low byte
  o.DSP = -1;    // and a negative one becomes 0
  platform::SetFixedText(o.Start_Char, u"ABCDEFGHIJKLMN");  // 14 bytes: no 0 after it
  platform::SetFixedText(o.Password_Char, u"123");
  // In units of 10 Hz this becomes 14552499, or B3 0D DE 00, one less than the 14552500 that
  // 145.525 stands for.
  o.VfoScanFreq0 = 145.525f;  // single precision: 145.52499...
  const QByteArray bytes = SectionBytes(model::FileImage(), datafile::WriteOptionSection);
  EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 44);
  EXPECT_EQ(static_cast<uint8_t>(bytes[1]), 0);
  EXPECT_EQ(bytes.mid(56, 14 + 4), QByteArray("ABCDEFGHIJKLMN123\0", 18));
  // The base of 110 includes one 0 byte for each empty text. Fourteen characters without a 0
  // replace one such byte, which adds 13; "123" with its 0 takes four bytes, which adds 3.
  EXPECT_EQ(bytes.size(), 110 + 13 + 3);
  // VfoScanFreq0: after 56 bytes, the texts (14 + 4), 11 bytes, the second
  // text (1) and 8 bytes.
  EXPECT_EQ(Hex(bytes.mid(56 + 18 + 11 + 1 + 8, 4)), Hex(Bytes({0xB3, 0x0D, 0xDE, 0x00})));

  // Reads into the set just written, so the settings take on their stored form: 300 comes back as
  // 44 and -1 as 0.
  FileData in(bytes);
  datafile::PayloadReadState state;
  datafile::ReadOptionSection(in, model::FileImage(), state);
  EXPECT_EQ(o.Beep, 44);
  EXPECT_EQ(o.DSP, 0);
  EXPECT_EQ(QByteArray(o.Start_Char, 14), QByteArray("ABCDEFGHIJKLMN"));
  // Ending exactly at the last byte shows that the reader stopped the full 14-byte text at its
  // width without looking for a 0.
  EXPECT_EQ(in.Cursor(), bytes.size());
}

// Places values at chosen offsets in two fixed-size sections, where a shift by one byte would
// still give the right total size.
TEST_F(PayloadWriterTest, AlertAndAprsFieldPlaces) {
  model::DataSet& set = model::FileImage();
  set.Header.Alert.AnaChan = 4001;
  set.Header.Alert.DigiChan = 2;
  set.Header.Alert.AlarmCall.Call_Type = 1;
  set.Header.Alert.AlarmCall.Code = 0x01020304;
  // The two channel numbers sit at bytes 6 and 11 as two-byte values. The alarm call's type is
  // byte 22 and its code fills the last four of the 27 bytes, low byte first.
  const QByteArray alert = SectionBytes(set, datafile::WriteAlertSection);
  EXPECT_EQ(Hex(alert.mid(6, 2)), Hex(Bytes({0xA1, 0x0F})));
  EXPECT_EQ(Hex(alert.mid(11, 2)), Hex(Bytes({0x02, 0x00})));
  EXPECT_EQ(static_cast<uint8_t>(alert[22]), 1);
  EXPECT_EQ(Hex(alert.right(4)), Hex(Bytes({0x04, 0x03, 0x02, 0x01})));

  set.APRS.AprsTxPower = 3;
  set.APRS.DigiUpId = 1234567;
  // The latitude and longitude degrees and DigiUpChan0 are not set here, so 23, 113 and 4002 are
  // the defaults. The ID takes three bytes: 1234567 is 0x12D687, stored as 87 D6 12.
  const QByteArray aprs = SectionBytes(set, datafile::WriteAprsSection);
  EXPECT_EQ(static_cast<uint8_t>(aprs[2]), 3);  // after the two times
  EXPECT_EQ(static_cast<uint8_t>(aprs[4]), 23);
  EXPECT_EQ(static_cast<uint8_t>(aprs[8]), 113);
  EXPECT_EQ(Hex(aprs.mid(14, 3)), Hex(Bytes({0x87, 0xD6, 0x12})));
  EXPECT_EQ(Hex(aprs.mid(17, 2)), Hex(Bytes({0xA2, 0x0F})));  // DigiUpChan0 4002
}

// Some parts are stored only when a count or kind says so, and the reader relies on the same byte
// to know whether they follow.
TEST_F(PayloadWriterTest, OptionalPartsOfTheSettings) {
  model::DataSet& set = model::FileImage();
  model::Tone5Data& t5 = set.Header.Tone5;
  platform::SetFixedText(t5.InfoStart.Tones, u"12345");  // present but not stored
  // Measured while ToneCount is still 0, so the text already in the field must not add to the
  // size.
  const int base5 = SectionBytes(set, datafile::Write5ToneSection).size();
  t5.InfoStart.ToneCount = 5;
  // The 6 is "12345" with its 0 byte; two further bytes come along once the code is in use.
  EXPECT_EQ(SectionBytes(set, datafile::Write5ToneSection).size(), base5 + 6 + 2);

  model::OneKeyData& k = set.Header.OneKey;
  const QByteArray defaults = SectionBytes(set, datafile::WriteOneKeySection);
  EXPECT_EQ(Hex(defaults), Hex(Bytes({0, 0, 0, 0, 0, 0})));  // four quick calls, two counts
  // Kind 1 is followed by the two-byte number, 4001 as A1 0F. A quick call whose kind byte is 0
  // takes that one byte only.
  k.Q_Call[1].Kind = 1;
  k.Q_Call[1].Call_ID = 4001;
  k.Q_Call[2].Kind = 256;  // its byte is 0: the code number is left out, as the reader expects
  k.Q_Call[2].Call_ID = 7;
  k.OneKeys[14].MenuType = 1;  // differs from entry 14's default, 2
  k.OneKeys[13].MenuType = 1;  // entry 13's default: not stored
  // After the quick calls and the empty message list comes a key count of 1, then index 14 and
  // that key's fields. Key 13 equals its default and is neither counted nor written.
  EXPECT_EQ(Hex(SectionBytes(set, datafile::WriteOneKeySection)),
            Hex(Bytes({0, 1, 0xA1, 0x0F, 0, 0,  // quick calls
                       0,                       // status messages
                       1, 14, 1, 1, 1, 0, 0, 0, 0})));

  model::DTMFData& d = set.Header.DTMF;
  platform::SetFixedText(d.Kill.Code, u"123");
  d.Kill.Length = 256;  // stored as 0 without its digits
  d.Stun.Length = 3;
  platform::SetFixedText(d.Stun.Code, u"ABC");
  // Byte 0 is the count of memory codes, the next three are codes of length 0, and the fourth code
  // has length 3 and its digits. Had the digits of Kill been written after its length byte of 0,
  // Stun would start further on.
  const QByteArray dtmf = SectionBytes(set, datafile::WriteDtmfSection);
  EXPECT_EQ(Hex(dtmf.left(8)), Hex(QByteArray("\0\0\0\0\3ABC", 8)));
}

// Takes the list sections in turn, each with entries just inside and just outside what gets
// stored.
TEST_F(PayloadWriterTest, ListSectionEdgeCases) {
  model::DataSet& set = EmptyLists();
  // A zone in use without members.
  for (model::ZoneData& z : set.Zones) z.Valid = 0;
  set.Zones[3].Valid = 1;
  set.Zones[3].CHs = 0;
  set.Zones[3].CurWorkCH = 4001;
  set.Zones[3].CurWorkCH_Sub = 2;
  platform::SetFixedText(set.Zones[3].ZoneName, u"Z");
  // One zone, index 3, no members, then the two work channels as two-byte values, 4001 and 2, and
  // the name with its 0. An empty zone is still stored, unlike an empty group list.
  EXPECT_EQ(Hex(SectionBytes(set, datafile::WriteZonesSection)),
            Hex(Bytes({1, 3, 0, 0xA1, 0x0F, 2, 0, 'Z', 0})));

  // Group lists: members after the first empty one are dropped; a list whose
  // first member is empty is not stored.
  model::GCallData& g = set.GroupLists[0];
  g.Valid = 1;
  // The count says 4, but the -1 in third place ends the list: 5 and 7 are stored with a count of
  // 2, and the 9 behind the gap is lost.
  g.G_Count = 4;
  g.ContactID = {};
  g.ContactID[0] = 5;
  g.ContactID[1] = 7;
  g.ContactID[2] = -1;
  g.ContactID[3] = 9;
  platform::SetFixedText(g.G_Name, u"G");
  // A copy of the first list with an empty first member. Nothing is left of it after trimming, so
  // the section's list count stays 1.
  set.GroupLists[1] = g;
  set.GroupLists[1].ContactID[0] = -1;
  EXPECT_EQ(Hex(SectionBytes(set, datafile::WriteGCallListSection)),
            Hex(Bytes({1, 0, 'G', 0, 2, 5, 0, 7, 0})));
  FileData p;
  // The section writer takes a const set and only skips the dropped members, whereas a full build
  // also changes the set it is given. Callers must therefore expect the data to be altered by a
  // save.
  ASSERT_TRUE(datafile::BuildFileDataEditionA(set, p));
  EXPECT_EQ(set.GroupLists[0].G_Count, 2);  // the saved set is trimmed too
  EXPECT_EQ(set.GroupLists[1].Valid, 0);

  // Encryption keys: a pair with one word in use is stored.
  set.EncryptionKeys[2] = {65535, 1234};
  set.EncryptionKeys[3] = {65535, 65535};
  EXPECT_EQ(Hex(SectionBytes(set, datafile::WriteEmgCodesSection)),
            Hex(Bytes({1, 2, 0xFF, 0xFF, 0xD2, 0x04})));

  // Auto-repeater offsets from 0.001 MHz on.
  set.AutoRepFreqs[0] = 0.0009;
  // 0.001 MHz is 100 units of 10 Hz, stored in three bytes after the count and the index. The
  // entry below it, at 0.0009, is treated as unused.
  set.AutoRepFreqs[1] = 0.001;
  EXPECT_EQ(Hex(SectionBytes(set, datafile::WriteAutoRepFreqsSection)),
            Hex(Bytes({1, 1, 100, 0, 0})));

  // The FM VFO is stored like the channels.
  set.FmChannels[100].Valid = 1;
  set.FmChannels[100].Scan = 1;
  set.FmChannels[100].RxFre = 88.1;
  EXPECT_EQ(Hex(SectionBytes(set, datafile::WriteFMDadasSection)),
            Hex(Bytes({1, 100, 1, 0x6A, 0x22})));

  // No contact in use: each stream is its length 1 and one byte.
  for (model::ContactData& c : set.RX_Contacts) c.Valid = 0;
  // The first three bytes are the length, 1, and the fourth is the 0 that ends the stream, so an
  // empty list still takes four bytes.
  EXPECT_EQ(Hex(SectionBytes(set, datafile::WriteContactsSection)), Hex(Bytes({1, 0, 0, 0})));
  EXPECT_EQ(Hex(SectionBytes(set, datafile::WriteRxContactsSection)), Hex(Bytes({1, 0, 0, 0})));
}

TEST_F(PayloadWriterTest, EntriesThatReadBackAsNotStoredAreNotStored) {
  // A 16-bit field is stored as its byte: a one-touch key whose bytes are its
  // default's, or a DTMF code whose length byte is 0, reads back as an entry
  // not stored, so storing it would make the second save differ from the first.
  model::DataSet& set = model::FileImage();
  // 257 and 256 do not fit one byte: 257 is stored as 1 and 256 as 0. The writer must compare
  // these bytes, not the full values, when it decides whether an entry is the default.
  set.Header.OneKey.OneKeys[0].Kind = 257;  // byte 1, the default
  set.Header.OneKey.OneKeys[1].CallKind = 256;
  set.Header.DTMF.EncInfo[0].Length = 256;  // byte 0
  platform::SetFixedText(set.Header.DTMF.EncInfo[0].Code, u"123");
  const QByteArray first = PayloadOf(set);
  FileData p(first);
  // Reads into the set that was just saved, so the oversized values are replaced by what the
  // payload gives before the second save.
  ASSERT_TRUE(datafile::Get_FileData_VerEditionA(p, Tag(1243), 2, set)) << p.Error().toStdString();
  EXPECT_EQ(PayloadOf(set), first);
  EXPECT_EQ(first, PayloadOf(model::Working()));  // as if the three entries were their defaults
}

// The stored length byte must match the digits that follow, or the reader would lose its place.
// When the low byte of Num is 0 but the text is a number, the writer takes the length from the
// text: "4567" with Num 0 is stored and read back as 4.
TEST_F(PayloadWriterTest, AddressBookNumbersAreWrittenAsTheReaderReadsThem) {
  model::DataSet& set = model::FileImage();
  const struct {
    const char* what;
    int16_t num;
    const char* number;
    QByteArray bytes;  // Num, the number
    int16_t numBack;
    const char* numberBack;
  } cases[] = {
      {"in use", 3, "123",
       QByteArray("\3"
                  "123",
                  4),
       3, "123"},
      {"empty number", 0, "", QByteArray("\0\0", 2), 0, ""},
      {"Num 0 with a number", 0, "4567",
       QByteArray("\4"
                  "4567",
                  5),
       4, "4567"},
      {"Num whose byte is 0", 256, "89",
       QByteArray("\2"
                  "89",
                  3),
       2, "89"},
      // The radio gets no number; stored with its length, the text would come
      // back as a number the radio image refuses.
      {"Num 0 with a text that is no number", 0, "1A", QByteArray("\0\0", 2), 0, ""},
  };
  for (const auto& c : cases) {
    for (model::CBData& e : set.AddressBook) e.Valid = 0;
    set.AddressBook[0].Valid = 1;
    set.AddressBook[0].Num = c.num;
    platform::SetFixedText(set.AddressBook[0].CallID, QString::fromLatin1(c.number));
    platform::SetFixedText(set.AddressBook[0].CBName, u"Name");
    // The second entry is a plain one with a one-digit number. A wrong length in the first would
    // shift it, and its number and name would come out wrong.
    set.AddressBook[1] = set.AddressBook[0];  // the next entry must still be read right
    platform::SetFixedText(set.AddressBook[1].CallID, u"9");
    set.AddressBook[1].Num = 1;
    const QByteArray bytes = SectionBytes(set, datafile::WriteCBsSection);
    // The first two bytes are the entry count and the first index, so the length byte and the
    // digits begin at byte 2.
    EXPECT_EQ(Hex(bytes.mid(2, c.bytes.size())), Hex(c.bytes)) << c.what;

    auto read = testsupport::CopyOfSet(set);
    FileData in(bytes);
    datafile::PayloadReadState state;
    datafile::ReadCBsSection(in, *read, state);
    ASSERT_FALSE(in.Failed()) << c.what;
    EXPECT_EQ(in.Cursor(), bytes.size()) << c.what;
    EXPECT_EQ(platform::FixedText(read->AddressBook[0].CallID), QLatin1String(c.numberBack))
        << c.what;
    EXPECT_EQ(read->AddressBook[0].Num, c.numBack) << c.what;
    EXPECT_EQ(platform::FixedText(read->AddressBook[1].CallID), QStringLiteral("9")) << c.what;
    EXPECT_EQ(platform::FixedText(read->AddressBook[1].CBName), QStringLiteral("Name")) << c.what;
  }
  EXPECT_TRUE(rec_.Messages().empty()) << rec_.Texts().join(u'|').toStdString();
}

// The friend count is a two-byte field. A set with exactly 65535 marks must be saved, and one more
// must stop the save instead of wrapping round to 0.
TEST_F(PayloadWriterTest, FriendCountThatTwoBytesCannotHoldRefusesTheSave) {
  model::DataSet& set = model::FileImage();
  for (int i = 0; i < model::kDmrIdCount; ++i) {
    model::ContactData& c = set.RX_Contacts[i];
    c.Valid = 1;
    c.Call_Type = 0;
    // Marks the first 65535 rows. All rows are made valid individual entries, so the marks alone
    // decide the count.
    c.MyFriend = i < datafile::kMaxFileFriends ? 1 : 0;
  }
  FileData p;
  ASSERT_TRUE(datafile::BuildFileDataEditionA(set, p));
  // The count FF FF, then 65535 indexes of three bytes, then the rest.
  const QByteArray friends = SectionBytes(set, datafile::WriteMyFriendSection);
  EXPECT_EQ(friends.size(), 2 + 3 * datafile::kMaxFileFriends);
  EXPECT_EQ(Hex(friends.left(5)), Hex(Bytes({0xFF, 0xFF, 0, 0, 0})));

  // Row 65535 becomes the 65536th friend, the smallest number that no longer fits.
  set.RX_Contacts[datafile::kMaxFileFriends].MyFriend = 1;
  // The successful build left V1243 here. An older tag is put in its place so that a failed build
  // that touched the version would be noticed.
  datafile::FileVersion() = QStringLiteral("V1231");
  rec_.Clear();
  EXPECT_FALSE(datafile::BuildFileDataEditionA(set, p));
  // The object still held the good payload from the first build, so a size of 0 shows that a
  // failure discards it and leaves nothing that could be written to a file.
  EXPECT_EQ(p.Size(), 0);
  EXPECT_EQ(datafile::FileVersion(), QStringLiteral("V1231"));
  ASSERT_EQ(rec_.Texts().size(), 1);
  const QString box = rec_.Texts()[0];
  EXPECT_TRUE(box.startsWith(QLatin1String("BuildFileData_Error"))) << box.toStdString();
  // The message must name both the number found and the limit, so the user can tell how many marks
  // to remove.
  EXPECT_TRUE(box.contains(QLatin1String("65536"))) << box.toStdString();
  EXPECT_TRUE(box.contains(QLatin1String("65535"))) << box.toStdString();
}

// Each case puts one value into the set that its stored field cannot hold. The build must stop
// with no payload, keep the old version tag and name the section, and for most cases also the
// entry or field.
TEST_F(PayloadWriterTest, ValuesNoFieldCanHoldAbortTheBuild) {
  const struct {
    const char* what;
    std::function<void(model::DataSet&)> change;
    const char* where;
  } cases[] = {
      {"negative frequency", [](model::DataSet& s) { s.Channels[0].RX_Fre = -1.0; },
       "Channel: entry 0: RX_Fre"},
      {"negative contact index", [](model::DataSet& s) { s.Channels[1].Call_ID = -1; },
       "Channel: entry 1: Call_ID"},
      {"too many zone members",
       [](model::DataSet& s) {
         s.Zones[2].Valid = 1;
         s.Zones[2].CHs = 251;
       },
       "Zones: entry 2"},
      {"contact call type outside two bits", [](model::DataSet& s) { s.Contacts[0].Call_Type = 4; },
       "Contacts"},
      {"contact ID beyond 24 bits", [](model::DataSet& s) { s.Contacts[0].Code = 16777216; },
       "Contacts"},
      {"negative DMR ID",
       [](model::DataSet& s) {
         // The row is put in use first, since only entries in use are written and the bad value
         // would otherwise not be reached.
         s.RX_Contacts[9].Valid = 1;
         s.RX_Contacts[9].Code = -5;
       },
       "RX_Contacts"},
      {"DMR ID ring outside two bits",
       [](model::DataSet& s) {
         s.RX_Contacts[9].Valid = 1;
         s.RX_Contacts[9].Ring = 5;
       },
       "RX_Contacts"},
      {"alarm channel below -255", [](model::DataSet& s) { s.Header.Alert.AnaChan = -300; },
       "Alert: AnaChan"},
      {"key wider than two bytes", [](model::DataSet& s) { s.EncryptionKeys[0].Code_N = 70000; },
       "EMG_Codes: entry 0: Code_N"},
  };
  for (const auto& c : cases) {
    // Each case works on its own copy, so an earlier bad value cannot be the one that stops a
    // later build.
    auto set = testsupport::CopyOfSet(model::FileImage());
    c.change(*set);
    rec_.Clear();
    datafile::FileVersion() = QStringLiteral("V1231");
    FileData p;
    EXPECT_FALSE(datafile::BuildFileDataEditionA(*set, p)) << c.what;
    EXPECT_EQ(p.Size(), 0) << c.what;
    EXPECT_EQ(datafile::FileVersion(), QStringLiteral("V1231")) << c.what;
    ASSERT_EQ(rec_.Texts().size(), 1) << c.what;
    // Only the start of the message is compared: the fixed first line, then the place. What
    // follows the place is left open.
    EXPECT_TRUE(rec_.Texts()[0].startsWith(QStringLiteral("BuildFileData_Error\r\n") +
                                           QLatin1String(c.where)))
        << c.what << ": " << rec_.Texts()[0].toStdString();
  }
}

// Neither call names a data set or a version, so both must work on the file image and the global
// tag. TOT is cleared between them, and the 77 can only return through the payload. The same
// FileData is read straight after the build, without the caller rewinding it.
TEST_F(PayloadWriterTest, WriterIsReachedThroughTheSeams) {
  model::FileImage().Header.Option.TOT = 77;
  FileData p;
  ASSERT_TRUE(datafile::BuildFileData(p));
  EXPECT_EQ(datafile::FileVersion(), QStringLiteral("V1243"));
  model::FileImage().Header.Option.TOT = 0;
  EXPECT_TRUE(datafile::Get_FileData_Ver(p, 2));
  EXPECT_EQ(model::FileImage().Header.Option.TOT, 77);
}

}  // namespace
