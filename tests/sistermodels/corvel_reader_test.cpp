/*
 * Checks that Corvel payloads of versions 1231 to 1255 decode into the expected image, that broken
 * ones are refused, and that band codes give their texts. Whole-payload tests have the builder
 * write a filled image for one version, decode the bytes into the shared image and compare it with
 * a copy adjusted by ApplyCorvelVersion. Section tests lay out bytes by hand and run one or two
 * section readers over them, which checks the layout without the builder. The shared image, the
 * recorded boxes and the shared payload with its version tag outlive a single decode, so the order
 * of decoding, comparing and copying matters.
 */
#include "sistermodels/corvel_reader.h"

#include <gtest/gtest.h>

#include <vector>

#include "datafile/file_version.h"
#include "datafile/rdt_container.h"
#include "model/record_text.h"
#include "platform/codec.h"
#include "sister_fixture.h"
#include "support/sister_payload_builder.h"
#include "support/sister_versions.h"

namespace {

using datafile::FileData;
using sistermodels::CorvelImage;
using sistertest::CopyInto;
using sistertest::CopyOf;
using sistertest::ImageDiff;
using sistertest::PayloadOf;
using testsupport::ApplyCorvelVersion;
using testsupport::SisterPayloadFaults;

using CorvelReaderTest = sistertest::ReaderTest<CorvelImage, 1>;

// Runs 25 versions through the same shared image, so a field that a version neither reads nor
// resets keeps the value of the decode before it and shows up in the diff.
TEST_F(CorvelReaderTest, EveryVersionDecodesTheRichImageWithItsDefaults) {
  const CorvelImage& rich = Rich();
  CorvelImage& image = sistermodels::SharedCorvelImage();
  const std::unique_ptr<CorvelImage> expected = CopyOf(rich);
  for (int v = 1231; v <= 1255; ++v) {
    SCOPED_TRACE(v);
    ASSERT_TRUE(Decode(testsupport::BuildCorvelPayload(rich, v), v, image))
        << payload_.Error().toStdString();
    // ApplyCorvelVersion changes its argument in place. Without a fresh copy of the rich image,
    // the adjustments for 1231 would still be in the expected image when 1232 is compared.
    CopyInto(*expected, rich);
    ApplyCorvelVersion(*expected, v);
    EXPECT_EQ(ImageDiff(*expected, image), "");
  }
  EXPECT_EQ(Boxes(), QString());
}

// Covers the other form of the contact list, chosen by a ContactsPacked of 0. The two versions are
// the first that stores the flag and the newest.
TEST_F(CorvelReaderTest, CountedContactsFromV1253WhenTheFlagIsZero) {
  auto rich = std::unique_ptr<CorvelImage>(new CorvelImage());
  testsupport::FillRichCorvelImage(*rich, {.seed = 7, .countedContacts = true});
  // The rest of the test means nothing if the filled image is still packed, so it stops here in
  // that case.
  ASSERT_EQ(rich->Header.ContactsPacked, 0);
  // Counted contacts keep what a packed record cannot hold.
  rich->Contact[9999].Call_Type = 200;
  rich->Contact[9999].Code = 2000000000;
  CorvelImage& image = sistermodels::SharedCorvelImage();
  const std::unique_ptr<CorvelImage> expected = CopyOf(*rich);
  for (int v : {1253, 1255}) {
    SCOPED_TRACE(v);
    ASSERT_TRUE(Decode(testsupport::BuildCorvelPayload(*rich, v), v, image))
        << payload_.Error().toStdString();
    // The expected image starts again from the changed contacts, including row 9999, before the
    // version's adjustments go on top.
    CopyInto(*expected, *rich);
    ApplyCorvelVersion(*expected, v);
    EXPECT_EQ(ImageDiff(*expected, image), "");
    // The expected image has passed through ApplyCorvelVersion, so a change made there could hide
    // a lost value. This line compares the last changed row with the literal number instead.
    EXPECT_EQ(image.Contact[9999].Code, 2000000000);
  }
}

// Hand-made bytes of single sections, read by the section readers.
TEST_F(CorvelReaderTest, HeaderHasTheContactsFlagFromV1253) {
  struct Case {
    int version;
    int flagByte;  // -1: none
    int packed;
  };
  // 1252 and 1253 stand on either side of the change. Without a flag byte the contacts count as
  // packed, so 1231 and 1252 expect 1, while from 1253 the byte itself decides: 0 gives 0 and 1
  // gives 1.
  for (const Case& c : {Case{1231, -1, 1}, Case{1252, -1, 1}, Case{1253, 0, 0}, Case{1255, 1, 1}}) {
    SCOPED_TRACE(c.version);
    std::vector<int> bytes = {'C', 'o', 'r', 'v', 'e', 'l', 0, 0, 13, 0, 'V', '1', '0', '2'};
    // For versions without the flag nothing is appended, so a reader that still looked for it
    // would run out of bytes and fail.
    if (c.flagByte >= 0) bytes.push_back(c.flagByte);
    QByteArray raw;
    for (int b : bytes) raw.append(static_cast<char>(b));
    FileData p(raw);
    auto image = std::unique_ptr<CorvelImage>(new CorvelImage());
    sistermodels::SisterReadState s{{c.version, false}};
    // Both readers move the same cursor. The header has to go first, because the flag byte is the
    // one right behind it.
    sistermodels::ReadHeaderSection(p, *image, s);
    sistermodels::ReadContactsPackedSection(p, *image, s);
    ASSERT_FALSE(p.Failed());
    // Failed() alone would miss a reader that stops early. A cursor at the end shows that the
    // hand-made bytes were used up exactly, and the other section tests rely on the same check.
    EXPECT_EQ(p.Cursor(), p.Size());
    EXPECT_EQ(image->Header.Band, 13);
    EXPECT_EQ(platform::FixedText(image->Header.Model), QStringLiteral("Corvel"));
    EXPECT_EQ(image->Header.ContactsPacked, c.packed);
    // The flag has to arrive in the read state as well as in the image, and there it is a bool: 1
    // in the header goes with true, 0 with false.
    EXPECT_EQ(s.contactsPacked, c.packed == 1);
  }
}

// The own code has a fixed width, and a 0 closes it only when it is shorter. At 1231 "12345" needs
// the 0 to fill six bytes, at 1238 "123456" has none, and at 1239 seven digits fit without one.
TEST_F(CorvelReaderTest, OwnCodeIsSixDigitsUpToV1238) {
  struct Case {
    int version;
    const char* code;  // the bytes between the settings head and tail, without the 0
    bool withZero;
    const char* uncodeTones;
    const char* uncodeTones2;
  };
  // Up to 1238 both text fields receive the code. At 1239 it goes to UncodeTones2 alone and
  // UncodeTones stays empty.
  for (const Case& c : {Case{1231, "12345", true, "12345", "12345"},
                        Case{1238, "123456", false, "123456", "123456"},
                        Case{1239, "1234567", false, "", "1234567"}}) {
    SCOPED_TRACE(c.version);
    QByteArray raw(4, '\1');  // UncodeAck to UncodeToneLong
    raw.append(c.code);
    if (c.withZero) raw.append('\0');
    // These bytes differ from the 0 behind them on purpose. A reader that took one byte too many
    // for the code would find that 0 in FirstDelayAfterStop, where 2 is expected.
    raw.append(11, '\2');  // EncodeDelay to FirstDelayAfterStop
    raw.append('\0');      // no decode codes
    FileData p(raw);
    auto image = std::unique_ptr<CorvelImage>(new CorvelImage());
    sistermodels::SisterReadState s{{c.version, false}};
    sistermodels::Read5ToneSection(p, *image, s);
    ASSERT_FALSE(p.Failed()) << p.Error().toStdString();
    EXPECT_EQ(p.Cursor(), p.Size());
    EXPECT_EQ(platform::FixedText(image->Tone5.UncodeTones), QLatin1String(c.uncodeTones));
    EXPECT_EQ(platform::FixedText(image->Tone5.UncodeTones2), QLatin1String(c.uncodeTones2));
    EXPECT_EQ(image->Tone5.FirstDelayAfterStop, 2);
  }
}

// New channel fields were added at the end of the entry, so one common head serves for all the
// cases and only the tail grows, from no bytes at 1236 to ten at 1255.
TEST_F(CorvelReaderTest, ChannelEntryEndsByVersion) {
  // One entry: count, index 7, RX_Fre 145.525 MHz, then zeros up to the
  // empty name and R2ToneDecGroup 9; the tail bytes follow.
  auto head = [] {
    // Numbers are stored low byte first. B4 0D DE 00 is 0x00DE0DB4, or 14552500, and in steps of
    // 10 Hz that makes 145.525 MHz.
    std::vector<int> b = {1, 0, 7, 0, 0xB4, 0x0D, 0xDE, 0x00};
    // The sum is 42 zero bytes, written as the widths of the skipped fields so that it can be
    // checked against the reader's order.
    b.insert(b.end(), 1 + 4 + 9 + 2 + 2 + 2 + 2 + 2 + 18, 0);
    b.push_back(0);  // Name: the empty text
    b.push_back(9);  // R2ToneDecGroup
    return b;
  };
  struct Case {
    int version;
    std::vector<int> tail;
    int link, simplex, aprsUpDate, digiAprsUpDate, aprsUpKind, digiAprsUpNum, offsetEx, roam,
        response;
  };
  // Fields a version lacks are expected as 0. The tail bytes 34 12 are one 16-bit number, 0x1234,
  // so from 1245 on a single field uses two bytes. At 1255 a DigiAprsUpDate of 2 also becomes 1.
  const Case cases[] = {
      {1236, {}, 0, 0, 0, 0, 0, 0, 0, 0, 0},
      {1237, {1}, 1, 0, 0, 0, 0, 0, 0, 0, 0},
      {1241, {1, 1}, 1, 1, 0, 0, 0, 0, 0, 0, 0},
      // A DigiAprsUpDate of 7 is stored as 1.
      {1242, {1, 1, 3, 7, 4, 5}, 1, 1, 3, 1, 4, 5, 0, 0, 0},
      {1245, {1, 1, 3, 0, 4, 5, 0x34, 0x12}, 1, 1, 3, 0, 4, 5, 0x1234, 0, 0},
      {1250, {1, 1, 3, 1, 4, 5, 0x34, 0x12, 6}, 1, 1, 3, 1, 4, 5, 0x1234, 6, 0},
      {1255, {1, 1, 3, 2, 4, 5, 0x34, 0x12, 6, 8}, 1, 1, 3, 1, 4, 5, 0x1234, 6, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    std::vector<int> bytes = head();
    bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
    QByteArray raw;
    for (int b : bytes) raw.append(static_cast<char>(b));
    FileData p(raw);
    auto image = std::unique_ptr<CorvelImage>(new CorvelImage());
    sistermodels::SisterReadState s{{c.version, false}};
    sistermodels::ReadChannelSection(p, *image, s);
    ASSERT_FALSE(p.Failed()) << p.Error().toStdString();
    EXPECT_EQ(p.Cursor(), p.Size());
    const sistermodels::CorvelChannel& ch = image->CH[7];
    EXPECT_EQ(ch.Valid, 1);
    // The index in the file counts from 0 and ID from 1, so the entry with index 7 has ID 8.
    EXPECT_EQ(ch.ID, 8);
    EXPECT_DOUBLE_EQ(ch.RX_Fre, 145.525);
    EXPECT_EQ(ch.R2ToneDecGroup, 9);
    EXPECT_EQ(ch.link_measure, c.link);
    EXPECT_EQ(ch.simplex, c.simplex);
    EXPECT_EQ(ch.AprsUpDate, c.aprsUpDate);
    EXPECT_EQ(ch.DigiAprsUpDate, c.digiAprsUpDate);
    EXPECT_EQ(ch.AprsUpKind, c.aprsUpKind);
    EXPECT_EQ(ch.DigiAprsUpNum, c.digiAprsUpNum);
    EXPECT_EQ(ch.Offset_Fre_Ex, c.offsetEx);
    EXPECT_EQ(ch.CurRoamZone, c.roam);
    EXPECT_EQ(ch.Response, c.response);
  }
}

// The slot list has three lengths: none at 1244, one byte at 1245 and eight at 1246. AprsBsEnWait
// comes behind the slots, so a wrong slot count would shift it too.
TEST_F(CorvelReaderTest, DigitalAprsSlotsByVersion) {
  struct Case {
    int version;
    int slotBytes;
    int bsEnWaitBytes;
  };
  for (const Case& c : {Case{1244, 0, 0}, Case{1245, 1, 0}, Case{1246, 8, 0}, Case{1251, 8, 1}}) {
    SCOPED_TRACE(c.version);
    // AprsUpKind, DigiAprsUpDate, DigiUpNum, DigiUpAttr, DigiUpId 70000,
    // eight channels, AprsRoamSet; then slots 11, 12, ... and AprsBsEnWait.
    QByteArray raw("\x01\x02\x03\x04\x70\x11\x01", 7);
    // Eight channels of two bytes. DigiUpId before them takes three bytes, low byte first: 70 11
    // 01 is 0x011170, which is 70000.
    raw.append(16, '\0');
    raw.append('\x05');
    for (int i = 0; i < c.slotBytes; ++i) raw.append(static_cast<char>(11 + i));
    if (c.bsEnWaitBytes) raw.append('\x09');
    FileData p(raw);
    auto image = std::unique_ptr<CorvelImage>(new CorvelImage());
    sistermodels::SisterReadState s{{c.version, false}};
    sistermodels::ReadDigitalAprsSection(p, *image, s);
    ASSERT_FALSE(p.Failed()) << p.Error().toStdString();
    EXPECT_EQ(p.Cursor(), p.Size());
    const sistermodels::CorvelAprsDigital& a = image->APRS;
    EXPECT_EQ(a.DigiUpNum, 3);
    EXPECT_EQ(a.DigiUpId, 70000);
    EXPECT_EQ(a.AprsRoamSet, 5);
    // Slots the file does not hold must be 0. At 1245 slot 0 is 11 and the other seven are 0; at
    // 1246 they run from 11 to 18.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(a.DigiAprsSlot[i], i < c.slotBytes ? 11 + i : 0) << i;
    EXPECT_EQ(a.AprsBsEnWait, c.bsEnWaitBytes ? 9 : 0);
  }
}

TEST_F(CorvelReaderTest, OldestFileTakesTheDocumentedDefaults) {
  // The band limits in force, not the default band's, give the auto-repeater limits.
  model::BandLimits& limits = model::Globals().Limits;
  // The two bands get different limits, so the checks below can tell which band and which end a
  // default was taken from.
  limits.rxLow[0] = 430.0;
  limits.rxHigh[0] = 440.0;
  limits.rxLow[1] = 144.0;
  limits.rxHigh[1] = 146.0;
  auto empty = std::unique_ptr<CorvelImage>(new CorvelImage());
  CorvelImage& image = sistermodels::SharedCorvelImage();
  ASSERT_TRUE(Decode(testsupport::BuildCorvelPayload(*empty, 1231), 1231, image))
      << payload_.Error().toStdString();
  const sistermodels::CorvelOption& o = image.Option;
  EXPECT_EQ(image.Header.ContactsPacked, 1);
  EXPECT_EQ(o.MeasurePeriod, 5);
  EXPECT_EQ(o.StartCurChan1, 250);
  EXPECT_EQ(o.StartCurChan2, 250);
  EXPECT_EQ(image.APRS.DigiUpNum, 1);
  EXPECT_EQ(image.APRS.DigiUpId, 1);
  // Band 1 fills the first pair and band 0 the second, the reverse of their order in the limits:
  // 144 and 146 come from index 1, 430 and 440 from index 0.
  EXPECT_DOUBLE_EQ(o.AutoRepFreq[0], 144.0);
  EXPECT_DOUBLE_EQ(o.AutoRepFreq[1], 146.0);
  EXPECT_DOUBLE_EQ(o.AutoRepFreq[2], 430.0);
  EXPECT_DOUBLE_EQ(o.AutoRepFreq[3], 440.0);
  EXPECT_EQ(image.Wander_CH[0].Valid, 0);
  // The last zone and its last place are checked, so a reset loop that ends one too early is
  // noticed. ID is the index plus 1, and a place without a channel holds -1.
  EXPECT_EQ(image.RomaZone[63].ID, 64);
  EXPECT_EQ(image.RomaZone[63].RomaCH_Index[63], -1);
}

TEST_F(CorvelReaderTest, TalkAliasFromV1254AndTheNewestBlockFirstInV1255) {
  // The second option section up to LastHeardChanSet: 32 bytes of 1.
  for (int v : {1254, 1255}) {
    SCOPED_TRACE(v);
    QByteArray raw(32, '\1');
    // At 1255 these five bytes come before the talk-alias bytes rather than after them. Reading
    // them in the order the versions added them would put 0x15 into SctTxTalkAliasEn instead of
    // 0x21.
    if (v == 1255) raw.append("\x15\x16\x17\x18\x19", 5);  // ChanNameColour to CurRoamZone
    raw.append("\x21\x22\x23\x24", 4);                     // the talk-alias settings
    raw.append("Alias");
    raw.append('\0');
    FileData p(raw);
    auto image = std::unique_ptr<CorvelImage>(new CorvelImage());
    sistermodels::SisterReadState s{{v, false}};
    sistermodels::ReadOptionSecondSection(p, *image, s);
    ASSERT_FALSE(p.Failed()) << p.Error().toStdString();
    EXPECT_EQ(p.Cursor(), p.Size());
    const sistermodels::CorvelOption& o = image->Option;
    EXPECT_EQ(o.LastHeardChanSet, 1);
    EXPECT_EQ(o.ChanNameColour, v == 1255 ? 0x15 : 0);
    EXPECT_EQ(o.CurRoamZone, v == 1255 ? 0x19 : 0);
    EXPECT_EQ(o.SctTxTalkAliasEn, 0x21);
    EXPECT_EQ(o.SctTalkAliasForm, 0x24);
    EXPECT_EQ(platform::FixedText(o.ExTxTalkAliasName), QStringLiteral("Alias"));
  }
}

TEST_F(CorvelReaderTest, RadioIdNamesTake26BytesFromV1255) {
  const QByteArray name = "ABCDEFGHIJKLMNOPQRST";  // 20 letters
  struct Case {
    int version;
    QByteArray bytes;
    const char* expected;
  };
  // The code takes three bytes, low byte first: 40 42 0F is 0x0F4240, which is 1000000.
  const QByteArray head("\x01\x05\x40\x42\x0F", 5);  // one entry: index 5, code 1000000
  // At 1254 the 16 letters fill the name field, so no 0 follows them. At 1255 the 20 letters are
  // shorter than the field and a 0 ends them.
  for (const Case& c : {Case{1254, head + name.left(16), "ABCDEFGHIJKLMNOP"},
                        Case{1255, head + name + QByteArray(1, '\0'), "ABCDEFGHIJKLMNOPQRST"}}) {
    SCOPED_TRACE(c.version);
    FileData p(c.bytes);
    auto image = std::unique_ptr<CorvelImage>(new CorvelImage());
    sistermodels::SisterReadState s{{c.version, false}};
    sistermodels::ReadPersonSection(p, *image, s);
    ASSERT_FALSE(p.Failed()) << p.Error().toStdString();
    EXPECT_EQ(p.Cursor(), p.Size());
    EXPECT_EQ(image->PC[5].Code, 1000000);
    EXPECT_EQ(platform::FixedText(image->PC[5].Name), QLatin1String(c.expected));
  }
}

TEST_F(CorvelReaderTest, BrokenPayloadsFail) {
  struct Case {
    const char* what;
    SisterPayloadFaults faults;
    const char* section;  // named in the error text
  };
  // The section text shows where the fault is noticed. A missing last byte is found while Option
  // second is being read, but an extra one only by the check after the last section. The limits
  // are tried from just outside: 51 members, channel index 4002, record 160001.
  const Case cases[] = {
      {"scan list with 51 members", {.firstScanListMembers = 51}, "Scans"},
      {"channel index 4002", {.firstChannelIndex = 4002}, "Channel"},
      {"channel index with high byte 0xFF", {.negativeFirstChannelIndex = true}, "Channel"},
      {"one byte too many", {.extraBytes = 1}, "the sections end"},
      {"one byte too few", {.cutBytes = 1}, "Option second"},
      {"cut off", {.cutBytes = 200000}, "read past the end"},
      {"DMR ID record 160001", {.lastDmrIdRecordNumber = 160001}, "RX_Contacts"},
  };
  CorvelImage& image = sistermodels::SharedCorvelImage();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Boxes recorded for the previous case would otherwise be counted with this one.
    rec_.Clear();
    EXPECT_FALSE(Decode(testsupport::BuildCorvelPayload(Rich(), 1255, c.faults), 1255, image));
    EXPECT_EQ(Boxes(), QStringLiteral("Get_FileData_Ver_Error"));
    EXPECT_TRUE(payload_.Error().contains(QLatin1String(c.section)))
        << payload_.Error().toStdString();
  }
}

TEST_F(CorvelReaderTest, StreamLengthWithoutTheExtraByteLosesTheLastRecord) {
  CorvelImage& image = sistermodels::SharedCorvelImage();
  ASSERT_TRUE(
      Decode(testsupport::BuildCorvelPayload(Rich(), 1255, {.dmrIdStreamWithoutExtraByte = true}),
             1255, image))
      << payload_.Error().toStdString();
  // The last record (row 159999) is dropped: the row keeps its reset, and the
  // friend list still marks it.
  const model::ContactData& last = image.RX_Contact[model::kDmrIdCount - 1];
  // These are the values of a row no record has filled: not valid, Code equal to the row number
  // plus 1 (159999 gives 160000) and no name.
  EXPECT_EQ(last.Valid, 0);
  EXPECT_EQ(last.Code, model::kDmrIdCount);
  EXPECT_EQ(platform::FixedText(last.Name), QString());
  const std::unique_ptr<CorvelImage> expected = CopyOf(Rich());
  ApplyCorvelVersion(*expected, 1255);
  // The friend mark must be compared before the copy below, which overwrites the expected row with
  // the decoded one.
  EXPECT_EQ(last.MyFriend, expected->RX_Contact[model::kDmrIdCount - 1].MyFriend);
  // Makes the one row that is known to differ equal, so that the diff covers the rest of the
  // image.
  std::memcpy(static_cast<void*>(&expected->RX_Contact[model::kDmrIdCount - 1]), &last,
              sizeof last);
  EXPECT_EQ(ImageDiff(*expected, image), "");
  EXPECT_EQ(Boxes(), QString());
}

TEST_F(CorvelReaderTest, AddressBookEntryWithoutNumberMisreadsTheRest) {
  CorvelImage& image = sistermodels::SharedCorvelImage();
  EXPECT_FALSE(
      Decode(testsupport::BuildCorvelPayload(Rich(), 1255, {.emptyNumberInFirstCbEntry = true}),
             1255, image));
  // The text primitive's own box, then the reader's.
  ASSERT_EQ(rec_.Texts().size(), 2);
  EXPECT_EQ(rec_.Texts()[0], QStringLiteral("File_Get_Byte_Data_Str Error"));
  EXPECT_EQ(rec_.Texts()[1], QStringLiteral("Get_FileData_Ver_Error"));
}

// Decoding A, then B, then A gives A's image both times: nothing of B stays
// in fields that A's file does not set.
TEST_F(CorvelReaderTest, AnImportDoesNotInheritTheImportBeforeIt) {
  auto a = CopyOf(Rich());
  auto b = std::unique_ptr<CorvelImage>(new CorvelImage());
  testsupport::FillRichCorvelImage(*b, {.seed = 2, .countedContacts = true});
  // Fields whose file form lets the image keep an older value: the end code's
  // tones (count 0 in A), a quick call of kind 0 (in A), the digits of a DTMF
  // code A does not list, scan-list member zones beyond A's count, and the
  // friend mark of a contact of the counted list.
  b->Tone5.InfoEnd.ToneCount = 3;
  testsupport::SetSisterText(b->Tone5.InfoEnd.Tones, 40, "123");
  b->OneKey.Q_Call[2] = {1, 77};
  for (int i = 0; i < 16; ++i) a->DTMF.EncInfo[i].Length = 0;
  b->DTMF.EncInfo[3].Length = 4;
  testsupport::SetSisterText(b->DTMF.EncInfo[3].Code, 16, "1234");
  b->Scan[0].CHs = 50;
  a->Scan[0].CHs = 1;
  b->Contact[0].MyFriend = 1;
  const QByteArray payloadA = testsupport::BuildCorvelPayload(*a, 1255);
  const QByteArray payloadB = testsupport::BuildCorvelPayload(*b, 1255);

  // GetCorvelFileData has no parameters. It works on the shared payload and the shared version
  // tag, so both are saved here, set before the first call and put back at the end.
  FileData& shared = datafile::SharedPayload();
  const FileData savedPayload = shared;
  const QString savedTag = datafile::FileVersion();
  datafile::FileVersion() = QStringLiteral("V1255");
  shared = FileData(payloadA);
  ASSERT_TRUE(sistermodels::GetCorvelFileData()) << shared.Error().toStdString();
  // The next decode writes into the same shared image, so the first result has to be copied out.
  const auto first = CopyOf(sistermodels::SharedCorvelImage());
  shared = FileData(payloadB);
  ASSERT_TRUE(sistermodels::GetCorvelFileData()) << shared.Error().toStdString();
  shared = FileData(payloadA);
  ASSERT_TRUE(sistermodels::GetCorvelFileData()) << shared.Error().toStdString();
  EXPECT_EQ(ImageDiff(*first, sistermodels::SharedCorvelImage()), "");
  // The diff cannot show a leftover that both decodes of A have in common. These two fields are
  // therefore compared with fixed values too.
  EXPECT_EQ(sistermodels::SharedCorvelImage().Tone5.InfoEnd.Tones[0], '\0');
  EXPECT_EQ(sistermodels::SharedCorvelImage().OneKey.Q_Call[2].Call_ID, 0);
  shared = savedPayload;
  datafile::FileVersion() = savedTag;
}

// Both models share these texts except for code 13, where the ranges differ. Codes on either side
// of the known range, 14 and -1, give an empty text.
TEST(SisterBandTextTest, CodesGiveTheirTexts) {
  struct Case {
    int16_t code;
    const char* corvel;
    const char* pallax;
  };
  const Case cases[] = {
      {0, "UHF{400 - 480 MHz} VHF{136 - 174 MHz}", "UHF{400 - 480 MHz} VHF{136 - 174 MHz}"},
      {1, "UHF{400 - 480 MHz} VHF{144 - 146 MHz}", "UHF{400 - 480 MHz} VHF{144 - 146 MHz}"},
      {9, "UHF{430 - 432 MHz} VHF{144 - 146 MHz}", "UHF{430 - 432 MHz} VHF{144 - 146 MHz}"},
      {10, "UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}",
       "UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}"},
      {11, "UHF{400 - 520 MHz} VHF{136 - 174 MHz}", "UHF{400 - 520 MHz} VHF{136 - 174 MHz}"},
      {12, "UHF{400 - 490 MHz} VHF{136 - 174 MHz}", "UHF{400 - 490 MHz} VHF{136 - 174 MHz}"},
      {13, "UHF{403 - 470 MHz} VHF{136 - 174 MHz}", "UHF{430 - 440 MHz} VHF{144 - 148 MHz}"},
      {14, "", ""},
      {-1, "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sistermodels::CorvelBandText(c.code), QLatin1String(c.corvel)) << c.code;
    EXPECT_EQ(sistermodels::PallaxBandText(c.code), QLatin1String(c.pallax)) << c.code;
  }
}

}  // namespace
