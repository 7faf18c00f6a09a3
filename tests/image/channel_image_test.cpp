/*
 * Tests the conversion between the table of channels in the model and the 64-byte channel records
 * of the radio image, in both directions. The first tests encode or decode a single record against
 * expected bytes or fields. The later ones fill table rows, run SetCommDataByChannel or
 * GetFreFromCommData over the whole table, and look at the image, the block maps, the notifier and
 * the trace. The table, image and State() are shared, so tests that patch image bytes do so after
 * the write and before the read, and clear the tables when old rows could hide the result.
 */
#include "image/channel_image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "image/list_image_fixture.h"
#include "image/seams.h"
#include "model/data_set.h"

namespace image {
namespace {

using imagetest::Bytes;
using imagetest::MarkedBlocks;
using imagetest::PutBytes;
using imagetest::Text;
using model::CHData;
using ::testing::ElementsAre;

class ChannelImageTest : public imagetest::ListImageTest {
 protected:
  // Returns a reference into the shared working data, so assigning to it changes the row the
  // converters see. Rows count from 0, while the ID a row carries is n + 1.
  static CHData& Channel(int n) { return model::Working().Channels[n]; }

  // A channel in use with a value in every field the image holds.
  static CHData RichChannel(int n) {
    // Value initialisation makes each field not set below 0.
    CHData c{};
    c.ID = static_cast<int16_t>(n + 1);
    c.Valid = 1;
    // The step per row gives each channel its own frequency, so a record written to the wrong
    // address shows up. Row 4001 gives 438.5 + 50.0125 = 488.5125.
    c.RX_Fre = 438.5 + 0.0125 * n;
    c.Offset_Fre = 5.0;
    c.Dup = 2;
    c.Type = 1;
    c.Power = 2;
    c.WN = 1;
    c.Invert = 1;
    c.OVIE = 0;
    c.OacsuSet = 1;
    c.TalkAround = 1;
    c.Dec_Type = 2;
    c.Dec_CTCSS = 12;
    c.Dec_DCS = 531;
    c.Enc_Type = 1;
    c.Enc_CTCSS = 51;
    c.Enc_DCS = 19;
    c.Define_CTCSS = 2511;
    c.Call_ID = 9999 - n;
    // A read sets PendingContact to the contact number it found, so setting both alike lets the
    // round trip compare them.
    c.PendingContact = c.Call_ID;
    c.Own_ID = 249;
    c.Ptt_ID = 3;
    c.RepLock = 1;
    c.SQLCON = 2;
    c.ScanList = 254;
    // 250 is the highest list that survives a read: it is stored as 249, and a stored 250 already
    // reads back as no list.
    c.GroupID = 250;
    c.RPGA = 3;
    c.RPGRCODE_2T = 23;
    c.RPGRCODE_5T = 99;
    c.DTMFCode = 15;
    c.CC = 15;
    c.Slot = 1;
    c.TDMA = 2;
    c.TRUNK = 1;
    c.BS_Mode = 1;
    c.EMG_Key = 32;
    c.Alone = 1;
    c.EMG_Kind = 1;
    platform::SetFixedText(c.Name, QStringLiteral("Rich %1").arg(n));
    // Stored as 15, one less than the group. A stored 16 reads back as group 0, so 16 is the last
    // group that survives the round trip.
    c.R2ToneDecGroup = 16;
    c.link_measure = 1;
    c.simplex = 1;
    c.DigiAprsUpDate = 1;
    c.DigiAprsUpNum = 7;
    return c;
  }

  // Channel n encoded alone at its address.
  static void Encode(const CHData& c, int n = 0) {
    // ASSERT_TRUE returns only from this helper. A test goes on after a failed encode, although it
    // is reported as failed.
    ASSERT_TRUE(EncodeChannel(c, ChannelAddress(n)));
  }
};

// One encoding check: set changes a zeroed channel, and bytes is what the record must then hold
// from offset on, counted from the start of the record.
struct EncodeCase {
  const char* what;
  std::function<void(CHData&)> set;
  int offset;
  std::vector<uint8_t> bytes;
};

TEST_F(ChannelImageTest, EncodeChannelWritesEachFieldAsTheRadioHoldsIt) {
  // Frequencies are eight decimal digits in units of 10 Hz, two to a byte, highest first: 438.5
  // MHz is 43850000, so 43 85 00 00. Wider integers are stored low byte first: 531 is 0x0213, so
  // 13 02. Group lists are stored less one, with 0xFF for none, which is why list 256 ends up the
  // same as no list.
  const EncodeCase cases[] = {
      {"receive frequency", [](CHData& c) { c.RX_Fre = 438.5; }, 0, {0x43, 0x85, 0x00, 0x00}},
      {"10 Hz steps", [](CHData& c) { c.RX_Fre = 136.00625; }, 0, {0x13, 0x60, 0x06, 0x25}},
      {"offset", [](CHData& c) { c.Offset_Fre = 5.0; }, 4, {0x00, 0x50, 0x00, 0x00}},
      {"byte 8", [](CHData& c) { c.Type = 1, c.Power = 2, c.WN = 1, c.Dup = 2; }, 8, {0x99}},
      {"a field wider than its bits spills into the next",
       [](CHData& c) { c.Power = 4; },
       8,
       {0x10}},
      {"byte 9",
       [](CHData& c) {
         // The five values share one byte: 0xD6 is 128 + 64 + 16 + 4 + 2, where the 2 and the 4
         // come from the two type fields and the rest from the three switches.
         c.Dec_Type = 2, c.Enc_Type = 1, c.Invert = 1, c.OacsuSet = 1, c.TalkAround = 1;
       },
       9,
       {0xD6}},
      {"CTCSS indexes", [](CHData& c) { c.Enc_CTCSS = 51, c.Dec_CTCSS = 7; }, 10, {51, 7}},
      {"DCS normal", [](CHData& c) { c.Enc_DCS = 19; }, 12, {0x13, 0x00}},
      {"DCS inverted", [](CHData& c) { c.Dec_DCS = 531; }, 14, {0x13, 0x02}},
      {"user tone", [](CHData& c) { c.Define_CTCSS = 2511; }, 16, {0xCF, 0x09}},
      {"no 2-tone decode group", [](CHData& c) { c.R2ToneDecGroup = 0; }, 18, {0x00}},
      {"2-tone decode group 5", [](CHData& c) { c.R2ToneDecGroup = 5; }, 18, {0x04}},
      {"contact", [](CHData& c) { c.Call_ID = 10000; }, 20, {0x10, 0x27, 0x00, 0x00}},
      {"radio ID", [](CHData& c) { c.Own_ID = 249; }, 24, {249}},
      {"PTT-ID and squelch", [](CHData& c) { c.Ptt_ID = 3, c.SQLCON = 2; }, 25, {0x23}},
      {"repeater lock and signalling", [](CHData& c) { c.RepLock = 1, c.RPGA = 3; }, 26, {0x31}},
      {"scan list", [](CHData& c) { c.ScanList = 255; }, 27, {255}},
      {"no receive group list", [](CHData& c) { c.GroupID = 0; }, 28, {0xFF}},
      {"receive group list 1", [](CHData& c) { c.GroupID = 1; }, 28, {0x00}},
      {"receive group list 255", [](CHData& c) { c.GroupID = 255; }, 28, {0xFE}},
      {"receive group list beyond the byte", [](CHData& c) { c.GroupID = 256; }, 28, {0xFF}},
      {"signalling codes and colour code",
       [](CHData& c) { c.RPGRCODE_2T = 1, c.RPGRCODE_5T = 2, c.DTMFCode = 3, c.CC = 15; },
       29,
       {1, 2, 3, 15}},
      {"byte 33",
       [](CHData& c) { c.Slot = 1, c.TDMA = 2, c.TRUNK = 1, c.EMG_Kind = 1, c.Alone = 1; },
       33,
       {0xD9}},
      {"encryption key", [](CHData& c) { c.EMG_Key = 32; }, 34, {32}},
      {"name, 0-padded, then a 0 byte",
       [](CHData& c) { platform::SetFixedText(c.Name, QStringLiteral("CH-A")); },
       35,
       {'C', 'H', '-', 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"a 16-byte name fills the field",
       [](CHData& c) { platform::SetFixedText(c.Name, QStringLiteral("ABCDEFGHIJKLMNOP")); },
       35,
       {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O', 'P', 0}},
      {"ranging and simplex", [](CHData& c) { c.link_measure = 1, c.simplex = 1; }, 52, {0x03}},
      {"APRS report",
       [](CHData& c) { c.DigiAprsUpDate = 1, c.DigiAprsUpNum = 5; },
       53,
       {0x01, 0x05}},
  };
  for (const EncodeCase& c : cases) {
    // A fresh zeroed channel for each case keeps the fields of one case out of the next. The image
    // is not cleared in between, so the encoder must overwrite the old bits: byte 8 has to go from
    // 0x99 to 0x10.
    CHData channel{};
    c.set(channel);
    Encode(channel, 5);
    EXPECT_EQ(Bytes(ChannelAddress(5) + c.offset, static_cast<int32_t>(c.bytes.size())), c.bytes)
        << c.what;
  }
}

TEST_F(ChannelImageTest, EncodeChannelLeavesTheUnwrittenBytesAlone) {
  // Byte 19 and bytes 55 to 63 belong to no field of the encoder. They are filled with 0xAA
  // because a stray 0 written there would not show in a cleared image.
  PutBytes(ChannelAddress(0) + 19, {0xAA});
  PutBytes(ChannelAddress(0) + 55, {0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA});
  Encode(RichChannel(0));
  EXPECT_EQ(Bytes(ChannelAddress(0) + 19, 1), std::vector<uint8_t>{0xAA});
  EXPECT_EQ(Bytes(ChannelAddress(0) + 55, 9), std::vector<uint8_t>(9, 0xAA));
}

// One decoding check: bytes is laid over a zeroed record at offset, and check looks at the fields
// that come out. Offset plus the number of bytes must stay within 64.
struct DecodeCase {
  const char* what;
  int offset;
  std::vector<uint8_t> bytes;
  std::function<void(const CHData&)> check;
};

TEST_F(ChannelImageTest, DecodeChannelReadsEachFieldBack) {
  // Decoding is not an exact mirror of encoding. A 2-tone byte of 0 reads as group 1, although
  // group 0 is also written as 0. Group list bytes from 0 to 249 stand for lists 1 to 250, and the
  // bytes 250 and 0xFF both give 0. The APRS count takes the low three bits, so 0xFD gives 5.
  const DecodeCase cases[] = {
      {"receive frequency",
       0,
       {0x43, 0x85, 0x00, 0x00},
       [](const CHData& c) { EXPECT_DOUBLE_EQ(c.RX_Fre, 438.5); }},
      {"byte 8",
       8,
       {0x99},
       [](const CHData& c) {
         EXPECT_EQ(c.Type, 1);
         EXPECT_EQ(c.Power, 2);
         EXPECT_EQ(c.WN, 1);
         EXPECT_EQ(c.Dup, 2);
       }},
      {"DCS inverted", 14, {0x13, 0x02}, [](const CHData& c) { EXPECT_EQ(c.Dec_DCS, 531); }},
      {"2-tone decode byte 0 reads as group 1",
       18,
       {0x00},
       [](const CHData& c) { EXPECT_EQ(c.R2ToneDecGroup, 1); }},
      {"2-tone decode byte 4", 18, {0x04}, [](const CHData& c) { EXPECT_EQ(c.R2ToneDecGroup, 5); }},
      {"2-tone decode byte beyond the list",
       18,
       {0x10},
       [](const CHData& c) { EXPECT_EQ(c.R2ToneDecGroup, 0); }},
      {"contact 10000",
       20,
       {0x10, 0x27, 0x00, 0x00},
       [](const CHData& c) {
         EXPECT_EQ(c.Call_ID, 10000);
         EXPECT_EQ(c.PendingContact, 10000);
       }},
      {"no contact",
       20,
       {0x05, 0x00, 0x00, 0x7F},
       [](const CHData& c) {
         // The bytes make 0x7F000005, above 0x7EFFFFFF, the largest contact a channel can name.
         // Call_ID then becomes 0 while PendingContact becomes -1, so the two differ only when
         // there is no contact.
         EXPECT_EQ(c.Call_ID, 0);
         EXPECT_EQ(c.PendingContact, -1);
       }},
      {"group list byte 0xFF", 28, {0xFF}, [](const CHData& c) { EXPECT_EQ(c.GroupID, 0); }},
      {"group list byte 249", 28, {249}, [](const CHData& c) { EXPECT_EQ(c.GroupID, 250); }},
      {"group list byte 250", 28, {250}, [](const CHData& c) { EXPECT_EQ(c.GroupID, 0); }},
      {"byte 33",
       33,
       {0xD9},
       [](const CHData& c) {
         EXPECT_EQ(c.Slot, 1);
         EXPECT_EQ(c.TDMA, 2);
         EXPECT_EQ(c.TRUNK, 1);
         EXPECT_EQ(c.BS_Mode, 0);
         EXPECT_EQ(c.EMG_Kind, 1);
         EXPECT_EQ(c.Alone, 1);
       }},
      {"name ends at 0xFF",
       35,
       {'A', 'B', 0xFF, 'C'},
       [](const CHData& c) { EXPECT_EQ(Text(c.Name), QStringLiteral("AB")); }},
      {"APRS report count keeps three bits",
       54,
       {0xFD},
       [](const CHData& c) { EXPECT_EQ(c.DigiAprsUpNum, 5); }},
  };
  for (const DecodeCase& c : cases) {
    // The whole 64-byte record is replaced for each case, so nothing is left from the one before.
    // Zeros are valid in every field, so the bytes under test alone decide the result.
    std::vector<uint8_t> record(64, 0);
    std::copy(c.bytes.begin(), c.bytes.end(), record.begin() + c.offset);
    std::memcpy(CommData() + ChannelAddress(0), record.data(), record.size());
    CHData channel{};
    ASSERT_EQ(DecodeChannel(channel, ChannelAddress(0), TraceLog()), ChannelDecode::kDecoded)
        << c.what;
    c.check(channel);
  }
}

TEST_F(ChannelImageTest, DecodeChannelRefusesWhatTheRecordCannotHold) {
  struct Case {
    const char* what;
    int offset;
    std::vector<uint8_t> bytes;
    ChannelDecode result;
  };
  // The two refusals have different effects in a full read: kNotDecimal leaves that channel
  // cleared and the read goes on, while kBadValue ends the read with a message. A half byte above
  // 9, as in 0x8A or 0xF0, is not decimal. A high byte of 0x80 puts the value past 32767, the top
  // of a signed 16-bit number.
  const Case cases[] = {
      {"receive frequency not decimal", 0, {0x43, 0x8A, 0x00, 0x00}, ChannelDecode::kNotDecimal},
      {"offset not decimal", 4, {0x00, 0x00, 0x00, 0xF0}, ChannelDecode::kNotDecimal},
      {"transmit DCS high byte 128", 12, {0x13, 0x80}, ChannelDecode::kBadValue},
      {"receive DCS high byte 255", 14, {0xFF, 0xFF}, ChannelDecode::kBadValue},
      {"user tone high byte 128", 16, {0x00, 0x80}, ChannelDecode::kBadValue},
  };
  for (const Case& c : cases) {
    std::memset(CommData() + ChannelAddress(0), 0, kChannelSize);
    std::memcpy(CommData() + ChannelAddress(0) + c.offset, c.bytes.data(), c.bytes.size());
    CHData channel{};
    EXPECT_EQ(DecodeChannel(channel, ChannelAddress(0), TraceLog()), c.result) << c.what;
  }
}

TEST_F(ChannelImageTest, WritesOnlyChannelsInUseAtTheirBankedAddresses) {
  // The rows sit on both sides of the edges that matter: 127 and 128 around the end of the first
  // bank, and 3999 and 4000 around the start of the two VFO rows.
  for (int n : {0, 127, 128, 3999, 4000, 4001}) Channel(n) = RichChannel(n);
  Channel(5) = RichChannel(5);
  // The row keeps all its other values, which shows that Valid alone decides whether a channel is
  // written.
  Channel(5).Valid = 0;
  StartBuild();

  EXPECT_TRUE(SetCommDataByChannel());

  EXPECT_TRUE(State().buildOk);
  EXPECT_TRUE(notifier_.Messages().empty());
  // A bank holds 128 records of 64 bytes, and banks start 0x40000 apart. Row 4000 is 31 * 128 +
  // 32, so its address is 0x800000 + 31 * 0x40000 + 32 * 64 = 0xFC0800.
  EXPECT_EQ(ChannelAddress(127), 0x801FC0);
  EXPECT_EQ(ChannelAddress(128), 0x840000);
  EXPECT_EQ(ChannelAddress(4000), 0xFC0800);
  EXPECT_EQ(ChannelAddress(4001), 0xFC0840);
  EXPECT_EQ(Bytes(0x801FC0 + 35, 8),
            (std::vector<uint8_t>{'R', 'i', 'c', 'h', ' ', '1', '2', '7'}));
  EXPECT_EQ(Bytes(0x840000 + 35, 8),
            (std::vector<uint8_t>{'R', 'i', 'c', 'h', ' ', '1', '2', '8'}));
  EXPECT_EQ(Bytes(0xFC0840, 4), (std::vector<uint8_t>{0x48, 0x85, 0x12, 0x50}));  // 488.5125 MHz
  EXPECT_EQ(Bytes(ChannelAddress(5), 64), std::vector<uint8_t>(64, 0));
  // Bits 0, 127, 128, 3999, 4000 and 4001.
  EXPECT_EQ(Bytes(kChannelBitmap, 1), std::vector<uint8_t>{0x01});
  // Channel n is bit n % 8 of byte n / 8, lowest bit first. Channel 127 is the top bit of byte 15
  // and channel 128 the bottom bit of byte 16; 4000 and 4001 together make 0x03 in byte 500.
  EXPECT_EQ(Bytes(kChannelBitmap + 15, 2), (std::vector<uint8_t>{0x80, 0x01}));
  EXPECT_EQ(Bytes(kChannelBitmap + 499, 2), (std::vector<uint8_t>{0x80, 0x03}));
  // Counting the bits of the whole bitmap catches a stray bit in the bytes not compared above.
  int bits = 0;
  for (uint8_t b : Bytes(kChannelBitmap, kChannelBitmapSize)) bits += __builtin_popcount(b);
  EXPECT_EQ(bits, 6);
}

TEST_F(ChannelImageTest, MarksTheBitmapAndEachChannelWritten) {
  Channel(0) = RichChannel(0);
  Channel(128) = RichChannel(128);
  SetCommDataByChannel();
  std::vector<int32_t> expected;
  // Blocks are 16 bytes. The bitmap is expected to be marked as a whole, even though only two
  // channels are in use.
  for (int32_t b = kChannelBitmap / 16; b < (kChannelBitmap + kChannelBitmapSize) / 16; ++b)
    expected.push_back(b);
  // A 64-byte record covers four blocks.
  for (int n : {0, 128})
    for (int32_t b = ChannelAddress(n) / 16; b < ChannelAddress(n) / 16 + 4; ++b)
      expected.push_back(b);
  // The bitmap and the channels lie in different regions, so the list has to be sorted to match
  // the ascending order of MarkedBlocks.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(MarkedBlocks(State().TransferBlockMap.get()), expected);
}

TEST_F(ChannelImageTest, FactoryExportCollectsTheTextsOfEachChannelMarked) {
  // Being static, the list can be used by the hook lambda without a capture. It also outlives the
  // test body, so it must be cleared before use.
  static std::vector<int> collected;
  collected.clear();
  ConverterHooksTable().AddEpmChannelTexts = [](const CHData& c) {
    collected.push_back(c.ID);
    return true;
  };
  Channel(0) = RichChannel(0);
  Channel(4001) = RichChannel(4001);
  // With WriteMarking off and FactoryExportMode on, marks go to the factory map, and only for
  // categories whose flag is set.
  State().WriteMarking = false;
  State().FactoryExportMode = true;
  State().EpmCategoryFlags[kEpmChannels] = 1;
  SetCommDataByChannel();
  EXPECT_THAT(collected, ElementsAre(1, 4002));
  EXPECT_TRUE(MarkedBlocks(State().TransferBlockMap.get()).empty());
  EXPECT_FALSE(MarkedBlocks(State().FactoryBlockMap.get()).empty());

  // With the channel box off nothing is marked, so nothing is collected.
  collected.clear();
  // The reset clears the marks of the first run but not the channel table, so rows 0 and 4001 are
  // still there for the second run.
  imagetest::ResetImageState();
  State().WriteMarking = false;
  State().FactoryExportMode = true;
  State().EpmCategoryFlags[kEpmChannels] = 0;
  SetCommDataByChannel();
  EXPECT_TRUE(collected.empty());
  EXPECT_TRUE(MarkedBlocks(State().FactoryBlockMap.get()).empty());
  // The flag governs only marking and text collection. The record itself is still written to the
  // image.
  EXPECT_EQ(Bytes(ChannelAddress(0), 4), (std::vector<uint8_t>{0x43, 0x85, 0x00, 0x00}));
}

TEST_F(ChannelImageTest, FullFactoryTextsStopTheConversion) {
  // The hook accepts ID 1 and refuses ID 2, which is row 1. Row 2 is there to show that the loop
  // ends at the refusal and does not skip to the next channel.
  ConverterHooksTable().AddEpmChannelTexts = [](const CHData& c) { return c.ID < 2; };
  for (int n : {0, 1, 2}) Channel(n) = RichChannel(n);
  StartBuild();
  EXPECT_FALSE(SetCommDataByChannel());
  EXPECT_FALSE(State().buildOk);
  EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("SetCommDataByChannelError")});
  EXPECT_EQ(Bytes(ChannelAddress(2), 4), std::vector<uint8_t>(4, 0));
}

TEST_F(ChannelImageTest, AValueThatDoesNotFitFailsTheBuildAndStopsThere) {
  // Each value is just out of reach of its place in the record. Dup sits in the top two bits of
  // byte 8, so 4 becomes 4 * 64 = 256. Group 257 is stored less one, as 256. At 10 Hz steps, 1000
  // MHz is 100000000, which has nine digits. An overflow inside a packed byte, such as a Power of
  // 4, is not refused; the limit is the whole byte.
  const std::pair<const char*, std::function<void(CHData&)>> cases[] = {
      {"colour code above a byte", [](CHData& c) { c.CC = 256; }},
      {"negative scan list", [](CHData& c) { c.ScanList = -1; }},
      {"packed byte beyond 255", [](CHData& c) { c.Dup = 4; }},
      {"2-tone decode group 257", [](CHData& c) { c.R2ToneDecGroup = 257; }},
      {"negative DCS", [](CHData& c) { c.Enc_DCS = -1; }},
      // A frequency of nine digits would be cut to a different frequency.
      {"1000 MHz", [](CHData& c) { c.RX_Fre = 1000.0; }},
      {"negative offset", [](CHData& c) { c.Offset_Fre = -0.6; }},
  };
  for (const auto& [what, set] : cases) {
    // Image, tables and messages all carry over between cases. Without these three resets a record
    // or a message from the case before would be taken for this one.
    imagetest::ResetImageState();
    ClearTables();
    notifier_.Clear();
    Channel(0) = RichChannel(0);
    Channel(1) = RichChannel(1);
    set(Channel(1));
    Channel(2) = RichChannel(2);
    StartBuild();

    EXPECT_FALSE(SetCommDataByChannel()) << what;

    EXPECT_FALSE(State().buildOk) << what;
    EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("SetCommDataByChannelError")}) << what;
    EXPECT_EQ(Bytes(ChannelAddress(0), 2), (std::vector<uint8_t>{0x43, 0x85})) << what;
    EXPECT_EQ(Bytes(ChannelAddress(2), 64), std::vector<uint8_t>(64, 0)) << what;
  }
}

TEST_F(ChannelImageTest, RoundTripKeepsEveryChannel) {
  for (int n : {0, 1, 127, 128, 2000, 3999, 4000, 4001}) Channel(n) = RichChannel(n);
  Channel(1).Call_ID = 0x7EFFFFFF;  // the largest contact a channel can name
  Channel(1).PendingContact = Channel(1).Call_ID;
  StartBuild();
  ASSERT_TRUE(SetCommDataByChannel());
  // 0x800000 bytes are 32 banks of 0x40000, which covers all rows up to 4001.
  const std::vector<uint8_t> first = Bytes(kChannelBase, 0x800000);
  const std::vector<uint8_t> bitmap = Bytes(kChannelBitmap, kChannelBitmapSize);

  // The VFOs keep the names they have; every other name comes from the image.
  ClearTables();
  platform::SetFixedText(Channel(4000).Name, QStringLiteral("Rich 4000"));
  platform::SetFixedText(Channel(4001).Name, QStringLiteral("Rich 4001"));
  StartRead();
  ASSERT_TRUE(GetFreFromCommData());
  EXPECT_TRUE(notifier_.Messages().empty());

  for (int n : {0, 1, 127, 128, 2000, 3999, 4000, 4001}) {
    const CHData& c = Channel(n);
    EXPECT_EQ(c.ID, n + 1);
    EXPECT_EQ(c.Valid, 1);
    EXPECT_EQ(Text(c.Name), QStringLiteral("Rich %1").arg(n));
    EXPECT_DOUBLE_EQ(c.RX_Fre, RichChannel(n).RX_Fre);
    EXPECT_EQ(c.PendingContact, c.Call_ID);
  }
  EXPECT_EQ(Channel(1).Call_ID, 0x7EFFFFFF);
  // Row 2 was not in use when the image was written, so its bitmap bit is clear and the read must
  // leave it out.
  EXPECT_EQ(Channel(2).Valid, 0);

  // Writing back into a cleared image means the comparison sees what the table now holds, not
  // bytes left from the first write. A field lost in the read would show here even if it has no
  // check above.
  ClearCommData();
  ASSERT_TRUE(SetCommDataByChannel());
  EXPECT_TRUE(Bytes(kChannelBase, 0x800000) == first);
  EXPECT_EQ(Bytes(kChannelBitmap, kChannelBitmapSize), bitmap);
}

TEST_F(ChannelImageTest, ReadClearsTheTableFirstAndAlwaysReadsTheVfos) {
  Channel(7) = RichChannel(7);  // left from the data before the read
  platform::SetFixedText(Channel(4000).Name, QStringLiteral("VFO A name"));
  // No bitmap bit is set for any row, yet both VFOs must come back as valid. These digits are
  // 14550000 steps of 10 Hz, or 145.5 MHz.
  PutBytes(ChannelAddress(4000), {0x14, 0x55, 0x00, 0x00});
  // The name in the image differs from the one in the table, so the check below can tell which of
  // them was kept.
  PutBytes(ChannelAddress(4000) + 35, {'X', 0});
  StartRead();

  ASSERT_TRUE(GetFreFromCommData());

  EXPECT_EQ(Channel(7).Valid, 0);
  // Clearing a row still leaves it with its ID, the row number plus one.
  EXPECT_EQ(Channel(7).ID, 8);
  EXPECT_EQ(Channel(4000).Valid, 1);
  EXPECT_DOUBLE_EQ(Channel(4000).RX_Fre, 145.5);
  EXPECT_EQ(Text(Channel(4000).Name), QStringLiteral("VFO A name"));
  EXPECT_EQ(Channel(4001).Valid, 1);
}

TEST_F(ChannelImageTest, AnUnnamedChannelGetsTheDefaultNameOfItsRow) {
  Channel(0) = RichChannel(0);
  platform::SetFixedText(Channel(0).Name, QStringLiteral("Channel 1"));
  Channel(1) = RichChannel(1);
  platform::SetFixedText(Channel(1).Name, QString());
  SetCommDataByChannel();
  StartRead();
  ASSERT_TRUE(GetFreFromCommData());
  // The number in the default name counts from 1, so row 1 becomes Channel 2.
  EXPECT_EQ(Text(Channel(1).Name), QStringLiteral("Channel 2"));
}

// A name keeps the radio's bytes, a double-byte character as well as a lead
// byte whose next byte is no second byte of a character, blanks after them.
TEST_F(ChannelImageTest, ANameReadKeepsTheRadiosBytes) {
  const std::vector<std::vector<uint8_t>> names = {{0xB0, 0xA1, 'A', 0x00},
                                                   {0xD5, 0x30, 0xC0, 0xD6, 'x', 0x00}};
  for (const std::vector<uint8_t>& name : names) {
    Channel(0) = RichChannel(0);
    ClearCommData();
    ASSERT_TRUE(SetCommDataByChannel());
    // The bytes are patched in after the write, which would otherwise replace them. In the first
    // case the blank and the 0 of the old name Rich 0 remain behind the new end byte and must not
    // come through.
    std::copy(name.begin(), name.end(), CommData() + ChannelAddress(0) + 35);
    StartRead();
    ASSERT_TRUE(GetFreFromCommData());
    // Leaves out the closing 0, which ends the name in the image but is not part of it. In the
    // table the rest of the field is blanks.
    const size_t text = name.size() - 1;
    std::vector<uint8_t> field(sizeof Channel(0).Name, ' ');
    std::copy(name.begin(), name.begin() + static_cast<std::ptrdiff_t>(text), field.begin());
    EXPECT_TRUE(
        std::equal(field.begin(), field.end(), reinterpret_cast<const uint8_t*>(Channel(0).Name)))
        << QByteArray(Channel(0).Name, sizeof Channel(0).Name).toHex().toStdString();
  }
}

// A name that fills its 16 bytes is read without the byte after it, whatever
// the radio holds there, and the write puts 0 in that byte.
TEST_F(ChannelImageTest, AFullNameIsReadWithoutItsEndByte) {
  const QByteArray full("Sixteen bytes!!!");
  Channel(0) = RichChannel(0);
  ClearCommData();
  ASSERT_TRUE(SetCommDataByChannel());
  // The pointer is used again after the image is cleared and rewritten, so the test relies on the
  // buffer staying where it is.
  uint8_t* name = CommData() + ChannelAddress(0) + 35;
  std::copy(full.begin(), full.end(), name);
  name[16] = 0x29;
  StartRead();
  ASSERT_TRUE(GetFreFromCommData());
  EXPECT_EQ(QByteArray(Channel(0).Name, sizeof Channel(0).Name), full);
  ClearCommData();
  ASSERT_TRUE(SetCommDataByChannel());
  EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(name), 17), full + '\0');
}

TEST_F(ChannelImageTest, ANonDecimalFrequencyLeavesTheChannelClearedWithoutAMessage) {
  Channel(0) = RichChannel(0);
  Channel(1) = RichChannel(1);
  SetCommDataByChannel();
  // The second byte is 0x8A, and A is no decimal digit. The bitmap still says that the channel is
  // in use.
  PutBytes(ChannelAddress(0), {0x43, 0x8A, 0x00, 0x00});
  ClearTables();
  StartRead();

  EXPECT_TRUE(GetFreFromCommData());

  EXPECT_TRUE(State().readOk);
  EXPECT_TRUE(notifier_.Messages().empty());
  // The row ends up wholly cleared, without the name or other fields that could still be decoded,
  // and the read goes on to channel 1.
  EXPECT_EQ(Channel(0).Valid, 0);
  EXPECT_EQ(Channel(0).RX_Fre, 0.0);
  EXPECT_EQ(Text(Channel(0).Name), QString());
  EXPECT_EQ(Channel(1).Valid, 1);
}

TEST_F(ChannelImageTest, AnOutOfRangeCodeFailsTheReadWithTheRecordDump) {
  Channel(0) = RichChannel(0);
  Channel(130) = RichChannel(130);
  Channel(131) = RichChannel(131);
  SetCommDataByChannel();
  // Sets the high byte of the transmit DCS of row 130 to 0x80. The row is in the second bank, two
  // records in, which gives the address 0x840080 in the message.
  PutBytes(ChannelAddress(130) + 12, {0x13, 0x80});
  ClearTables();
  StartRead();

  EXPECT_FALSE(GetFreFromCommData());

  EXPECT_FALSE(State().readOk);
  ASSERT_EQ(notifier_.Texts().size(), 1);
  const QString text = notifier_.Texts().front();
  EXPECT_EQ(text, QStringLiteral("GetFreFromCommData_Error:130---840080\r\n") +
                      DumpCommDataHex(0x840080, 64));
  // Rows read before the failure stay in the table. The failing row is not stored, and row 131
  // after it is not reached.
  EXPECT_EQ(Channel(0).Valid, 1);
  EXPECT_EQ(Channel(130).Valid, 0);
  EXPECT_EQ(Channel(131).Valid, 0);
}

TEST_F(ChannelImageTest, ReadDoesNothingAfterAnEarlierFailure) {
  Channel(3) = RichChannel(3);
  SetCommDataByChannel();
  // A read that finds readOk already false must return before it clears the table, so row 3 keeps
  // its data.
  State().readOk = false;
  EXPECT_FALSE(GetFreFromCommData());
  EXPECT_EQ(Channel(3).Valid, 1);
  EXPECT_EQ(Channel(3).ID, 4);
}

TEST_F(ChannelImageTest, TracesEachRecordWhileTheLogIsOn) {
  static QStringList lines;
  static bool logOn;
  lines.clear();
  logOn = true;
  ConverterHooksTable().LogEnabled = [] { return logOn; };
  ConverterHooksTable().AddLogText = [](const QString& text) { lines << text; };
  Channel(0) = RichChannel(0);
  Channel(1) = RichChannel(1);
  platform::SetFixedText(Channel(1).Name, QString());
  SetCommDataByChannel();
  PutBytes(ChannelAddress(1) + 4, {0x0A});  // offset not decimal: channel 1 stays cleared
  platform::SetFixedText(Channel(4000).Name, QStringLiteral("A"));
  StartRead();

  ASSERT_TRUE(GetFreFromCommData());

  // The trace of one complete record, in the order the fields are decoded. It is expected for
  // channel 0 and again for the VFO.
  const QStringList decode = {
      QStringLiteral("Init tempCHData"),
      QStringLiteral("tempCHData.RX_Fre OK"),
      QStringLiteral("tempCHData.Offset_Fre OK"),
      QStringLiteral("tempCHData Byte8 OK"),
      QStringLiteral("tempCHData Byte9 OK"),
      QStringLiteral("tempCHData.Enc_CTCSS OK"),
      QStringLiteral("tempCHData.Dec_CTCSS OK"),
      QStringLiteral("tempCHData.Enc_DCS OK"),
      QStringLiteral("tempCHData.Dec_DCS OK"),
      QStringLiteral("tempCHData.Define_CTCSS OK"),
      QStringLiteral("tempCHData.R2ToneDecGroup OK"),
      QStringLiteral("tempCHData.Call_ID_Index OK"),
      QStringLiteral("tempCHData.Own_ID OK"),
      QStringLiteral("tempCHData.Ptt_ID,SQLCON OK"),
      QStringLiteral("tempCHData.RepLock,RPGA OK"),
      QStringLiteral("tempCHData.ScanList OK"),
      QStringLiteral("tempCHData.GroupID OK"),
      QStringLiteral("tempCHData.RPGRCODE_2T OK"),
      QStringLiteral("tempCHData.RPGRCODE_5T OK"),
      QStringLiteral("tempCHData.DTMFCode OK"),
      QStringLiteral("tempCHData.CC OK"),
      QStringLiteral("tempCHData Byte33 OK"),
      QStringLiteral("tempCHData.EMG_Key OK"),
      QStringLiteral("tempCHData.Name OK"),
      QStringLiteral("Return tempCHData"),
  };
  QStringList expected = {QStringLiteral("ClearCH OK"), QStringLiteral("Get ChannelDadas0,0,0,0,0"),
                          QStringLiteral("tempCHData.ID 1"), QStringLiteral("tempCHData.Valid1"),
                          QStringLiteral("Start GetFreFromCommData Detail")};
  expected << decode
           << QStringList{QStringLiteral("GetFreFromCommData Detail OK"),
                          QStringLiteral("Valid tempCHData.Name,Rich 0"),
                          QStringLiteral("Valid tempCHData.Name OK,Rich 0"),
                          QStringLiteral("ChannelDadas:0 OK"),
                          QStringLiteral("Get ChannelDadas1,0,0,0,1"),
                          QStringLiteral("tempCHData.ID 2"),
                          QStringLiteral("tempCHData.Valid1"),
                          QStringLiteral("Start GetFreFromCommData Detail"),
                          QStringLiteral("Init tempCHData"),
                          QStringLiteral("tempCHData.RX_Fre OK"),
                          QStringLiteral("Get ChannelDadas2,0,0,0,2"),
                          QStringLiteral("tempCHData.ID 3"),
                          QStringLiteral("tempCHData.Valid0")};
  // The read traces many more rows than are listed, so only the start is compared. Checking the
  // size first keeps a short trace from ending in a confusing mismatch.
  ASSERT_GE(lines.size(), expected.size());
  EXPECT_EQ(lines.mid(0, expected.size()), expected);

  // The numbers are the row, its bitmap byte 4000 / 8 = 500, that number once more, and the bank
  // and place in it, 4000 = 31 * 128 + 32.
  const qsizetype vfo = lines.indexOf(QStringLiteral("Get ChannelDadas4000,500,500,31,32"));
  ASSERT_GE(vfo, 0);
  // The row is traced as Valid0 because its bitmap bit is clear, but unlike row 2 it is decoded
  // all the same. It has its own name line, as its name is not taken from the image.
  QStringList vfoLines = {QStringLiteral("Get ChannelDadas4000,500,500,31,32"),
                          QStringLiteral("tempCHData.ID 4001"), QStringLiteral("tempCHData.Valid0"),
                          QStringLiteral("Start GetFreFromCommData Detail")};
  vfoLines << decode
           << QStringList{QStringLiteral("GetFreFromCommData Detail OK"),
                          QStringLiteral("VFO Name"), QStringLiteral("ChannelDadas:4000 OK")};
  EXPECT_EQ(lines.mid(vfo, vfoLines.size()), vfoLines);

  // With the log off nothing is traced.
  lines.clear();
  // The installed hook reads this variable at each call, so it needs no replacing. StartRead is
  // called again so that the second read really runs.
  logOn = false;
  StartRead();
  GetFreFromCommData();
  EXPECT_TRUE(lines.isEmpty());
}

TEST_F(ChannelImageTest, TheConvertersGoThroughTheSeams) {
  static int calls;
  calls = 0;
  // The comma expression counts the call and returns true, so the callers see a success.
  Seams().SetCommDataByChannel = [] { return ++calls, true; };
  Seams().GetFreFromCommData = [] { return ++calls, true; };
  Channel(0) = RichChannel(0);
  SetCommDataByChannel();
  StartRead();
  GetFreFromCommData();
  EXPECT_EQ(calls, 2);
  // The record is still 0, so the replacements ran instead of the real converters and not in
  // addition to them.
  EXPECT_EQ(Bytes(ChannelAddress(0), 4), std::vector<uint8_t>(4, 0));
}

}  // namespace
}  // namespace image
