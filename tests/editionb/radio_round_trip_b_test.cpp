// Brenlow and a radio of its own model: a whole write to the simulated radio
// and a whole read back into new data, the blocks that read asks for, and
// the radios and data that stop a transfer.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "editionb/whole_image_b_fixture.h"
#include "image/comm_data.h"
#include "image/memory_map.h"
#include "image/read_passes.h"
#include "image/transfer_map.h"
#include "link/link_state.h"
#include "link/protocol.h"
#include "link/radio_port.h"
#include "link/transfer.h"
#include "link/transfer_hooks.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "shell/subsystem_hooks.h"
#include "support/data_set_pool.h"
#include "support/simulated_radio.h"
#include "support/test_env.h"

namespace {

using image::State;
using model::DataSet;

int32_t Block(int32_t address) { return address / image::kBlockSize; }

class RadioRoundTripB : public editionbtest::WholeImageBTest {
 protected:
  void SetUp() override {
    WholeImageBTest::SetUp();
    model::InitModelGlobals();
    shell::InitCoreData();
    radiolink::Link() = radiolink::LinkState();
    radiolink::Link().comPort = QStringLiteral("sim0");
    radiolink::SetPortFactory([this] { return radio_.MakeInProcessPort(); });
    ChooseBoth();
  }
  // The rich set with rings and friend marks as a data file holds them, so
  // that a read has nothing to bring into range: rings 0 to 3, friends among
  // private calls.
  static void MakeRichDataSetBAsAFileHoldsIt() {
    MakeRichDataSetB();
    const auto keep = [](model::ContactData& c) {
      c.Ring = static_cast<int16_t>(c.Ring % 4);
      if (c.Call_Type != 0) c.MyFriend = 0;
    };
    std::for_each(Set().Contacts.begin(), Set().Contacts.end(), keep);
    std::for_each(Set().RX_Contacts.begin(), Set().RX_Contacts.end(), keep);
  }
  void TearDown() override {
    radiolink::SetPortFactory({});
    radiolink::Hooks() = radiolink::NoTransferHooks();
    WholeImageBTest::TearDown();
  }

  bool Run(int16_t kind) {
    if (!radiolink::ClaimSession(kind) || !radiolink::PrepareDataTransfer()) return false;
    radiolink::BeginTransfer();
    return testsupport::RunEventsUntil([] { return !radiolink::IsSessionRunning(); });
  }

  // The blocks the radio was asked to read.
  std::set<int32_t> BlocksRead() const {
    std::set<int32_t> blocks;
    for (const QByteArray& frame : radio_.frames) {
      if (static_cast<uint8_t>(frame[0]) != radiolink::kReadCommand) continue;
      const auto* p = reinterpret_cast<const uint8_t*>(frame.constData()) + 1;
      blocks.insert(Block(static_cast<int32_t>(uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 |
                                               uint32_t{p[2]} << 8 | uint32_t{p[3]})));
    }
    return blocks;
  }

  // What edition A's passes plan for the image as it was read.
  static std::set<int32_t> EditionAPlan() {
    image::StartTransferMap(image::kSessionRead);
    image::MarkFixedBlocksEditionA(image::kSessionRead);
    image::MarkUsedRecordBlocksEditionA();
    const std::vector<int32_t> marked = imagetest::MarkedBlocks(State().TransferBlockMap.get());
    return {marked.begin(), marked.end()};
  }

  testsupport::SimulatedRadio radio_;
};

TEST_F(RadioRoundTripB, AWholeWriteReadsBackIntoNewDataWithEditionBsPasses) {
  ASSERT_EQ(radio_.model, QByteArray("Brenla"));
  MakeRichDataSetBAsAFileHoldsIt();
  ASSERT_TRUE(Run(radiolink::kWriteSession));
  ASSERT_TRUE(State().buildOk);
  // The build compacts the contact lists of the working data.
  const auto written = testsupport::CopyOfSet(Set());
  const std::vector<int32_t> expected = editionbtest::ExpectedBlocksB(*written);
  std::set<int32_t> sent;
  for (int32_t address : radio_.writtenBlocks) sent.insert(Block(address));
  EXPECT_EQ(sent, std::set<int32_t>(expected.begin(), expected.end()));

  model::InitAllData();
  notifier_.Clear();
  radio_.frames.clear();
  ASSERT_TRUE(Run(radiolink::kReadSession));
  EXPECT_TRUE(State().readOk) << notifier_.Texts().join(u'\n').toStdString();
  EXPECT_EQ(notifier_.Texts(), QStringList{model::LangText(2004)});
  editionbtest::ExpectSameDataB(Set(), *written);
  EXPECT_EQ(model::DataState().CurFileName, QStringLiteral("new.rdt"));

  // Edition A's plan of the same image, with the own-ID bitmaps, the used own
  // IDs and the 14th settings block, and the radio ID record 0 alone.
  std::set<int32_t> plan = EditionAPlan();
  for (int32_t b : {Block(editionb::kDtmfOwnIdBitmap), Block(editionb::kDtmfOwnIdBitmap) + 1,
                    Block(editionb::kTone5OwnIdBitmap), Block(editionb::kTone5OwnIdBitmap) + 1,
                    Block(image::kGeneralSettings + 0xD0)})
    plan.insert(b);
  for (int i : editionbtest::kDtmfOwnIdsUsed)
    for (int k : {0, 1}) plan.insert(Block(editionb::kDtmfOwnIdBase + 32 * i) + k);
  for (int i : editionbtest::kTone5OwnIdsUsed)
    for (int k : {0, 1}) plan.insert(Block(editionb::kTone5OwnIdBase + 32 * i) + k);
  for (int i = 1; i < image::wholeimage::kRadioIdsUsed; ++i)
    for (int k : {0, 1}) plan.erase(Block(image::kRadioIdBase + 32 * i) + k);
  EXPECT_EQ(BlocksRead(), plan);
}

TEST_F(RadioRoundTripB, ARadioOfEditionAsModelIsRefusedAndTheDataStays) {
  radio_.model = QByteArrayLiteral("VendraE");
  MakeRichDataSetB();
  const auto before = testsupport::CopyOfSet(Set());
  notifier_.Clear();
  Run(radiolink::kReadSession);
  EXPECT_EQ(radiolink::Link().SessionKind, radiolink::kNoSession);
  EXPECT_TRUE(notifier_.Texts().contains(model::LangText(99107)))
      << notifier_.Texts().join(u'|').toStdString();
  EXPECT_EQ(radio_.blockReads, 0);
  EXPECT_EQ(std::memcmp(before.get(), &Set(), sizeof(DataSet)), 0);
}

TEST_F(RadioRoundTripB, ARadioWhoseImageCannotBeConvertedLeavesTheDataAsItWas) {
  MakeRichDataSetB();
  const auto before = testsupport::CopyOfSet(Set());
  // An APRS ID whose digits read as a number far beyond 32 bits.
  const uint8_t id[] = {0x1E, 0x99, 0x99, 0x99};
  std::memcpy(radio_.Memory() + image::kAprsSettings + 0x1C, id, sizeof id);
  notifier_.Clear();
  Run(radiolink::kReadSession);
  EXPECT_FALSE(State().readOk);
  ASSERT_FALSE(notifier_.Texts().isEmpty());
  EXPECT_TRUE(notifier_.Texts().front().startsWith(u"GetOptionFromCommData_Error:---"));
  EXPECT_EQ(std::memcmp(before.get(), &Set(), sizeof(DataSet)), 0);
}

TEST_F(RadioRoundTripB, ASettingThatDoesNotFitItsByteSendsNothing) {
  MakeRichDataSetB();
  Set().Header.Option.Language = 300;
  Run(radiolink::kWriteSession);
  EXPECT_FALSE(State().buildOk);
  // One box, naming the setting.
  EXPECT_EQ(notifier_.Texts(),
            QStringList{model::LangText(98962) + QStringLiteral("\r\n") + model::LangText(98223) +
                        QStringLiteral(": Menu Language 300")})
      << notifier_.Texts().join(u'|').toStdString();
  EXPECT_TRUE(radio_.writtenBlocks.empty());
  EXPECT_EQ(radiolink::Link().SessionKind, radiolink::kNoSession);
}

// A radio that stops answering half-way through a read or a write: the user
// gives up at the retry question, and the data, the file name and the change
// state stay as they were. (A write compacts the contact lists whatever its
// outcome; the rich set's are compact already.)
TEST_F(RadioRoundTripB, ATransferThatStopsHalfWayLeavesTheDataAsItWas) {
  MakeRichDataSetB();
  ASSERT_TRUE(Run(radiolink::kWriteSession));
  ASSERT_TRUE(State().buildOk);
  const radiolink::PortTimeouts timeouts = radiolink::SessionTimeouts();
  radiolink::SessionTimeouts().readMs = 10;
  for (const int16_t kind : {radiolink::kReadSession, radiolink::kWriteSession}) {
    SCOPED_TRACE(kind);
    MakeRichDataSetB();
    platform::SetFixedText(Set().Channels[0].Name, u"Unsaved");
    Set().Header.Option.LockBits = 0x06;
    model::DataState().CurFileName = QStringLiteral("mine.rdt");
    model::DataState().IsUnsavedData = true;
    const auto before = testsupport::CopyOfSet(Set());
    int answered = 0;
    radio_.loseReplyTo = [&answered](const QByteArray& frame) {
      const auto command = static_cast<uint8_t>(frame[0]);
      return (command == radiolink::kReadCommand || command == radiolink::kWriteCommand) &&
             ++answered > 40;
    };
    notifier_.Clear();
    notifier_.QueueAnswers({platform::Answer::Cancel});
    Run(kind);
    EXPECT_GT(answered, 40);
    EXPECT_EQ(radiolink::Link().SessionKind, radiolink::kNoSession);
    EXPECT_TRUE(notifier_.Texts().contains(radiolink::NoAnswerText()))
        << notifier_.Texts().join(u'|').toStdString();
    EXPECT_EQ(std::memcmp(before.get(), &Set(), sizeof(DataSet)), 0);
    EXPECT_EQ(model::DataState().CurFileName, QStringLiteral("mine.rdt"));
    EXPECT_TRUE(model::DataState().IsUnsavedData);
    radio_.loseReplyTo = {};
  }
  radiolink::SessionTimeouts() = timeouts;
}

// Each transfer choice writes and reads its own part of the data alone: over
// a radio that holds one data set, a write of another with the choice leaves
// the part not chosen as the radio held it, and a read with the choice over
// other working data leaves their part not chosen as it was.
struct Choice {
  const char* name;
  int16_t digitalContactList;
  int16_t otherData;
};

class RadioChoicesB : public RadioRoundTripB, public ::testing::WithParamInterface<Choice> {
 protected:
  void Choose() {
    State().TransferSelection[image::kSelDigitalContactList] = GetParam().digitalContactList;
    State().TransferSelection[image::kSelOtherData] = GetParam().otherData;
  }
  // The rich set with other values in both parts: texts, references and
  // settings of its own, and a shorter DMR ID list with other IDs.
  static void MakeOtherDataSetB(const DataSet& rich) {
    DataSet& d = Set();
    d = rich;
    for (int n = 0; n < image::wholeimage::kChannelsUsed; ++n) {
      model::CHData& c = d.Channels[n];
      platform::SetFixedText(c.Name, QStringLiteral("Other %1").arg(n));
      c.DtmfOwnId = static_cast<uint8_t>(editionbtest::kDtmfOwnIdsUsed[(n + 2) % 4]);
      c.ChannelScanListSet = {2, 1, static_cast<uint8_t>(n % 3), 255, 255, 255, 255, 255};
    }
    platform::SetFixedText(d.DTMFOwnIds[3].Code, u"123");
    d.Header.Option.LockBits = 0x05;
    d.RadioIds[0].Code = 7654321;
    for (int n = 0; n < image::wholeimage::kContactsUsed; ++n) d.Contacts[n].Code += 1;
    for (int n = 0; n < image::wholeimage::kDmrIdsUsed; ++n) {
      d.RX_Contacts[n].Code += 1;
      if (n >= image::wholeimage::kDmrIdsUsed - 11) d.RX_Contacts[n].Valid = 0;
    }
  }
};

TEST_P(RadioChoicesB, AChoiceWritesAndReadsItsPartAlone) {
  MakeRichDataSetBAsAFileHoldsIt();
  ASSERT_TRUE(Run(radiolink::kWriteSession));
  ASSERT_TRUE(State().buildOk);
  const auto first = testsupport::CopyOfSet(Set());

  MakeOtherDataSetB(*first);
  Choose();
  ASSERT_TRUE(Run(radiolink::kWriteSession));
  ASSERT_TRUE(State().buildOk);
  // What the radio holds now: the chosen part of the other set, the rest of
  // the first.
  auto expected = testsupport::CopyOfSet(Set());
  if (!GetParam().digitalContactList) expected->RX_Contacts = first->RX_Contacts;
  if (!GetParam().otherData) {
    const auto second = std::move(expected);
    expected = testsupport::CopyOfSet(*first);
    expected->RX_Contacts = second->RX_Contacts;
  }

  model::InitAllData();
  ChooseBoth();
  ASSERT_TRUE(Run(radiolink::kReadSession));
  ASSERT_TRUE(State().readOk) << notifier_.Texts().join(u'\n').toStdString();
  {
    SCOPED_TRACE("everything read back");
    editionbtest::ExpectSameDataB(Set(), *expected);
  }

  // The choice alone over the first set: it takes the chosen part, which is
  // the other set's, and keeps its own; the two make the radio's data again.
  Set() = *first;
  Choose();
  ASSERT_TRUE(Run(radiolink::kReadSession));
  ASSERT_TRUE(State().readOk) << notifier_.Texts().join(u'\n').toStdString();
  {
    SCOPED_TRACE("the chosen part read");
    editionbtest::ExpectSameDataB(Set(), *expected);
  }
}

INSTANTIATE_TEST_SUITE_P(Choices, RadioChoicesB,
                         ::testing::Values(Choice{"DigitalContactList", 1, 0},
                                           Choice{"OtherData", 0, 1}, Choice{"Both", 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
