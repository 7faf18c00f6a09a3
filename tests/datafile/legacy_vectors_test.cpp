// The two legacy layouts, each as one small file built byte by byte from the
// record layouts and section tables of the legacy format, not by the
// program's exporter: the counted layout with unpacked contacts, a packed DMR
// ID list and old receive group lists, and the full layout of the earliest
// form (the oldest header, ending after the receive group lists).
#include <gtest/gtest.h>

#include "byte_table.h"
#include "file_fixture.h"
#include "platform/codec.h"

namespace {

using datafiletest::ByteTable;

constexpr int kHeaderSize = 12642;
constexpr int kOldestHeaderSize = 13042;
constexpr int kOptionAt = 9698;  // in the current header; 400 more in the oldest
constexpr int kChannelSize = 214;
constexpr int kRadioIdSize = 37;
constexpr int kContactSize = 172;
constexpr int kOldGroupSize = 82;

// A header: model word, band, radio version, the settings records 0 but for
// the five flags that end OptionData (scan numbering, group-list form,
// contacts packed, DMR ID list packed, counted layout).
QByteArray Header(bool oldest, std::array<int, 5> flags) {
  ByteTable t;
  t.T("VendraE", 8).I2(0).T("V102", 4);
  const int size = oldest ? kOldestHeaderSize : kHeaderSize;
  t.Fill(size - 14);
  const int option = kOptionAt + (oldest ? 400 : 0);
  for (int i = 0; i < 5; ++i) t.bytes[option + 235 + i] = static_cast<char>(flags[i]);
  return t.bytes;
}

// A channel: number, in use, receive frequency, name; the contact references
// at 108 and the word at 112 as a reset leaves them (-1).
QByteArray Channel(int number, double rxMHz, const char* name) {
  ByteTable t;
  t.I2(number).I2(1).F64(rxMHz).I2(0).F64(0.0).Fill(92 - 22).T(name, 16).L(-1, 4).I2(-1);
  t.Fill(kChannelSize - 114);
  return t.bytes;
}

QByteArray RadioId(int number, int32_t code, const char* name) {
  ByteTable t;
  t.I2(number).I2(1).L(code, 4).I2(1).T(name, 16).Fill(kRadioIdSize - 26);
  return t.bytes;
}

QByteArray Contact(int number, int callType, int32_t code, const char* name) {
  ByteTable t;
  t.L(number, 4).I2(1).I2(callType).T(name, 16).Fill(26 - 24).Fill(15).Fill(1).L(code, 4).I2(1);
  t.Fill(kContactSize - 48);
  return t.bytes;
}

// The old receive group list: number, used word, name, member count, 14 members.
QByteArray OldGroupList(int number, const char* name, std::vector<int32_t> members) {
  ByteTable t;
  t.I2(number).I2(1).T(name, 20).I2(static_cast<int>(members.size()));
  for (int i = 0; i < 14; ++i) t.L(i < static_cast<int>(members.size()) ? members[i] : -1, 4);
  return t.bytes;
}

// The packed record of the format's own example with call type 0 (a private
// call): ID 1, DMR ID 1234567, name "abc", the other texts empty; then the
// byte that ends every stream.
const QByteArray kPackedStream = QByteArray::fromHex(
                                     "87D612010000"
                                     "61F1180000000000") +
                                 QByteArray(1, '\0');

class LegacyVectors : public datafiletest::DataFileTest {
 protected:
  int16_t Open(const QByteArray& bytes) {
    const QString path = Path(QStringLiteral("vector.dcf"));
    EXPECT_TRUE(WriteFile(path, bytes));
    int16_t quiet = 0;
    return datafile::OpenDataFileAt(path, quiet);
  }
};

TEST_F(LegacyVectors, CountedLayout) {
  ByteTable f;
  // Scan numbering current, old group lists, contacts unpacked, DMR IDs packed, counted.
  f.Append(Header(false, {1, 0, 0, 1, 1}));
  int32_t counts[100] = {};
  counts[0] = 1;   // channels
  counts[1] = 1;   // radio IDs
  counts[5] = 1;   // contacts
  counts[6] = 1;   // DMR ID list
  counts[16] = 1;  // receive group lists
  for (int32_t c : counts) f.L(c, 4);
  f.Append(Channel(3, 438.5, "Legacy"));
  f.Append(RadioId(1, 1234567, "Radio"));
  f.Append(Contact(2, 1, 9, "Group"));  // moves to slot 1
  f.L(kPackedStream.size(), 4).Append(kPackedStream);
  f.Append(OldGroupList(1, "Grp", {0, 5}));
  // Encryption keys, auto-repeater offsets, 2-tone decode entries.
  f.L(0x1234, 4).L(0xFFFF, 4);
  for (int i = 1; i < 32; ++i) f.L(0xFFFF, 4).L(0xFFFF, 4);
  f.F64(0.6);
  for (int i = 1; i < 250; ++i) f.F64(0.0);
  f.Fill(16 * 53);
  // Prompt tones, position text, friends (DMR ID list entry 0), auto-repeater
  // range, APRS, power-on channels.
  f.L(1000, 4).L(100, 4).Fill(120 - 8);
  f.T("POS", 32);
  f.L(1, 4).L(0, 4);
  f.F64(145.0).F64(146.0).F64(435.0).F64(436.0);
  f.Fill(145).Fill(106);

  ASSERT_NE(Open(f.bytes), 0) << rec_.Texts().join(u'|').toStdString();
  EXPECT_EQ(rec_.Texts(), QStringList{QStringLiteral("Load File OK")});
  const model::DataSet& w = model::Working();
  EXPECT_EQ(w.Channels[0].Valid, 0);
  EXPECT_EQ(w.Channels[2].Valid, 1);
  EXPECT_EQ(w.Channels[2].ID, 3);
  EXPECT_DOUBLE_EQ(w.Channels[2].RX_Fre, 438.5);
  EXPECT_EQ(platform::FixedText(w.Channels[2].Name), QStringLiteral("Legacy"));
  EXPECT_EQ(w.RadioIds[0].Code, 1234567);
  EXPECT_EQ(w.RadioIds[0].CC, 1);
  EXPECT_EQ(w.Contacts[0].Valid, 0);
  EXPECT_EQ(w.Contacts[1].Valid, 1);
  EXPECT_EQ(w.Contacts[1].Call_Type, 1);
  EXPECT_EQ(w.Contacts[1].Code, 9);
  EXPECT_EQ(platform::FixedText(w.Contacts[1].Name), QStringLiteral("Group"));
  EXPECT_EQ(w.RX_Contacts[0].Code, 1234567);
  EXPECT_EQ(w.RX_Contacts[0].Call_Type, 0);
  EXPECT_EQ(platform::FixedText(w.RX_Contacts[0].Name), QStringLiteral("abc"));
  EXPECT_EQ(w.RX_Contacts[0].MyFriend, 1);
  EXPECT_EQ(w.RX_Contacts[1].Valid, 0);
  const model::GCallData& g = w.GroupLists[0];
  EXPECT_EQ(platform::FixedText(g.G_Name), QStringLiteral("Grp"));
  EXPECT_EQ(g.G_Count, 2);
  EXPECT_EQ(g.ContactID[1], 5);
  EXPECT_EQ(g.ContactID[2], -1);
  EXPECT_EQ(w.EncryptionKeys[0].Code_N, 0x1234);
  EXPECT_DOUBLE_EQ(w.AutoRepFreqs[0], 0.6);
  EXPECT_EQ(w.ToneTip.S[0].Freq, 1000);
  EXPECT_EQ(platform::FixedText(w.GpsExampleText), QStringLiteral("POS"));
  EXPECT_DOUBLE_EQ(w.AutoRepFreq[3], 436.0);
}

TEST_F(LegacyVectors, FullLayoutOfTheEarliestForm) {
  // Every record of every list, used or not, up to the receive group lists;
  // the oldest header is chosen by the file's length alone.
  ByteTable f;
  f.bytes.reserve(33032348);
  f.Append(Header(true, {0, 0, 0, 0, 0}));
  const qsizetype channels = f.bytes.size();
  f.Fill(4002 * kChannelSize);
  f.bytes.replace(channels + 7 * kChannelSize, kChannelSize, Channel(8, 145.5, "Full"));
  const qsizetype radioIds = f.bytes.size();
  f.Fill(250 * kRadioIdSize);
  f.bytes.replace(radioIds, kRadioIdSize, RadioId(1, 7654321, "First"));
  f.Fill(250 * 611 + 250 * 298 + 128 * 52);  // zones, scan lists, address book
  f.Fill(10000 * kContactSize);              // contacts
  const qsizetype dmrIds = f.bytes.size();
  f.Fill(160000 * kContactSize);
  f.bytes.replace(dmrIds + 159999 * kContactSize, kContactSize, Contact(160000, 0, 262, "Last"));
  f.Fill(3 * 256 * 44 + 4 * 100 * 306 + 101 * 30);  // spare lists, messages, FM channels
  f.Fill(50000 * 46);                               // recording list
  for (int i = 0; i < 50000; ++i) f.I2(0).I2(0);    // audio entries without audio
  const qsizetype groups = f.bytes.size();
  f.Fill(250 * kOldGroupSize);
  f.bytes.replace(groups + 249 * kOldGroupSize, kOldGroupSize, OldGroupList(250, "End", {3}));
  ASSERT_EQ(f.bytes.size(), 33032348);

  ASSERT_NE(Open(f.bytes), 0) << rec_.Texts().join(u'|').toStdString();
  EXPECT_EQ(rec_.Texts(), QStringList{QStringLiteral("Load File OK")});
  const model::DataSet& w = model::Working();
  EXPECT_EQ(w.Channels[7].Valid, 1);
  EXPECT_DOUBLE_EQ(w.Channels[7].RX_Fre, 145.5);
  EXPECT_EQ(platform::FixedText(w.Channels[7].Name), QStringLiteral("Full"));
  EXPECT_EQ(w.Channels[6].Valid, 0);
  EXPECT_EQ(w.RadioIds[0].Code, 7654321);
  EXPECT_EQ(w.RX_Contacts[159999].Valid, 1);
  EXPECT_EQ(w.RX_Contacts[159999].Code, 262);
  EXPECT_EQ(platform::FixedText(w.RX_Contacts[159999].Name), QStringLiteral("Last"));
  EXPECT_EQ(w.GroupLists[249].Valid, 1);
  EXPECT_EQ(w.GroupLists[249].G_Count, 1);
  EXPECT_EQ(w.GroupLists[249].ContactID[0], 3);
  // The full layout always leaves the contact-column option on.
  EXPECT_EQ(w.Header.Option.ContactOutSetEn, 1);
}

}  // namespace
