// The default channel template and its file "Default.ini".
#include "model/channel_template.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <csignal>
#include <cstring>

#include "model/channel_record_form.h"
#include "model/data_set.h"
#include "new_data_fixture.h"
#include "platform/codec.h"
#include "platform/notifier.h"
#include "platform/program_paths.h"

namespace {

using namespace model;

// Gives the tests the raw bytes of Default.ini in the fixture's user folder, so saving and loading
// are each checked against the file and not only against each other.
class ChannelTemplateTest : public modeltest::NewDataTest {
 protected:
  QString DefaultIni() const { return folders_.UserPath(QStringLiteral("Default.ini")); }

  QByteArray ReadDefaultIni() const {
    QFile f(DefaultIni());
    // A file that cannot be opened gives the same empty array as an empty file, so the tests check
    // the size or the content of the result.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  void WriteDefaultIni(const QByteArray& bytes) const {
    QFile f(DefaultIni());
    // A failed ASSERT leaves only this helper, not the test that called it.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
};

TEST_F(ChannelTemplateTest, FactoryTemplateWithoutAFile) {
  // A template file already present would be loaded instead and hide the factory values.
  ASSERT_FALSE(QFile::exists(DefaultIni()));
  // Zeroed first, so the values below can come only from LoadDefaultChannel.
  ChannelTemplate() = CHData{};
  LoadDefaultChannel();
  const CHData& t = ChannelTemplate();
  EXPECT_EQ(t.RX_Fre, 440.0);
  EXPECT_EQ(platform::FixedText(t.Name), QStringLiteral("Channel 1"));
  EXPECT_EQ(t.Dec_DCS, 17);
  EXPECT_EQ(t.Enc_DCS, 17);
  EXPECT_EQ(t.Define_CTCSS, 2511);
  EXPECT_EQ(t.ScanList, 255);
  EXPECT_EQ(t.CC, 1);
  EXPECT_EQ(t.Type, 1);
  EXPECT_EQ(t.Power, 2);
  EXPECT_EQ(t.Valid, 1);
  EXPECT_EQ(t.Dup, 0);
  EXPECT_EQ(t.Offset_Fre, 0.0);
}

TEST_F(ChannelTemplateTest, SetChannelTemplateDefaultsLeavesTheOtherFields) {
  CHData r{};
  // Every byte becomes 0x55, so an untouched field reads 0x55, 0x5555 or 0x55555555 by its width.
  // A field that was set to 0 is thus told apart from one that was never written.
  std::memset(&r, 0x55, sizeof r);
  SetChannelTemplateDefaults(r);
  EXPECT_EQ(r.Type, 1);
  EXPECT_EQ(r.Power, 2);
  EXPECT_EQ(r.WN, 0);
  EXPECT_EQ(r.Call_ID, 0);
  EXPECT_EQ(r.ScanList, 255);
  EXPECT_EQ(r.CC, 1);
  EXPECT_EQ(r.EMG_Kind, 0);
  EXPECT_EQ(r.link_measure, 0);
  EXPECT_EQ(r.DigiAprsUpNum, 0);
  EXPECT_EQ(r.ID, 0x5555);
  EXPECT_EQ(r.Valid, 0x5555);
  EXPECT_EQ(r.Dup, 0x5555);
  EXPECT_EQ(r.Spare1, 0x5555);
  EXPECT_EQ(r.PendingContact, 0x55555555);
  EXPECT_EQ(r.Spare2, 0x5555);
  EXPECT_EQ(r.R2ToneDecGroup, 0x5555);
  EXPECT_EQ(r.Name[0], 0x55);
  EXPECT_EQ(r.Reserve[93], 0x55);
  // Edition B's fields are not edition A's to set.
  EXPECT_EQ(r.DtmfOwnId, 0x55);
  EXPECT_EQ(r.ChannelScanListSet[7], 0x55);
}

TEST_F(ChannelTemplateTest, SaveWritesExactly214BytesAndLoadRestoresEveryField) {
  FactoryDefaultChannel();
  CHData& t = ChannelTemplate();
  t.RX_Fre = 438.5125;
  t.Dup = 1;
  t.Offset_Fre = 7.6;
  t.Call_ID = 1234;
  t.EMG_Key = 3;
  t.R2ToneDecGroup = 2;
  t.simplex = 1;
  // Latin and Chinese characters together, so the fixed-size field has to carry a text beyond
  // ASCII.
  platform::SetFixedText(t.Name, u"Repeater 中继");
  t.Reserve[10] = 0xEE;
  // A copy, not a reference: t refers to the template itself, which is cleared and loaded again
  // below.
  const CHData saved = t;
  ASSERT_TRUE(SaveDefaultChannel());
  EXPECT_EQ(ReadDefaultIni().size(), kStoredChannelSize);

  t = CHData{};
  LoadDefaultChannel();
  std::array<uint8_t, kStoredChannelSize> a{}, b{};
  // Both records are compared in their stored form. That covers the whole saved record and leaves
  // out padding bytes in the struct, which could differ without meaning.
  StoreChannelRecord(saved, a.data());
  StoreChannelRecord(t, b.data());
  EXPECT_EQ(a, b);
  // 438.5125 has no exact binary form, so a detour through a narrower float would already fail
  // this comparison.
  EXPECT_EQ(t.RX_Fre, 438.5125);
  EXPECT_EQ(t.Offset_Fre, 7.6);
  EXPECT_EQ(platform::FixedText(t.Name), QStringLiteral("Repeater 中继"));
  EXPECT_EQ(t.Reserve[10], 0xEE);
}

TEST_F(ChannelTemplateTest, ALongerFileKeepsItsTail) {
  // With a record of 214 bytes, 86 of these 300 lie behind it and must survive the save.
  QByteArray old(300, 'z');
  WriteDefaultIni(old);
  FactoryDefaultChannel();
  ASSERT_TRUE(SaveDefaultChannel());
  const QByteArray now = ReadDefaultIni();
  ASSERT_EQ(now.size(), 300);
  EXPECT_EQ(now.mid(kStoredChannelSize), QByteArray(300 - kStoredChannelSize, 'z'));
  std::array<uint8_t, kStoredChannelSize> expected{};
  StoreChannelRecord(ChannelTemplate(), expected.data());
  EXPECT_EQ(std::memcmp(now.constData(), expected.data(), kStoredChannelSize), 0);
}

TEST_F(ChannelTemplateTest, AShortFileGivesTheFactoryTemplate) {
  // Shorter than one record. A loader that copied whatever it got would leave 0x01 bytes in the
  // leading fields.
  WriteDefaultIni(QByteArray(100, '\x01'));
  ChannelTemplate() = CHData{};
  LoadDefaultChannel();
  EXPECT_EQ(ChannelTemplate().RX_Fre, 440.0);
  EXPECT_EQ(platform::FixedText(ChannelTemplate().Name), QStringLiteral("Channel 1"));
  EXPECT_EQ(ChannelTemplate().ID, 0);  // nothing of the short file was taken
}

TEST_F(ChannelTemplateTest, AnUnreadableFileGivesTheFactoryTemplate) {
  // A folder where the file should be cannot be read as one.
  ASSERT_TRUE(QDir(folders_.UserFolder()).mkdir(QStringLiteral("Default.ini")));
  ChannelTemplate() = CHData{};
  LoadDefaultChannel();
  EXPECT_EQ(ChannelTemplate().Valid, 1);
  EXPECT_EQ(platform::FixedText(ChannelTemplate().Name), QStringLiteral("Channel 1"));
}

// A write that fails half-way (the file-size limit of the process stops it)
// is reported, and the previous template file stays as it was.
TEST_F(ChannelTemplateTest, AFailedWriteIsReportedAndKeepsThePreviousTemplate) {
  FactoryDefaultChannel();
  ChannelTemplate().CC = 3;
  ASSERT_TRUE(SaveDefaultChannel());
  const QByteArray previous = ReadDefaultIni();
  ASSERT_EQ(previous.size(), kStoredChannelSize);

  ChannelTemplate().CC = 9;
  platform::RecordingNotifier notifier;
  // Messages go to the recorder while this object lives, so the failure can be checked.
  platform::ScopedNotifier scoped(&notifier);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  // A write beyond the limit raises SIGXFSZ, which ends the process by default. Once it is
  // ignored, the write call fails with an error that the save can report.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered, so an ordinary process may raise it again. At 100 bytes the
  // record of 214 cannot be written in full.
  small.rlim_cur = 100;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool saved = SaveDefaultChannel();
  // The limit holds for the whole process, so it is lifted before the checks, whose output may
  // itself go to a file.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_FALSE(saved);
  ASSERT_EQ(notifier.Messages().size(), 1u);
  EXPECT_TRUE(notifier.Messages()[0].text.startsWith(QStringLiteral("SaveDefaultChannel_Error")));
  EXPECT_TRUE(notifier.Messages()[0].text.contains(QStringLiteral("Default.ini")));
  // The old bytes, with CC 3, are still there in full, so the failed save did not write over them.
  EXPECT_EQ(ReadDefaultIni(), previous);
  // No temporary file is left beside it.
  EXPECT_EQ(QDir(folders_.UserFolder()).entryList(QDir::Files),
            QStringList{QStringLiteral("Default.ini")});
  // The template in memory keeps what the user set.
  EXPECT_EQ(ChannelTemplate().CC, 9);
  // The next load gives the previous template back.
  LoadDefaultChannel();
  EXPECT_EQ(ChannelTemplate().CC, 3);
}

TEST_F(ChannelTemplateTest, AFolderThatCannotBeMadeIsReported) {
  // The user folder lies below a plain file, so nothing can be created there.
  const QString blocker = folders_.UserPath(QStringLiteral("file"));
  {
    QFile f(blocker);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // A folder cannot be created below a plain file, whatever the rights of the user running the
  // test, so this failure is dependable.
  platform::ProgramPaths::SetUserFolder(blocker + QStringLiteral("/sub"));
  platform::RecordingNotifier notifier;
  platform::ScopedNotifier scoped(&notifier);
  FactoryDefaultChannel();
  EXPECT_FALSE(SaveDefaultChannel());
  ASSERT_EQ(notifier.Messages().size(), 1u);
  EXPECT_TRUE(notifier.Messages()[0].text.startsWith(QStringLiteral("SaveDefaultChannel_Error")));
  // The user folder is a process-wide setting, so the fixture's folder is put back for what runs
  // next.
  platform::ProgramPaths::SetUserFolder(folders_.UserFolder());
}

TEST_F(ChannelTemplateTest, MakeDefaultChannelNamesAndNumbers) {
  FactoryDefaultChannel();
  ChannelTemplate().CC = 5;
  // Channel numbers start at 1 and the array at 0: number 4001 lands in Channels[4000] and number
  // 2 in Channels[1].
  MakeDefaultChannel(4001, 433.0, 1, 0.6);
  const CHData& vfo = Working().Channels[4000];
  EXPECT_EQ(vfo.ID, 4001);
  EXPECT_EQ(vfo.Valid, 1);
  EXPECT_EQ(vfo.RX_Fre, 433.0);
  EXPECT_EQ(vfo.Dup, 1);
  EXPECT_EQ(vfo.Offset_Fre, 0.6);
  // The colour 5 was not passed in; it comes from the template. Frequency, shift direction and
  // offset come from the arguments.
  EXPECT_EQ(vfo.CC, 5);
  // The name depends on the number: 4001 gets a fixed VFO name, while 2 gets "Channel " and its
  // number.
  EXPECT_EQ(platform::FixedText(vfo.Name), QStringLiteral("Channel VFO A"));
  MakeDefaultChannel(2, 145.0, 0, 0);
  EXPECT_EQ(platform::FixedText(Working().Channels[1].Name), QStringLiteral("Channel 2"));
  EXPECT_EQ(Working().Channels[1].ID, 2);
}

TEST_F(ChannelTemplateTest, TheFileIsInTheUserFolder) {
  EXPECT_EQ(DefaultChannelFilePath(), DefaultIni());
}

}  // namespace
