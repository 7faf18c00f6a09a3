#include "datafile/packed_contacts.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "datafile/file_data.h"
#include "model/data_set.h"
#include "platform/codec.h"
#include "platform/notifier.h"

namespace {

using datafile::FileData;
using datafile::PackedContactStream;
using model::ContactData;

ContactData Contact(int32_t id, int32_t code, int16_t callType, int16_t ring, const char* name) {
  ContactData c{};
  c.ID = id;
  c.Valid = 1;
  c.Code = code;
  c.Call_Type = callType;
  c.Ring = ring;
  platform::SetFixedText(c.Name, QString::fromUtf8(name));
  platform::SetFixedText(c.City, u"");
  platform::SetFixedText(c.CallSign, u"");
  platform::SetFixedText(c.Prov, u"");
  platform::SetFixedText(c.Country, u"");
  platform::SetFixedText(c.Remarks, u"");
  return c;
}

QByteArray StreamBytes(const PackedContactStream& s) {
  return QByteArray(reinterpret_cast<const char*>(s.Data()), s.Length());
}

// The program's one stream buffer serves every test: it is 14 MB.
PackedContactStream& Stream() { return datafile::ContactStream(); }

// Packs the records one by one, each with its own ID, and ends the stream.
void PackRecords(const std::vector<ContactData>& records) {
  int32_t position = 0;
  for (const ContactData& c : records)
    EXPECT_TRUE(datafile::SetContacts_Compression(Stream(), position, c));
  Stream().Data()[position] = 0;
  Stream().SetLength(position + 1);
}

QByteArray PackOne(const ContactData& c) {
  PackRecords({c});
  // The record without the trailing byte.
  return StreamBytes(Stream()).chopped(1);
}

ContactData DecodeOne(const QByteArray& bytes, int32_t* end = nullptr) {
  ContactData c{};
  int32_t position = 0;
  EXPECT_TRUE(datafile::DecodePackedRecord(reinterpret_cast<const uint8_t*>(bytes.constData()),
                                           bytes.size(), position, c));
  if (end) *end = position;
  return c;
}

QByteArray Field(const char* data, size_t n) { return QByteArray(data, static_cast<qsizetype>(n)); }

class PackedContactsTest : public ::testing::Test {
 protected:
  platform::RecordingNotifier rec_;
  platform::ScopedNotifier scope_{&rec_};
};

TEST_F(PackedContactsTest, PacksTheDocumentedExample) {
  const QByteArray packed = PackOne(Contact(1, 1234567, 1, 0, "abc"));
  EXPECT_EQ(packed.toHex(' '), QByteArray("87 d6 12 01 00 10 61 f1 18 00 00 00 00 00"));
  const ContactData c = DecodeOne(packed);
  EXPECT_EQ(c.ID, 1);
  EXPECT_EQ(c.Code, 1234567);
  EXPECT_EQ(c.Call_Type, 1);
  EXPECT_EQ(c.Ring, 0);
  EXPECT_EQ(c.Valid, 1);
  EXPECT_EQ(Field(c.Name, 16), QByteArray("abc\0            ", 16));
  EXPECT_EQ(Field(c.City, 15), QByteArray("\0              ", 15));
}

TEST_F(PackedContactsTest, RecordLengthsAndTexts) {
  ContactData full = Contact(7, 1, 0, 3, "ABCDEFGHIJKLMNOP");
  platform::SetFixedText(full.City, u"CityCityCityCit");
  platform::SetFixedText(full.CallSign, u"CALLSIGN");
  platform::SetFixedText(full.Prov, u"ProvProvProvProv");
  platform::SetFixedText(full.Country, u"CountryCountryCo");
  platform::SetFixedText(full.Remarks, u"RemarksRemarksRe");
  const struct {
    const char* what;
    ContactData record;
    int length;
  } cases[] = {
      {"six empty texts", Contact(1, 1, 0, 0, ""), 12},
      {"every text full", full, 88},
      {"abc", Contact(1, 1, 0, 0, "abc"), 14},
  };
  for (const auto& c : cases) {
    const QByteArray packed = PackOne(c.record);
    EXPECT_EQ(packed.size(), c.length) << c.what;
    int32_t end = 0;
    const ContactData back = DecodeOne(packed, &end);
    EXPECT_EQ(end, c.length) << c.what;
    EXPECT_EQ(back.Ring, c.record.Ring) << c.what;
    EXPECT_EQ(platform::FixedText(back.Name), platform::FixedText(c.record.Name)) << c.what;
    EXPECT_EQ(platform::FixedText(back.Remarks), platform::FixedText(c.record.Remarks)) << c.what;
  }
  // A name of the full width comes back without a 0 character.
  const ContactData back = DecodeOne(PackOne(full));
  EXPECT_EQ(Field(back.Name, 16), QByteArray("ABCDEFGHIJKLMNOP"));
  EXPECT_EQ(Field(back.CallSign, 8), QByteArray("CALLSIGN"));
}

// The stream's definition taken one bit at a time: code after code, each
// least significant bit first, in bytes from the lowest bit up.
QByteArray PackBitsOneByOne(const std::vector<unsigned>& codes) {
  QByteArray out(static_cast<qsizetype>((codes.size() * 7 + 7) / 8), '\0');
  size_t bit = 0;
  for (const unsigned c : codes) {
    for (int k = 0; k < 7; ++k, ++bit)
      if ((c >> k) & 1u) out[bit / 8] = static_cast<char>(out[bit / 8] | (1 << (bit % 8)));
  }
  return out;
}

// The codes of a record's six texts, each ended by code 0.
std::vector<unsigned> TextCodes(const std::vector<QByteArray>& texts) {
  std::vector<unsigned> codes;
  for (const QByteArray& t : texts) {
    for (const char c : t) codes.push_back(static_cast<unsigned char>(c));
    codes.push_back(0);
  }
  codes.resize(codes.size() + 6 - texts.size(), 0);
  return codes;
}

TEST_F(PackedContactsTest, TextsOfEveryLengthAtEveryBitOffsetPackAsTheFormatSays) {
  // Codes 1 and 126, the ends of the range, among plain characters.
  const QByteArray chars("\x01~Az09 }q!Kx@m_", 15);
  for (int lead = 0; lead < 8; ++lead) {
    for (int length = 0; length <= 15; ++length) {
      SCOPED_TRACE(testing::Message() << "name of " << lead << ", city of " << length);
      // The name's length moves the city to another bit of its first byte.
      const QByteArray name = QByteArray("abcdefgh").left(lead);
      const QByteArray city = chars.left(length);
      ContactData c = Contact(1, 1, 0, 0, "");
      std::memcpy(c.Name, name.constData(), static_cast<size_t>(name.size()));
      c.Name[name.size()] = '\0';
      std::memcpy(c.City, city.constData(), static_cast<size_t>(city.size()));
      if (length < 15) c.City[length] = '\0';
      const QByteArray packed = PackOne(c);
      EXPECT_EQ(packed.mid(6), PackBitsOneByOne(TextCodes({name, city})));
      int32_t end = 0;
      const ContactData back = DecodeOne(packed, &end);
      EXPECT_EQ(end, packed.size());
      EXPECT_EQ(Field(back.Name, 16).left(lead), name);
      EXPECT_EQ(Field(back.City, 15).left(length), city);
      if (length < 15) {
        EXPECT_EQ(back.City[length], '\0');
      }
      EXPECT_EQ(back.CallSign[0], '\0');
    }
  }
}

TEST_F(PackedContactsTest, ARecordCutShortAnywhereFailsToDecode) {
  ContactData full = Contact(7, 1, 0, 3, "ABCDEFGHIJKLMNOP");
  platform::SetFixedText(full.City, u"CityCityCityCit");
  platform::SetFixedText(full.Remarks, u"RemarksRemarksRe");
  const QByteArray packed = PackOne(full);
  for (qsizetype n = 0; n <= packed.size(); ++n) {
    // A buffer of exactly n bytes: a read past it is caught.
    const auto bytes = std::make_unique<uint8_t[]>(static_cast<size_t>(n) + (n == 0));
    std::memcpy(bytes.get(), packed.constData(), static_cast<size_t>(n));
    ContactData c{};
    int32_t position = 0;
    EXPECT_EQ(datafile::DecodePackedRecord(bytes.get(), n, position, c), n == packed.size()) << n;
  }
}

TEST_F(PackedContactsTest, AStoredTextLongerThanItsFieldIsCutAndTheNextTextFollows) {
  const QByteArray head = PackOne(Contact(3, 30, 0, 0, "")).left(6);
  const QByteArray name("ABCDEFGHIJKLMNOPQRST");  // 20 characters for a field of 16
  const ContactData c = DecodeOne(head + PackBitsOneByOne(TextCodes({name, "ab"})));
  EXPECT_EQ(Field(c.Name, 16), name.left(16));
  EXPECT_EQ(Field(c.City, 3), QByteArray("ab\0", 3));
  EXPECT_EQ(c.ID, 3);
}

TEST_F(PackedContactsTest, CharactersOutsideSevenBitsBecomeQuestionMarks) {
  const struct {
    const char* what;
    QByteArray nameBytes;
    const char* decoded;
  } cases[] = {
      {"double-byte character", "a" + platform::ToAnsi(QString::fromUtf8("中")) + "b", "a?b"},
      {"two double-byte characters", platform::ToAnsi(QString::fromUtf8("中文")), "??"},
      {"single byte 0x80", "x\x80y", "x?y"},
      {"code 127", "x\x7Fy", "x?y"},
      {"code 127 last of eight",
       "abcdefg\x7F"
       "hijklmn",
       "abcdefg?hijklmn"},
      {"eight plain characters after code 127",
       "x\x7F"
       "abcdefghij",
       "x?abcdefghij"},
      {"double-byte character after eight plain ones",
       "abcdefgh" + platform::ToAnsi(QString::fromUtf8("中")) + "xyz", "abcdefgh?xyz"},
  };
  for (const auto& c : cases) {
    ContactData rec = Contact(1, 1, 0, 0, "");
    std::memset(rec.Name, ' ', sizeof rec.Name);
    std::memcpy(rec.Name, c.nameBytes.constData(), c.nameBytes.size());
    const QByteArray packed = PackOne(rec);
    // The stored codes are those of the "?" already, not only once read back.
    EXPECT_EQ(packed.mid(6), PackBitsOneByOne(TextCodes({c.decoded}))) << c.what;
    const ContactData back = DecodeOne(packed);
    EXPECT_EQ(platform::FixedText(back.Name), QLatin1String(c.decoded)) << c.what;
  }
}

TEST_F(PackedContactsTest, IdAndCodeRanges) {
  const struct {
    int32_t id;
    int32_t code;
    const char* head;
    int32_t idBack;
    int32_t codeBack;
  } cases[] = {
      {1, 16777215, "ff ff ff 01 00 00", 1, 16777215},  // the all-call ID
      {160000, 1, "01 00 00 00 71 02", 160000, 1},      // the last DMR ID list row
      {1048576 + 5, 1, "01 00 00 05 00 00", 5, 1},      // reduced to 20 bits
  };
  for (const auto& c : cases) {
    const QByteArray packed = PackOne(Contact(c.id, c.code, 0, 0, ""));
    EXPECT_EQ(packed.left(6).toHex(' '), QByteArray(c.head)) << c.id << " " << c.code;
    const ContactData back = DecodeOne(packed);
    EXPECT_EQ(back.ID, c.idBack);
    EXPECT_EQ(back.Code, c.codeBack);
  }
  // Call type and ring share byte 5 with the top of the ID.
  const QByteArray packed = PackOne(Contact(0x30001, 1, 2, 3, ""));
  EXPECT_EQ(static_cast<uint8_t>(packed[5]), 3 + 2 * 16 + 3 * 64);
}

TEST_F(PackedContactsTest, RecordThatDoesNotFitIsLeftOutWithABox) {
  auto& image = model::FileImage().Contacts;
  const auto saved = std::make_unique<std::array<ContactData, model::kContactCount>>(image);
  for (ContactData& c : image) c.Valid = 0;
  image[0] = Contact(1, 11, 0, 0, "one");
  image[1] = Contact(2, 22, 4, 0, "bad type");  // two bits do not hold 4
  image[2] = Contact(3, 33, 0, -1, "bad ring");
  image[3] = Contact(4, 44, 2, 3, "four");
  // 24 bits hold no ID beyond 16777215 and none below 0: packed, it would
  // come back as another ID.
  image[4] = Contact(5, 16777216, 0, 0, "wide ID");
  image[5] = Contact(6, -5, 0, 0, "negative ID");
  EXPECT_EQ(datafile::PackContacts(), 4);
  EXPECT_EQ(rec_.Texts(), QStringList({"SetContacts_Compression_Error"}));
  const PackedContactStream& stream = datafile::ContactStream();
  int32_t position = 0;
  EXPECT_EQ(datafile::UnpackContactRecord(stream, position).ID, 1);
  const ContactData next = datafile::UnpackContactRecord(stream, position);
  EXPECT_EQ(next.ID, 4);
  EXPECT_EQ(next.Ring, 3);
  EXPECT_EQ(position, stream.Length() - 1);
  image = *saved;
}

TEST_F(PackedContactsTest, TablePacksEachRecordWithItsRowNumber) {
  // A record whose ID disagrees with its row still goes back to its row.
  std::vector<ContactData> table{Contact(1, 10, 0, 0, "a"), Contact(0, 20, 0, 0, "b"),
                                 Contact(1, 30, 0, 0, "c")};
  table[0].Valid = 0;
  EXPECT_EQ(datafile::PackContactTable(table, Stream()), 0);
  int32_t position = 0;
  EXPECT_EQ(datafile::UnpackContactRecord(Stream(), position).ID, 2);
  EXPECT_EQ(datafile::UnpackContactRecord(Stream(), position).ID, 3);
  EXPECT_EQ(position, Stream().Length() - 1);
}

TEST_F(PackedContactsTest, EmptyTablePacksToLengthOne) {
  PackedContactStream* stream = &Stream();
  std::vector<ContactData> table(10, Contact(1, 1, 0, 0, "x"));
  datafile::PackContactTable(table, *stream);  // leaves bytes behind in the buffer
  for (ContactData& c : table) c.Valid = 0;
  datafile::PackContactTable(table, *stream);
  EXPECT_EQ(stream->Length(), 1);
  EXPECT_EQ(stream->Data()[0], 0);  // the trailing byte is always 0
}

TEST_F(PackedContactsTest, LegacyStreamThatEndsEarlyMarksTheRestNotInUse) {
  PackedContactStream* stream = &Stream();
  PackRecords({Contact(9, 900, 0, 0, "a"), Contact(3, 300, 1, 0, "b"), Contact(5, 500, 0, 1, "c")});

  std::vector<ContactData> rows(6, Contact(99, 99, 0, 0, "old"));
  EXPECT_EQ(datafile::UnpackContactTable(*stream, 5, rows), 3);
  // Stream order, whatever the IDs say.
  EXPECT_EQ(rows[0].ID, 9);
  EXPECT_EQ(rows[1].ID, 3);
  EXPECT_EQ(rows[2].ID, 5);
  EXPECT_EQ(rows[2].Ring, 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(rows[i].Valid, 1) << i;
  EXPECT_EQ(rows[3].Valid, 0);  // decoded past the end
  EXPECT_EQ(rows[4].Valid, 0);
  EXPECT_EQ(rows[5].ID, 99);  // beyond n: untouched
  EXPECT_EQ(rows[5].Valid, 1);
  EXPECT_EQ(rec_.Texts(), QStringList({"Open file RX_Contact Error!"}));

  rec_.Clear();
  EXPECT_EQ(datafile::UnpackContactTable(*stream, 3, rows), 3);
  EXPECT_EQ(datafile::UnpackContactTable(*stream, 0, rows), 0);
  EXPECT_TRUE(rec_.Messages().empty());
}

// A payload holding a packed stream, stored as its length (L3) and bytes, then
// one more byte that belongs to the next section.
FileData PayloadWithStream(const std::vector<ContactData>& records, int32_t* length = nullptr) {
  PackedContactStream* stream = &Stream();
  PackRecords(records);
  FileData p;
  p.BeginWrite(1024);
  p.FilePutLong(stream->Length(), 3);
  p.FilePutBytes(stream->Data(), stream->Length());
  p.FilePutByte(0x5A);
  p.EndWrite();
  p.Rewind();
  if (length) *length = stream->Length();
  return p;
}

TEST_F(PackedContactsTest, PayloadStreamPutsEachRecordAtItsId) {
  FileData p = PayloadWithStream({Contact(6, 60, 0, 0, "six"), Contact(3, 30, 1, 0, "three")});
  std::vector<ContactData> table(10);
  const int32_t length = p.FileGetLong(3);
  ASSERT_TRUE(datafile::ReadPayloadContactStream(p, length, table));
  EXPECT_EQ(table[5].Code, 60);
  EXPECT_EQ(table[2].Code, 30);
  EXPECT_EQ(table[0].Valid, 0);
  EXPECT_EQ(p.Cursor(), 3 + length);
  EXPECT_EQ(p.FileGetByte(), 0x5A);
}

TEST_F(PackedContactsTest, PayloadStreamFailures) {
  {  // An ID outside the table fails the load.
    FileData p = PayloadWithStream({Contact(11, 1, 0, 0, "x")});
    std::vector<ContactData> table(10);
    EXPECT_FALSE(datafile::ReadPayloadContactStream(p, p.FileGetLong(3), table));
    EXPECT_TRUE(p.Failed());
  }
  {  // ID 0 as well.
    FileData p = PayloadWithStream({Contact(0, 1, 0, 0, "x")});
    std::vector<ContactData> table(10);
    EXPECT_FALSE(datafile::ReadPayloadContactStream(p, p.FileGetLong(3), table));
  }
  {  // A stored length that leaves the last record short drops it, silently.
    int32_t length = 0;
    FileData p =
        PayloadWithStream({Contact(1, 1, 0, 0, "first"), Contact(2, 2, 0, 0, "second")}, &length);
    p.FileGetLong(3);
    std::vector<ContactData> table(10);
    EXPECT_TRUE(datafile::ReadPayloadContactStream(p, length - 3, table));
    EXPECT_EQ(table[0].Valid, 1);
    EXPECT_EQ(table[1].Valid, 0);
    EXPECT_EQ(p.Cursor(), 3 + length - 3);
  }
  {  // A stream that claims more bytes than the payload holds.
    FileData p = PayloadWithStream({Contact(1, 1, 0, 0, "first")});
    p.FileGetLong(3);
    std::vector<ContactData> table(10);
    EXPECT_FALSE(datafile::ReadPayloadContactStream(p, 1000, table));
  }
  {  // Length 1 (an empty table) stores nothing.
    FileData p = PayloadWithStream({});
    std::vector<ContactData> table(10);
    EXPECT_TRUE(datafile::ReadPayloadContactStream(p, p.FileGetLong(3), table));
    for (const ContactData& c : table) EXPECT_EQ(c.Valid, 0);
    EXPECT_EQ(p.FileGetByte(), 0x5A);
  }
  EXPECT_TRUE(rec_.Messages().empty());
}

}  // namespace
