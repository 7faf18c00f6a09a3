/*
 * Pins the byte layout of FileData payloads in both directions: numbers and texts are written and
 * compared with literal bytes, and literal bytes are read back and checked along with the cursor.
 * Writing goes through BeginWrite, the puts, EndWrite and then Bytes; reading starts from a given
 * byte array and moves the cursor forward. A value that does not fit puts the payload in a failed
 * state that stops further reads or writes, while message boxes land in the fixture's recorder, so
 * the tests can tell the two kinds of error apart.
 */
#include "datafile/file_data.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <functional>

#include "platform/codec.h"
#include "platform/notifier.h"

namespace {

using datafile::FileData;

// Taking ints lets a case list values above 127, such as 0xD6, and zeros in the middle without
// casts.
QByteArray Bytes(std::initializer_list<int> values) {
  QByteArray out;
  for (int v : values) out.append(static_cast<char>(v));
  return out;
}

// Builds a payload with one put and returns its bytes.
QByteArray Put(const std::function<void(FileData&)>& put) {
  FileData p;
  p.BeginWrite(64);
  put(p);
  // This check does not end the helper, so after a failed put the caller still compares the bytes.
  EXPECT_FALSE(p.Failed()) << p.Error().toStdString();
  // Must come before Bytes: it cuts the buffer at the cursor, leaving just what the put wrote.
  p.EndWrite();
  return p.Bytes();
}

class FileDataTest : public ::testing::Test {
 protected:
  platform::RecordingNotifier rec_;
  // Declared after rec_ because it takes its address: members are built in this order and
  // destroyed in reverse, so the recorder outlives it.
  platform::ScopedNotifier scope_{&rec_};
};

TEST_F(FileDataTest, NumberFormsWriteTheirBytes) {
  // Integers are stored low byte first: 4001 is 0x0FA1, written A1 0F. A negative I2 keeps its low
  // byte and gets a high byte of 0, so -1 becomes FF 00. With n=3 FilePutInteger still stores just
  // one byte of 0x1234 and fills up with zeros, whereas FilePutLong spreads the value over the
  // full width.
  const struct {
    const char* what;
    // FilePutDecimal takes the decimals before the width and stores the scaled value: 438.5 with 5
    // decimals is 43850000, or 0x029D1910, written 10 19 9D 02. The single 145.525f is really
    // about 145.524994, which scales to 14552499.4 and so ends one below the double's 14552500.
    std::function<void(FileData&)> put;
    QByteArray bytes;
  } cases[] = {
      {"B(-1)", [](FileData& p) { p.FilePutByte(datafile::ToFileByte(-1)); }, Bytes({0x00})},
      {"B(256)", [](FileData& p) { p.FilePutByte(datafile::ToFileByte(256)); }, Bytes({0x00})},
      {"B(300)", [](FileData& p) { p.FilePutByte(datafile::ToFileByte(300)); }, Bytes({0x2C})},
      {"I2(4001)", [](FileData& p) { p.FilePutInteger(4001, 2); }, Bytes({0xA1, 0x0F})},
      {"I2(-1)", [](FileData& p) { p.FilePutInteger(-1, 2); }, Bytes({0xFF, 0x00})},
      {"I2(-255)", [](FileData& p) { p.FilePutInteger(-255, 2); }, Bytes({0x01, 0x00})},
      {"I2(32767)", [](FileData& p) { p.FilePutInteger(32767, 2); }, Bytes({0xFF, 0x7F})},
      {"integer n=1", [](FileData& p) { p.FilePutInteger(0x1234, 1); }, Bytes({0x34})},
      {"integer n=3", [](FileData& p) { p.FilePutInteger(0x1234, 3); }, Bytes({0x34, 0, 0})},
      {"L3(1234567)", [](FileData& p) { p.FilePutLong(1234567, 3); }, Bytes({0x87, 0xD6, 0x12})},
      {"L2(65535)", [](FileData& p) { p.FilePutLong(65535, 2); }, Bytes({0xFF, 0xFF})},
      {"L4(max)", [](FileData& p) { p.FilePutLong(2147483647, 4); },
       Bytes({0xFF, 0xFF, 0xFF, 0x7F})},
      {"D(4,5) 438.5", [](FileData& p) { p.FilePutDecimal(438.5, 5, 4); },
       Bytes({0x10, 0x19, 0x9D, 0x02})},
      {"D(4,5) 145.525", [](FileData& p) { p.FilePutDecimal(145.525, 5, 4); },
       Bytes({0xB4, 0x0D, 0xDE, 0x00})},
      {"D(4,5) of single 145.525", [](FileData& p) { p.FilePutDecimal(145.525f, 5, 4); },
       Bytes({0xB3, 0x0D, 0xDE, 0x00})},
      {"D(2,2) 88.1", [](FileData& p) { p.FilePutDecimal(88.1, 2, 2); }, Bytes({0x6A, 0x22})},
      {"D(4,5) 0", [](FileData& p) { p.FilePutDecimal(0.0, 5, 4); }, Bytes({0, 0, 0, 0})},
      {"D(2,1) 6553.5", [](FileData& p) { p.FilePutDecimal(6553.5, 1, 2); }, Bytes({0xFF, 0xFF})},
      {"D(3,5) 0.001", [](FileData& p) { p.FilePutDecimal(0.001, 5, 3); }, Bytes({100, 0, 0})},
      // Ties go to the even integer.
      {"D(1,1) 0.25", [](FileData& p) { p.FilePutDecimal(0.25, 1, 1); }, Bytes({2})},
      {"D(1,1) 0.75", [](FileData& p) { p.FilePutDecimal(0.75, 1, 1); }, Bytes({8})},
      {"D(1,1) 1.25", [](FileData& p) { p.FilePutDecimal(1.25, 1, 1); }, Bytes({12})},
      {"raw",
       [](FileData& p) {
         const uint8_t raw[] = {1, 2, 3};
         p.FilePutBytes(raw, 3);
       },
       Bytes({1, 2, 3})},
  };
  // Comparing hex text makes a mismatch print as readable byte pairs.
  for (const auto& c : cases) EXPECT_EQ(Put(c.put).toHex(' '), c.bytes.toHex(' ')) << c.what;
}

TEST_F(FileDataTest, NumberFormsReadBack) {
  // The 18 bytes split into fields of 2, 2, 3, 4, 2, 1 and 4; nothing in them marks a field, so
  // the reads must follow in this order and with these widths.
  FileData p(Bytes({0xFF, 0x00, 0xA1, 0x0F, 0x87, 0xD6, 0x12, 0x10, 0x19, 0x9D, 0x02, 0x6A, 0x22,
                    0x2C, 0xFF, 0xFF, 0xFF, 0x7F}));
  EXPECT_EQ(p.FileGetInteger(2), 255);  // -1 written comes back as 255
  EXPECT_EQ(p.FileGetInteger(2), 4001);
  EXPECT_EQ(p.FileGetLong(3), 1234567);
  EXPECT_DOUBLE_EQ(p.FileGetDecimal(5, 4), 438.5);
  EXPECT_DOUBLE_EQ(p.FileGetDecimal(2, 2), 88.1);
  // 0x2C is what ToFileByte leaves of 300, that is 300 - 256.
  EXPECT_EQ(p.FileGetByte(), 44);
  EXPECT_EQ(p.FileGetLong(4), 2147483647);
  EXPECT_FALSE(p.Failed());
  EXPECT_EQ(p.Cursor(), p.Size());
}

TEST_F(FileDataTest, ValuesTheReaderWouldReadDifferentlyFailTheBuild) {
  // Most cases sit just past a limit: -256 would need a high byte, 65536 and 16777216 are one more
  // than two and three bytes hold, and 6553.6 with one decimal scales to 65536. 30000.0 with five
  // decimals scales to 3,000,000,000, which is over 2,147,483,647.
  const struct {
    const char* what;
    std::function<void(FileData&)> put;
  } cases[] = {
      {"I2 below -255", [](FileData& p) { p.FilePutInteger(-256, 2); }},
      {"I2 above 32767", [](FileData& p) { p.FilePutInteger(40000, 2); }},
      {"negative L", [](FileData& p) { p.FilePutLong(-1, 2); }},
      {"L2 too wide", [](FileData& p) { p.FilePutLong(65536, 2); }},
      {"L3 too wide", [](FileData& p) { p.FilePutLong(16777216, 3); }},
      {"negative D", [](FileData& p) { p.FilePutDecimal(-0.5, 5, 4); }},
      {"D above 32 bits", [](FileData& p) { p.FilePutDecimal(30000.0, 5, 4); }},
      {"D(2,1) too wide", [](FileData& p) { p.FilePutDecimal(6553.6, 1, 2); }},
      {"D not a number", [](FileData& p) { p.FilePutDecimal(std::nan(""), 5, 4); }},
  };
  for (const auto& c : cases) {
    FileData p;
    p.BeginWrite(16);
    // One good byte first, so the cursor check below shows that the failed put added nothing and
    // took nothing back.
    p.FilePutByte(7);
    c.put(p);
    EXPECT_TRUE(p.Failed()) << c.what;
    // Nothing more is written after the failure.
    p.FilePutByte(8);
    EXPECT_EQ(p.Cursor(), 1) << c.what;
  }
  // Range failures are reported through Failed alone, without a message box.
  EXPECT_TRUE(rec_.Messages().empty());
}

TEST_F(FileDataTest, ReadErrorsFailAndStickUntilRewind) {
  FileData past(Bytes({0x01}));
  EXPECT_EQ(past.FileGetInteger(2), 0);
  EXPECT_TRUE(past.Failed());
  EXPECT_TRUE(past.Error().contains(QLatin1String("past the end"))) << past.Error().toStdString();
  EXPECT_EQ(past.FileGetByte(), 0);  // a failed payload reads nothing more
  // Rewind clears the failure as well as the cursor, so the single byte becomes readable.
  past.Rewind();
  EXPECT_EQ(past.FileGetByte(), 1);

  FileData highByte(Bytes({0x00, 0x80}));  // I2 with a high byte of 128 or more
  // The bytes 00 80 would make 32768, one above the largest I2.
  highByte.FileGetInteger(2);
  EXPECT_TRUE(highByte.Failed());

  FileData wideLong(Bytes({0xFF, 0xFF, 0xFF, 0xFF}));  // above 2,147,483,647
  wideLong.FileGetLong(4);
  EXPECT_TRUE(wideLong.Failed());

  FileData textPastEnd(QByteArray("ab"));  // T(3) needs three bytes
  textPastEnd.GetTextBytes(3, 0);
  EXPECT_TRUE(textPastEnd.Failed());

  FileData zPastEnd(QByteArray("abc"));  // Z(16) without its 0 and without 16 bytes
  zPastEnd.GetTextBytes(0, 16);
  EXPECT_TRUE(zPastEnd.Failed());
  EXPECT_TRUE(rec_.Messages().empty());
}

TEST_F(FileDataTest, TextFormsWriteTheirBytes) {
  const QString chinese = QString::fromUtf8("中文");  // D6 D0 CE C4 in GBK
  // With n set the text takes exactly n bytes, padded with zeros or cut. With m set it takes up to
  // m bytes, and a closing 0 is added only when the text is shorter than m. Expected values
  // holding a 0 pass their length, since a plain literal would end at it.
  const struct {
    const char* what;
    QString text;
    int n;
    int m;
    QByteArray bytes;
  } cases[] = {
      {"T(4) V102", "V102", 4, 0, QByteArray("V102")},
      {"T(8) of 7 bytes", "VendraE", 8, 0, QByteArray("VendraE\0", 8)},
      {"T(3) of 12", "12", 3, 0, QByteArray("12\0", 3)},
      {"Z(16) of 4 bytes", "abcd", 0, 16, QByteArray("abcd\0", 5)},
      {"Z(16) empty", "", 0, 16, QByteArray("\0", 1)},
      {"Z(16) of 16 bytes", "0123456789ABCDEF", 0, 16, QByteArray("0123456789ABCDEF")},
      {"Z(7) of 9 bytes", "123456789", 0, 7, QByteArray("1234567")},
      {"trailing blanks", "ab  ", 0, 16, QByteArray("ab\0", 3)},
      {"cut at the first 0", QString::fromLatin1("ab \0xyz", 7), 0, 16, QByteArray("ab \0", 4)},
      {"Z(6) double-byte", chinese, 0, 6, Bytes({0xD6, 0xD0, 0xCE, 0xC4, 0x00})},
      {"Z(4) double-byte fills it", chinese, 0, 4, Bytes({0xD6, 0xD0, 0xCE, 0xC4})},
      {"T(3) cuts a double-byte character", chinese, 3, 0, Bytes({0xD6, 0xD0, 0xCE})},
  };
  for (const auto& c : cases) {
    // Trailing blanks go before the cut at the first 0: in "ab \0xyz" the blank is not at the end
    // of the text, so it stays.
    EXPECT_EQ(Put([&](FileData& p) { p.File_Set_Byte_Data_Str(c.text, c.n, c.m); }).toHex(' '),
              c.bytes.toHex(' '))
        << c.what;
  }
  EXPECT_TRUE(rec_.Messages().empty());
}

TEST_F(FileDataTest, FieldTextIsCleanedLikeText) {
  char field[10];
  // Copies exactly 10 characters, leaving out the literal's own closing 0.
  std::memcpy(field, "ab \0xyz   ", 10);  // the blank before the 0 stays
  EXPECT_EQ(Put([&](FileData& p) { p.File_Set_Byte_Data_Str(field, 0, 10); }),
            QByteArray("ab \0", 4));
  std::memcpy(field, "abc       ", 10);  // blank-padded as the editors store it
  EXPECT_EQ(Put([&](FileData& p) { p.File_Set_Byte_Data_Str(field, 0, 10); }),
            QByteArray("abc\0", 4));
}

TEST_F(FileDataTest, TextFormsReadBack) {
  const QByteArray gbk = platform::ToAnsi(QString::fromUtf8("中文"));
  // The X after most payloads shows where reading stops: n always consumes its full width, even
  // past a 0, while m ends just after the 0 or at m bytes.
  const struct {
    const char* what;
    QByteArray payload;
    int n;
    int m;
    QByteArray text;
    int cursor;
  } cases[] = {
      {"T(3) of 12", QByteArray("12\0X", 4), 3, 0, "12", 3},
      {"T(4) without 0", "V102X", 4, 0, "V102", 4},
      {"Z(16) first byte 0", QByteArray("\0X", 2), 0, 16, "", 1},
      {"Z(16) short", QByteArray("abcd\0X", 6), 0, 16, "abcd", 5},
      {"Z(7) of exactly 7 bytes", "1234567X", 0, 7, "1234567", 7},
      {"Z(6) double-byte", gbk + QByteArray("\0X", 2), 0, 6, gbk, 5},
  };
  for (const auto& c : cases) {
    FileData p(c.payload);
    EXPECT_EQ(p.GetTextBytes(c.n, c.m), c.text) << c.what;
    EXPECT_EQ(p.Cursor(), c.cursor) << c.what;
    EXPECT_FALSE(p.Failed()) << c.what;
  }
  FileData p(gbk + QByteArray("\0", 1));
  // GetTextBytes returns the raw bytes; this form also decodes them.
  EXPECT_EQ(p.File_Get_Byte_Data_Str(0, 6), QString::fromUtf8("中文"));
}

TEST_F(FileDataTest, TextIntoAFieldEndsWithAZeroThenBlanks) {
  // The same field is reused without a reset, so each comparison of all 8 bytes also shows that
  // the earlier text is overwritten.
  char field[8];
  FileData shortText(QByteArray("abc\0", 4));
  shortText.File_Get_Byte_Data_Str(field, 0, 8);
  EXPECT_EQ(QByteArray(field, 8), QByteArray("abc\0    ", 8));

  FileData empty(QByteArray("\0", 1));
  empty.File_Get_Byte_Data_Str(field, 0, 8);
  EXPECT_EQ(QByteArray(field, 8), QByteArray("\0       ", 8));

  FileData full(QByteArray("12345678"));
  full.File_Get_Byte_Data_Str(field, 0, 8);
  EXPECT_EQ(QByteArray(field, 8), QByteArray("12345678"));

  // A double-byte character that would be cut by the field is dropped whole.
  char narrow[3];
  FileData gbk(platform::ToAnsi(QString::fromUtf8("中文")) + QByteArray("\0", 1));
  // The limit of 6 lets all four text bytes be read, but the field holds 3: the second character
  // would need bytes 3 and 4, so a 0 follows the first.
  gbk.File_Get_Byte_Data_Str(narrow, 0, 6);
  EXPECT_EQ(QByteArray(narrow, 3), QByteArray("\xD6\xD0\0", 3));
}

TEST_F(FileDataTest, TextWithNeitherWidthShowsItsBoxAndFallsBack) {
  // With both widths 0 the whole text is still written, followed by a 0.
  EXPECT_EQ(Put([](FileData& p) { p.File_Set_Byte_Data_Str(u"12", 0, 0); }), QByteArray("12\0", 3));
  ASSERT_EQ(rec_.Texts().size(), 1);
  EXPECT_EQ(rec_.Texts()[0], QStringLiteral("File_Set_Byte_Data_Str Error"));

  rec_.Clear();
  FileData p(QByteArray("12\0", 3));
  EXPECT_EQ(p.GetTextBytes(0, 0), QByteArray("1"));  // the limit is one byte
  EXPECT_EQ(p.Cursor(), 1);
  ASSERT_EQ(rec_.Texts().size(), 1);
  EXPECT_EQ(rec_.Texts()[0], QStringLiteral("File_Get_Byte_Data_Str Error"));
}

TEST_F(FileDataTest, DecimalScale) {
  EXPECT_EQ(datafile::GetValid_Ddl(1), 10.0);
  EXPECT_EQ(datafile::GetValid_Ddl(5), 100000.0);
  EXPECT_EQ(datafile::GetValid_Ddl(9), 1e9);
  // Zero decimals gives 0.0 rather than a scale of 1, and does so silently; 10 and -1 give the
  // same result with a message each.
  EXPECT_EQ(datafile::GetValid_Ddl(0), 0.0);
  EXPECT_TRUE(rec_.Messages().empty());
  EXPECT_EQ(datafile::GetValid_Ddl(10), 0.0);
  EXPECT_EQ(datafile::GetValid_Ddl(-1), 0.0);
  EXPECT_EQ(rec_.Texts(), QStringList({"GetValid_Ddl Error!", "GetValid_Ddl Error!"}));
}

TEST_F(FileDataTest, EndWriteCutsTheBufferAtTheCursor) {
  FileData p;
  p.BeginWrite(1024);
  p.FilePutLong(1, 4);
  // Moving back over two of the four written bytes drops them: the size follows the cursor, not
  // the furthest byte written.
  p.SetCursor(2);
  p.EndWrite();
  EXPECT_EQ(p.Size(), 2);
}

TEST_F(FileDataTest, APayloadReadIntoTheBufferOfALargerOneIsExactlyItsBytes) {
  QByteArray bytes(300, 'a');
  // Puts distinct bytes at 100 to 102, the last three of the 103-byte read below, so a shifted or
  // short result would differ.
  bytes.replace(100, 3, "end");
  QBuffer device(&bytes);
  ASSERT_TRUE(device.open(QIODevice::ReadOnly));
  FileData p;
  ASSERT_TRUE(p.ReadFrom(device, 300));
  // Moves the cursor off 0, so the later check proves that ReadFrom resets it.
  p.FileGetByte();
  ASSERT_TRUE(device.seek(0));
  // A shorter read after it: its own bytes only, cursor and error cleared.
  ASSERT_TRUE(p.ReadFrom(device, 103));
  EXPECT_EQ(p.Bytes(), bytes.left(103));
  EXPECT_EQ(p.Cursor(), 0);
  // Only 50 bytes remain from here, fewer than the 60 requested.
  ASSERT_TRUE(device.seek(250));
  // Fewer bytes than asked for: nothing of the earlier payload is left.
  EXPECT_FALSE(p.ReadFrom(device, 60));
  EXPECT_EQ(p.Size(), 0);
  EXPECT_EQ(p.Cursor(), 0);
}

}  // namespace
