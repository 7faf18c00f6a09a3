// Record types, list kinds, the two data sets and the stored channel form.
#include <gtest/gtest.h>

#include <QtEndian>
#include <array>
#include <cstring>

#include "model/channel_record_form.h"
#include "model/data_set.h"
#include "model/list_kind.h"
#include "model/record_layout.h"
#include "platform/codec.h"

namespace {

using namespace model;

// Row i of the table describes kind i, so the position of a row doubles as the expected number of
// its kind; a row added out of order fails the first check in the loop.
TEST(ListKinds, NumbersAndRecordCounts) {
  struct Row {
    int kind;
    int count;
  };
  const Row rows[] = {{kListChannels, 4002},
                      {kListRadioIds, 250},
                      {kListZones, 250},
                      {kListScanLists, 250},
                      {kListAddressBook, 128},
                      {kListContacts, 10000},
                      {kListSpare1, 256},
                      {kListSpare2, 256},
                      {kListSpare3, 256},
                      {kListSms1, 100},
                      {kListSms2, 100},
                      {kListSms3, 100},
                      {kListPresetSms, 100},
                      {kListFmChannels, 101},
                      {kListRecordings, 50000},
                      {kListGroupLists, 250},
                      {kListEncryptionKeys, 32},
                      {kListDmrIds, 160000},
                      {kListAutoRepeaterOffsets, 250}};
  // A kind added to the enumeration without a row here stops the test at this point, since the
  // loop below would not notice the gap.
  ASSERT_EQ(std::size(rows), static_cast<size_t>(kListKindCount));
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(rows[i].kind, static_cast<int>(i));
    EXPECT_EQ(ListRecordCount(rows[i].kind), rows[i].count) << "kind " << rows[i].kind;
  }
  // The last kind is 18, so 19 and -1 lie just outside on either side; both must report zero
  // records, which leaves a caller's loop over the records nothing to do.
  EXPECT_EQ(ListRecordCount(19), 0);
  EXPECT_EQ(ListRecordCount(-1), 0);
  // The pages must cover the list with no remainder: 8 pages of 20000 rows make 160000 records.
  EXPECT_EQ(kDmrIdPageCount * kDmrIdPageSize, kDmrIdCount);
}

TEST(DataSets, TablesHaveTheirSizes) {
  DataSet& set = Working();
  EXPECT_EQ(set.Channels.size(), 4002u);
  EXPECT_EQ(set.RadioIds.size(), 250u);
  EXPECT_EQ(set.Zones.size(), 250u);
  EXPECT_EQ(set.Zones[0].CH_Index.size(), 250u);
  EXPECT_EQ(set.ScanLists.size(), 250u);
  EXPECT_EQ(set.ScanLists[0].CH_Index.size(), 50u);
  EXPECT_EQ(set.ScanLists[0].Zone_Index.size(), 50u);
  EXPECT_EQ(set.AddressBook.size(), 128u);
  EXPECT_EQ(set.Contacts.size(), 10000u);
  EXPECT_EQ(set.RX_Contacts.size(), 160000u);
  EXPECT_EQ(set.SpareLists.size(), 3u);
  EXPECT_EQ(set.SpareLists[0].size(), 256u);
  EXPECT_EQ(set.SmsLists.size(), 4u);
  EXPECT_EQ(set.SmsLists[0].size(), 100u);
  // The addresses are compared because PresetSms() has to be another way into the fourth message
  // list, not a copy that could drift away from it.
  EXPECT_EQ(&set.PresetSms(), &set.SmsLists[3]);
  EXPECT_EQ(set.FmChannels.size(), 101u);
  EXPECT_EQ(set.Recordings.size(), 50000u);
  EXPECT_EQ(set.RecordingAudios.size(), 50000u);
  EXPECT_EQ(set.GroupLists.size(), 250u);
  EXPECT_EQ(set.GroupLists[0].ContactID.size(), 64u);
  EXPECT_EQ(set.EncryptionKeys.size(), 32u);
  EXPECT_EQ(set.AutoRepFreqs.size(), 250u);
  EXPECT_EQ(set.Tone2Decode.size(), 16u);
  EXPECT_EQ(set.DTMFOwnIds.size(), 250u);
  EXPECT_EQ(set.Tone5OwnIds.size(), 250u);
  EXPECT_EQ(set.Header.Tone5.Info.size(), 100u);
  EXPECT_EQ(set.Header.Tone5.InfoCode.size(), 16u);
  EXPECT_EQ(set.Header.DTMF.EncInfo.size(), 16u);
  EXPECT_EQ(set.Header.Tone2.Inf.size(), 24u);
  EXPECT_EQ(set.Header.OneKey.Q_Call.size(), 4u);
  EXPECT_EQ(set.Header.OneKey.S_Content.size(), 32u);
  EXPECT_EQ(set.Header.OneKey.OneKeys.size(), 18u);
  EXPECT_EQ(set.AutoRepFreq.size(), 4u);
  EXPECT_EQ(sizeof(set.GpsExampleText), 32u);
  EXPECT_EQ(sizeof(set.PowerOn), 106u);
}

TEST(DataSets, TwoDistinctSetsCopiedByAssignment) {
  DataSet& working = Working();
  DataSet& image = FileImage();
  ASSERT_NE(&working, &image);
  // Repeated calls must hand back the same object, as other code reaches the sets through these
  // calls instead of passing them along.
  EXPECT_EQ(&working, &Working());
  EXPECT_EQ(&image, &FileImage());

  // The marks sit in the last record of their tables, so a copy that stopped short of the end
  // would show.
  working.RX_Contacts[159999].Code = 1234567;
  platform::SetFixedText(working.Channels[4001].Name, u"VFO B");
  working.RecordingAudios[7].Audio = QByteArray("abc");
  working.Header.Option.AprsTxFreq = 433.5;
  image = working;
  EXPECT_EQ(image.RX_Contacts[159999].Code, 1234567);
  EXPECT_EQ(platform::FixedText(image.Channels[4001].Name), QStringLiteral("VFO B"));
  EXPECT_EQ(image.Header.Option.AprsTxFreq, 433.5);
  // The audio bytes are copied, not shared: a change in one set stays there.
  working.RecordingAudios[7].Audio[0] = 'x';
  // If both sets held the same bytes, the image would now read "xbc".
  EXPECT_EQ(image.RecordingAudios[7].Audio, QByteArray("abc"));
  // The two sets outlive the test, so the audio put in here is taken out again.
  working.RecordingAudios[7].Audio.clear();
  image.RecordingAudios[7].Audio.clear();
}

TEST(DataSets, AKeptCopyHoldsTheSetAsItWasAndOneTakenMeanwhileHoldsItsOwn) {
  DataSet& working = Working();
  // A reference into the working set: the plain assignments below change the set itself, behind
  // the back of the copies being kept.
  int32_t& code = working.RX_Contacts[159999].Code;
  const int32_t before = code;
  code = 111;
  working.RecordingAudios[3].Audio = QByteArray("audio");
  {
    const KeptDataSet first(working);
    code = 222;
    {
      const KeptDataSet second(working);
      code = 333;
      EXPECT_EQ((*second).RX_Contacts[159999].Code, 222);
    }
    // The inner copy has ended by now. The outer one must still read 111, neither the 222 the
    // inner one held nor the 333 now in the set.
    EXPECT_EQ((*first).RX_Contacts[159999].Code, 111);
    EXPECT_EQ((*first).RecordingAudios[3].Audio, QByteArray("audio"));
  }
  // An ended copy holds no audio of the set any more.
  EXPECT_TRUE(working.RecordingAudios[3].Audio.isDetached());
  {
    // With both earlier copies gone, a new one has to start from the current contents, 333, and
    // not from what is left of an older copy.
    const KeptDataSet again(working);
    EXPECT_EQ((*again).RX_Contacts[159999].Code, 333);
  }
  code = before;
  working.RecordingAudios[3].Audio.clear();
}

// Edition A's stored channel, checked against byte positions written by hand.
TEST(StoredChannel, EditionAByteTable) {
  // This stops the test on failure, because the fixed byte positions checked below mean nothing
  // unless the layout holds.
  ASSERT_TRUE(IsContiguousLayout(ChannelLayoutEditionA(), kStoredChannelSize));

  CHData ch{};
  // The two bytes differ so that their order can be seen: little-endian storage puts 0x02 first
  // and 0x01 second.
  ch.ID = 0x0102;
  ch.Valid = 1;
  ch.RX_Fre = 440.0;
  ch.Dup = 2;
  ch.Offset_Fre = 5.0;
  ch.Type = 3;
  ch.Define_CTCSS = 2511;
  ch.Call_ID = 0x01020304;
  ch.Own_ID = 7;
  ch.ScanList = 255;
  ch.Alone = 1;
  ch.Spare1 = 0x1122;
  ch.EMG_Kind = 1;
  platform::SetFixedText(ch.Name, u"Ch");
  ch.PendingContact = -1;
  ch.Spare2 = -1;
  ch.R2ToneDecGroup = 3;
  ch.DtmfOwnId = 0xAA;  // edition B's fields are not in edition A's form
  ch.R5toneOwnId = 0xBB;
  ch.ChannelScanListSet.fill(0xCC);
  ch.link_measure = 1;
  ch.simplex = 2;
  ch.DigiAprsUpDate = 3;
  ch.DigiAprsUpNum = 4;
  // A rising sequence shows a shift by even one byte: the 94 values must land at positions 120 to
  // 213, reading 1 at the first and 94 at the last.
  for (int i = 0; i < 94; ++i) ch.Reserve[i] = static_cast<uint8_t>(i + 1);

  std::array<uint8_t, kStoredChannelSize> b{};
  StoreChannelRecordEditionA(ch, b.data());

  auto i16 = [&](int at) { return qFromLittleEndian<int16_t>(b.data() + at); };
  auto i32 = [&](int at) { return qFromLittleEndian<int32_t>(b.data() + at); };
  EXPECT_EQ(b[0], 0x02);
  EXPECT_EQ(b[1], 0x01);
  EXPECT_EQ(i16(2), 1);
  // 440.0 is 0x407B800000000000, little-endian.
  const uint8_t fre[8] = {0, 0, 0, 0, 0, 0x80, 0x7B, 0x40};
  EXPECT_EQ(std::memcmp(b.data() + 4, fre, 8), 0);
  EXPECT_EQ(i16(12), 2);
  // Position 14 is not a multiple of eight, so the bytes are copied into a double instead of being
  // read through a cast pointer.
  double offset;
  std::memcpy(&offset, b.data() + 14, 8);
  EXPECT_EQ(offset, 5.0);
  EXPECT_EQ(i16(22), 3);
  EXPECT_EQ(i16(48), 2511);
  EXPECT_EQ(i32(50), 0x01020304);
  EXPECT_EQ(i16(54), 7);
  EXPECT_EQ(i16(62), 255);
  EXPECT_EQ(i16(86), 1);
  EXPECT_EQ(i16(88), 0x1122);
  EXPECT_EQ(i16(90), 1);
  // The name fills its 16 bytes, 92 to 107, with two letters and fourteen blanks; no 0 byte ends
  // it.
  EXPECT_EQ(std::memcmp(b.data() + 92, "Ch              ", 16), 0);
  EXPECT_EQ(i32(108), -1);
  EXPECT_EQ(i16(112), -1);
  EXPECT_EQ(i16(114), 3);
  EXPECT_EQ(b[116], 1);
  EXPECT_EQ(b[117], 2);
  EXPECT_EQ(b[118], 3);
  EXPECT_EQ(b[119], 4);
  EXPECT_EQ(b[120], 1);
  EXPECT_EQ(b[213], 94);
  // The three marker values occur in no stored field, the reserve bytes stopping at 94, so meeting
  // one anywhere means that a field of edition B has leaked into the form.
  for (uint8_t v : b) {
    EXPECT_NE(v, 0xAA);
    EXPECT_NE(v, 0xBB);
    EXPECT_NE(v, 0xCC);
  }

  // Reading the bytes back gives every stored field; fields the form does not
  // carry keep the values the record had.
  CHData back{};
  back.DtmfOwnId = 9;
  LoadChannelRecordEditionA(b.data(), back);
  EXPECT_EQ(back.ID, ch.ID);
  EXPECT_EQ(back.RX_Fre, 440.0);
  EXPECT_EQ(back.Offset_Fre, 5.0);
  EXPECT_EQ(back.Call_ID, ch.Call_ID);
  EXPECT_EQ(back.PendingContact, -1);
  EXPECT_EQ(back.Spare2, -1);
  EXPECT_EQ(platform::FixedText(back.Name), QStringLiteral("Ch"));
  EXPECT_EQ(std::memcmp(back.Reserve, ch.Reserve, 94), 0);
  EXPECT_EQ(back.DtmfOwnId, 9);
  std::array<uint8_t, kStoredChannelSize> again{};
  StoreChannelRecordEditionA(back, again.data());
  // Comparing the whole form covers the fields not checked one by one: one dropped on loading
  // would stay zero in the new record and differ here if it held anything else.
  EXPECT_EQ(again, b);
}

}  // namespace
