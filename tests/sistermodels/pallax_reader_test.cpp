/*
 * Checks that Pallax payloads of versions 1231 to 1238 decode into the expected image and that
 * broken ones are refused. Whole-payload tests compare the shared image with a rich image adjusted
 * by ApplyPallaxVersion, while section tests feed hand-made bytes to one section reader and
 * require its cursor to stop exactly at their end. The last test goes through the shared payload
 * and version tag, which it saves first and puts back afterwards.
 */
#include "sistermodels/pallax_reader.h"

#include <gtest/gtest.h>

#include "datafile/file_version.h"
#include "datafile/rdt_container.h"
#include "model/record_text.h"
#include "platform/codec.h"
#include "sister_fixture.h"
#include "support/sister_payload_builder.h"
#include "support/sister_versions.h"

namespace {

using datafile::FileData;
using sistermodels::PallaxImage;
using sistertest::CopyInto;
using sistertest::CopyOf;
using sistertest::ImageDiff;
using testsupport::ApplyPallaxVersion;

using PallaxReaderTest = sistertest::ReaderTest<PallaxImage, 3>;

// The versions follow one another in the same shared image, so a value that an older decode left
// behind appears as a difference in the next one.
TEST_F(PallaxReaderTest, EveryVersionDecodesTheRichImageWithItsDefaults) {
  PallaxImage& image = sistermodels::SharedPallaxImage();
  const std::unique_ptr<PallaxImage> expected = CopyOf(Rich());
  for (int v = 1231; v <= 1238; ++v) {
    SCOPED_TRACE(v);
    ASSERT_TRUE(Decode(testsupport::BuildPallaxPayload(Rich(), v), v, image))
        << payload_.Error().toStdString();
    // The version's adjustments are made in place, so the expected image has to start from the
    // rich one again in each round.
    CopyInto(*expected, Rich());
    ApplyPallaxVersion(*expected, v);
    EXPECT_EQ(ImageDiff(*expected, image), "");
  }
  EXPECT_EQ(Boxes(), QString());
}

// Hand-made bytes of single sections, read by the section readers.
TEST_F(PallaxReaderTest, OptionFlagBytesSitSideBySideFromV1237) {
  // The first option section up to WanderPerod at V1236: 16 + 10 + 30 bytes,
  // two empty texts, 11 bytes, an empty text, 7 bytes, four 4-byte
  // frequencies, 15 + 4 + 1 + 5 bytes.
  QByteArray first(16 + 10 + 30, '\1');
  // Empty texts and frequencies are 0 and the other bytes 1, so a reader that lost its place would
  // tend to meet the wrong value. The parts add up to 118 bytes, and the flag bytes bring it to
  // 120 from 1237.
  first.append(2, '\0');
  first.append(11, '\1');
  first.append('\0');
  first.append(7, '\1');
  first.append(16, '\0');
  first.append(25, '\1');
  struct Case {
    int version;
    QByteArray flags;
    uint8_t bitsA, bitsB;
  };
  for (const Case& c : {Case{1236, {}, 0, 0}, Case{1237, QByteArray("\xC0\x5E", 2), 0xC0, 0x5E},
                        Case{1238, QByteArray("\x3F\x01", 2), 0x3F, 0x01}}) {
    SCOPED_TRACE(c.version);
    FileData p(first + c.flags);
    auto image = std::unique_ptr<PallaxImage>(new PallaxImage());
    sistermodels::SisterReadState s{{c.version, false}};
    sistermodels::ReadOptionSection(p, *image, s);
    ASSERT_FALSE(p.Failed()) << p.Error().toStdString();
    EXPECT_EQ(p.Cursor(), p.Size());
    // WanderPerod is the last byte before the flags, so its 1 shows that the long run before it
    // was read with the right widths.
    EXPECT_EQ(image->Option.WanderPerod, 1);
    EXPECT_EQ(image->Option.OptionBitsA, c.bitsA);
    EXPECT_EQ(image->Option.OptionBitsB, c.bitsB);
  }
}

TEST_F(PallaxReaderTest, OptionFlagBits) {
  struct Case {
    uint8_t bitsA, bitsB;
    int forced, redDis, unit, knob, keyboard, sideKey, autoRepeaterB, txLast, sms, keyVoice;
  };
  // The rows separate the bits from each other. 0xC0 alone gives AutoRepeaterB 3 and 0x40 gives 1,
  // so it is the top two bits as a number. In 0x5E the high half gives KeyVoiceSet 5, bit 1 gives
  // SmsFormat 1 and the clear bit 0 gives TxLastCallDis 0. 0x0C sets only bits that none of these
  // getters reads.
  const Case cases[] = {
      {0xC0, 0x00, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0},
      {0xC5, 0x5E, 1, 0, 1, 0, 0, 0, 3, 0, 1, 5},
      {0x3F, 0xF3, 1, 1, 1, 1, 1, 1, 0, 1, 1, 15},
      {0x40, 0x0C, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bitsA);
    sistermodels::PallaxOption o{};
    o.OptionBitsA = c.bitsA;
    o.OptionBitsB = c.bitsB;
    EXPECT_EQ(o.ForcedLock(), c.forced);
    EXPECT_EQ(o.CallSignRedDis(), c.redDis);
    EXPECT_EQ(o.DisUnitSet(), c.unit);
    EXPECT_EQ(o.Knob_Lock(), c.knob);
    EXPECT_EQ(o.Keyboard_Lock(), c.keyboard);
    EXPECT_EQ(o.SideKey_Lock(), c.sideKey);
    EXPECT_EQ(o.AutoRepeaterB(), c.autoRepeaterB);
    EXPECT_EQ(o.TxLastCallDis(), c.txLast);
    EXPECT_EQ(o.SmsFormat(), c.sms);
    EXPECT_EQ(o.KeyVoiceSet(), c.keyVoice);
  }
  // Corvel's first flag byte holds two other settings in bits 6 and 7.
  sistermodels::CorvelOption corvel{};
  corvel.OptionBitsA = 0xC5;
  EXPECT_EQ(corvel.ForcedLock(), 1);
  EXPECT_EQ(corvel.WorkCharDisColour(), 1);
  EXPECT_EQ(corvel.WorkBackPic(), 1);
}

TEST_F(PallaxReaderTest, ChannelLinkBytesBothFromV1237) {
  // One entry, index 4001: zeros up to the empty name, R2ToneDecGroup 9.
  QByteArray head("\x01\x00\xA1\x0F", 4);
  // 47 zero bytes: four for the receive frequency, 42 for the fields after it and one for the
  // empty name. The index before them, A1 0F, is 0x0FA1, or 4001.
  head.append(4 + 1 + 4 + 9 + 2 + 2 + 2 + 2 + 2 + 18 + 1, '\0');
  head.append('\x09');
  for (int v : {1236, 1237, 1238}) {
    SCOPED_TRACE(v);
    // Both link bytes arrive together at 1237. The Corvel entry of that version has only the first
    // of them, so the two readers cannot share one version limit for simplex.
    FileData p(v > 1236 ? head + QByteArray("\x01\x01", 2) : head);
    auto image = std::unique_ptr<PallaxImage>(new PallaxImage());
    sistermodels::SisterReadState s{{v, false}};
    sistermodels::ReadChannelSection(p, *image, s);
    ASSERT_FALSE(p.Failed()) << p.Error().toStdString();
    EXPECT_EQ(p.Cursor(), p.Size());
    EXPECT_EQ(image->CH[4001].R2ToneDecGroup, 9);
    EXPECT_EQ(image->CH[4001].link_measure, v > 1236 ? 1 : 0);
    EXPECT_EQ(image->CH[4001].simplex, v > 1236 ? 1 : 0);
  }
}

TEST_F(PallaxReaderTest, RoamingChannelsByVersion) {
  // AprsTxPower 4, AprsPrewave 5, one roaming channel at index 249: RX 438.5
  // and TX 430.0 MHz, then CC and slot, then the name.
  const QByteArray entry("\x04\x05\x01\x00\xF9\x00\x10\x19\x9D\x02\xC0\x20\x90\x02", 14);
  struct Case {
    int version;
    QByteArray bytes;
    int cc, slot;
    const char* name;
  };
  // At 1232 the section holds nothing, not even the two APRS bytes. An entry of 1233 ends after
  // the frequencies, and CC and Slot then get 16 and 2. From 1234 the file gives them, here 7 and
  // 1, and the 1236 case adds the name.
  const Case cases[] = {
      {1232, {}, 0, 0, ""},
      {1233, entry, 16, 2, ""},
      {1234, entry + QByteArray("\x07\x01", 2), 7, 1, ""},
      {1235, entry + QByteArray("\x07\x01", 2), 7, 1, ""},
      {1236, entry + QByteArray("\x07\x01Home\0", 7), 7, 1, "Home"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    FileData p(c.bytes);
    auto image = std::unique_ptr<PallaxImage>(new PallaxImage());
    sistermodels::SisterReadState s{{c.version, false}};
    sistermodels::ReadWanderSection(p, *image, s);
    ASSERT_FALSE(p.Failed()) << p.Error().toStdString();
    EXPECT_EQ(p.Cursor(), p.Size());
    const sistermodels::WanderChannelData& w = image->Wander_CH[249];
    EXPECT_EQ(w.Valid, c.version > 1232 ? 1 : 0);
    EXPECT_EQ(image->APRS.AprsTxPower, c.version > 1232 ? 4 : 0);
    EXPECT_EQ(image->APRS.AprsPrewave, c.version > 1232 ? 5 : 0);
    // Frequencies are 32-bit numbers, low byte first, in steps of 10 Hz: 10 19 9D 02 is 43850000,
    // or 438.5 MHz, and C0 20 90 02 is 43000000, or 430 MHz.
    if (c.version > 1232) {
      EXPECT_DOUBLE_EQ(w.RX_Freq, 438.5);
      EXPECT_DOUBLE_EQ(w.TX_Freq, 430.0);
    }
    EXPECT_EQ(w.CC, c.cc);
    EXPECT_EQ(w.Slot, c.slot);
    EXPECT_EQ(platform::FixedText(w.WCName), QLatin1String(c.name));
  }
}

TEST_F(PallaxReaderTest, OldestAndNewestSecondOptionSection) {
  // Only the two limits that the checks use are set: the low end of band 1 becomes AutoRepFreq[0]
  // and the high end of band 0 becomes AutoRepFreq[3].
  model::Globals().Limits.rxLow[1] = 144.0;
  model::Globals().Limits.rxHigh[0] = 470.0;
  struct Case {
    int version;
    QByteArray bytes;
    double freq0, freq3;
    int resetEn;
  };
  // 145.525 MHz (B4 0D DE 00) four times, then ResetEn.
  const QByteArray freqs = QByteArray("\xB4\x0D\xDE\x00", 4).repeated(4);
  // At 1236 the section is empty and the band limits stand in. From 1237 the file's frequencies
  // replace them, so 145.525 is expected instead of 144 and 470.
  const Case cases[] = {
      {1236, {}, 144.0, 470.0, 0},
      {1237, freqs, 145.525, 145.525, 0},
      {1238, freqs + QByteArray(1, '\x01'), 145.525, 145.525, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.version);
    FileData p(c.bytes);
    auto image = std::unique_ptr<PallaxImage>(new PallaxImage());
    sistermodels::SisterReadState s{{c.version, false}};
    sistermodels::ReadOptionSecondSection(p, *image, s);
    ASSERT_FALSE(p.Failed()) << p.Error().toStdString();
    EXPECT_EQ(p.Cursor(), p.Size());
    EXPECT_DOUBLE_EQ(image->Option.AutoRepFreq[0], c.freq0);
    EXPECT_DOUBLE_EQ(image->Option.AutoRepFreq[3], c.freq3);
    EXPECT_EQ(image->Option.ResetEn, c.resetEn);
  }
}

TEST_F(PallaxReaderTest, OldestFileHasNoneOfTheVersionFields) {
  PallaxImage& image = sistermodels::SharedPallaxImage();
  ASSERT_TRUE(Decode(testsupport::BuildPallaxPayload(Rich(), 1231), 1231, image))
      << payload_.Error().toStdString();
  EXPECT_EQ(image.Option.MeasurePeriod, 5);
  EXPECT_EQ(image.APRS.AprsTxPower, 0);
  EXPECT_EQ(image.APRS.AprsPrewave, 0);
  EXPECT_TRUE(std::none_of(image.Wander_CH.begin(), image.Wander_CH.end(),
                           [](const auto& w) { return w.Valid != 0; }));
  // The rich image does have a roaming channel. Without this the check for none above would pass
  // even if the builder had nothing to leave out.
  ASSERT_GT(Rich().Wander_CH[0].Valid, 0);
}

TEST_F(PallaxReaderTest, BrokenPayloadsFailThroughTheSharedPayload) {
  struct Case {
    const char* what;
    testsupport::SisterPayloadFaults faults;
  };
  const Case cases[] = {
      {"one byte too many", {.extraBytes = 1}},
      {"one byte too few", {.cutBytes = 1}},
      {"scan list with 51 members", {.firstScanListMembers = 51}},
      {"DMR ID record 160001", {.lastDmrIdRecordNumber = 160001}},
  };
  FileData& shared = datafile::SharedPayload();
  // The shared payload is replaced for each case, so the earlier one is kept as a copy and not
  // through the reference.
  const FileData savedPayload = shared;
  const QString savedTag = datafile::FileVersion();
  // The tag must name the version the payloads are built for, because the call below receives no
  // version of its own.
  datafile::FileVersion() = QStringLiteral("V1238");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rec_.Clear();
    shared = FileData(testsupport::BuildPallaxPayload(Rich(), 1238, c.faults));
    EXPECT_FALSE(sistermodels::GetPallaxFileData());
    EXPECT_EQ(Boxes(), QStringLiteral("Get_FileData_Ver_Error"));
  }
  shared = savedPayload;
  datafile::FileVersion() = savedTag;
}

}  // namespace
