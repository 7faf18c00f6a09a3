// The factory export without its dialog: the channel texts the channel
// converter hands over, the "*.EPM" layout on small maps and images, the file
// writing and the export's steps over the real image build.
#include "link/factory_export.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <array>
#include <cstring>

#include "image/comm_data.h"
#include "image/converter_hooks.h"
#include "image/memory_map.h"
#include "image/whole_image.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/new_data.h"
#include "model/value_format.h"
#include "platform/codec.h"
#include "platform/file_chooser.h"
#include "platform/notifier.h"
#include "support/file_size_limit.h"
#include "support/test_env.h"

namespace radiolink {
namespace {

using Boxes = std::array<int16_t, kEpmBoxCount>;

// Turns the on settings of kEpmBoxes into the 0 or 1 flags the export takes, so a test can start
// from the delivered choice and change single boxes.
Boxes DeliveredBoxes() {
  Boxes b{};
  for (size_t i = 0; i < b.size(); ++i) b[i] = kEpmBoxes[i].on ? 1 : 0;
  return b;
}

QString Label(const char* utf8) { return QString::fromUtf8(utf8); }

// Each test starts from initialised data with no channel or zone in use, and with the hook table
// pointing at AddEpmChannelTexts so that an image build can collect texts. The mode, the flags,
// the hook and the transfer selection live outside the fixture, so teardown puts them back for the
// tests that follow.
class FactoryExportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model::InitAllData();
    // Empties every slot, so the counts and block marks checked later come from the channels a
    // test adds through UseChannel.
    for (model::CHData& c : model::Working().Channels) c.Valid = 0;
    for (model::ZoneData& z : model::Working().Zones) z.Valid = 0;
    image::InitEpmExportFlags();
    image::ConverterHooksTable().AddEpmChannelTexts = &AddEpmChannelTexts;
    // Drops anything the steps above reported, so a check for no messages starts from an empty
    // list.
    notifier.Clear();
  }
  void TearDown() override {
    EndFactoryExportMode();
    image::InitEpmExportFlags();
    image::ConverterHooksTable().AddEpmChannelTexts = nullptr;
    // Contact list off and other data on is also the pair that a completed export leaves behind.
    image::State().TransferSelection[image::kSelDigitalContactList] = 0;
    image::State().TransferSelection[image::kSelOtherData] = 1;
  }

  // Puts a slot in use with a one-based ID, so index 6 shows as 7. The reference points into the
  // working data; a caller that stores it in a plain CHData gets a copy, and changes to that copy
  // do not reach the slot.
  static model::CHData& UseChannel(int index, double rx) {
    model::CHData& c = model::Working().Channels[index];
    c.ID = static_cast<int16_t>(index + 1);
    c.Valid = 1;
    c.RX_Fre = rx;
    c.Dup = 0;
    return c;
  }

  testsupport::ScopedProgramFolders folders;
  platform::RecordingNotifier notifier;
  platform::ScopedNotifier scopedNotifier{&notifier};
  platform::ScriptedFileChooser chooser;
  platform::ScopedFileChooser scopedChooser{&chooser};
};

TEST_F(FactoryExportTest, AChannelGivesItsTenTextsInOrder) {
  BeginFactoryExportMode();
  // The count is also the write position: with n channels collected, the next ten texts start at
  // 10n.
  image::State().EpmChannelCount = 0;
  model::CHData c = UseChannel(0, 438.5);
  // Dup 1 brings the offset into the transmit frequency: 438.5 + 5 gives 443.50000.
  c.Dup = 1;
  c.Offset_Fre = 5;
  c.Dec_Type = 1;
  c.Dec_CTCSS = 12;
  c.Enc_Type = 2;
  c.Enc_DCS = 23;
  c.Power = 1;
  c.WN = 0;
  c.RPGA = 1;
  c.DTMFCode = 4;
  c.Type = 1;
  ASSERT_TRUE(AddEpmChannelTexts(c));
  EXPECT_EQ(image::State().EpmChannelCount, 1);
  const QStringList expected = {
      Label("显示信道ID|1"),
      Label("通信信道ID|0"),
      Label("接收频率|438.50000"),
      Label("发射频率|443.50000"),
      Label("解码|") + model::ToneCodeText(1, 12, 0, c.Define_CTCSS),
      Label("编码|") + model::ToneCodeText(2, 0, 23, c.Define_CTCSS),
      Label("功率|") + model::LangText(10058),
      Label("宽窄带|") + model::LangText(10061),
      Label("可选信令|") + model::OptSignalText(1, 4, 0, 0),
      Label("信道类型|") + model::LangText(10054),
  };
  for (int i = 0; i < kEpmTextsPerChannel; ++i)
    EXPECT_EQ(EpmTexts()[static_cast<size_t>(i)], expected[i]) << i;
  // Decode and encode differ, so neither takes the other's tone.
  EXPECT_NE(expected[4], expected[5]);

  // The next channel follows at 10.
  model::CHData second = UseChannel(6, 145.0);
  // Index 6 separates the ID from the position: the second channel collected is labelled 7, yet
  // its texts start at 10 and its receive frequency is at 12.
  ASSERT_TRUE(AddEpmChannelTexts(second));
  EXPECT_EQ(EpmTexts()[10], Label("显示信道ID|7"));
  EXPECT_EQ(EpmTexts()[12], Label("接收频率|145.00000"));
}

TEST_F(FactoryExportTest, ARadioWriteCollectsNoTextsAndAFullTableRefusesMore) {
  const model::CHData c = UseChannel(0, 438.5);
  // A count other than 0 shows that the call neither adds to it nor resets it.
  image::State().EpmChannelCount = 5;
  // WriteMarking on: a radio write.
  EXPECT_TRUE(AddEpmChannelTexts(c));
  EXPECT_EQ(image::State().EpmChannelCount, 5);

  BeginFactoryExportMode();
  // The last record's texts start at 40010, so one more channel would need places from 40020 on;
  // it is refused and the count stays at its limit.
  image::State().EpmChannelCount = image::kChannelRecordCount;
  EXPECT_FALSE(AddEpmChannelTexts(c));
  EXPECT_EQ(image::State().EpmChannelCount, image::kChannelRecordCount);
}

TEST_F(FactoryExportTest, EveryChannelSlotInUseGetsItsTexts) {
  // More than 3276 channels: all of them, VFOs included.
  for (int n = 0; n < image::kChannelRecordCount; ++n) UseChannel(n, 430.0 + 0.0125 * (n % 800));
  BeginFactoryExportMode();
  // The block marks depend on the category flags, so these are read before the image is built.
  ReadEpmCategoryFlags(DeliveredBoxes());
  image::ClearCommData();
  image::BuildCommData();

  EXPECT_FALSE(notifier.Texts().contains(QStringLiteral("SetCommDataByChannelError")))
      << notifier.Texts().join(u'\n').toStdString();
  EXPECT_EQ(image::State().EpmChannelCount, image::kChannelRecordCount);
  // 4002 records with ten texts each.
  EXPECT_EQ(CurrentEpmContent().texts.size(), 40020u);
  // The 3277th channel's texts take 32760 to 32769 and so cross 32767, the largest signed 16-bit
  // value; an index of that width would fail here.
  EXPECT_EQ(EpmTexts()[32760], Label("显示信道ID|3277"));
  EXPECT_EQ(EpmTexts()[40010], Label("显示信道ID|4002"));
  EXPECT_TRUE(EpmTexts()[40019].startsWith(Label("信道类型|")));
  // Every channel record was encoded and flagged.
  const uint8_t* map = image::State().FactoryBlockMap.get();
  // An address divided by the block size is the index of its entry in the map.
  EXPECT_EQ(map[image::ChannelAddress(image::kChannelRecordCount - 1) / image::kBlockSize], 1);
}

// The lines of what the writer wrote: each must end with CR LF.
QList<QByteArray> Lines(const QByteArray& bytes) {
  EXPECT_TRUE(bytes.endsWith("\r\n"));
  // Splitting at LF leaves an empty piece after the last line, which is removed; the CR still on
  // each line is checked and cut, so "0,10\r\n" comes back as "0,10".
  QList<QByteArray> lines = bytes.split('\n');
  lines.removeLast();
  for (QByteArray& l : lines) {
    EXPECT_TRUE(l.endsWith('\r'));
    l.chop(1);
  }
  return lines;
}

TEST_F(FactoryExportTest, TheFileHoldsTheCountTheTextsTheMapAndTheImageLineByLine) {
  // The content carries its own sizes, so eight map entries and twenty image bytes are enough to
  // check every line.
  const std::array<uint8_t, 8> map = {0, 1, 0, 0, 0, 1, 0, 0};
  std::array<uint8_t, 20> image{};
  image[0] = 9;
  image[7] = 255;
  image[19] = 100;
  const QString texts[] = {Label("显示信道ID|1"), Label("通信信道ID|0"),
                           Label("接收频率|438.50000")};
  struct Case {
    int16_t channels;
    size_t textCount;
  } cases[] = {{0, 0}, {3, 30}};
  std::vector<QString> thirty(30);
  for (size_t i = 0; i < thirty.size(); ++i) thirty[i] = texts[i % 3];
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channels);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(
        WriteEpmContent(buffer, {c.channels, std::span(thirty).first(c.textCount), map, image}));
    const QList<QByteArray> lines = Lines(buffer.data());
    const size_t n = static_cast<size_t>(c.channels);
    // With 3 channels the count line and 30 texts come first, the map starts at index 31 and the
    // image at 39, 59 lines in all. With none the map starts at index 1 and there are 29 lines.
    ASSERT_EQ(static_cast<size_t>(lines.size()), 1 + 10 * n + map.size() + image.size());
    // The second number is the texts per channel, so it stays 10 even without channels.
    EXPECT_EQ(lines[0], QByteArray::number(c.channels) + ",10");
    // Texts are written in quotes, map and image values as bare decimal numbers.
    for (size_t t = 0; t < c.textCount; ++t)
      EXPECT_EQ(lines[static_cast<qsizetype>(1 + t)], '"' + platform::ToAnsi(thirty[t]) + '"');
    // Block b at line 2 + 10N + b, byte a at line 2 + 10N + blocks + a (1-based).
    for (size_t b = 0; b < map.size(); ++b)
      EXPECT_EQ(lines[static_cast<qsizetype>(1 + 10 * n + b)], QByteArray::number(map[b])) << b;
    for (size_t a = 0; a < image.size(); ++a)
      EXPECT_EQ(lines[static_cast<qsizetype>(1 + 10 * n + map.size() + a)],
                QByteArray::number(image[a]))
          << a;
  }
  // The texts are in the program's code page.
  EXPECT_EQ(platform::ToAnsi(texts[0]).left(2), QByteArray("\xCF\xD4"));
}

TEST_F(FactoryExportTest, TheFileReplacesTheOldOneOnlyWhenWrittenWhole) {
  std::vector<uint8_t> image(300000, 7);  // about 900 KB of lines
  const std::array<uint8_t, 4> map = {1, 0, 0, 1};
  const EpmContent content{0, {}, map, image};
  const QString path = folders.UserPath(QStringLiteral("out.EPM"));
  const QByteArray old("old file\r\n");
  ASSERT_TRUE(testsupport::WriteFileBytes(path, old));

  struct Progress : platform::ProgressSink {
    std::vector<int> values;
    void SetProgress(int percent, const QString&) override { values.push_back(percent); }
  } progress;
  ASSERT_TRUE(WriteEpmFileOf(path, content, &progress));
  // 6 bytes for "0,10\r\n", then 3 for each map entry and each image byte, as in "7\r\n".
  EXPECT_EQ(testsupport::ReadFileBytes(path).size(), 6 + 4 * 3 + 300000 * 3);
  ASSERT_FALSE(progress.values.empty());
  EXPECT_EQ(progress.values.back(), 100);
  // Percentages may repeat but must not fall.
  EXPECT_TRUE(std::is_sorted(progress.values.begin(), progress.values.end()));

  // The disk fills up: the file before stays, no partial file is left.
  ASSERT_TRUE(testsupport::WriteFileBytes(path, old));
  // Starts as true, so the check below also fails if the write was not run at all.
  bool written = true;
  // The limit of 100000 bytes lies far below the 900018 the file needs, so the failure comes
  // partway through the lines.
  ASSERT_TRUE(
      testsupport::WithFileSizeLimit(100000, [&] { written = WriteEpmFileOf(path, content); }));
  EXPECT_FALSE(written);
  EXPECT_EQ(testsupport::ReadFileBytes(path), old);
  EXPECT_EQ(QDir(folders.UserFolder()).entryList(QDir::Files), QStringList{"out.EPM"});

  // Three names that cannot be opened as a file: an empty one, one in a folder that does not
  // exist, and a folder itself.
  EXPECT_FALSE(WriteEpmFileOf(QString(), content));
  EXPECT_FALSE(WriteEpmFileOf(folders.UserPath(QStringLiteral("no/such/x.EPM")), content));
  EXPECT_FALSE(WriteEpmFileOf(folders.UserFolder(), content));
  // A device takes the lines directly.
  EXPECT_TRUE(WriteEpmFileOf(QStringLiteral("/dev/null"), content));
}

TEST_F(FactoryExportTest, ExportBuildsTheImageWithTheMapOfTheChosenCategories) {
  for (int n : {0, 1, 4}) UseChannel(n, 438.5 + n);
  model::ZoneData& zone = model::Working().Zones[0];
  zone.Valid = 1;
  zone.CHs = 2;
  zone.CH_Index[0] = 0;
  zone.CH_Index[1] = 4;
  platform::SetFixedText(zone.ZoneName, u"Zone A");
  // The opposite of what the export selects, so the change it makes can be seen.
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  image::State().TransferSelection[image::kSelOtherData] = 0;
  const uint8_t* map = image::State().FactoryBlockMap.get();
  const auto block = [](int32_t address) { return address / image::kBlockSize; };

  struct Case {
    const char* what;
    bool zonesBox;
  } cases[] = {{"delivered boxes", false}, {"zones box on", true}};
  // Both cases use the same channels and zone and differ only in the zones box, so a difference in
  // the zone marks comes from that box.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BeginFactoryExportMode();
    Boxes boxes = DeliveredBoxes();
    boxes[image::kEpmZones] = c.zonesBox ? 1 : 0;
    QStringList written;
    chooser.QueueAnswers({folders.UserPath(QStringLiteral("f.EPM"))});

    // The writer passed in records the name and touches no disk; the results are checked in the
    // image, the map and the state.
    EXPECT_EQ(RunFactoryExport(boxes,
                               [&written](const QString& name) {
                                 written << name;
                                 return true;
                               }),
              EpmExportResult::kWritten);

    EXPECT_EQ(written, QStringList{folders.UserPath(QStringLiteral("f.EPM"))});
    EXPECT_EQ(chooser.Requests().back().kind, platform::ScriptedFileChooser::Kind::Save);
    EXPECT_EQ(chooser.Requests().back().request.filters,
              (QList<platform::FileFilter>{{Label("电调生产频"), QStringLiteral("*.EPM")}}));
    EXPECT_EQ(image::State().EpmCategoryFlags[image::kEpmZones], c.zonesBox ? 1 : 0);
    // "Other Data" only, and it stays so.
    EXPECT_EQ(image::State().TransferSelection[image::kSelDigitalContactList], 0);
    EXPECT_EQ(image::State().TransferSelection[image::kSelOtherData], 1);
    // Channels and their bitmap are flagged; the zone blocks only with their box.
    EXPECT_EQ(map[block(image::kChannelBitmap)], 1);
    for (int n : {0, 1, 4}) EXPECT_EQ(map[block(image::ChannelAddress(n))], 1) << n;
    EXPECT_EQ(map[block(image::ChannelAddress(2))], 0);
    EXPECT_EQ(map[block(image::kZoneNameBase)], c.zonesBox ? 1 : 0);
    EXPECT_EQ(map[block(image::kZoneMemberBase)], c.zonesBox ? 1 : 0);
    EXPECT_EQ(map[block(image::kZoneBitmap)], c.zonesBox ? 1 : 0);
    // The image holds the zone either way.
    EXPECT_EQ(
        QByteArray(reinterpret_cast<const char*>(image::CommData() + image::kZoneNameBase), 6),
        "Zone A");
    // Bit 0 belongs to zone 0 and is set in both cases: the box decides which blocks are marked,
    // not what the image contains.
    EXPECT_EQ(image::CommData()[image::kZoneBitmap] & 1, 1);
    // The texts of the three channels, in slot order.
    EXPECT_EQ(image::State().EpmChannelCount, 3);
    // Slot 4 is the third channel in use, so its texts start at 20 and its ID reads 5.
    EXPECT_EQ(EpmTexts()[20], Label("显示信道ID|5"));
    EXPECT_FALSE(notifier.Texts().contains(QStringLiteral("SetCommDataByChannelError")));
    EndFactoryExportMode();
  }
}

TEST_F(FactoryExportTest, ACancelledDialogDoesNothingAndAFailedWriteSaysSo) {
  UseChannel(0, 438.5);
  BeginFactoryExportMode();
  // A run that went ahead would replace this 7 and clear the selection below, so finding both
  // unchanged shows that a cancel stops before any state is touched.
  image::State().EpmChannelCount = 7;
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  int writes = 0;
  const EpmWriter failing = [&writes](const QString&) {
    ++writes;
    return false;
  };
  // Answers are used in order: no value is a cancelled dialog, the name goes to the second run.
  // The empty string queued further down is different, a confirmed name that cannot be opened, and
  // so ends in kFailed instead of kCancelled.
  chooser.QueueAnswers({std::nullopt, QStringLiteral("x.EPM")});

  EXPECT_EQ(RunFactoryExport(DeliveredBoxes(), failing), EpmExportResult::kCancelled);
  EXPECT_EQ(writes, 0);
  EXPECT_TRUE(notifier.Texts().isEmpty());
  EXPECT_EQ(image::State().EpmChannelCount, 7);
  EXPECT_EQ(image::State().TransferSelection[image::kSelDigitalContactList], 1);

  EXPECT_EQ(RunFactoryExport(DeliveredBoxes(), failing), EpmExportResult::kFailed);
  // The failed write is not tried again.
  EXPECT_EQ(writes, 1);
  EXPECT_EQ(notifier.Texts(), QStringList{Label("错误！文件无法操作！")});

  // An empty name through the real writer.
  notifier.Clear();
  chooser.QueueAnswers({QString()});
  EXPECT_EQ(
      RunFactoryExport(DeliveredBoxes(), [](const QString& name) { return WriteEpmFile(name); }),
      EpmExportResult::kFailed);
  EXPECT_EQ(notifier.Texts(), QStringList{Label("错误！文件无法操作！")});
}

TEST_F(FactoryExportTest, TheModeLastsFromOpeningToClosing) {
  BeginFactoryExportMode();
  EXPECT_TRUE(image::State().FactoryExportMode);
  // The two flags switch together, and AddEpmChannelTexts behaves differently in the two states.
  // Teardown calls EndFactoryExportMode again after this test, so it must bear a second call.
  EXPECT_FALSE(image::State().WriteMarking);
  EndFactoryExportMode();
  EXPECT_FALSE(image::State().FactoryExportMode);
  EXPECT_TRUE(image::State().WriteMarking);
}

}  // namespace
}  // namespace radiolink
