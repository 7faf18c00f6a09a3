/*
 * Runs the conversion between the working data and the radio's memory image in both directions.
 * The tests fill the shared working data, choose what to transfer and call BuildCommData, then
 * change or reset the data and call ParseCommData or ParseCommDataIntoWorking. The image's flags
 * and the transfer selection live in the global State(), the data in model::Working(), so the
 * order of these steps decides what a check means. Seams() lets a test put a lambda in place of a
 * converter, which is how failures and call routing are tested.
 */
#include "image/whole_image.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <set>
#include <vector>

#include "image/memory_map.h"
#include "image/seams.h"
#include "image/settings_image.h"
#include "image/tone2_dtmf_image.h"
#include "image/tone5_image.h"
#include "image/whole_image_fixture.h"
#include "model/band.h"
#include "model/data_set.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "support/data_set_pool.h"
#include "support/test_env.h"

namespace image {
namespace {

using namespace wholeimage;

// The written and the read-back data of one round trip through the image,
// each with the lossy fields forgotten, and the blocks the build marked.
struct RoundTrip {
  testsupport::DataSetPtr written;
  testsupport::DataSetPtr read;
  std::vector<int32_t> markedBlocks;
};

// Builds the image of the working data and reads it back into new data.
RoundTrip WriteAndReadBack(const platform::RecordingNotifier& notifier) {
  RoundTrip r;
  BuildCommData();
  EXPECT_TRUE(State().buildOk) << notifier.Texts().join(u'\n').toStdString();
  // The build compacts and renumbers the contact lists in the working data:
  // that compacted data is what must come back.
  r.written = testsupport::CopyOfSet(model::Working());
  r.markedBlocks = MarkedBlocks(State().TransferBlockMap.get());
  // Resets the working data between writing and reading, so that what is found afterwards comes
  // from the image and is no leftover of the build.
  model::InitAllData();
  // A failing reader clears this flag, so it has to be true before ParseCommData for the check
  // below to mean anything.
  State().readOk = true;
  ParseCommData();
  EXPECT_TRUE(State().readOk) << notifier.Texts().join(u'\n').toStdString();
  r.read = testsupport::CopyOfSet(model::Working());
  // Fields the image cannot hold exactly are dropped on both sides; doing it to one copy alone
  // would itself create differences.
  ForgetLossyFields(*r.written);
  ForgetLossyFields(*r.read);
  return r;
}

TEST_F(WholeImageTest, ARichDataSetComesBackFromTheImage) {
  MakeRichDataSet();
  ChooseBoth();
  const RoundTrip r = WriteAndReadBack(notifier_);
  const DataSet& written = *r.written;
  const DataSet& read = *r.read;
  EXPECT_EQ(r.markedBlocks, ExpectedBlocks(written));
  ExpectSameUsedLists(read, written);
  for (int k = 0; k < model::kEncryptionKeyCount; ++k)
    ExpectSameRecord(read.EncryptionKeys[k], written.EncryptionKeys[k], "key", k);
  // Offsets come back as their 10 Hz units times 0.00001.
  for (int n = 0; n < model::kAutoRepOffsetCount; ++n)
    EXPECT_EQ(read.AutoRepFreqs[n], std::llround(written.AutoRepFreqs[n] * 100000) * 0.00001) << n;
  ExpectSameRecord(read.Header.Option, written.Header.Option, "options", 0);
  ExpectSameRecord(read.Header.Tone5, written.Header.Tone5, "5-tone", 0);
  ExpectSameRecord(read.Header.Tone2, written.Header.Tone2, "2-tone", 0);
  ExpectSameRecord(read.Header.DTMF, written.Header.DTMF, "DTMF", 0);
  ExpectSameRecord(read.Header.Alert, written.Header.Alert, "alarm", 0);
  ExpectSameRecord(read.Header.OneKey, written.Header.OneKey, "one-touch", 0);
  ExpectSameRecord(read.ToneTip, written.ToneTip, "prompt tones", 0);
  ExpectSameRecord(read.APRS, written.APRS, "APRS", 0);
  ExpectSameRecord(read.PowerOn, written.PowerOn, "power-on", 0);
  EXPECT_EQ(read.AutoRepFreq, written.AutoRepFreq);
  // With the length given, QByteArray takes exactly 32 bytes, so the comparison goes on past a
  // zero byte.
  EXPECT_EQ(QByteArray(read.GpsExampleText, 32), QByteArray(written.GpsExampleText, 32));
}

// Every list at its full size, names of full length with double-byte
// characters, frequencies at the band edges: what the image holds comes back.
TEST_F(WholeImageTest, FullListsWithEdgeValuesComeBackFromTheImage) {
  MakeRichDataSet();
  DataSet& d = Set();
  // Pads the number with zeros: head 信道, n = 7 and digits = 12 give 信道000000000007. With two bytes
  // for each Chinese character that makes 4 + 12 = 16 bytes; the four characters of 本机号码 leave
  // room for 8 digits in the same 16.
  const auto fullName = [](const QString& head, int n, int digits) {
    return head + QStringLiteral("%1").arg(n, digits, 10, QLatin1Char('0'));
  };
  const double edges[] = {400.0, 479.99999, 136.0, 174.0, 445.12345};
  for (int n = 0; n < model::kChannelCount; ++n) {
    model::CHData& c = d.Channels[n];
    // c refers to the entry itself, so the old name has to be saved before the assignment below
    // replaces the whole record.
    const model::CHData before = c;
    c = RichChannel(n % kChannelsUsed);
    c.ID = static_cast<int16_t>(n + 1);
    c.RX_Fre = edges[n % 5];
    // Channels 0, 7, 14 and so on have no offset; the others have 9.99999, which is 999999 units
    // of 10 Hz.
    c.Offset_Fre = n % 7 == 0 ? 0.0 : 9.99999;
    // A VFO keeps the name it had: the radio holds none for it.
    if (n < model::kMemoryChannelCount)
      SetFixedText(c.Name, fullName(QStringLiteral("信道"), n, 12));
    else
      std::memcpy(c.Name, before.Name, sizeof c.Name);
  }
  for (int i = 0; i < model::kRadioIdCount; ++i) {
    model::PCData& r = d.RadioIds[i];
    r.Valid = 1;
    r.Code = 16776415 - i;
    SetFixedText(r.Name, fullName(QStringLiteral("本机号码"), i, 8));
  }
  for (int z = 0; z < model::kZoneCount; ++z) {
    model::ZoneData& zone = d.Zones[z];
    zone.Valid = 1;
    zone.CHs = model::kZoneMemberCount;
    // Zone 1 gets channels 7, 23, 39 and so on, wrapped at kMemoryChannelCount. Members should
    // differ within a zone, because the tidy of an "Other Data" read removes repeated ones.
    for (int j = 0; j < zone.CHs; ++j)
      zone.CH_Index[j] = static_cast<int16_t>((z * 7 + j * 16) % model::kMemoryChannelCount);
    zone.CurWorkCH = zone.CH_Index[model::kZoneMemberCount - 1];
    zone.CurWorkCH_Sub = zone.CH_Index[0];
    SetFixedText(zone.ZoneName, fullName(QStringLiteral("区域"), z, 12));
  }
  for (int k = 0; k < model::kScanListCount; ++k) {
    model::ScanData& scan = d.ScanLists[k];
    scan.Valid = 1;
    scan.CHs = model::kScanMemberCount;
    for (int j = 0; j < scan.CHs; ++j) {
      // The channel is looked up in the zone named beside it, so the zones must be filled first.
      // For k = 2 and j = 3 the zone is 5 and the channel its member 3, 5 * 7 + 3 * 16 = 83 before
      // wrapping.
      scan.Zone_Index[j] = static_cast<int16_t>((k + j) % model::kZoneCount);
      scan.CH_Index[j] = d.Zones[scan.Zone_Index[j]].CH_Index[j];
    }
    SetFixedText(scan.Name, fullName(QStringLiteral("扫描"), k, 12));
  }
  for (int i = 0; i < model::kAddressBookCount; ++i) {
    model::CBData& b = d.AddressBook[i];
    b.Valid = 1;
    SetFixedText(b.CallID, fullName(QString(), i, 14));
    b.Num = 14;
    SetFixedText(b.CBName, fullName(QStringLiteral("电话"), i, 11));
  }
  for (int n = 0; n < model::kContactCount; ++n) {
    RichContact(d.Contacts[n], n, 16776415 - n);
    SetFixedText(d.Contacts[n].Name, fullName(QStringLiteral("联系"), n, 12));
  }
  for (int n = 0; n < model::kDmrIdCount; ++n) {
    model::ContactData& c = d.RX_Contacts[n];
    RichContact(c, n, 1 + n);
    c.MyFriend = static_cast<uint8_t>(n % 2);
    SetFixedText(c.Name, fullName(QStringLiteral("用户"), n, 12));
  }
  for (model::GCallData& g : d.GroupLists) {
    g.Valid = 1;
    g.G_Count = model::kGroupMemberCount;
    // Members run backwards from the last contact in steps of three: kContactCount - 1,
    // kContactCount - 4 and so on. The contact list must be longer than 3 * (kGroupMemberCount -
    // 1) for the index to stay at or above zero.
    for (int j = 0; j < g.G_Count; ++j) g.ContactID[j] = model::kContactCount - 1 - j * 3;
  }
  ChooseBoth();
  const RoundTrip r = WriteAndReadBack(notifier_);
  ExpectSameUsedLists(*r.read, *r.written);
}

TEST_F(WholeImageTest, DigitalContactListAloneWritesOnlyTheDmrIdList) {
  MakeRichDataSet();
  State().TransferSelection[kSelDigitalContactList] = 1;
  State().TransferSelection[kSelOtherData] = 0;
  BuildCommData();
  EXPECT_TRUE(State().buildOk);
  const std::vector<int32_t> marked = MarkedBlocks(State().TransferBlockMap.get());
  ASSERT_FALSE(marked.empty());
  // Everything marked lies in the DMR ID list's key index, header and stream.
  EXPECT_GE(marked.front(), kDmrIdKeyIndex / kBlockSize);
  EXPECT_EQ(std::count(marked.begin(), marked.end(), kDmrIdHeader / kBlockSize), 1);
  // Both bytes belong to areas outside the DMR ID list. With both parts chosen, the test with the
  // failing writer expects 4 in this same settings byte, so zero here means that the options were
  // not written.
  EXPECT_EQ(ImageByte(kChannelBitmap), 0);
  EXPECT_EQ(ImageByte(kGeneralSettings + 0x08), 0);
}

TEST_F(WholeImageTest, DigitalContactListAloneReadsOnlyTheDmrIdList) {
  MakeRichDataSet();
  ChooseBoth();
  BuildCommData();
  ASSERT_TRUE(State().buildOk);
  // Each value now differs from the one in the image, so those that survive the read tell which
  // readers did not run.
  Set().Channels[0].RX_Fre = 400.5;
  Set().Header.Option.Step = 9;
  Set().RX_Contacts[0].Code = 1;
  // A repeated zone member that only the tidy of an "Other Data" read removes.
  Set().Zones[0].CH_Index[1] = Set().Zones[0].CH_Index[0];
  // Deselected after the build: the image still holds the other data, and leaving it alone is up
  // to ParseCommData.
  State().TransferSelection[kSelOtherData] = 0;
  State().readOk = true;
  ParseCommData();
  EXPECT_TRUE(State().readOk);
  EXPECT_EQ(Set().RX_Contacts[0].Code, 3000000);
  EXPECT_EQ(Set().Channels[0].RX_Fre, 400.5);
  EXPECT_EQ(Set().Header.Option.Step, 9);
  EXPECT_EQ(Set().Zones[0].CH_Index[1], Set().Zones[0].CH_Index[0]);
}

TEST_F(WholeImageTest, AFailingWriterClearsBuildOkAndTheOthersStillRun) {
  MakeRichDataSet();
  ChooseBoth();
  // Replaces the channel writer by one that fails and writes nothing. It clears buildOk itself
  // besides returning false, and the channel bitmap stays at zero, which the last check relies on.
  Seams().SetCommDataByChannel = [] {
    State().buildOk = false;
    return false;
  };
  BuildCommData();
  EXPECT_FALSE(State().buildOk);
  // Converters after the channels wrote their areas.
  EXPECT_EQ(ImageByte(kGeneralSettings + 0x08), 4);
  EXPECT_EQ(ReadLE32(kDmrIdHeader), static_cast<uint32_t>(kDmrIdsUsed));
  EXPECT_EQ(ImageByte(kChannelBitmap), 0);
}

TEST_F(WholeImageTest, AFailingReaderStopsTheReadersAfterIt) {
  MakeRichDataSet();
  ChooseBoth();
  BuildCommData();
  ASSERT_TRUE(State().buildOk);
  // Both values differ from the image, so an options or contacts reader that still ran after the
  // failure would overwrite them. Writers go on after a failure, readers stop.
  Set().Header.Option.Step = 9;
  Set().Contacts[0].Code = 1;
  Seams().GetFreFromCommData = [] {
    State().readOk = false;
    return false;
  };
  State().readOk = true;
  ParseCommData();
  EXPECT_FALSE(State().readOk);
  EXPECT_EQ(Set().Header.Option.Step, 9);
  EXPECT_EQ(Set().Contacts[0].Code, 1);
}

TEST_F(WholeImageTest, GetModelTakesTheRadiosBand) {
  State().readOk = true;
  GetModel(3, model::GetBandText(3));
  EXPECT_TRUE(State().readOk);
  EXPECT_EQ(model::Globals().CurBandCode, 3);
  EXPECT_EQ(model::Globals().BandText, model::GetBandText(3));
  EXPECT_EQ(model::Globals().Limits.rxLow[0], 430.0);
  EXPECT_EQ(model::Globals().Limits.rxHigh[1], 146.0);
  EXPECT_TRUE(notifier_.Texts().isEmpty());
}

TEST_F(WholeImageTest, GetModelWithAnUnknownBandKeepsTheBand) {
  model::InitModelGlobals();
  const model::ModelGlobals before = model::Globals();
  State().readOk = true;
  GetModel(99, model::GetBandText(99));
  EXPECT_FALSE(State().readOk);
  EXPECT_EQ(notifier_.Texts(), QStringList{QStringLiteral("GetModel_Error")});
  EXPECT_EQ(model::Globals().CurBandCode, before.CurBandCode);
  EXPECT_EQ(model::Globals().BandText, before.BandText);
  EXPECT_EQ(model::Globals().Limits.rxLow[0], before.Limits.rxLow[0]);
}

// Records, for each message box, what the working data held while it showed.
class SnapshotNotifier : public platform::RecordingNotifier {
 public:
  platform::Answer Ask(const QString& text, platform::Buttons buttons, platform::Icon icon,
                       const QString& title) override {
    // The data is sampled before the message is passed on, once for each message, so entry n of
    // both lists belongs to text n.
    stepsSeen.push_back(model::Working().Header.Option.Step);
    bandsSeen.push_back(model::Globals().CurBandCode);
    return RecordingNotifier::Ask(text, buttons, icon, title);
  }
  std::vector<int16_t> stepsSeen;
  std::vector<int16_t> bandsSeen;
};

// Prepares a read that would visibly change both data and band: the image holds Step 4 and the
// name "CH 1", the working data Step 9 and the name "Unsaved", and the band is back at code 0.
class ReadIntoWorkingTest : public WholeImageTest {
 protected:
  // An image read from a radio with the rich data, over working data that
  // the user has changed since.
  void SetUp() override {
    WholeImageTest::SetUp();
    MakeRichDataSet();
    ChooseBoth();
    BuildCommData();
    ASSERT_TRUE(State().buildOk);
    // The resets have to follow the build, or the image would lose the rich data.
    model::InitModelGlobals();
    model::InitAllData();
    Set().Header.Option.Step = 9;
    platform::SetFixedText(Set().Channels[0].Name, u"Unsaved");
    previous_ = testsupport::CopyOfSet(Set());
  }

  void ExpectWorkingDataAsBefore() const {
    EXPECT_EQ(Set().Header.Option.Step, 9);
    EXPECT_EQ(platform::FixedText(Set().Channels[0].Name), u"Unsaved");
    // Comparing the bytes also covers entries that no other check names. sizeof gives the full
    // size only while Channels and Contacts keep their elements inside the object, as std::array
    // does.
    EXPECT_EQ(std::memcmp(Set().Channels.data(), previous_->Channels.data(), sizeof Set().Channels),
              0);
    EXPECT_EQ(std::memcmp(Set().Contacts.data(), previous_->Contacts.data(), sizeof Set().Contacts),
              0);
    EXPECT_EQ(model::Globals().CurBandCode, 0);
    EXPECT_EQ(model::Globals().BandText, QString::fromLatin1(model::kDefaultBandText));
  }

  testsupport::DataSetPtr previous_;
  SnapshotNotifier snapshots_;
};

TEST_F(ReadIntoWorkingTest, AnUnknownBandKeepsTheWorkingDataAndGoesOn) {
  // Installed after SetUp, so the texts and snapshots belong to the read and not to the build.
  const platform::ScopedNotifier scope(&snapshots_);
  EXPECT_FALSE(ParseCommDataIntoWorking(77, model::GetBandText(77)));
  EXPECT_FALSE(State().readOk);
  EXPECT_EQ(snapshots_.Texts(), QStringList{QStringLiteral("GetModel_Error")});
  ExpectWorkingDataAsBefore();
}

TEST_F(ReadIntoWorkingTest, AFailingReaderKeepsTheWorkingDataAndTheBand) {
  // An APRS ID beyond 32 bits: the options reader fails after the channels,
  // contacts and the band were already taken.
  PutBytes(kAprsSettings + 0x1C, {0x3E, 0x00, 0x00, 0x09});
  const platform::ScopedNotifier scope(&snapshots_);
  // Band 3 is valid and already taken when the reader fails, so going back has to cover the
  // globals as well as the data.
  EXPECT_FALSE(ParseCommDataIntoWorking(3, model::GetBandText(3)));
  ASSERT_EQ(snapshots_.Texts().size(), 1);
  EXPECT_TRUE(snapshots_.Texts()[0].startsWith(u"GetOptionFromCommData_Error:---"));
  ExpectWorkingDataAsBefore();
  // The message came once the data was the user's again.
  EXPECT_EQ(snapshots_.stepsSeen, std::vector<int16_t>{9});
  // Step 4 or band 3 in these lists would mean that the message box opened over half-read data.
  EXPECT_EQ(snapshots_.bandsSeen, std::vector<int16_t>{0});
}

TEST_F(ReadIntoWorkingTest, ASuccessfulReadBecomesTheWorkingData) {
  const platform::ScopedNotifier scope(&snapshots_);
  EXPECT_TRUE(ParseCommDataIntoWorking(3, model::GetBandText(3)));
  EXPECT_TRUE(State().readOk);
  EXPECT_TRUE(snapshots_.Texts().isEmpty());
  EXPECT_EQ(Set().Header.Option.Step, 4);
  EXPECT_EQ(platform::FixedText(Set().Channels[0].Name), u"CH 1");
  EXPECT_EQ(model::Globals().CurBandCode, 3);
}

TEST_F(WholeImageTest, TheSettingsAndSignallingConvertersGoThroughTheSeams) {
  // Static, so that the lambdas can use it without a capture. It outlives the test, hence the
  // clear() for a repeated run in the same process.
  static QStringList calls;
  calls.clear();
  ImageSeams& s = Seams();
  // The comma operator appends the label and then yields true as the converter's result.
  s.SetCommDataByOption = [] { return calls << "option", true; };
  s.GetOptionFromCommData = [] { return calls << "get option", true; };
  s.SetCommDataBy5Tone = [] { return calls << "5-tone", true; };
  s.Get5ToneFromCommData = [] { return calls << "get 5-tone", true; };
  s.SetCommDataByDTMF = [] { return calls << "DTMF", true; };
  s.GetDTMFFromCommData = [] { return calls << "get DTMF", true; };
  SetCommDataByOption();
  GetOptionFromCommData();
  SetCommDataBy5Tone();
  Get5ToneFromCommData();
  SetCommDataByDTMF();
  GetDTMFFromCommData();
  // Each function leaves its own label, so a call routed to the wrong seam changes the list.
  EXPECT_EQ(calls,
            (QStringList{"option", "get option", "5-tone", "get 5-tone", "DTMF", "get DTMF"}));
}

}  // namespace
}  // namespace image
