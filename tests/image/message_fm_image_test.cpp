/*
 * Checks how preset messages and FM channels are written to the image and read back. Used messages
 * form a chain: a first-position byte, then index records that each name the next message and a
 * text slot. Reading follows the chain and packs the messages to the front of the working list, so
 * keys that send a message must be renumbered, and for that they have to be read before the
 * messages. StartBuild and StartRead set the flags that a failed conversion turns to false.
 */
#include "image/message_fm_image.h"

#include <gtest/gtest.h>

#include "image/digital_lists_fixture.h"
#include "image/key_alarm_image.h"

namespace {

using imagetest::Bytes;
using imagetest::Padded;
using imagetest::PutBytes;
using imagetest::Text;

using namespace image;

class MessageFmImageTest : public imagetest::DigitalListsTest {
 protected:
  static model::PreSMSData& Message(int n) { return Set().PresetSms()[n]; }
  // Puts a used message at position n, counted from 0; keys name the same message as n + 1.
  static void UseMessage(int n, const char16_t* text, int32_t code, int16_t state = 0) {
    model::PreSMSData& m = Message(n);
    m.Valid = 1;
    m.MsgCode = code;
    m.MsgState = state;
    platform::SetFixedText(m.Context, text);
  }
};

TEST_F(MessageFmImageTest, NoUsedMessage) {
  StartBuild();
  SetCommDataByPreSMS();
  EXPECT_TRUE(State().buildOk);
  // 0xFF means that no message starts the chain. The used flags are inverted too: 0xFF is a free
  // position and 0x00 a used one.
  EXPECT_EQ(ImageByte(kPresetFirstMessage), 0xFF);
  EXPECT_EQ(Bytes(kPresetUsedFlags, 100), std::vector<uint8_t>(100, 0xFF));
  EXPECT_EQ(Bytes(kPresetIndexBase, 1600), std::vector<uint8_t>(1600, 0));
  EXPECT_EQ(Bytes(PresetTextAddress(0), 256), std::vector<uint8_t>(256, 0));
}

TEST_F(MessageFmImageTest, ChainOfMessagesAtPositionsTwoAndSeven) {
  UseMessage(2, u"Hello", 12345678, 3);
  UseMessage(7, u"Bye", 42);
  StartBuild();
  SetCommDataByPreSMS();

  EXPECT_EQ(ImageByte(kPresetFirstMessage), 0x02);
  // Byte 2 is the next position, 0xFF at the end of the chain, byte 3 the text slot, and byte 7
  // the state. The last four bytes hold the code as eight decimal digits, two per byte: 12345678
  // is 12 34 56 78.
  EXPECT_EQ(
      Bytes(kPresetIndexBase + 16 * 2, 16),
      (std::vector<uint8_t>{0, 0, 0x07, 0x02, 0, 0, 0, 0x03, 0, 0, 0, 0, 0x12, 0x34, 0x56, 0x78}));
  EXPECT_EQ(Bytes(kPresetIndexBase + 16 * 7, 16),
            (std::vector<uint8_t>{0, 0, 0xFF, 0x07, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x42}));
  EXPECT_EQ(ImageByte(kPresetUsedFlags + 2), 0x00);
  EXPECT_EQ(ImageByte(kPresetUsedFlags + 7), 0x00);
  EXPECT_EQ(ImageByte(kPresetUsedFlags + 3), 0xFF);
  EXPECT_EQ(Bytes(PresetTextAddress(2), 201), Padded("Hello", 201));
  // Text 7 is the last one in the first bank, so plain multiplication by 256 still gives its
  // address; text 8 starts a new bank.
  EXPECT_EQ(Bytes(kPresetTextBase + 7 * 256, 201), Padded("Bye", 201));

  StartRead();
  GetPreSMSFromCommData();
  // Positions 2 and 7 come back as 0 and 1, in chain order, and the rest of the list is marked not
  // in use.
  EXPECT_EQ(Message(0).Valid, 1);
  EXPECT_EQ(Text(Message(0).Context), QStringLiteral("Hello"));
  EXPECT_EQ(Message(0).MsgCode, 12345678);
  EXPECT_EQ(Message(0).MsgState, 3);
  EXPECT_EQ(Message(1).Valid, 1);
  EXPECT_EQ(Text(Message(1).Context), QStringLiteral("Bye"));
  EXPECT_EQ(Message(1).MsgCode, 42);
  for (int n = 2; n < 100; ++n) EXPECT_EQ(Message(n).Valid, 0) << n;
}

TEST_F(MessageFmImageTest, KeysThatSendAMessageFollowItToItsNewPosition) {
  UseMessage(2, u"Two", 2);
  UseMessage(7, u"Seven", 7);
  model::OneKeyData& keys = Set().Header.OneKey;
  keys.OneKeys[0].CallKind = kCallKindPresetMessage;
  keys.OneKeys[0].Content_ID = 8;  // message 8 = position 7
  keys.OneKeys[1].CallKind = kCallKindPresetMessage;
  keys.OneKeys[1].Content_ID = 3;
  keys.OneKeys[2].CallKind = kCallKindStatusMessage;
  keys.OneKeys[2].Content_ID = 8;
  keys.S_Content[7].Valid = 1;
  platform::SetFixedText(keys.S_Content[7].Content, u"status");
  StartBuild();
  SetCommDataByPreSMS();
  SetCommDataByOneKey();
  // A key names a message the radio holds at a position the chain does not reach.
  PutBytes(kPresetUsedFlags + 9, {0x00});
  // Byte 3 holds the call kind less one and byte 8 the message number less one, so this key sends
  // preset message 10, at position 9.
  PutBytes(kOneTouchKeys + 0x500 + 48 * 3, {0, 0, 0xFF, 0x03, 0xFF, 0xFF, 0xFF, 0xFF, 0x09});

  StartRead();
  // The keys come first because the message reader changes their Content_ID to the new positions:
  // 8 becomes 2 and 3 becomes 1. Keys read afterwards would take the old numbers from the image
  // again.
  GetOneKeyFromCommData();
  GetPreSMSFromCommData();
  EXPECT_EQ(Text(Message(1).Context), QStringLiteral("Seven"));
  EXPECT_EQ(keys.OneKeys[0].Content_ID, 2);
  EXPECT_EQ(keys.OneKeys[1].Content_ID, 1);
  EXPECT_EQ(keys.OneKeys[2].Content_ID, 8) << "a status message is not a preset message";
  EXPECT_EQ(keys.OneKeys[3].CallKind, kCallKindPresetMessage);
  // Position 9 is marked used, but the chain never gets to it, so the key is left without a
  // message.
  EXPECT_EQ(keys.OneKeys[3].Content_ID, 0);
}

TEST_F(MessageFmImageTest, LoopingChainReadsAtMostOneHundredMessages) {
  UseMessage(0, u"A", 1);
  UseMessage(1, u"B", 2);
  StartBuild();
  SetCommDataByPreSMS();
  // Byte 2 of record 1 is the link to the next message. With 0 there the chain has no end, and the
  // read stops when the hundred working messages are filled, without counting it as a failure.
  PutBytes(kPresetIndexBase + 16 + 2, {0x00});  // message 1 points back to message 0
  StartRead();
  GetPreSMSFromCommData();
  EXPECT_TRUE(State().readOk);
  for (int n = 0; n < 100; ++n) {
    EXPECT_EQ(Message(n).Valid, 1) << n;
    EXPECT_EQ(Text(Message(n).Context), n % 2 ? QStringLiteral("B") : QStringLiteral("A")) << n;
  }
}

// A text slot beyond the hundred texts names bytes of another list (slot 114
// lies on the 5-tone codes): the read takes the text there, and the write puts
// it in the message's own slot and leaves those bytes alone.
TEST_F(MessageFmImageTest, ATextSlotBeyondTheTextsIsWrittenBackToTheMessagesOwnSlot) {
  UseMessage(0, u"A", 1);
  StartBuild();
  SetCommDataByPreSMS();
  PutBytes(kPresetIndexBase + 3, {114});
  PutBytes(PresetTextAddress(114), {'Z', 0});
  StartRead();
  GetPreSMSFromCommData();
  EXPECT_EQ(Text(Message(0).Context), QStringLiteral("Z"));
  // Without this the 'Z' put at slot 114 above would still be there, and the last check could not
  // tell whether the write had touched it.
  ClearCommData();
  StartBuild();
  SetCommDataByPreSMS();
  EXPECT_EQ(Bytes(PresetTextAddress(0), 2), (std::vector<uint8_t>{'Z', 0}));
  EXPECT_EQ(Bytes(PresetTextAddress(114), 2), (std::vector<uint8_t>{0, 0}));
}

TEST_F(MessageFmImageTest, MessageOfTwoHundredBytesFillsItsSlot) {
  const QString text(200, u'm');
  UseMessage(0, u"", 0);
  platform::SetFixedText(Message(0).Context, text);
  StartBuild();
  SetCommDataByPreSMS();
  std::vector<uint8_t> expected(200, 'm');
  expected.push_back(0);
  // 200 bytes of text and the ending 0 make 201, the longest text checked here.
  EXPECT_EQ(Bytes(PresetTextAddress(0), 201), expected);
  StartRead();
  GetPreSMSFromCommData();
  EXPECT_EQ(Text(Message(0).Context), text);
}

TEST_F(MessageFmImageTest, MessageCodeThatIsNotDecimalFailsTheRead) {
  UseMessage(4, u"x", 1);
  StartBuild();
  SetCommDataByPreSMS();
  PutBytes(kPresetIndexBase + 16 * 4 + 12, {0xFF, 0xFF, 0xFF, 0xFF});
  // Set after the write, so this mark exists only in the working set. The read fails at position
  // 4, and the message box names that position and the address of its index record.
  Message(0).Valid = 1;
  StartRead();
  GetPreSMSFromCommData();
  EXPECT_FALSE(State().readOk);
  EXPECT_EQ(notifier_.Texts(),
            QStringList{QStringLiteral("GetPreSMSFromCommData_Error:4---\r\n1640040\r\n") +
                        DumpCommDataHex(kPresetIndexBase + 16 * 4, 16)});
  EXPECT_EQ(Message(0).Valid, 1) << "the working messages stay as they were";
}

TEST_F(MessageFmImageTest, MessageValuesThatDoNotFitFailTheWrite) {
  // The code field has room for eight digits and this number has nine. The second write below
  // fails on state 256, which is more than one byte holds.
  UseMessage(0, u"x", 123456789);
  StartBuild();
  SetCommDataByPreSMS();
  EXPECT_FALSE(State().buildOk);
  UseMessage(0, u"x", 1, 256);
  SetCommDataByPreSMS();
  EXPECT_EQ(notifier_.Texts(), (QStringList{QStringLiteral("SetCommDataByPreSMSError"),
                                            QStringLiteral("SetCommDataByPreSMSError")}));
}

TEST_F(MessageFmImageTest, FmChannelsAndVfo) {
  auto& fm = Set().FmChannels;
  fm[0] = {1, 1, 1, 88.0, {}};
  fm[1] = {2, 1, 0, 107.9, {}};
  fm[2] = {3, 0, 1, 99.5, {}};  // empty with the scan on
  fm[100] = {101, 1, 0, 95.25, {}};
  StartBuild();
  SetCommDataByFM();
  EXPECT_TRUE(State().buildOk);
  // Each channel takes four bytes: the frequency in hundredths as six decimal digits, then a 0.
  // 107.9 is 010790, so 01 07 90. Channel 2 is not in use, so its bytes stay 0 and its scan bit is
  // left out.
  EXPECT_EQ(Bytes(kFmBase, 12),
            (std::vector<uint8_t>{0x00, 0x88, 0x00, 0, 0x01, 0x07, 0x90, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Bytes(kFmVfo, 3), (std::vector<uint8_t>{0x00, 0x95, 0x25}));
  EXPECT_EQ(ImageByte(kFmBitmap), 0x03);
  EXPECT_EQ(ImageByte(kFmScanBitmap), 0x01);

  // Wiping the frequencies and turning on a scan flag shows that the read takes both from the
  // image.
  fm[0].RxFre = fm[1].RxFre = fm[100].RxFre = 0;
  fm[1].Scan = 1;
  StartRead();
  GetFMFromCommData();
  EXPECT_EQ(fm[0].Valid, 1);
  EXPECT_DOUBLE_EQ(fm[0].RxFre, 88.0);
  EXPECT_EQ(fm[0].Scan, 1);
  EXPECT_DOUBLE_EQ(fm[1].RxFre, 107.9);
  EXPECT_EQ(fm[1].Scan, 0);
  EXPECT_EQ(fm[2].Valid, 0);
  EXPECT_EQ(fm[2].Scan, 1) << "an empty channel keeps its scan flag";
  EXPECT_EQ(fm[100].Valid, 1);
  EXPECT_DOUBLE_EQ(fm[100].RxFre, 95.25);

  // 0xFF bytes are not decimal digits, but for the VFO they mean not in use and do not fail the
  // read, unlike the code of a preset message.
  PutBytes(kFmVfo, {0xFF, 0xFF, 0xFF});
  GetFMFromCommData();
  EXPECT_EQ(fm[100].Valid, 0);
  EXPECT_EQ(fm[100].Scan, 0);
  EXPECT_TRUE(State().readOk);
}

TEST_F(MessageFmImageTest, FmFrequencyWithMoreThanSixDigitsFailsTheWrite) {
  // In hundredths this is 1000000, seven digits; 9999.99 would be the largest value that fits.
  Set().FmChannels[5] = {6, 1, 0, 10000.0, {}};
  StartBuild();
  SetCommDataByFM();
  EXPECT_FALSE(State().buildOk);
  EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("SetCommDataByFMError")});
}

}  // namespace
