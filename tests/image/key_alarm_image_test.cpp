/*
 * Checks how the one-touch keys and the alarm settings become image bytes and how they are read
 * back. A test edits the working set or puts raw bytes into the image, runs a writer or a reader,
 * then compares exact bytes, fields and message-box texts. Working set, image and state flags are
 * shared between the steps, so StartBuild has to come before a write and StartRead before a read:
 * they set buildOk and readOk, which a failing converter turns to false.
 */
#include "image/key_alarm_image.h"

#include <gtest/gtest.h>

#include <cstring>

#include "image/digital_lists_fixture.h"

namespace {

using imagetest::Bytes;
using imagetest::Padded;
using imagetest::PutBytes;
using imagetest::Text;

using namespace image;

// Both areas lie inside the one-touch block: status text n starts at offset 0x100 + 32 * n, and
// the record of key n at 0x500 + 48 * n.
constexpr int32_t kStatusTexts = kOneTouchKeys + 0x100;
constexpr int32_t kKeyOperations = kOneTouchKeys + 0x500;

class KeyAlarmImageTest : public imagetest::DigitalListsTest {
 protected:
  // A reference into the working set, so a test's edits reach the writer, and what a reader stores
  // shows through a reference taken before the read.
  static model::OneKeyData& Keys() { return Set().Header.OneKey; }
  static model::AlertData& Alert() { return Set().Header.Alert; }
  static void Write() {
    StartBuild();
    SetCommDataByOneKey();
  }
};

TEST_F(KeyAlarmImageTest, OneTouchKeyLayout) {
  model::OneKeyData& k = Keys();
  // Call_ID counts from 1, with 0 for no entry, and the image holds it less one: 3 is stored as 2,
  // and 0 as 0xFF.
  k.Q_Call[0] = {1, 3};
  k.Q_Call[1] = {2, 0};
  k.S_Content[0].Valid = 1;
  platform::SetFixedText(k.S_Content[0].Content, u"On my way");
  k.S_Content[9].Valid = 1;
  platform::SetFixedText(k.S_Content[9].Content, QString(32, u'z'));
  platform::SetFixedText(k.S_Content[1].Content, u"not in use");
  Set().PresetSms()[1].Valid = 1;
  // The values are Kind, MenuType, CallAttr, CallList, CallKind and Content_ID. The first two are
  // stored as they are, the other four less one: contact 10000 becomes 9999, bytes 0F 27 00 00,
  // while contact 0 becomes FF FF FF FF.
  k.OneKeys[0] = {2, 5, 2, 10000, 4, 2, 0, 0};  // sends preset message 2
  k.OneKeys[1] = {1, 1, 1, 0, 4, 5, 0, 0};      // preset message 5 is empty
  k.OneKeys[2] = {1, 1, 2, 1, 6, 1, 0, 0};      // status message 1
  k.OneKeys[3] = {1, 1, 2, 1, 6, 2, 0, 0};      // status message 2 is empty
  k.OneKeys[4] = {1, 1, 2, 1, 2, 7, 0, 0};      // other kinds keep their value
  Write();
  EXPECT_TRUE(State().buildOk);

  EXPECT_EQ(Bytes(kOneTouchKeys, 8), (std::vector<uint8_t>{1, 2, 2, 0xFF, 0, 0xFF, 0, 0xFF}));
  std::vector<uint8_t> status = Padded("On my way", 32);
  EXPECT_EQ(Bytes(kStatusTexts, 32), status);
  EXPECT_EQ(Bytes(kStatusTexts + 32, 32), std::vector<uint8_t>(32, 0));
  // The last of the 32 bytes is kept for the ending 0, so the 32nd 'z' is dropped.
  std::vector<uint8_t> cut(31, 'z');
  cut.push_back(0);
  EXPECT_EQ(Bytes(kStatusTexts + 32 * 9, 32), cut);
  // One bit per status message, lowest bit first: message 9 is bit 1 of byte 1, hence 0x02.
  EXPECT_EQ(Bytes(kOneTouchMessageBitmap, 4), (std::vector<uint8_t>{0x01, 0x02, 0, 0}));

  const std::vector<std::vector<uint8_t>> operations = {
      {2, 5, 1, 3, 0x0F, 0x27, 0x00, 0x00, 0x01}, {1, 1, 0, 3, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
      {1, 1, 1, 5, 0x00, 0x00, 0x00, 0x00, 0x00}, {1, 1, 1, 5, 0x00, 0x00, 0x00, 0x00, 0xFF},
      {1, 1, 1, 1, 0x00, 0x00, 0x00, 0x00, 0x06},
  };
  for (size_t i = 0; i < operations.size(); ++i)
    EXPECT_EQ(Bytes(kKeyOperations + 48 * static_cast<int32_t>(i), 9), operations[i]) << i;
  EXPECT_EQ(k.OneKeys[1].Content_ID, 5) << "the working record is left as it was";
  // 18 key records of 48 bytes from 0x500 end at offset 2144, so this is the block holding the
  // last byte of the last key. The map has one entry per 16 bytes.
  EXPECT_NE(State().TransferBlockMap[(kOneTouchKeys + 2143) / 16], 0);
  EXPECT_NE(State().TransferBlockMap[kOneTouchMessageBitmap / 16], 0);
}

TEST_F(KeyAlarmImageTest, OneTouchKeysReadBack) {
  // Quick calls: kind 1 allows entries 0..15, kind 3 entries 0..99.
  PutBytes(kOneTouchKeys, {1, 20, 3, 20, 7, 4, 2, 23});
  // Status messages 0 and 1 used; message 1 holds only blanks.
  PutBytes(kOneTouchMessageBitmap, {0x03});
  PutBytes(kStatusTexts, {'O', 'K', 0});
  // Message 1 has its bit set but a blank text, so it is read as not in use and "kept" stays.
  // Message 2 has its bit clear, and its text is emptied.
  std::memset(CommData() + kStatusTexts + 32, ' ', 31);
  PutBytes(kKeyOperations, {3, 4, 1, 3, 0x0F, 0x27, 0x00, 0x00, 0x63});
  PutBytes(kKeyOperations + 48, {1, 2, 0xFF, 5, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F});
  // 0x2710 is 10000, which plus one would be contact 10001, past the last contact, so the key ends
  // up with no contact.
  PutBytes(kKeyOperations + 96, {1, 2, 0, 4, 0x10, 0x27, 0x00, 0x00, 0x64});
  model::OneKeyData& k = Keys();
  k.S_Content[1].Valid = 1;
  platform::SetFixedText(k.S_Content[1].Content, u"kept");
  platform::SetFixedText(k.S_Content[2].Content, u"cleared");
  k.OneKeys[3].Content_ID = 9;
  StartRead();
  GetOneKeyFromCommData();

  EXPECT_EQ(k.Q_Call[0].Kind, 1);
  EXPECT_EQ(k.Q_Call[0].Call_ID, 0);
  EXPECT_EQ(k.Q_Call[1].Call_ID, 21);
  EXPECT_EQ(k.Q_Call[2].Call_ID, 0) << "kind 7 names no list";
  EXPECT_EQ(k.Q_Call[3].Call_ID, 24);
  EXPECT_EQ(k.S_Content[0].Valid, 1);
  EXPECT_EQ(Text(k.S_Content[0].Content), QStringLiteral("OK"));
  EXPECT_EQ(k.S_Content[1].Valid, 0);
  EXPECT_EQ(Text(k.S_Content[1].Content), QStringLiteral("kept"));
  EXPECT_EQ(Text(k.S_Content[2].Content), QString());
  EXPECT_EQ(k.OneKeys[0].Kind, 3);
  EXPECT_EQ(k.OneKeys[0].MenuType, 4);
  EXPECT_EQ(k.OneKeys[0].CallAttr, 2);
  EXPECT_EQ(k.OneKeys[0].CallKind, 4);
  EXPECT_EQ(k.OneKeys[0].CallList, 10000);
  EXPECT_EQ(k.OneKeys[0].Content_ID, 100);
  EXPECT_EQ(k.OneKeys[1].CallAttr, 0);
  EXPECT_EQ(k.OneKeys[1].CallKind, 6);
  EXPECT_EQ(k.OneKeys[1].CallList, 0);
  EXPECT_EQ(k.OneKeys[1].Content_ID, 32);
  EXPECT_EQ(k.OneKeys[2].CallKind, 5);
  EXPECT_EQ(k.OneKeys[2].CallList, 0) << "10001 is no contact";
  EXPECT_EQ(k.OneKeys[3].Content_ID, 9) << "other kinds keep their content";
}

TEST_F(KeyAlarmImageTest, StatusMessageOfThirtyTwoBytesGoesInWholeCharacters) {
  // Older files and the list import may hold 32 bytes; the radio keeps 31
  // and a 0, so a double-byte character in bytes 31 and 32 is left out.
  model::StatusMessageEntry& s = Keys().S_Content[4];
  s.Valid = 1;
  const QByteArray stored = QByteArray(30, 'a') + platform::ToAnsi(u"\u4E2D");
  ASSERT_EQ(stored.size(), 32);
  // Copied raw so that the 32 bytes hold no ending 0. Cutting at 31 would leave half of the
  // double-byte character, so the writer stops after the 30 letters and fills up with zeros.
  std::memcpy(s.Content, stored.constData(), sizeof s.Content);
  Write();
  EXPECT_TRUE(State().buildOk);
  std::vector<uint8_t> expected(30, 'a');
  expected.insert(expected.end(), {0, 0});
  EXPECT_EQ(Bytes(kStatusTexts + 32 * 4, 32), expected);
}

TEST_F(KeyAlarmImageTest, OneTouchValuesThatDoNotFitFailTheWrite) {
  // 256 does not fit the one byte for MenuType. Key 17 is the last one, so the check has to reach
  // the end of the table, and the failure is reported once.
  Keys().OneKeys[17].MenuType = 256;
  Keys().Q_Call[0].Kind = 1;
  Write();
  EXPECT_FALSE(State().buildOk);
  EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("SetCommDataByOneKeyError")});
}

TEST_F(KeyAlarmImageTest, AlarmLayoutAndReadBack) {
  model::AlertData& a = Alert();
  a.AnaKind = 1;
  a.ToneType = 2;
  a.Tone_ID = 3;
  a.Time = 4;
  a.Tx_Time = 5;
  a.Rx_Time = 6;
  a.AnaChan = 300;
  a.Set = 7;
  a.Cycle = 8;
  a.DigiKind = 9;
  a.DigiChan = 4001;
  a.Digi_Time = 10;
  a.Digi_Tx_Time = 11;
  a.Digi_Rx_Time = 12;
  a.Digi_Set = 13;
  a.Digi_Cycle = 14;
  a.AloneTime = 15;
  a.AloneProTime = 16;
  a.AloneAck = 1;
  a.DigiAlarmRevEn = 255;
  a.AlarmCall = imagetest::MakeContact(1234567, 1, u"ABCDEFGHIJKLMNOP");
  a.AlarmCall.Ring = 0x1F;
  platform::SetFixedText(a.AlarmCall.City, u"Paris");
  platform::SetFixedText(a.AlarmCall.CallSign, u"not kept");
  platform::SetFixedText(a.AlarmText1, u"Help");
  StartBuild();
  SetCommDataByAlarm();
  EXPECT_TRUE(State().buildOk);

  // Channels take two bytes, low byte first: 300 is 2C 01. DigiChan comes after the three digital
  // times, at offsets 14 and 15, not next to DigiKind.
  EXPECT_EQ(Bytes(kAlarmSettings, 22),
            (std::vector<uint8_t>{1,  2,  3,  4,    5,    6,  0x2C, 0x01, 7,  8, 9,
                                  10, 11, 12, 0xA1, 0x0F, 13, 14,   15,   16, 1, 255}));
  // Type at offset 0, name in 18 bytes, city in 16, the ID at offset 35 as eight decimal digits,
  // two per byte, then the ring: 40 bytes in all.
  std::vector<uint8_t> contact = {0x01};
  imagetest::Append(contact, Padded("ABCDEFGHIJKLMNOP", 18));
  imagetest::Append(contact, Padded("Paris", 16));
  imagetest::Append(contact, {0x01, 0x23, 0x45, 0x67, 0x0F});
  EXPECT_EQ(Bytes(kAlarmCallContact, 40), contact);
  EXPECT_EQ(Bytes(kAlarmCallContact + 40, 8), std::vector<uint8_t>(8, 0));

  StartRead();
  GetAlarmFromCommData();
  EXPECT_TRUE(State().readOk);
  EXPECT_EQ(a.AnaChan, 300);
  EXPECT_EQ(a.DigiChan, 4001);
  EXPECT_EQ(a.DigiAlarmRevEn, 255);
  EXPECT_EQ(a.Digi_Rx_Time, 12);
  EXPECT_EQ(a.AlarmCall.Call_Type, 1);
  EXPECT_EQ(a.AlarmCall.Code, 1234567);
  EXPECT_EQ(a.AlarmCall.Ring, 0x0F);
  EXPECT_EQ(Text(a.AlarmCall.Name), QStringLiteral("ABCDEFGHIJKLMNOP"));
  EXPECT_EQ(Text(a.AlarmCall.City), QStringLiteral("Paris"));
  // The image has no bytes for the call sign or for AlarmText1, so a read leaves both empty.
  EXPECT_EQ(Text(a.AlarmCall.CallSign), QString());
  EXPECT_EQ(a.AlarmCall.Valid, 0);
  EXPECT_EQ(Text(a.AlarmText1), QString());
}

TEST_F(KeyAlarmImageTest, AlarmValuesThatDoNotFitFailTheWrite) {
  Alert().Cycle = 256;
  StartBuild();
  SetCommDataByAlarm();
  // The bad value is put right before the next one is set, so each of the three messages has a
  // single cause. The writer reports again even though buildOk is already false.
  Alert().Cycle = 0;
  Alert().AnaChan = -1;
  SetCommDataByAlarm();
  Alert().AnaChan = 0;
  Alert().AlarmCall.Code = -5;
  SetCommDataByAlarm();
  EXPECT_FALSE(State().buildOk);
  EXPECT_EQ(notifier_.Texts(), QStringList(3, QStringLiteral("SetCommDataByAlarmError")));
}

TEST_F(KeyAlarmImageTest, AlarmThatCannotBeReadLeavesTheSettingsAsTheyWere) {
  struct Case {
    const char* what;
    int32_t address;
    std::vector<uint8_t> bytes;
  };
  // The first case makes the DigiChan word 0x8000, beyond what a signed 16-bit field holds. The
  // second has the digit A in the last byte of the contact ID.
  const Case cases[] = {
      {"channel high byte 0x80", kAlarmSettings + 0x0F, {0x80}},
      {"ID bytes that are not decimal", kAlarmCallContact + 35, {0x01, 0x23, 0x45, 0x6A}},
  };
  for (const Case& c : cases) {
    imagetest::ResetImageState();
    notifier_.Clear();
    Alert().AnaKind = 42;
    std::memcpy(CommData() + c.address, c.bytes.data(), c.bytes.size());
    StartRead();
    GetAlarmFromCommData();
    EXPECT_FALSE(State().readOk) << c.what;
    // AnaKind comes from the first byte of the block, ahead of both bad values, yet it keeps 42: a
    // failed read stores nothing, not even the fields before the fault.
    EXPECT_EQ(Alert().AnaKind, 42) << c.what;
    EXPECT_EQ(notifier_.Texts(),
              QStringList{QStringLiteral("GetAlarmFromCommData_Error:---\r\n24C1400\r\n") +
                          DumpCommDataHex(kAlarmSettings, 32)})
        << c.what;
  }
}

}  // namespace
