/*
 * Checks how a channel becomes a 64-byte image record in edition B's layout, and how a record
 * becomes a channel again. The single-record tests call the encoder or decoder at a channel's
 * address and compare bytes or fields. The loop tests fill the channel table, call StartBuild and
 * run SetCommDataByChannel; the read test then clears the table, calls StartRead and refills it
 * through GetFreFromCommData. ScanList has no place in the record, so some tests give it a marker
 * value and follow it.
 */
#include "editionb/channel_image_b.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "editionb/image_b_fixture.h"
#include "image/channel_image.h"
#include "image/converter_hooks.h"
#include "image/seams.h"

namespace {

using image::ChannelAddress;
using imagetest::Bytes;
using imagetest::PutBytes;
using model::CHData;

class ChannelImageBTest : public editionbtest::ImageBTest {
 protected:
  static CHData& Channel(int n) { return Set().Channels[n]; }

  // A channel in use with a value in each field that edition B moves.
  static CHData ChannelB(int n) {
    CHData c{};
    c.ID = static_cast<int16_t>(n + 1);
    c.Valid = 1;
    c.RX_Fre = 438.5;
    c.Type = 1;
    c.CC = 1;
    platform::SetFixedText(c.Name, QStringLiteral("B %1").arg(n));
    // The image does not carry this value: after a build and a read, the 7 must not turn up in the
    // table.
    c.ScanList = 7;
    c.DtmfOwnId = 7;
    c.R5toneOwnId = 249;
    c.ChannelScanListSet = {0, 3, 255, 255, 255, 255, 255, 255};
    // The three flags share byte 27 as link_measure + 2 x simplex + 4 x DigiAprsUpDate, here 1 + 0
    // + 4 = 5.
    c.link_measure = 1;
    c.simplex = 0;
    c.DigiAprsUpDate = 1;
    c.DigiAprsUpNum = 9;
    return c;
  }
};

TEST_F(ChannelImageBTest, EncodeWritesEditionBsBytes) {
  struct Case {
    const char* what;
    std::function<void(CHData&)> set;
    int offset;
    std::vector<uint8_t> bytes;
  };
  // Offsets count from the start of the record, and the length of the expected vector sets how
  // many bytes are compared: the scan-list case covers bytes 54 to 61.
  const Case cases[] = {
      {"flags: ranging and APRS report, no simplex",
       [](CHData& c) { c.link_measure = 1, c.simplex = 0, c.DigiAprsUpDate = 1; },
       27,
       {0x05}},
      {"flags: all three",
       [](CHData& c) { c.link_measure = c.simplex = c.DigiAprsUpDate = 1; },
       27,
       {0x07}},
      {"own-ID references as they are, used or not",
       [](CHData& c) { c.DtmfOwnId = 7, c.R5toneOwnId = 255; },
       52,
       {0x07, 0xFF}},
      {"scan-list positions in order",
       [](CHData& c) { c.ChannelScanListSet = {0, 3, 255, 255, 255, 255, 255, 255}; },
       54,
       {0x00, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
      {"APRS report number whole", [](CHData& c) { c.DigiAprsUpNum = 9; }, 62, {0x09}},
      {"the bytes up to the name stay edition A's",
       [](CHData& c) { c.CC = 15, c.Slot = 1, c.EMG_Key = 32; },
       32,
       {15, 1, 32}},
  };
  for (const Case& c : cases) {
    CHData channel{};
    c.set(channel);
    ASSERT_TRUE(image::EncodeChannel(channel, ChannelAddress(3))) << c.what;
    EXPECT_EQ(Bytes(ChannelAddress(3) + c.offset, static_cast<int32_t>(c.bytes.size())), c.bytes)
        << c.what;
  }
}

// Encodes two channels that differ in ScanList alone, 200 against 0, so equal records show that no
// byte depends on it.
TEST_F(ChannelImageBTest, EncodeLeavesScanListOutAndByte63Alone) {
  CHData withList = ChannelB(0);
  withList.ScanList = 200;
  CHData withoutList = withList;
  withoutList.ScanList = 0;
  // The marker has to be in place before the encoding: if the encoder wrote byte 63, even with 0,
  // the 0xAA would be gone.
  PutBytes(ChannelAddress(0) + 63, {0xAA});
  PutBytes(ChannelAddress(1) + 63, {0xAA});
  ASSERT_TRUE(image::EncodeChannel(withList, ChannelAddress(0)));
  ASSERT_TRUE(image::EncodeChannel(withoutList, ChannelAddress(1)));
  EXPECT_EQ(Bytes(ChannelAddress(0), 64), Bytes(ChannelAddress(1), 64));
  EXPECT_EQ(Bytes(ChannelAddress(0) + 63, 1), std::vector<uint8_t>{0xAA});
}

TEST_F(ChannelImageBTest, TheChannelLoopWritesEditionBsRecord) {
  Channel(0) = ChannelB(0);
  Channel(4001) = ChannelB(4001);
  StartBuild();
  ASSERT_TRUE(image::SetCommDataByChannel());
  for (int n : {0, 4001}) {
    const int32_t a = ChannelAddress(n);
    EXPECT_EQ(Bytes(a + 27, 1), std::vector<uint8_t>{0x05}) << n;
    // Bytes 52 to 62 in one run: two own-ID references, eight scan-list positions and the APRS
    // report number, 2 + 8 + 1 = 11.
    EXPECT_EQ(Bytes(a + 52, 11),
              (std::vector<uint8_t>{7, 249, 0, 3, 255, 255, 255, 255, 255, 255, 9}))
        << n;
    // Bytes 19 and 63 of an image built from the tables stay 0.
    EXPECT_EQ(Bytes(a + 19, 1), std::vector<uint8_t>{0}) << n;
    EXPECT_EQ(Bytes(a + 63, 1), std::vector<uint8_t>{0}) << n;
  }
}

// Cut to one byte, the sum 1 + 256 = 257 would be stored as 1 and read back as ranging without an
// APRS report, so the build has to fail instead.
TEST_F(ChannelImageBTest, AFlagSumBeyondAByteFailsTheBuild) {
  Channel(0) = ChannelB(0);
  Channel(0).DigiAprsUpDate = 64;  // 1 + 4 x 64 does not fit one byte
  StartBuild();
  EXPECT_FALSE(image::SetCommDataByChannel());
  EXPECT_FALSE(image::State().buildOk);
  EXPECT_EQ(Messages(), QStringList{QStringLiteral("SetCommDataByChannelError")});
}

TEST_F(ChannelImageBTest, DecodeTakesEditionBsBytes) {
  struct Case {
    const char* what;
    int offset;
    std::vector<uint8_t> bytes;
    std::function<void(const CHData&)> check;
  };
  // 0xFF and 0xF8 differ in bits 0 to 2 alone, and just those bits may reach the three flags.
  const Case cases[] = {
      {"flags 05",
       27,
       {0x05},
       [](const CHData& c) {
         EXPECT_EQ(c.link_measure, 1);
         EXPECT_EQ(c.simplex, 0);
         EXPECT_EQ(c.DigiAprsUpDate, 1);
       }},
      {"flags FF: bits 3 to 7 ignored",
       27,
       {0xFF},
       [](const CHData& c) {
         EXPECT_EQ(c.link_measure, 1);
         EXPECT_EQ(c.simplex, 1);
         EXPECT_EQ(c.DigiAprsUpDate, 1);
       }},
      {"flags F8: none of the three",
       27,
       {0xF8},
       [](const CHData& c) {
         EXPECT_EQ(c.link_measure, 0);
         EXPECT_EQ(c.simplex, 0);
         EXPECT_EQ(c.DigiAprsUpDate, 0);
       }},
      {"own IDs and scan-list positions with no range test",
       52,
       {0xFE, 0xFF, 0x00, 0x03, 0xFA, 0xFF, 0xFF, 0xFF, 0xFF, 0x10},
       [](const CHData& c) {
         EXPECT_EQ(c.DtmfOwnId, 0xFE);
         EXPECT_EQ(c.R5toneOwnId, 0xFF);
         EXPECT_THAT(c.ChannelScanListSet,
                     ::testing::ElementsAre(0, 3, 250, 255, 255, 255, 255, 16));
       }},
      {"APRS report number unmasked",
       62,
       {0xFD},
       [](const CHData& c) { EXPECT_EQ(c.DigiAprsUpNum, 0xFD); }},
      {"edition A's APRS bytes are scan-list positions",
       54,
       {0x05},
       [](const CHData& c) {
         EXPECT_EQ(c.DigiAprsUpNum, 0);
         EXPECT_EQ(c.ChannelScanListSet[0], 5);
       }},
  };
  for (const Case& c : cases) {
    // The whole record is written for each case, so a byte the case does not name is 0 and nothing
    // of the previous case stays in these 64 bytes.
    std::vector<uint8_t> record(64, 0);
    std::copy(c.bytes.begin(), c.bytes.end(), record.begin() + c.offset);
    std::memcpy(image::CommData() + ChannelAddress(0), record.data(), record.size());
    CHData channel{};
    channel.ScanList = 42;
    ASSERT_EQ(image::DecodeChannel(channel, ChannelAddress(0), image::TraceLog()),
              image::ChannelDecode::kDecoded)
        << c.what;
    c.check(channel);
    EXPECT_EQ(channel.ScanList, 42) << c.what;
  }
}

TEST_F(ChannelImageBTest, AReadKeepsEachChannelsScanListAndTracesNone) {
  // Static so that the hook's lambda, which captures nothing, can reach it; it outlives the test,
  // so it is cleared before use.
  static QStringList lines;
  lines.clear();
  image::ConverterHooksTable().LogEnabled = [] { return true; };
  image::ConverterHooksTable().AddLogText = [](const QString& text) { lines << text; };
  Channel(0) = ChannelB(0);
  Channel(5) = ChannelB(5);
  StartBuild();
  ASSERT_TRUE(image::SetCommDataByChannel());
  // Once the tables are cleared, the fields checked below have to come from the image. The
  // ScanList markers go in after the clearing, and both differ from the 7 the channels were built
  // with.
  ClearTables();
  Channel(0).ScanList = 17;
  Channel(5).ScanList = 255;
  StartRead();

  ASSERT_TRUE(image::GetFreFromCommData());

  EXPECT_EQ(Channel(0).ScanList, 17);
  EXPECT_EQ(Channel(5).ScanList, 255);
  for (int n : {0, 5}) {
    EXPECT_EQ(Channel(n).DtmfOwnId, 7);
    EXPECT_EQ(Channel(n).R5toneOwnId, 249);
    EXPECT_THAT(Channel(n).ChannelScanListSet,
                ::testing::ElementsAre(0, 3, 255, 255, 255, 255, 255, 255));
    EXPECT_EQ(Channel(n).link_measure, 1);
    EXPECT_EQ(Channel(n).simplex, 0);
    EXPECT_EQ(Channel(n).DigiAprsUpDate, 1);
    EXPECT_EQ(Channel(n).DigiAprsUpNum, 9);
    EXPECT_EQ(platform::FixedText(Channel(n).Name), QStringLiteral("B %1").arg(n));
  }
  EXPECT_FALSE(lines.contains(QStringLiteral("tempCHData.ScanList OK")));
  // The steps around it trace as before.
  const qsizetype at = lines.indexOf(QStringLiteral("tempCHData.RepLock,RPGA OK"));
  // indexOf gives -1 for a missing text, and at + 1 would then point at the first line, so the
  // test stops here.
  ASSERT_GE(at, 0);
  EXPECT_EQ(lines.value(at + 1), QStringLiteral("tempCHData.GroupID OK"));
  EXPECT_TRUE(lines.contains(QStringLiteral("Return tempCHData")));
}

}  // namespace
