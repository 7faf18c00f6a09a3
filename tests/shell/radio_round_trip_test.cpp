// The subsystems joined as the programs join them: data written to the
// simulated radio and read back comes home unchanged, and a radio whose image
// cannot be converted leaves the user's data alone.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <functional>

#include "datafile/change_test.h"
#include "datafile/rdt_container.h"
#include "datafile/record_compare.h"
#include "image/comm_data.h"
#include "image/image_limits.h"
#include "image/memory_map.h"
#include "image/whole_image_fixture.h"
#include "link/factory_export.h"
#include "link/link_state.h"
#include "link/protocol.h"
#include "link/radio_port.h"
#include "link/transfer.h"
#include "link/transfer_hooks.h"
#include "model/band.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/list_init.h"
#include "model/model_globals.h"
#include "model/new_data.h"
#include "platform/codec.h"
#include "platform/file_chooser.h"
#include "platform/notifier.h"
#include "shell/subsystem_hooks.h"
#include "support/data_set_pool.h"
#include "support/rich_data_set.h"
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

// What the box of a write that could not build saw: whether the session still
// held the port, and how far the radio had got.
class SessionSnapshotNotifier : public platform::RecordingNotifier {
 public:
  explicit SessionSnapshotNotifier(const testsupport::SimulatedRadio& radio) : radio_(radio) {}
  platform::Answer Ask(const QString& text, platform::Buttons buttons, platform::Icon icon,
                       const QString& title) override {
    portOpen.push_back(radiolink::IsRadioPortOpen());
    framesSeen.push_back(radio_.frames.size());
    return RecordingNotifier::Ask(text, buttons, icon, title);
  }
  std::vector<bool> portOpen;
  std::vector<qsizetype> framesSeen;

 private:
  const testsupport::SimulatedRadio& radio_;
};

// Data whose values the radio's image cannot take: the write sends nothing,
// ends its session with the radio at once, and then shows one box naming the
// first such value, whatever the number of converters that failed.
TEST_F(RadioRoundTrip, AWriteThatCannotBuildItsImageEndsAndNamesTheValueInOneBox) {
  NameChannel(0, 438.5, "One");
  model::CHData& ch = model::Working().Channels[0];
  ch.WN = 12;  // with power 7 beyond its byte
  ch.Power = 7;
  ch.Dup = 1;
  model::Working().Zones[0].Valid = 1;
  model::Working().Zones[0].CHs = 1;
  model::Working().Zones[0].CH_Index[0] = 4000;  // a VFO
  model::Working().Header.DTMF.TM = 300;
  model::Working().Header.Tone5.FirstDelay = 300;
  SessionSnapshotNotifier boxes(radio);
  platform::ScopedNotifier scope(&boxes);

  Run(radiolink::kWriteSession);

  EXPECT_FALSE(image::State().buildOk);
  EXPECT_EQ(boxes.Texts(),
            QStringList{model::LangText(98962) + QStringLiteral("\r\n") + model::LangText(98210) +
                        QStringLiteral(" 1: Transmit Power 7")})
      << boxes.Texts().join(u'|').toStdString();
  // The box came after the end frame and with the port closed; no block was written.
  ASSERT_EQ(boxes.portOpen.size(), 1u);
  EXPECT_FALSE(boxes.portOpen[0]);
  EXPECT_EQ(boxes.framesSeen[0], radio.frames.size());
  EXPECT_EQ(radio.frames.last(), radiolink::EndFrame());
  EXPECT_TRUE(radio.writtenBlocks.empty());
  EXPECT_EQ(radiolink::Link().SessionKind, radiolink::kNoSession);
  EXPECT_TRUE(image::State().buildFailure.isEmpty());

  // Fitted as an open fits it, the same data write.
  image::FitImageLimits(model::Working(), nullptr);
  boxes.Clear();
  ASSERT_TRUE(Run(radiolink::kWriteSession));
  EXPECT_TRUE(boxes.Texts().contains(model::LangText(2005)))
      << boxes.Texts().join(u'|').toStdString();
  EXPECT_FALSE(radio.writtenBlocks.empty());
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

// Edge values through the radio for each transfer choice: names of full
// length with double-byte characters, frequencies at the band edges, rows not
// in use between used ones and the last row of each list. What a choice
// covers comes back as written; what it does not cover keeps the values the
// working data had before the read.
TEST_F(RadioRoundTrip, EachTransferChoiceBringsBackTheListsItCovers) {
  struct Choice {
    const char* name;
    bool dmrIds;
    bool other;
  } choices[] = {{"both", true, true}, {"DMR IDs", true, false}, {"other data", false, true}};
  for (const Choice& c : choices) {
    SCOPED_TRACE(c.name);
    model::InitAllData();
    model::DataSet& d = model::Working();
    const model::BandLimits& limits = model::Globals().Limits;
    NameChannel(0, limits.rxLow[0], "信道一号ABCDEFGH");
    NameChannel(2, limits.rxHigh[0], "12345678901234中");
    NameChannel(5, limits.rxLow[1], "VHF low");
    NameChannel(model::kVfoAIndex - 1, limits.rxHigh[1] - 0.00001, "最后的信道最后的");
    for (int i : {0, 7, model::kContactCount - 1}) {
      model::ContactData& k = d.Contacts[i];
      k.Valid = 1;
      k.Call_Type = static_cast<int16_t>(i % 3);
      k.Code = i == 0 ? 16776415 : 1000 + i;
      platform::SetFixedText(
          k.Name, i == 7 ? QStringLiteral("联系人联系人ABCD") : QStringLiteral("Contact"));
    }
    for (int i : {0, 3, 4}) {
      model::ContactData& k = d.RX_Contacts[i];
      k.Valid = 1;
      k.Code = 2000000 + i;
      k.MyFriend = i == 3 ? 1 : 0;
      platform::SetFixedText(k.Name, QStringLiteral("呼号%1呼号呼号呼号").arg(i));
      platform::SetFixedText(k.City, QStringLiteral("城市城市城市ABC"));
    }
    model::ZoneData& zone = d.Zones[model::kZoneCount - 1];
    zone.Valid = 1;
    zone.CHs = 2;
    zone.CH_Index[0] = 0;
    zone.CH_Index[1] = 2;
    zone.CurWorkCH = 2;
    zone.CurWorkCH_Sub = 0;
    platform::SetFixedText(zone.ZoneName, u"区域名称区域名称");
    // The radio has no form for "no 2-tone decode entry": give each channel one.
    for (model::CHData& ch : d.Channels) ch.R2ToneDecGroup = 16;

    image::State().TransferSelection[image::kSelDigitalContactList] = c.dmrIds;
    image::State().TransferSelection[image::kSelOtherData] = c.other;
    notifier.Clear();
    ASSERT_TRUE(Run(radiolink::kWriteSession));
    ASSERT_TRUE(notifier.Texts().contains(model::LangText(2005)))
        << notifier.Texts().join(u'|').toStdString();
    const auto written = testsupport::CopyOfSet(model::Working());

    // Other data before the read: what a choice that leaves a list out keeps.
    model::InitAllData();
    model::Working().Contacts[1].Valid = 1;
    model::Working().RX_Contacts[1].Valid = 1;
    const auto before = testsupport::CopyOfSet(model::Working());
    notifier.Clear();
    ASSERT_TRUE(Run(radiolink::kReadSession));
    const model::DataSet& read = model::Working();
    const model::DataSet& other = c.other ? *written : *before;
    const model::DataSet& dmr = c.dmrIds ? *written : *before;

    using datafile::All;
    EXPECT_TRUE(datafile::UsedRecordsEqual(All(read.Channels), All(other.Channels)));
    EXPECT_TRUE(datafile::UsedRecordsEqual(All(read.Zones), All(other.Zones)));
    EXPECT_TRUE(datafile::UsedRecordsEqual(All(read.Contacts), All(other.Contacts)));
    EXPECT_TRUE(datafile::UsedRecordsEqual(All(read.RX_Contacts), All(dmr.RX_Contacts),
                                           datafile::kCompareDmrIdList));
    for (int i : {0, 2, 5, model::kVfoAIndex - 1}) {
      EXPECT_EQ(platform::FixedText(read.Channels[i].Name),
                platform::FixedText(other.Channels[i].Name))
          << i;
      EXPECT_EQ(read.Channels[i].RX_Fre, other.Channels[i].RX_Fre) << i;
    }
    for (int i = 0; i < 6; ++i) {
      EXPECT_EQ(read.RX_Contacts[i].Valid, dmr.RX_Contacts[i].Valid) << i;
      EXPECT_EQ(read.RX_Contacts[i].MyFriend, dmr.RX_Contacts[i].MyFriend) << i;
      EXPECT_EQ(platform::FixedText(read.RX_Contacts[i].Name),
                platform::FixedText(dmr.RX_Contacts[i].Name))
          << i;
      EXPECT_EQ(platform::FixedText(read.Contacts[i].Name),
                platform::FixedText(other.Contacts[i].Name))
          << i;
    }
  }
}

// A radio that stops answering half-way through a read or a write, and a user
// who gives up: the working data, the file name and the unsaved mark stay.
TEST_F(RadioRoundTrip, ARadioThatStopsAnsweringHalfWayLeavesTheDataAsTheyWere) {
  radiolink::SessionTimeouts().readMs = 5;
  for (const int16_t kind : {radiolink::kReadSession, radiolink::kWriteSession}) {
    SCOPED_TRACE(kind);
    model::InitAllData();
    NameChannel(0, 438.5, "Mine");
    NameChannel(3, 145.6125, "信道四");
    model::DataState().CurFileName = QStringLiteral("/data/mine.rdt");
    model::DataState().IsUnsavedData = true;
    const auto before = testsupport::CopyOfSet(model::Working());
    // The radio goes quiet after its fourth block: every later block frame,
    // read or write, goes unanswered.
    int blocks = 0;
    radio.loseReplyTo = [&blocks](const QByteArray& f) {
      const bool block = (f.size() == radiolink::kReadFrameLength && f[0] == 'R') ||
                         (f.size() == radiolink::kBlockFrameLength && f[0] == 'W');
      return block && ++blocks > 4;
    };
    notifier.Clear();
    notifier.QueueAnswers({platform::Answer::Cancel});

    Run(kind);

    EXPECT_GT(blocks, 4);
    EXPECT_TRUE(
        notifier.Texts().contains(model::LangText(kind == radiolink::kReadSession ? 2006 : 2007)))
        << notifier.Texts().join(u'|').toStdString();
    EXPECT_TRUE(testsupport::SameData(model::Working(), *before));
    EXPECT_EQ(model::DataState().CurFileName, QStringLiteral("/data/mine.rdt"));
    EXPECT_TRUE(model::DataState().IsUnsavedData);
    EXPECT_EQ(radiolink::Link().SessionKind, radiolink::kNoSession);
    radio.loseReplyTo = {};
  }
}

// Reaches the whole-image fixture's rich data set.
struct RichImageData : image::wholeimage::WholeImageTest {
  using WholeImageTest::MakeRichDataSet;
  void TestBody() override {}
};

// Data read from a radio are saved as File/Save does, and the saved file opens
// to the same data.
TEST_F(RadioRoundTrip, DataReadFromARadioAreSavedAndOpenedUnchanged) {
  RichImageData::MakeRichDataSet();
  // Rings and friend marks as the program keeps them: rings 0 to 2, friends
  // only among private calls.
  model::DataSet& d = model::Working();
  const auto keep = [](model::ContactData& c) {
    c.Ring = static_cast<int16_t>(c.Ring % 3);
    if (c.Call_Type != 0) c.MyFriend = 0;
  };
  std::for_each(d.Contacts.begin(), d.Contacts.end(), keep);
  std::for_each(d.RX_Contacts.begin(), d.RX_Contacts.end(), keep);
  ASSERT_TRUE(Run(radiolink::kWriteSession));
  model::InitAllData();
  notifier.Clear();
  ASSERT_TRUE(Run(radiolink::kReadSession));
  // Nothing the radio held needed fitting.
  EXPECT_EQ(notifier.Texts(), QStringList{model::LangText(2004)});
  const auto read = testsupport::CopyOfSet(model::Working());
  const QString path = folders.UserPath(QStringLiteral("read.rdt"));
  model::DataState().CurFileName = path;
  notifier.Clear();
  ASSERT_TRUE(datafile::SaveData()) << notifier.Texts().join(u'|').toStdString();
  model::InitAllData();
  notifier.Clear();
  int16_t quiet = -1;
  ASSERT_NE(datafile::OpenDataFileAt(path, quiet), 0) << notifier.Texts().join(u'|').toStdString();
  EXPECT_TRUE(notifier.Texts().isEmpty()) << notifier.Texts().join(u'|').toStdString();

  // Offsets: the radio's 10 Hz units times 0.00001, the file's decimal text.
  for (int n = 0; n < model::kAutoRepOffsetCount; ++n) {
    EXPECT_EQ(std::llround(model::Working().AutoRepFreqs[n] * 100000),
              std::llround(read->AutoRepFreqs[n] * 100000))
        << n;
    read->AutoRepFreqs[n] = model::Working().AutoRepFreqs[n];
  }
  // What a data file does not carry: the 2-tone own decode tones (new data's
  // after an open; the radio has no place for them either) and the alarm
  // call's texts and ring (a file holds its call type and ID).
  model::Tone2Data& tone2 = read->Header.Tone2;
  tone2.Decode_FirstTone = model::Working().Header.Tone2.Decode_FirstTone;
  tone2.Decode_SecondTone = model::Working().Header.Tone2.Decode_SecondTone;
  model::ContactData& alarm = read->Header.Alert.AlarmCall;
  const model::ContactData& opened = model::Working().Header.Alert.AlarmCall;
  EXPECT_EQ(opened.Call_Type, alarm.Call_Type);
  EXPECT_EQ(opened.Code, alarm.Code);
  alarm = opened;
  EXPECT_TRUE(testsupport::SameData(model::Working(), *read));
  EXPECT_FALSE(datafile::IsDataChanged());
}

// Values a radio can hold but a save refuses are brought into range after the
// read and named once under the radio's heading; values in range stay, and
// the data then save and open without a word.
TEST_F(RadioRoundTrip, RadioValuesASaveRefusesAreFittedAndTold) {
  model::DataSet& d = model::Working();
  NameChannel(0, 438.5, "Digital");
  for (int i = 0; i < 4; ++i) {
    model::ContactData& c = d.Contacts[static_cast<size_t>(i)];
    c.Valid = 1;
    c.Code = 100 + i;
    c.Call_Type = 1;
    c.Ring = 2;
    platform::SetFixedText(c.Name, QStringLiteral("C%1").arg(i));
  }
  ASSERT_TRUE(Run(radiolink::kWriteSession));
  uint8_t* m = radio.Memory();
  const auto le = [](uint8_t* at, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) at[i] = static_cast<uint8_t>(value >> (8 * i));
  };
  // Contact records of 100 bytes: the call type at 0, the ID in BCD at 35,
  // the ring in the low four bits of 39. Contact 3 stays as written.
  uint8_t* contacts = m + image::kContactBase;
  const model::CHData defaultChannel = [] {
    model::CHData ch{};
    model::ResetChannelRecord(ch, 0);
    return ch;
  }();
  // Each named by the caption of its field.
  const struct {
    const char* caption;
    std::function<void()> poke;
    std::function<void(const model::DataSet&)> check;
  } cases[] = {
      {"Call Type", [&] { contacts[0] = 7; },
       [](const model::DataSet& s) { EXPECT_EQ(s.Contacts[0].Call_Type, 0); }},
      {"Call Alert", [&] { contacts[100 + 39] = 0x0F; },
       [](const model::DataSet& s) { EXPECT_EQ(s.Contacts[1].Ring, 0); }},
      {"ID", [&] { std::memcpy(contacts + 200 + 35, "\x99\x99\x99\x99", 4); },
       [](const model::DataSet& s) {
         EXPECT_EQ(s.Contacts[2].Valid, 0) << "an ID beyond 24 bits is no DMR ID";
       }},
      // The channel's contact, four bytes at 20; the file holds two.
      {"Contact", [&] { le(m + image::ChannelAddress(0) + 20, 70000, 4); },
       [&](const model::DataSet& s) { EXPECT_EQ(s.Channels[0].Call_ID, defaultChannel.Call_ID); }},
      // The first prompt tone's time in 10 ms units: 655350 ms.
      {"Duration (ms)", [&] { le(m + image::kGeneralSettings + 0x72 + 10, 0xFFFF, 2); },
       [](const model::DataSet& s) { EXPECT_LE(s.ToneTip.S[0].Time, 65535); }},
      // The first auto-repeater offset in 10 Hz units: 200 MHz.
      {"Repeater Offset", [&] { le(m + image::kAutoRepOffsets, 20000000, 4); },
       [](const model::DataSet& s) { EXPECT_EQ(s.AutoRepFreqs[0], 0.0); }},
  };
  for (const auto& c : cases) c.poke();

  model::InitAllData();
  notifier.Clear();
  ASSERT_TRUE(Run(radiolink::kReadSession));
  const QStringList shown = notifier.Texts();
  ASSERT_EQ(shown.size(), 2) << shown.join(u'|').toStdString();
  EXPECT_EQ(shown[0], model::LangText(2004));
  EXPECT_TRUE(shown[1].startsWith(model::LangText(98961))) << shown[1].toStdString();
  EXPECT_EQ(shown[1].count(QStringLiteral("\r\n")), std::size(cases)) << shown[1].toStdString();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.caption);
    EXPECT_TRUE(shown[1].contains(QStringLiteral(": %1 (1)").arg(QLatin1String(c.caption))))
        << shown[1].toStdString();
    c.check(d);
  }
  // Values in range are kept.
  EXPECT_EQ(d.Contacts[3].Call_Type, 1);
  EXPECT_EQ(d.Contacts[3].Ring, 2);
  EXPECT_EQ(d.Contacts[0].Ring, 2);
  EXPECT_EQ(d.Channels[0].RX_Fre, 438.5);

  const QString path = folders.UserPath(QStringLiteral("read.rdt"));
  model::DataState().CurFileName = path;
  notifier.Clear();
  ASSERT_TRUE(datafile::SaveData()) << notifier.Texts().join(u'|').toStdString();
  EXPECT_EQ(notifier.Texts(), QStringList{QStringLiteral("Save File OK")});
  notifier.Clear();
  int16_t quiet = -1;
  ASSERT_NE(datafile::OpenDataFileAt(path, quiet), 0);
  EXPECT_TRUE(notifier.Texts().isEmpty()) << notifier.Texts().join(u'|').toStdString();
}

}  // namespace
