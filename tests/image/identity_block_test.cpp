/*
 * Checks how the identity block of the image is parsed into the shared identity record and how a
 * fresh record is filled with defaults. A test writes raw bytes into the block, calls the parser
 * and compares the record's blank-padded fields with their padding taken off. The record lives
 * outside the image, so the fixture saves it, zeroes it before each test and puts it back
 * afterwards. The image itself is reset by the base fixture.
 */
#include "image/identity_block.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <cstring>
#include <vector>

#include "image/image_fixture.h"
#include "model/edition.h"
#include "platform/codec.h"

namespace image {
namespace {

using imagetest::PutBytes;
using model::IdentityInfo;

class IdentityBlockTest : public imagetest::ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    // Saved before the clearing below, since the image reset does not touch this record.
    saved_ = Identity();
    // Zero bytes are not blanks, so a field the parser leaves alone does not compare as empty
    // text.
    std::memset(&Identity(), 0, sizeof(IdentityInfo));
  }
  void TearDown() override {
    Identity() = saved_;
    ImageTest::TearDown();
  }

  static void Put(int32_t offset, const QByteArray& bytes) {
    // No end byte is added: what follows a short value is whatever the block already held there.
    std::memcpy(CommData() + kIdentityBlock + offset, bytes.constData(),
                static_cast<size_t>(bytes.size()));
  }

  // The bytes of a field without its blank padding.
  template <size_t N>
  static QByteArray Field(const char (&field)[N]) {
    // The length is given, so zero bytes inside the field stay in the result and only blanks at
    // the end are cut.
    QByteArray bytes(field, N);
    while (bytes.endsWith(' ')) bytes.chop(1);
    return bytes;
  }

 private:
  IdentityInfo saved_{};
};

TEST_F(IdentityBlockTest, RadioTypeAndAreaCodeEndAtTheFirst00OrFF) {
  struct Case {
    QByteArray type;
    QByteArray area;
    QByteArray wantType;
    QByteArray wantArea;
  };
  // Lengths are given where a value holds a zero, which would otherwise end it. Literals are split
  // after \xFF because the letters that follow would be read as more hex digits.
  const Case cases[] = {
      {"RT-9000", "EU01", "RT-9000", "EU01"},  // whole fields without an end byte
      {QByteArray("RT\0XYZW", 7),
       QByteArray("A\xFF"
                  "BC",
                  4),
       "RT", "A"},
      {QByteArray("\xFF"
                  "ABCDEF",
                  7),
       QByteArray("\0ABC", 4), "", ""},
      {QByteArray("AB    \0", 7), "X  \0", "AB", "X"},
  };
  for (const Case& c : cases) {
    // Each case starts from a cleared block, as a shorter value would leave bytes of the case
    // before behind it.
    imagetest::ResetImageState();
    Put(0x10, c.type);
    Put(0x17, "ZZZ");  // beyond the field
    Put(0x2C, c.area);
    // Directly after the four bytes at 0x2C, so "EU01" read too far would come out as "EU011".
    Put(0x30, "1");
    ParseIdentityBlock();
    EXPECT_EQ(Field(Identity().Radio_Type), c.wantType) << c.type.toHex().toStdString();
    EXPECT_EQ(Field(Identity().Area_Code), c.wantArea) << c.area.toHex().toStdString();
  }
}

TEST_F(IdentityBlockTest, TextFieldsEndAtTheFirst00OnlyAndStayInTheirField) {
  // The date at 0x40 follows without a gap, so a read past sixteen bytes would pick up its "2".
  Put(0x30, "SN0123456789ABCD");                // sixteen bytes, no end
  Put(0x40, QByteArray("2019-03-01\0zz", 13));  // ends at 0
  Put(0x50, "B7-1-E-1");
  Put(0x60, QByteArray(16, '\xFF'));  // 0xFF does not end a text field
  Put(0x70, "DEALER  ");              // trailing blanks go
  Put(0x80, "2020-01-02");
  Put(0x90, "2020-02-03");
  Put(0xA0, "\xD5\xC5\xC8\xFD");  // two double-byte characters
  // Eighty bytes fill 0xB0 to 0xFF completely, again without an end byte.
  Put(0xB0, QByteArray(80, 'r'));
  ParseIdentityBlock();

  const IdentityInfo& info = Identity();
  EXPECT_EQ(Field(info.Serial_No), QByteArray("SN0123456789ABCD"));
  EXPECT_EQ(Field(info.Product_Date), QByteArray("2019-03-01"));
  EXPECT_EQ(Field(info.Batch_No), QByteArray("B7-1-E-1"));
  EXPECT_EQ(Field(info.Repair_Date), QByteArray(16, '\xFF'));
  EXPECT_EQ(Field(info.Dealer_Code), QByteArray("DEALER"));
  EXPECT_EQ(Field(info.Stock_Date), QByteArray("2020-01-02"));
  EXPECT_EQ(Field(info.Sell_Date), QByteArray("2020-02-03"));
  EXPECT_EQ(platform::FixedText(info.Seller), QString::fromUtf8("张三"));
  EXPECT_EQ(Field(info.Repair_Reason), QByteArray(80, 'r'));
  EXPECT_EQ(info.Band_Index, 0);
}

TEST_F(IdentityBlockTest, AnEmptyBlockGivesEmptyTexts) {
  // An old value, so that the empty result must come from the parse and not from the cleared
  // record.
  platform::SetFixedText(Identity().Serial_No, QStringLiteral("old"));
  ParseIdentityBlock();
  EXPECT_EQ(Field(Identity().Serial_No), QByteArray());
  EXPECT_EQ(Field(Identity().Radio_Type), QByteArray());
}

TEST_F(IdentityBlockTest, DefaultsCarryTheDate) {
  // Values other than the defaults, which the call has to replace.
  Identity().Band_Index = 3;
  platform::SetFixedText(Identity().Seller, QStringLiteral("someone"));
  InitIdentityDefaults(QDate(2019, 3, 1));

  const IdentityInfo& info = Identity();
  EXPECT_EQ(info.Band_Index, 0);
  // Date and running number together fill the field: 20190301 and 00000001 make sixteen digits.
  EXPECT_EQ(Field(info.Serial_No), QByteArray("2019030100000001"));
  EXPECT_EQ(Field(info.Batch_No), QByteArray("03-1-E-1"));
  for (const QByteArray& date : {Field(info.Product_Date), Field(info.Repair_Date),
                                 Field(info.Stock_Date), Field(info.Sell_Date)})
    EXPECT_EQ(date, QByteArray("2019-03-01"));
  EXPECT_EQ(Field(info.Dealer_Code), QByteArray());
  EXPECT_EQ(Field(info.Seller), QByteArray());
  EXPECT_EQ(Field(info.Repair_Reason), QByteArray());
  EXPECT_EQ(Field(info.Area_Code), QByteArray());
  EXPECT_EQ(Field(info.Radio_Type), model::Edition().productWord.toLatin1());
  // Pins the word itself; the line above would still hold if the edition's word changed.
  EXPECT_EQ(Field(info.Radio_Type), QByteArray("VendraE"));
}

}  // namespace
}  // namespace image
