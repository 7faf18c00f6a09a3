// The subsystems joined as the programs join them: data written to the
// simulated radio and read back comes home unchanged, and a radio whose image
// cannot be converted leaves the user's data alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>

#include "image/comm_data.h"
#include "image/memory_map.h"
#include "link/factory_export.h"
#include "link/link_state.h"
#include "link/radio_port.h"
#include "link/transfer.h"
#include "link/transfer_hooks.h"
#include "model/band.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "platform/codec.h"
#include "platform/file_chooser.h"
#include "platform/notifier.h"
#include "shell/subsystem_hooks.h"
#include "support/simulated_radio.h"
#include "support/test_env.h"

namespace {

class RadioRoundTrip : public ::testing::Test {
 protected:
  void SetUp() override {
    model::InitModelGlobals();
    shell::InitCoreData();
    radiolink::Link() = radiolink::LinkState();
    radiolink::Link().comPort = QStringLiteral("sim0");
    radiolink::SetPortFactory([this] { return radio.MakeInProcessPort(); });
    image::State().TransferSelection[image::kSelDigitalContactList] = 1;
    image::State().TransferSelection[image::kSelOtherData] = 1;
  }
  void TearDown() override {
    radiolink::SetPortFactory({});
    radiolink::Hooks() = radiolink::NoTransferHooks();
  }

  bool Run(int16_t kind) {
    if (!radiolink::ClaimSession(kind) || !radiolink::PrepareDataTransfer()) return false;
    radiolink::BeginTransfer();
    return testsupport::RunEventsUntil([] { return !radiolink::IsSessionRunning(); });
  }

  static void NameChannel(int index, double rx, const char* name) {
    model::CHData& ch = model::Working().Channels[index];
    ch.Valid = 1;
    ch.RX_Fre = rx;
    platform::SetFixedText(ch.Name, QString::fromUtf8(name));
  }

  testsupport::ScopedProgramFolders folders;
  platform::RecordingNotifier notifier;
  platform::ScopedNotifier scoped{&notifier};
  testsupport::SimulatedRadio radio;
};

TEST_F(RadioRoundTrip, WrittenDataReadsBackUnchanged) {
  NameChannel(0, 438.5, "Repeater");
  NameChannel(1, 145.6125, "信道二");
  ASSERT_TRUE(Run(radiolink::kWriteSession));
  ASSERT_FALSE(radio.writtenBlocks.empty());
  const auto written = model::Working().Channels;

  model::InitAllData();
  ASSERT_NE(platform::FixedText(model::Working().Channels[0].Name), QStringLiteral("Repeater"));
  notifier.Clear();
  ASSERT_TRUE(Run(radiolink::kReadSession));

  for (int i : {0, 1}) {
    const model::CHData& ch = model::Working().Channels[i];
    EXPECT_EQ(platform::FixedText(ch.Name), platform::FixedText(written[i].Name)) << i;
    EXPECT_DOUBLE_EQ(ch.RX_Fre, written[i].RX_Fre) << i;
    EXPECT_GT(ch.Valid, 0) << i;
  }
  EXPECT_EQ(model::DataState().CurFileName, QStringLiteral("new.rdt"));
  EXPECT_EQ(radiolink::Link().SessionKind, radiolink::kNoSession);
}

TEST_F(RadioRoundTrip, UnknownRadioBandKeepsTheDataAndTheProgramRunning) {
  NameChannel(0, 438.5, "Mine");
  const int16_t band = model::Globals().CurBandCode;
  // The radio answers with a band code no band text belongs to.
  radio.band = 77;
  radiolink::Link().EnteredPassword.clear();
  Run(radiolink::kReadSession);
  EXPECT_EQ(platform::FixedText(model::Working().Channels[0].Name), QStringLiteral("Mine"));
  EXPECT_EQ(model::Globals().CurBandCode, band);
  EXPECT_EQ(radiolink::Link().SessionKind, radiolink::kNoSession);
  // The converter says what failed, then the read-failure text follows.
  ASSERT_GE(notifier.Texts().size(), 2);
  EXPECT_TRUE(notifier.Texts().contains(model::LangText(2006)))
      << notifier.Texts().join(u'|').toStdString();
}

TEST_F(RadioRoundTrip, AfterAFactoryExportARadioWriteIsAnOrdinaryWrite) {
  NameChannel(0, 438.5, "One");
  NameChannel(1, 145.6125, "Two");
  NameChannel(2, 439.0, "Three");
  // The dialog's life: open, export, close.
  platform::ScriptedFileChooser chooser;
  platform::ScopedFileChooser scopedChooser(&chooser);
  chooser.QueueAnswers({QStringLiteral("factory.EPM")});
  radiolink::BeginFactoryExportMode();
  std::array<int16_t, radiolink::kEpmBoxCount> boxes{};
  boxes[0] = 1;
  ASSERT_EQ(radiolink::RunFactoryExport(boxes, [](const QString&) { return true; }),
            radiolink::EpmExportResult::kWritten);
  // The installed hook collected the texts of every channel in use (the VFOs too).
  const auto inUse =
      std::count_if(model::Working().Channels.begin(), model::Working().Channels.end(),
                    [](const model::CHData& c) { return c.Valid > 0; });
  ASSERT_GE(inUse, 3);
  ASSERT_EQ(image::State().EpmChannelCount, inUse);
  radiolink::EndFactoryExportMode();
  EXPECT_TRUE(image::State().WriteMarking);
  EXPECT_FALSE(image::State().FactoryExportMode);
  notifier.Clear();

  ASSERT_TRUE(Run(radiolink::kWriteSession));

  EXPECT_TRUE(notifier.Texts().contains(model::LangText(2005)))
      << notifier.Texts().join(u'|').toStdString();
  EXPECT_FALSE(notifier.Texts().contains(QStringLiteral("SetCommDataByChannelError")));
  // No texts were collected, and the channels went to the radio.
  EXPECT_EQ(image::State().EpmChannelCount, inUse);
  EXPECT_EQ(std::memcmp(radio.Memory() + image::ChannelAddress(2),
                        image::CommData() + image::ChannelAddress(2), image::kChannelSize),
            0);
  EXPECT_NE(
      std::find(radio.writtenBlocks.begin(), radio.writtenBlocks.end(), image::ChannelAddress(2)),
      radio.writtenBlocks.end());
}

}  // namespace
