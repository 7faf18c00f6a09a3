/*
 * Checks how texts and DTMF codes are laid out in the image and read back. Tests fill a field with
 * marker bytes, write through one function and look at the raw bytes, or place raw bytes and read
 * them. The markers show where a write stopped, which separates the writer that pads its field
 * from the one that writes only the text.
 */
#include "image/image_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "image/comm_data.h"
#include "image/dtmf_code.h"
#include "image/image_fixture.h"
#include "model/settings_records.h"

namespace image {
namespace {

using imagetest::Bytes;
using imagetest::PutBytes;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

class ImageTextTest : public imagetest::ImageTest {};

constexpr int32_t kField = 0x2540000;

// The readers hand back their text with one null character at its end, even for a field without an
// end byte.
QString WithNull(const QString& text) { return text + QChar(0); }

TEST_F(ImageTextTest, ReadingStopsAtTheFirst00OrFFByte) {
  struct Case {
    std::vector<uint8_t> bytes;  // a 6-byte field
    QString text;
    // Counts the end byte as well: "AB" and its 0 make 3. A full field without one gives its size,
    // 6.
    int16_t consumed;
  };
  const Case cases[] = {
      {{0xFF, 0x41, 0x42, 0x43, 0x44, 0x45}, QString(), 1},
      {{0x41, 0x42, 0x00, 0x43, 0x44, 0x45}, QStringLiteral("AB"), 3},
      {{0x41, 0x42, 0xFF, 0x43, 0x44, 0x45}, QStringLiteral("AB"), 3},
      // Blanks before the end byte stay; a field without one loses its trailing blanks.
      {{0x41, 0x42, 0x20, 0x20, 0x00, 0x00}, QStringLiteral("AB  "), 5},
      {{0x41, 0x42, 0x43, 0x44, 0x20, 0x20}, QStringLiteral("ABCD"), 6},
      {{0xD6, 0xD0, 0xCE, 0xC4, 0x00, 0x00}, QStringLiteral("中文"), 5},
  };
  for (const Case& c : cases) {
    std::memcpy(CommData() + kField, c.bytes.data(), c.bytes.size());
    QString text;
    EXPECT_EQ(ReadImageText(text, kField, 6), c.consumed) << c.text.toStdString();
    EXPECT_EQ(text, WithNull(c.text));
    EXPECT_EQ(ReadBufferText(kField, 6), WithNull(c.text));
  }
}

TEST_F(ImageTextTest, WriteBufferTextPadsWithZerosAndCutsAtTheField) {
  // Seventeen markers for a field of sixteen: the last one must survive.
  PutBytes(kField, {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x11,
                    0x11, 0x11, 0x11, 0x11});
  WriteBufferText(kField, QStringLiteral("AB"), 16);
  EXPECT_THAT(Bytes(kField, 17),
              ElementsAre(0x41, 0x42, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x11));
  // The fifth byte is 0 from the write before, so an "E" there would mean that the cut failed.
  WriteBufferText(kField, QStringLiteral("ABCDEF"), 4);
  EXPECT_THAT(Bytes(kField, 5), ElementsAre(0x41, 0x42, 0x43, 0x44, 0));
  WriteBufferText(kField, QStringLiteral("中文"), 6);
  EXPECT_THAT(Bytes(kField, 6), ElementsAre(0xD6, 0xD0, 0xCE, 0xC4, 0, 0));
}

TEST_F(ImageTextTest, WriteImageTextWritesOnlyTheTextsBytes) {
  PutBytes(kField, {0x11, 0x11, 0x11, 0x11});
  EXPECT_EQ(WriteImageText(kField, QStringLiteral("AB"), 16), 2);
  EXPECT_THAT(Bytes(kField, 4), ElementsAre(0x41, 0x42, 0x11, 0x11));
  // Cut to three bytes, and the return value counts what was written, not the text's length.
  EXPECT_EQ(WriteImageText(kField, QStringLiteral("WXYZ"), 3), 3);
  EXPECT_THAT(Bytes(kField, 4), ElementsAre(0x57, 0x58, 0x59, 0x11));
  EXPECT_EQ(WriteImageText(kField, QString(), 3), 0);
}

TEST_F(ImageTextTest, StreamTextsContinueInTheNextBank) {
  // Two bytes before the bank's data end, so "AB" fits and "CD" goes to the start of the next
  // bank.
  const int32_t address = kDmrIdStream + 99998;
  EXPECT_EQ(WriteImageText(address, QStringLiteral("ABCD"), 16), 4);
  EXPECT_THAT(Bytes(address, 2), ElementsAre(0x41, 0x42));
  EXPECT_THAT(Bytes(0x4540000, 3), ElementsAre(0x43, 0x44, 0x00));
  QString text;
  // Four letters and the end byte, counted across the gap between the banks.
  EXPECT_EQ(ReadImageText(text, address, 16), 5);
  EXPECT_EQ(text, WithNull(QStringLiteral("ABCD")));
}

// Length is set apart from the code so that a case can let them disagree. The code must fit the
// field, as it is copied unchecked.
model::DTMFCodeEntry Entry(const char* code, int16_t length) {
  model::DTMFCodeEntry e;
  std::memset(e.Code, ' ', sizeof e.Code);
  std::memcpy(e.Code, code, std::strlen(code));
  e.Length = length;
  return e;
}

constexpr int32_t kCode = kDtmfCodes;

TEST_F(ImageTextTest, DtmfCodesAreOneDigitPerByteThenFF) {
  struct Case {
    const char* code;
    int16_t length;
    // Empty means that the code is refused.
    std::vector<uint8_t> first4;
  };
  const Case cases[] = {
      {"12A", 3, {0x01, 0x02, 0x0A, 0xFF}},
      {"*#", 2, {}},  // not hex digits: refused
      {"9ef", 3, {0x09, 0x0E, 0x0F, 0xFF}},
      {"1234", 2, {0x01, 0x02, 0xFF, 0xFF}},  // only Length digits count
      {"", 0, {0xFF, 0xFF, 0xFF, 0xFF}},
      {"12", 3, {}},  // Length beyond the digits
  };
  for (const Case& c : cases) {
    // Markers show whether a refused code left the image untouched, with no digits written before
    // the refusal.
    PutBytes(kCode, {0x33, 0x33, 0x33, 0x33});
    const bool ok = SetCommDataByDTMFCode(kCode, Entry(c.code, c.length));
    EXPECT_EQ(ok, !c.first4.empty()) << c.code;
    if (ok) {
      EXPECT_THAT(Bytes(kCode, 4), ElementsAreArray(c.first4)) << c.code;
      EXPECT_THAT(Bytes(kCode + 4, 12), ::testing::Each(0xFF));
    } else {
      EXPECT_THAT(Bytes(kCode, 4), ::testing::Each(0x33)) << c.code;
    }
  }
}

TEST_F(ImageTextTest, DtmfCodesReadBackUpToTheFirstByteAbove15) {
  ASSERT_TRUE(SetCommDataByDTMFCode(kCode, Entry("12A", 3)));
  // Old text and length, both of which the read must replace; digits that are not used become
  // blanks.
  model::DTMFCodeEntry e = Entry("XXXXXXXXXXXXXXXX", 9);
  GetDTMFCodeFromCommData(kCode, e);
  EXPECT_EQ(std::string(e.Code, 16), "12A             ");
  EXPECT_EQ(e.Length, 3);

  // 0x10 is the first value above 15 and ends the code after 5, E and F; the 0x01 behind it is not
  // read.
  PutBytes(kCode, {0x05, 0x0E, 0x0F, 0x10, 0x01});
  GetDTMFCodeFromCommData(kCode, e);
  EXPECT_EQ(std::string(e.Code, 16), "5EF             ");
  EXPECT_EQ(e.Length, 3);

  std::memset(CommData() + kCode, 0x07, 16);
  // A valid digit right behind the field, so only the limit of sixteen can end the read.
  CommData()[kCode + 16] = 0x01;
  GetDTMFCodeFromCommData(kCode, e);
  EXPECT_EQ(std::string(e.Code, 16), "7777777777777777");
  EXPECT_EQ(e.Length, 16);
}

}  // namespace
}  // namespace image
