// A rich edition B data set through edition B's converters into the image and
// back, and the image built again from what was read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "datafile/file_version.h"
#include "editionb/channel_image_b.h"
#include "editionb/dtmf_image_b.h"
#include "editionb/image_b_fixture.h"
#include "editionb/install.h"
#include "editionb/radio_id_image_b.h"
#include "editionb/tone5_image_b.h"
#include "image/channel_image.h"
#include "image/person_zone_image.h"
#include "image/seams.h"
#include "image/tone2_dtmf_image.h"
#include "image/tone5_image.h"
#include "model/edition.h"
#include "model/seams.h"

namespace {

using imagetest::Bytes;
using model::CHData;

// Indices into the channel table. 127 and 128 straddle a multiple of 128, 3999 is followed by the
// VFO channels 4000 and 4001, and the two loops over this list fill and check the same channels.
constexpr int kChannels[] = {0, 1, 127, 128, 3999, 4000, 4001};

// The tables the four converter pairs carry.
struct Tables {
  // Snapshot() fills this struct by position, so the members must stay in the order in which its
  // braces list the tables.
  std::array<CHData, model::kChannelCount> channels;
  std::array<model::PCData, model::kRadioIdCount> radioIds;
  model::DTMFData dtmf;
  model::Tone5Data tone5;
  std::array<model::DTMFOwnIdEntry, model::kOwnIdCount> dtmfOwnIds;
  std::array<model::Tone5OwnIdEntry, model::kOwnIdCount> tone5OwnIds;
};

// The image areas they fill: channels, the lists and settings from the
// 5-tone list to the own IDs (radio ID bitmap included), the DTMF memory
// codes and the radio IDs.
struct Areas {
  // The initialisers run when an Areas object is constructed, so each object holds the image bytes
  // of that moment. Construct it after a build and before anything clears or rewrites the image.
  std::vector<uint8_t> channels = Bytes(image::kChannelBase, 0x800000);
  std::vector<uint8_t> channelBitmap = Bytes(image::kChannelBitmap, image::kChannelBitmapSize);
  // Covers 0x24C0000 up to 0x24C6FFF. An offset into this vector is an image address less
  // 0x24C0000.
  std::vector<uint8_t> lists = Bytes(0x24C0000, 0x7000);
  std::vector<uint8_t> memoryCodes = Bytes(0x2500500, 256);
  // 250 records of 32 bytes each, 8000 bytes in all.
  std::vector<uint8_t> radioIds = Bytes(0x2580000, 32 * 250);
};

// The steps of a round trip over the working data set: fill the tables, build the image, read it
// back. BuildAll() and ReadAll() use the converters that the base fixture's SetUp() put into the
// image seams.
class ImageRoundTripBTest : public editionbtest::ImageBTest {
 protected:
  // Many fields are derived from n, so a record read back into the wrong channel shows up as a
  // mismatch.
  static CHData RichChannel(int n) {
    CHData c{};
    c.ID = static_cast<int16_t>(n + 1);
    c.Valid = 1;
    c.RX_Fre = 430.0 + 0.0125 * n;
    c.Offset_Fre = 7.6;
    c.Dup = 1;
    c.Type = 1;
    c.Power = 2;
    c.Dec_Type = 1;
    c.Dec_CTCSS = 12;
    c.Call_ID = n;
    c.GroupID = 3;
    c.CC = 7;
    c.Slot = 1;
    platform::SetFixedText(c.Name, QStringLiteral("Rich %1").arg(n));
    // Not zero, so that the later check for 0 proves this value did not travel through the image.
    c.ScanList = 17;
    // Over the chosen channels the two own-ID indices run in opposite directions and reach both
    // ends: channel 0 gives 0 and 249, channel 3999 gives 249 and 0. Swapped fields would
    // therefore be noticed.
    c.DtmfOwnId = static_cast<uint8_t>(n % 250);
    c.R5toneOwnId = static_cast<uint8_t>(249 - n % 250);
    // The array is compared whole, so each entry must return to its own position. Channel 3999
    // starts with 249, 3, 249: a repeated value has to survive in both places, as does the 0
    // behind the run of 255.
    c.ChannelScanListSet = {static_cast<uint8_t>(n % 250), 3, 249, 255, 255, 255, 255, 0};
    c.link_measure = n % 2;
    c.simplex = 1;
    // Follows a different bit of n than link_measure does. Channel 1 gives link_measure 1 and 0
    // here, so exchanged flags fail there.
    c.DigiAprsUpDate = (n / 2) % 2;
    c.DigiAprsUpNum = static_cast<uint8_t>(n % 256);
    return c;
  }

  // Sets only the entries it names and relies on SetUp() having emptied the settings records and
  // own-ID lists.
  static void FillRichTables() {
    model::DataSet& d = Set();
    for (int n : kChannels) d.Channels[n] = RichChannel(n);

    for (int i : {0, 5, 249}) {
      model::PCData& id = d.RadioIds[i];
      id.Valid = 1;
      id.Code = 1234567 + i;
      id.CC = 3;
      platform::SetFixedText(id.Name, QStringLiteral("Radio %1").arg(i));
    }

    model::DTMFData& dtmf = d.Header.DTMF;
    platform::SetFixedText(dtmf.ID, u"123");
    dtmf.UncodeAck = 1;
    dtmf.TM = 5;
    platform::SetFixedText(dtmf.EncStart.Code, u"12AB");
    dtmf.EncStart.Length = 4;
    d.DTMFOwnIds[0] = editionbtest::DtmfOwnId(u"000", 0, u"DTMF 0");
    d.DTMFOwnIds[7] = editionbtest::DtmfOwnId(u"123", 2, u"Seven");
    // A one-digit code with a sixteen-character name, in the last entry of the list.
    d.DTMFOwnIds[249] = editionbtest::DtmfOwnId(u"9", 1, u"ABCDEFGHIJKLMNOP");

    model::Tone5Data& t = d.Header.Tone5;
    platform::SetFixedText(t.UncodeTones, u"123456");
    t.UncodeToneCount = 6;
    t.UncodeToneLong = 70;
    t.EncodeDelay = 33;
    t.EndTM = 4;
    t.FirstDelayAfterStop = 200;
    t.DefineTS[2] = 12345;
    t.Info[0].Valid = 1;
    t.Info[0].ToneCount = 5;
    t.Info[0].ToneLong = 70;
    platform::SetFixedText(t.Info[0].Tones, u"13579");
    d.Tone5OwnIds[0] = editionbtest::Tone5OwnId(u"1234567", 3, 100, 1, u"A");
    d.Tone5OwnIds[2] = editionbtest::Tone5OwnId(u"12", 14, 40, 2, u"Two");
    // In use although its code is empty; the entry must come back with Valid 1 all the same.
    d.Tone5OwnIds[249] = editionbtest::Tone5OwnId(u"", 0, 70, 0, u"Empty");
  }

  // Copies the tables by value, so clearing or reading the working set afterwards leaves the
  // snapshot alone.
  static std::unique_ptr<Tables> Snapshot() {
    const model::DataSet& d = Set();
    return std::make_unique<Tables>(
        Tables{d.Channels, d.RadioIds, d.Header.DTMF, d.Header.Tone5, d.DTMFOwnIds, d.Tone5OwnIds});
  }

  // A failed ASSERT leaves only this method, so callers wrap the call in ASSERT_NO_FATAL_FAILURE
  // to stop as well. The image is not cleared here; a caller building a second time must do that
  // first.
  void BuildAll() {
    StartBuild();
    ASSERT_TRUE(image::SetCommDataByChannel());
    ASSERT_TRUE(image::SetCommDataByPerson());
    ASSERT_TRUE(image::SetCommDataBy5Tone());
    ASSERT_TRUE(image::SetCommDataByDTMF());
    ASSERT_TRUE(image::State().buildOk);
    ASSERT_TRUE(Messages().isEmpty()) << qPrintable(Messages().join(u'\n'));
  }

  void ReadAll() {
    StartRead();
    ASSERT_TRUE(image::GetFreFromCommData());
    ASSERT_TRUE(image::GetPersonFromCommData());
    ASSERT_TRUE(image::Get5ToneFromCommData());
    ASSERT_TRUE(image::GetDTMFFromCommData());
    ASSERT_TRUE(Messages().isEmpty()) << qPrintable(Messages().join(u'\n'));
  }
};

// Taking the array by reference keeps its length N, which a plain char pointer would lose.
template <size_t N>
QString Text(const char (&field)[N]) {
  return platform::FixedText(field);
}

TEST_F(ImageRoundTripBTest, ARichDataSetComesBackButForWhatTheImageCannotHold) {
  FillRichTables();
  ASSERT_NO_FATAL_FAILURE(BuildAll());
  // Taken after the build, so the expected values are the tables as the build left them.
  const auto before = Snapshot();
  const Areas first;

  // Without emptying the tables, values left from FillRichTables() would satisfy the checks even
  // if the read did nothing.
  ClearTables();
  Set().Header.DTMF = {};
  Set().Header.Tone5 = {};
  Set().DTMFOwnIds = {};
  Set().Tone5OwnIds = {};
  // The VFOs keep the names they have, as in edition A.
  platform::SetFixedText(Set().Channels[4000].Name, QStringLiteral("Rich 4000"));
  // Both VFO names are put back so that the second build starts from the same names as the first.
  platform::SetFixedText(Set().Channels[4001].Name, QStringLiteral("Rich 4001"));
  ASSERT_NO_FATAL_FAILURE(ReadAll());

  const model::DataSet& d = Set();
  for (int n : kChannels) {
    const CHData& was = before->channels[n];
    const CHData& is = d.Channels[n];
    EXPECT_EQ(is.Valid, 1) << n;
    // Steps of 0.0125 are not exact in binary, so the comparison allows a few units in the last
    // place.
    EXPECT_DOUBLE_EQ(is.RX_Fre, was.RX_Fre) << n;
    EXPECT_EQ(is.DtmfOwnId, was.DtmfOwnId) << n;
    EXPECT_EQ(is.R5toneOwnId, was.R5toneOwnId) << n;
    EXPECT_EQ(is.ChannelScanListSet, was.ChannelScanListSet) << n;
    EXPECT_EQ(is.link_measure, was.link_measure) << n;
    EXPECT_EQ(is.simplex, was.simplex) << n;
    EXPECT_EQ(is.DigiAprsUpDate, was.DigiAprsUpDate) << n;
    EXPECT_EQ(is.DigiAprsUpNum, was.DigiAprsUpNum) << n;
    // Not in the image: the scan list stays what the table held before the read.
    EXPECT_EQ(is.ScanList, 0) << n;
  }
  EXPECT_EQ(Text(d.Channels[1].Name), QStringLiteral("Rich 1"));

  // One radio ID: entries 1 to 249 do not come back.
  EXPECT_EQ(d.RadioIds[0].Valid, 1);
  EXPECT_EQ(d.RadioIds[0].Code, 1234567);
  EXPECT_EQ(d.RadioIds[0].CC, 3);
  EXPECT_EQ(Text(d.RadioIds[0].Name), QStringLiteral("Radio 0"));
  EXPECT_EQ(d.RadioIds[5].Valid, 0);
  EXPECT_EQ(d.RadioIds[249].Valid, 0);

  EXPECT_EQ(Text(d.Header.DTMF.ID), QStringLiteral("123"));
  EXPECT_EQ(d.Header.DTMF.EncStart.Length, 4);
  // Codes are left out of this loop because entry 249's code changes on the way, from "9" to
  // "900".
  for (int i : {0, 7, 249}) {
    const model::DTMFOwnIdEntry& e = d.DTMFOwnIds[i];
    EXPECT_EQ(e.Valid, 1) << i;
    EXPECT_EQ(e.UncodeAck, before->dtmfOwnIds[i].UncodeAck) << i;
    EXPECT_EQ(Text(e.Name), Text(before->dtmfOwnIds[i].Name)) << i;
  }
  EXPECT_EQ(Text(d.DTMFOwnIds[7].Code), QStringLiteral("123"));
  // A code shorter than three digits comes back filled with "0".
  EXPECT_EQ(Text(d.DTMFOwnIds[249].Code), QStringLiteral("900"));
  // The neighbour of used entry 7 must stay out of use.
  EXPECT_EQ(d.DTMFOwnIds[8].Valid, 0);

  // The sixth character of the decode code is not in the image.
  EXPECT_EQ(Text(d.Header.Tone5.UncodeTones), QStringLiteral("123450"));
  EXPECT_EQ(d.Header.Tone5.UncodeToneCount, 6);
  EXPECT_EQ(d.Header.Tone5.EncodeDelay, 33);
  EXPECT_EQ(d.Header.Tone5.FirstDelayAfterStop, 200);
  EXPECT_EQ(d.Header.Tone5.DefineTS[2], 12345);
  EXPECT_EQ(Text(d.Header.Tone5.Info[0].Tones), QStringLiteral("13579"));
  for (int i : {0, 2, 249}) {
    const model::Tone5OwnIdEntry& e = d.Tone5OwnIds[i];
    const model::Tone5OwnIdEntry& was = before->tone5OwnIds[i];
    EXPECT_EQ(e.Valid, 1) << i;
    // Unlike the DTMF codes, short codes come back unfilled here: "12" stays "12" and the empty
    // one stays empty.
    EXPECT_EQ(Text(e.Code), Text(was.Code)) << i;
    EXPECT_EQ(e.ToneSet, was.ToneSet) << i;
    EXPECT_EQ(e.ToneLong, was.ToneLong) << i;
    EXPECT_EQ(e.UncodeAck, was.UncodeAck) << i;
    EXPECT_EQ(Text(e.Name), Text(was.Name)) << i;
  }
  EXPECT_EQ(d.Tone5OwnIds[1].Valid, 0);

  // What was read builds the same image, less the radio IDs that did not come back.
  image::ClearCommData();
  notifier_.Clear();
  ASSERT_NO_FATAL_FAILURE(BuildAll());
  const Areas second;
  // Compares 8 MiB as a single bool; a failure tells that the areas differ, not where.
  EXPECT_TRUE(second.channels == first.channels);
  EXPECT_EQ(second.channelBitmap, first.channelBitmap);
  EXPECT_EQ(second.memoryCodes, first.memoryCodes);
  std::vector<uint8_t> lists = first.lists;
  // Of radio IDs 0, 5 and 249 only the first is built again. Entry 5 shares bitmap byte 0 with
  // entry 0 (5 / 8 = 0), which leaves 0x01; entry 249 sits in byte 31 (249 / 8 = 31), which
  // becomes 0.
  lists[image::kRadioIdBitmap - 0x24C0000] = 0x01;
  lists[image::kRadioIdBitmap + 31 - 0x24C0000] = 0x00;
  EXPECT_EQ(second.lists, lists);
  std::vector<uint8_t> radioIds(32 * 250, 0);
  // Only the first 32-byte record is expected; the rest of the area must be zero after the image
  // was cleared.
  std::copy_n(first.radioIds.begin(), 32, radioIds.begin());
  EXPECT_EQ(second.radioIds, radioIds);
}

TEST(ImageSeamsB, InstallPointsTheImageSeamsAtEditionBsConverters) {
  // Install() changes state shared by the whole program, and this test has no fixture to restore
  // it, so copies are kept here and put back at the end.
  const model::EditionParams edition = model::Edition();
  const model::ModelSeams modelSeams = model::Seams();
  const datafile::DataFileSeams dataFileSeams = datafile::Seams();
  const image::ImageSeams imageSeams = image::Seams();
  // Edition A's converters, whatever ran before.
  image::Seams() = image::ImageSeams{imageSeams.MarkFixedBlocks, imageSeams.MarkUsedRecordBlocks,
                                     imageSeams.BuildCommData};
  // Proves the starting point: if edition B's converters were still in place, the checks below
  // would pass even if Install() did nothing.
  ASSERT_EQ(image::Seams().EncodeChannel, &image::EncodeChannelEditionA);

  editionb::Install();

  const image::ImageSeams& s = image::Seams();
  EXPECT_EQ(s.EncodeChannel, &editionb::EncodeChannel);
  EXPECT_EQ(s.DecodeChannel, &editionb::DecodeChannel);
  EXPECT_EQ(s.GetPersonFromCommData, &editionb::GetPersonFromCommData);
  EXPECT_EQ(s.SetCommDataByDTMF, &editionb::SetCommDataByDTMF);
  EXPECT_EQ(s.GetDTMFFromCommData, &editionb::GetDTMFFromCommData);
  EXPECT_EQ(s.SetCommDataBy5Tone, &editionb::SetCommDataBy5Tone);
  EXPECT_EQ(s.Get5ToneFromCommData, &editionb::Get5ToneFromCommData);
  // The loops around the channel record and the radio ID writer stay edition A's.
  EXPECT_EQ(s.SetCommDataByChannel, &image::SetCommDataByChannelEditionA);
  EXPECT_EQ(s.GetFreFromCommData, &image::GetFreFromCommDataEditionA);
  EXPECT_EQ(s.SetCommDataByPerson, &image::SetCommDataByPersonEditionA);

  image::Seams() = imageSeams;
  datafile::Seams() = dataFileSeams;
  model::Seams() = modelSeams;
  model::SetEdition(edition);
}

}  // namespace
