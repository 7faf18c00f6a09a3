/*
 * Checks that the payload reader undoes what the payload writer does, for the current version and
 * for older ones back to V1230. Most tests build a payload from a data set, change or replace that
 * set so that stale values would show, read the payload into it and compare fields. Narrower tests
 * call single section readers on bytes written by hand or patched, to fix the limits of indexes,
 * counts and flags. The working set, the file-image set, the version tag and the message recorder
 * are shared through the fixture and globals, so tests set or clear them before they look at them.
 */
#include "datafile/payload_reader.h"

#include <gtest/gtest.h>

#include <memory>

#include "datafile/file_version.h"
#include "datafile/friend_marks.h"
#include "datafile/packed_contacts.h"
#include "datafile/payload_fields.h"
#include "datafile/payload_tables.h"
#include "datafile/payload_writer.h"
#include "model/record_text.h"
#include "payload_fixture.h"
#include "platform/codec.h"
#include "support/data_set_pool.h"
#include "support/older_versions.h"
#include "support/rich_data_set.h"

namespace {

using datafile::FileData;
using datafile::PayloadReadState;
using datafile::PayloadVersion;
using datafiletest::PayloadTest;

// The tag is passed explicitly here, so the outcome does not hang on the global FileVersion. Mode
// 2 reads the settings and the lists; mode 0 stops after the settings.
bool Read(const QByteArray& payload, const QString& tag, model::DataSet& set, int16_t mode = 2) {
  FileData p(payload);
  return datafile::Get_FileData_VerEditionA(p, tag, mode, set);
}

class PayloadReaderTest : public PayloadTest {};

// The two sets come from different seeds and must differ before the read, otherwise the equality
// afterwards would prove nothing. Fields the reader leaves alone are copied across first, because
// the payload cannot bring them and the comparison would fail on them.
TEST_F(PayloadReaderTest, WriterThenReaderIsTheIdentityOnAFullDataSet) {
  const testsupport::DataSetPtr a = testsupport::RichDataSet(model::Working(), 1);
  const testsupport::DataSetPtr b = testsupport::RichDataSet(model::Working(), 2);
  testsupport::CopyFieldsAReaderKeeps(*a, *b);
  ASSERT_FALSE(testsupport::SameData(*a, *b));
  const int friends = static_cast<int>(
      std::count_if(a->RX_Contacts.begin(), a->RX_Contacts.end(), datafile::IsFriend));
  // More than 5000 marks make the friend count need both of its bytes, so a reader taking only the
  // low byte would be caught.
  ASSERT_GT(friends, 5000);

  FileData p;
  // The build also sets the global version tag to V1243, which the next line checks.
  ASSERT_TRUE(datafile::BuildFileDataEditionA(*a, p)) << p.Error().toStdString();
  EXPECT_EQ(datafile::FileVersion(), QStringLiteral("V1243"));
  ASSERT_TRUE(Read(p.Bytes(), QStringLiteral("V1243"), *b));
  EXPECT_TRUE(testsupport::SameData(*a, *b));
  // Counted separately from SameData, so a lost friend mark shows up as a number.
  EXPECT_EQ(std::count_if(b->RX_Contacts.begin(), b->RX_Contacts.end(), datafile::IsFriend),
            friends);
  // Written again, the data read give the same bytes.
  EXPECT_EQ(PayloadOf(*b), p.Bytes());
  EXPECT_TRUE(rec_.Messages().empty()) << rec_.Texts().join(u'|').toStdString();
}

// Size of a text with the 0 byte that follows it: "ABC" counts as 4. The step for V1235 subtracts
// two such sizes, so the added 1 cancels out there and only the difference in text length remains.
int ZLength(const char* field, int width) {
  return static_cast<int>(datafile::FieldTextLength(field, width)) + 1;
}

// Steps down from V1242 to V1231. Each payload must be smaller than its successor by exactly the
// bytes that the successor added, and reading it must give the source data with defaults in place
// of what that version lacks.
TEST_F(PayloadReaderTest, EveryOlderVersionReadsWithItsDefaults) {
  const int dmrIdRows = 3000;
  const testsupport::DataSetPtr a = testsupport::RichDataSet(model::Working(), 3, dmrIdRows);
  const testsupport::DataSetPtr other = testsupport::RichDataSet(model::Working(), 4, dmrIdRows);
  testsupport::CopyFieldsAReaderKeeps(*a, *other);
  const int channels = datafile::CountChannels(*a);
  const int friends = static_cast<int>(
      std::count_if(a->RX_Contacts.begin(), a->RX_Contacts.end(), datafile::IsFriend));
  const model::Tone5Data& tone5 = a->Header.Tone5;
  // What each version added to the one before, in bytes.
  const auto added = [&](int v) {
    // The case is the newer version of a pair. With 10 channels, V1241 accounts for 2 * 10 + 33 +
    // 5 = 58 bytes; with 100 friends, V1234 accounts for 1 + 2 + 300 = 303, the 2 being the count.
    // The default covers V1233 and V1232, one byte each.
    switch (v) {
      case 1243:
        return 1;  // LastHeardChanSet
      case 1242:
        return 1;  // the ContactsPacked flag
      case 1241:
        return 2 * channels + 33 + 5;  // channel APRS bytes, APRS, power-on
      case 1240:
        return 1;  // BookOwnId
      case 1239:
        return 1;  // AutoRepeaterB
      case 1238:
        return 16;  // AutoRepFreq
      case 1237:
        return channels;  // simplex
      case 1236:
        return 2;  // ForcedLock, SmsFormat
      case 1235:   // link_measure, six options, own code
        // The own code moved from a six-digit to a seven-digit field, so the step grows or shrinks
        // with the two texts: "ABC" replaced by "ABCD" adds one byte.
        return channels + 6 + ZLength(tone5.UncodeTones2, 7) - ZLength(tone5.UncodeTones, 6);
      case 1234:
        return 1 + 2 + 3 * friends;  // MenuDisWorkContact, MyFriend
      default:
        return 1;  // MeasurePeriod, CallSignRedDis
    }
  };

  // Starts at the current version's size; the loop must run downwards, since each pass compares
  // its payload with the one from the pass before.
  int newerSize = PayloadOf(*a).size();
  auto read = testsupport::NewDataSet();
  auto expected = testsupport::NewDataSet();
  for (int v = 1242; v >= 1231; --v) {
    SCOPED_TRACE(v);
    const QByteArray payload = PayloadOf(*a, v);
    // Building for an older version moves the global tag to that version as well.
    EXPECT_EQ(datafile::FileVersion(), Tag(v));
    EXPECT_EQ(newerSize - payload.size(), added(v + 1));
    newerSize = payload.size();

    *read = *other;
    // The target starts as a copy of the other rich set, not of the source. A field that the old
    // version lacks and the reader forgets to default would therefore keep a foreign value and
    // fail the comparison.
    ASSERT_TRUE(Read(payload, Tag(v), *read));
    *expected = *a;
    testsupport::ApplyOlderDefaultsA(*expected, v);
    EXPECT_TRUE(testsupport::SameData(*expected, *read));
  }
  EXPECT_TRUE(rec_.Messages().empty()) << rec_.Texts().join(u'|').toStdString();
}

// The same set is source and target. The values set first are ones V1231 has no place for, so
// after the read they must have been replaced by defaults rather than left standing.
TEST_F(PayloadReaderTest, OldestVersionGivesTheDocumentedValues) {
  model::DataSet& set = model::FileImage();
  set.Header.Option.MeasurePeriod = 9;
  set.APRS.LatiDegree = 1;
  set.APRS.DigiUpChan3 = 7;
  set.AutoRepFreq = {1.0, 2.0, 3.0, 4.0};
  set.RX_Contacts[4].Valid = 1;
  set.RX_Contacts[4].MyFriend = 1;
  const QByteArray payload = PayloadOf(set, 1231);
  ASSERT_TRUE(Read(payload, QStringLiteral("V1231"), set));
  EXPECT_EQ(set.Header.Option.MeasurePeriod, 5);
  EXPECT_EQ(set.APRS.LatiDegree, 23);
  EXPECT_EQ(set.APRS.LongtiDegree, 113);
  EXPECT_EQ(set.APRS.DigiUpChan3, 4002);
  EXPECT_EQ(set.APRS.DigiUpId, 1);
  EXPECT_EQ(set.RX_Contacts[4].MyFriend, 0);
  EXPECT_EQ(set.AutoRepFreq, (std::array<double, 4>{136.0, 174.0, 400.0, 480.0}));

  // The limits in force when the file is read, not the file's band.
  model::Globals().Limits.rxLow[1] = 144.0;
  // The payload is the same as before and only the limit has changed, so AutoRepFreq[0] moves from
  // 136 to 144.
  ASSERT_TRUE(Read(payload, QStringLiteral("V1231"), set));
  EXPECT_EQ(set.AutoRepFreq[0], 144.0);
}

// A V1234 payload carries only the six-digit code. The reader must also fill the seven-digit field
// from it, wiping the 9999999 placed there: the text, a 0, then spaces up to seven bytes.
TEST_F(PayloadReaderTest, SixDigitOwnCodeBeforeV1235) {
  model::DataSet& set = model::FileImage();
  platform::SetFixedText(set.Header.Tone5.UncodeTones, u"ABC");
  platform::SetFixedText(set.Header.Tone5.UncodeTones2, u"9999999");
  set.RX_Contacts[7].Valid = 1;
  set.RX_Contacts[7].MyFriend = 1;
  const QByteArray payload = PayloadOf(set, 1234);
  // Emptied after the payload is built, so that the "ABC" found later can only have come from the
  // payload.
  platform::SetFixedText(set.Header.Tone5.UncodeTones, u"");
  ASSERT_TRUE(Read(payload, QStringLiteral("V1234"), set));
  EXPECT_EQ(QByteArray(set.Header.Tone5.UncodeTones2, 7), QByteArray("ABC\0   ", 7));
  EXPECT_EQ(platform::FixedText(set.Header.Tone5.UncodeTones), QStringLiteral("ABC"));
  EXPECT_EQ(set.RX_Contacts[7].MyFriend, 1);  // V1234 has the friends
}

// The true flag selects the default-file layout, which is the V1231 layout less one byte. The
// missing setting must read as 0, while RecordDelay, stored just before the gap, keeps its 4.
TEST_F(PayloadReaderTest, DefaultFileTaggedV1230LacksCallModeDisKind) {
  model::DataSet& set = model::FileImage();
  set.Header.Option.CallModeDisKind = 3;
  set.Header.Option.RecordDelay = 4;
  FileData p;
  ASSERT_TRUE(datafile::BuildPayloadOfVersion(set, p, PayloadVersion{1230, true}));
  EXPECT_EQ(p.Size(), PayloadOf(set, 1231).size() - 1);
  ASSERT_TRUE(Read(p.Bytes(), QStringLiteral("V1230"), set));
  EXPECT_EQ(set.Header.Option.CallModeDisKind, 0);
  EXPECT_EQ(set.Header.Option.RecordDelay, 4);
}

// Mode 0 ignores whatever follows the settings, so the extra bytes do no harm here, whereas in
// mode 2 one extra byte is enough to refuse a payload. Channel 0 is switched off after the build;
// reading the lists would switch it on again.
TEST_F(PayloadReaderTest, ModeZeroStopsAfterTheSettings) {
  model::DataSet& set = model::FileImage();
  set.Header.Option.TOT = 33;
  QByteArray payload = PayloadOf(set);
  payload.append("trailing");  // not reached
  set.Header.Option.TOT = 0;
  set.Channels[0].Valid = 0;
  ASSERT_TRUE(Read(payload, QStringLiteral("V1243"), set, 0));
  EXPECT_EQ(set.Header.Option.TOT, 33);
  EXPECT_EQ(set.Channels[0].Valid, 0);  // the lists were not read
  EXPECT_TRUE(rec_.Messages().empty());
}

// Three bad lengths: one byte too many, one too few, and the 14-byte header alone. Each must give
// one error message and leave the working set as it was.
TEST_F(PayloadReaderTest, ABytePlusOrMinusIsRefusedAndTheDataStay) {
  const testsupport::DataSetPtr rich = testsupport::RichDataSet(model::Working(), 5, 1000);
  const QByteArray payload = PayloadOf(*rich);
  const auto working = testsupport::CopyOfSet(model::Working());
  const QByteArray cases[] = {payload + QByteArray(1, '\0'), payload.chopped(1), payload.left(14)};
  for (const QByteArray& bytes : cases) {
    rec_.Clear();
    FileData p(bytes);
    // Get_FileData_Ver is given no tag, so the version has to stand in the global before the call.
    datafile::FileVersion() = QStringLiteral("V1243");
    EXPECT_FALSE(datafile::Get_FileData_Ver(p, 2));
    EXPECT_EQ(rec_.Texts(), QStringList({"Get_FileData_Ver_Error"}));
    EXPECT_TRUE(testsupport::SameData(model::Working(), *working));
    // The caller puts the file-image set back from the working set.
    ASSERT_TRUE(datafile::GetCurAllData());
    EXPECT_TRUE(testsupport::SameData(model::FileImage(), *working));
  }
  // The same payload at its proper length is accepted, which shows that the refusals above came
  // from the length alone.
  rec_.Clear();
  FileData p(payload);
  EXPECT_TRUE(datafile::Get_FileData_Ver(p, 2));
  EXPECT_TRUE(rec_.Messages().empty());
}

// A payload of one section written by its writer, with bytes patched.
template <typename Write>
QByteArray Section(const model::DataSet& set, Write write, int at = -1, int value = 0) {
  // The patch is applied after writing, because the writer would not produce such values itself;
  // it aborts on 251 zone members, for instance. With at = -1 the bytes stay as written.
  FileData p;
  p.BeginWrite(4096);
  write(set, p, PayloadVersion{});
  p.EndWrite();
  QByteArray bytes = p.Bytes();
  if (at >= 0) bytes[at] = static_cast<char>(value);
  return bytes;
}

// Success needs both no failure and the cursor exactly at the end, so a section reader that stops
// early counts as wrong too. The state is passed by value: what the reader changes in it is not
// visible to the caller.
template <typename ReadSection>
bool ReadsWhole(const QByteArray& bytes, model::DataSet& set, ReadSection read,
                PayloadReadState state = {}) {
  FileData p(bytes);
  read(p, set, state);
  return !p.Failed() && p.Cursor() == p.Size();
}

// Leaves one entry in use in the lists under test, with empty names or codes where they precede
// the patched byte, so that its offset is a fixed number.
TEST_F(PayloadReaderTest, IndexesAndCountsOutsideTheirTablesFail) {
  model::DataSet& set = model::FileImage();
  for (model::CHData& ch : set.Channels) ch.Valid = 0;
  // VFO B has index 4001, stored as A1 0F, and is still accepted. Patching the low byte to A2
  // gives 4002, which must fail.
  set.Channels[model::kVfoBIndex].Valid = 1;
  model::Tone5Data& t5 = set.Header.Tone5;
  platform::SetFixedText(t5.UncodeTones2, u"");
  t5.InfoCode[0].CodeType = 1;
  t5.Info[0].Valid = 1;
  set.Header.DTMF.EncInfo[0].Length = 1;
  for (model::ZoneData& z : set.Zones) z.Valid = 0;
  set.Zones[0].Valid = 1;
  set.Zones[0].CHs = 0;
  for (model::ScanData& s : set.ScanLists) s.Valid = 0;
  set.ScanLists[0].Valid = 1;
  set.ScanLists[0].CHs = 0;
  set.GroupLists[0].Valid = 1;
  set.GroupLists[0].G_Count = 1;
  set.GroupLists[0].ContactID[0] = 0;
  platform::SetFixedText(set.GroupLists[0].G_Name, u"");

  // The 5-tone section: 4 bytes, the empty own code, 11 bytes, then the
  // decode codes' count and the first index.
  const int infoCodeIndex = 4 + 1 + 11 + 1;
  const int zoneMembers = 2;  // count, index, member count
  const int scanMembers = 2 + 1 + 11;
  // List count, list index and the single 0 byte of the empty name come first, so the member count
  // is byte 3.
  const int groupMembers = 2 + 1;
  // Decode codes of the 5-tone section are numbered from 1, so 16 passes while 0 and 17 fail. DTMF
  // codes are numbered from 0, so 0 passes and 16 fails. An empty array fails as well: a missing
  // count is not taken as a count of 0.
  const struct {
    const char* what;
    QByteArray bytes;
    void (*read)(FileData&, model::DataSet&, PayloadReadState&);
    bool ok;
  } cases[] = {
      {"VFO B", Section(set, datafile::WriteChannelSection), datafile::ReadChannelSection, true},
      {"channel 4002", Section(set, datafile::WriteChannelSection, 2, 0xA2),
       datafile::ReadChannelSection, false},
      {"5-tone decode code 16", Section(set, datafile::Write5ToneSection, infoCodeIndex, 16),
       datafile::Read5ToneSection, true},
      {"5-tone decode code 0", Section(set, datafile::Write5ToneSection, infoCodeIndex, 0),
       datafile::Read5ToneSection, false},
      {"5-tone decode code 17", Section(set, datafile::Write5ToneSection, infoCodeIndex, 17),
       datafile::Read5ToneSection, false},
      {"DTMF code 0", Section(set, datafile::WriteDtmfSection), datafile::ReadDtmfSection, true},
      {"DTMF code 16", Section(set, datafile::WriteDtmfSection, 1, 16), datafile::ReadDtmfSection,
       false},
      {"zone 250", Section(set, datafile::WriteZonesSection, 1, 250), datafile::ReadZonesSection,
       false},
      {"zone members 251", Section(set, datafile::WriteZonesSection, zoneMembers, 251),
       datafile::ReadZonesSection, false},
      {"scan members 51", Section(set, datafile::WriteScansSection, scanMembers, 51),
       datafile::ReadScansSection, false},
      {"group members 65", Section(set, datafile::WriteGCallListSection, groupMembers, 65),
       datafile::ReadGCallListSection, false},
      {"empty", QByteArray(), datafile::ReadZonesSection, false},
  };
  const auto target = testsupport::CopyOfSet(set);
  for (const auto& c : cases) EXPECT_EQ(ReadsWhole(c.bytes, *target, c.read), c.ok) << c.what;
}

// Letters, a digit string broken by a letter, and an empty tag are all refused with the same
// message, although the payload itself is good.
TEST_F(PayloadReaderTest, TagThatIsNotANumberFails) {
  const QByteArray payload = PayloadOf(model::FileImage());
  for (const char* tag : {"VABCD", "V12x4", ""}) {
    rec_.Clear();
    EXPECT_FALSE(Read(payload, QString::fromLatin1(tag), model::FileImage())) << tag;
    EXPECT_EQ(rec_.Texts(), QStringList({"Get_FileData_Ver_Error"})) << tag;
  }
  PayloadVersion v;
  ASSERT_TRUE(datafile::ParsePayloadVersion(QStringLiteral("V1236"), v));
  EXPECT_EQ(v.number, 1236);
  EXPECT_FALSE(v.isV1230);
}

// Only the value 1 means packed; 0 and 2 both mean the counted form. The cursor check shows that
// V1241 consumes no byte for the flag.
TEST_F(PayloadReaderTest, ContactsPackedFlag) {
  const struct {
    int version;
    QByteArray bytes;
    bool packed;
    int cursor;
  } cases[] = {{1243, QByteArray(1, 1), true, 1},
               {1242, QByteArray(1, 0), false, 1},
               {1243, QByteArray(1, 2), false, 1},
               {1241, QByteArray(), true, 0}};  // no flag byte: always packed
  for (const auto& c : cases) {
    FileData p(c.bytes);
    PayloadReadState s;
    s.version.number = c.version;
    datafile::ReadContactsPackedSection(p, model::FileImage(), s);
    EXPECT_EQ(s.contactsPacked, c.packed) << c.version;
    EXPECT_EQ(p.Cursor(), c.cursor) << c.version;
  }
}

TEST_F(PayloadReaderTest, CountedContactsForm) {
  model::ContactData c{};
  c.Call_Type = 1;
  c.Code = 123456;
  c.Ring = 1;
  platform::SetFixedText(c.Name, u"Counted");
  platform::SetFixedText(c.City, u"Town");
  FileData p;
  p.BeginWrite(256);
  p.FilePutLong(1, 2);     // one contact
  p.FilePutLong(9999, 2);  // its index, written as L2 and read as I2
  datafile::PutPayloadFields(p, &c, datafile::payload_runs::CountedContactEntry(), {});
  p.EndWrite();

  model::DataSet& set = model::FileImage();
  PayloadReadState s;
  // Selects the counted form: a two-byte count, then for each contact a two-byte index and its
  // fields.
  s.contactsPacked = false;
  ASSERT_TRUE(ReadsWhole(p.Bytes(), set, datafile::ReadContactsSection, s));
  const model::ContactData& read = set.Contacts[9999];
  // Valid was left at 0 in the contact written, so the reader sets it: being listed makes an entry
  // used.
  EXPECT_EQ(read.Valid, 1);
  EXPECT_EQ(read.Code, 123456);
  EXPECT_EQ(read.Ring, 1);
  EXPECT_EQ(platform::FixedText(read.Name), QStringLiteral("Counted"));
  EXPECT_EQ(platform::FixedText(read.City), QStringLiteral("Town"));
  EXPECT_EQ(set.Contacts[0].Valid, 0);  // the table was reset first

  // Bytes 2 and 3 hold the index, low byte first. 0x270F is 9999, the index accepted above, and
  // 0x2710 is one more and must be refused.
  QByteArray outside = p.Bytes();
  outside[2] = 0x10;  // index 10000
  outside[3] = 0x27;
  EXPECT_FALSE(ReadsWhole(outside, set, datafile::ReadContactsSection, s));
}

TEST_F(PayloadReaderTest, PackedContactsLandAtTheirIdsAndTheRestIsReset) {
  model::DataSet& set = model::FileImage();
  datafile::PackedContactStream& stream = datafile::ContactStream();
  int32_t position = 0;
  model::ContactData five{};
  five.ID = 6;  // row 5
  five.Code = 555;
  model::ContactData two{};
  two.ID = 3;  // row 2
  two.Code = 222;
  // Row 5 goes into the stream before row 2, so the rows found later must come from the IDs and
  // not from the order in the stream. Each call appends at position and moves it on.
  for (model::ContactData* c : {&five, &two}) {
    for (char* f : {c->Name, c->City, c->CallSign, c->Prov, c->Country, c->Remarks}) f[0] = '\0';
    ASSERT_TRUE(datafile::SetContacts_Compression(stream, position, *c));
  }
  // A 0 byte ends the stream, and the three-byte length written below counts it, hence position +
  // 1.
  stream.Data()[position] = 0;
  FileData p;
  p.BeginWrite(256);
  p.FilePutLong(position + 1, 3);
  p.FilePutBytes(stream.Data(), position + 1);
  p.EndWrite();

  set.Contacts[9].Valid = 1;  // in use before the read
  ASSERT_TRUE(ReadsWhole(p.Bytes(), set, datafile::ReadContactsSection));
  EXPECT_EQ(set.Contacts[5].Code, 555);
  EXPECT_EQ(set.Contacts[2].Code, 222);
  // Rows not in the stream go back to unused with Code equal to row + 1. Row 9 was in use
  // beforehand, so it proves that the reset really happens.
  for (int row : {0, 1, 3, 4, 9}) {
    EXPECT_EQ(set.Contacts[row].Valid, 0) << row;
    EXPECT_EQ(set.Contacts[row].Code, row + 1) << row;
  }
}

// The section is a two-byte count followed by three-byte indexes. The reader marks the row whether
// or not it is in use, and leaves Valid alone.
TEST_F(PayloadReaderTest, FriendMarksFollowTheirSection) {
  model::DataSet& set = model::FileImage();
  FileData p;
  p.BeginWrite(16);
  p.FilePutLong(2, 2);
  p.FilePutLong(3, 3);  // not in use: still marked
  p.FilePutLong(159999, 3);
  p.EndWrite();
  PayloadReadState s;
  ASSERT_TRUE(ReadsWhole(p.Bytes(), set, datafile::ReadMyFriendSection, s));
  EXPECT_EQ(set.RX_Contacts[3].MyFriend, 1);
  EXPECT_EQ(set.RX_Contacts[3].Valid, 0);
  EXPECT_EQ(set.RX_Contacts[159999].MyFriend, 1);

  // The second index occupies bytes 5 to 7. 159999 is FF 70 02 and still fits; 160000 is refused.
  QByteArray outside = p.Bytes();
  outside[5] = static_cast<char>(0x00);  // 159999 -> index 160000 = 00 71 02
  outside[6] = static_cast<char>(0x71);
  outside[7] = static_cast<char>(0x02);
  EXPECT_FALSE(ReadsWhole(outside, set, datafile::ReadMyFriendSection, s));
}

}  // namespace
