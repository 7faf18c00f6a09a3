// The subsystems joined as the programs join them: data written to the
// simulated radio and read back comes home unchanged, and a radio whose image
// cannot be converted leaves the user's data alone.
#include <gtest/gtest.h>

#include <cstring>

#include "image/comm_data.h"
#include "image/memory_map.h"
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
  EXPECT_TRUE(notifier.Texts().contains(model::LangText(2006))) << notifier.Texts().join(u'|').toStdString();
}

}  // namespace
