/*
 * Checks how Brenlow turns the radio ID part of a radio image into the data set: record 0 alone is
 * decoded, and entries 1 to 249 end up not valid whatever the image holds for them. Each test puts
 * bytes into the shared image buffer, sets the table entries to recognisable values, calls the
 * reader and compares the entries, the return value and the read state. Writing is only checked to
 * be still edition A's function.
 */
#include "editionb/radio_id_image_b.h"

#include <gtest/gtest.h>

#include <vector>

#include "editionb/image_b_fixture.h"
#include "image/person_zone_image.h"

namespace {

using imagetest::PutBytes;

class RadioIdImageBTest : public editionbtest::ImageBTest {
 protected:
  static model::PCData& RadioId(int i) { return Set().RadioIds[i]; }

  // Radio IDs 1 to 249 as a radio might still hold them: every bit set and
  // records whose first one is not even decimal.
  static void FillOtherRecords() {
    std::fill_n(image::CommData() + image::kRadioIdBitmap, 32, uint8_t{0xFF});
    PutBytes(0x2580000 + 32, {0xAB, 0xCD, 0xEF, 0xFF});
    // Valid decimal, so a reader that went on past record 0 would show up as a code of 123.
    for (int i = 2; i < 250; ++i) PutBytes(0x2580000 + 32 * i, {0x00, 0x00, 0x01, 0x23});
    for (int i = 1; i < 250; ++i) {
      RadioId(i).Valid = 1;
      RadioId(i).Code = 1000 + i;
    }
  }
};

TEST_F(RadioIdImageBTest, OnlyRecordZeroIsRead) {
  struct Case {
    const char* what;
    uint8_t bit0;
    std::vector<uint8_t> record;
    bool ok;
    int16_t valid;
    int32_t code;
  };
  const Case cases[] = {
      {"in use", 0x01, {0x00, 0x12, 0x34, 0x56, 3, 'R', 'a', 'd', 'i', 'o', 0}, true, 1, 123456},
      {"not in use: nothing is read", 0x00, {0x00, 0x12, 0x34, 0x56}, true, 0, 99},
      {"not decimal", 0x01, {0x00, 0x12, 0x3A, 0x56}, false, 1, 99},
  };
  for (const Case& c : cases) {
    imagetest::ResetImageState();
    editionb::InstallImageConverters();
    ClearTables();
    notifier_.Clear();
    // Must come before the case's own bytes: it sets the whole bitmap, bit 0 included, which the
    // case then makes 0xFF or 0xFE.
    FillOtherRecords();
    std::copy(c.record.begin(), c.record.end(), image::CommData() + 0x2580000);
    // Bit 0 as the case says; bits 1 to 7 of the byte stay set.
    image::CommData()[image::kRadioIdBitmap] = static_cast<uint8_t>(0xFE | c.bit0);
    // A marker that no case's record decodes to: 99 afterwards means the code was not written.
    RadioId(0).Code = 99;
    StartRead();

    EXPECT_EQ(image::GetPersonFromCommData(), c.ok) << c.what;

    EXPECT_EQ(image::State().readOk, c.ok) << c.what;
    EXPECT_EQ(RadioId(0).Valid, c.valid) << c.what;
    EXPECT_EQ(RadioId(0).Code, c.code) << c.what;
    if (!c.ok) {
      EXPECT_EQ(Messages(),
                QStringList{QStringLiteral("GetPersonFromCommData_Error:0---2580000\r\n") +
                            image::DumpCommDataHex(0x2580000, 32)})
          << c.what;
      continue;
    }
    EXPECT_TRUE(Messages().isEmpty()) << c.what;
    // Valid is cleared although the bitmap bits are set, while Code keeps its earlier value.
    for (int i = 1; i < 250; ++i) {
      EXPECT_EQ(RadioId(i).Valid, 0) << c.what << " " << i;
      EXPECT_EQ(RadioId(i).Code, 1000 + i) << c.what << " " << i;
    }
  }
}

TEST_F(RadioIdImageBTest, RecordZeroKeepsEditionAsReading) {
  PutBytes(image::kRadioIdBitmap, {0x01});
  PutBytes(0x2580000, {0x00, 0x12, 0x34, 0x56, 3});
  // A 16-byte name and the 0 after it; a read stops there.
  PutBytes(0x2580005, {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J', 'K', 'L', 'M', 'N', 'O',
                       'P', 0, 'X'});
  StartRead();
  ASSERT_TRUE(image::GetPersonFromCommData());
  EXPECT_EQ(RadioId(0).Code, 123456);
  EXPECT_EQ(RadioId(0).CC, 3);
  EXPECT_EQ(platform::FixedText(RadioId(0).Name), QStringLiteral("ABCDEFGHIJKLMNOP"));
}

TEST_F(RadioIdImageBTest, WritingStaysEditionAsAndAReadDoesNothingAfterAFailure) {
  EXPECT_EQ(image::Seams().SetCommDataByPerson, &image::SetCommDataByPersonEditionA);
  // Both entries are set opposite to what a read would leave: bit 0 would make entry 0 valid, and
  // entry 3 would be cleared.
  RadioId(0).Valid = 0;
  RadioId(3).Valid = 1;
  PutBytes(image::kRadioIdBitmap, {0x01});
  image::State().readOk = false;
  EXPECT_FALSE(image::GetPersonFromCommData());
  EXPECT_EQ(RadioId(0).Valid, 0);
  EXPECT_EQ(RadioId(3).Valid, 1);
}

}  // namespace
