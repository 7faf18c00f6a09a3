// The communication log: line forms, the full log, the saved file and the viewer's pages.
#include "link/comm_log.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QRegularExpression>

#include "link/ui/frm_show_log.h"
#include "platform/notifier.h"
#include "support/test_env.h"

namespace radiolink {
namespace {

// Follows the communication log from an added line to the saved file and the viewer's pages. The
// log is shared state behind free functions, so the fixture empties it before and after each test
// and also resets the capacity that a test may have lowered. Messages go to a recording notifier
// and the saved file lands in scoped program folders, so both can be checked afterwards.
class CommLogTest : public ::testing::Test {
 protected:
  void SetUp() override { ClearCommLog(); }
  void TearDown() override {
    ClearCommLog();
    // 0 cannot mean a log without room, since tests after this teardown add 1000 lines and more;
    // it ends a limit set by a test.
    SetCommLogCapacityForTest(0);
  }
  testsupport::ScopedProgramFolders folders;
  platform::RecordingNotifier notifier;
  // Declared after notifier, whose address it takes, so it is destroyed first.
  platform::ScopedNotifier scoped{&notifier};
};

TEST_F(CommLogTest, LineForms) {
  const uint8_t program[] = {0x50, 0x52, 0x4F, 0x47, 0x52, 0x41, 0x4D};
  AddLogBytes(program, LogDirection::Sent);
  const uint8_t reply[] = {0x57, 0x02, 0xFA, 0x00, 0x20, 0x10, 0x31, 0x0a};
  AddLogBytes(reply, LogDirection::Received);
  // The reply has indexes 0 to 7, so a range from 6 stars just the last two bytes, 31 and 0A.
  AddLogBytesMasked(reply, LogDirection::Received, 6, 9);  // indexes past the end are ignored
  AddLogText(QStringLiteral("打开串口"));

  ASSERT_EQ(CommLogCount(), 4);
  EXPECT_EQ(CommLogLine(0), "PC Tx:50 52 4F 47 52 41 4D ");
  EXPECT_EQ(CommLogLine(1), "PC Rx:57 02 FA 00 20 10 31 0A ");
  EXPECT_EQ(CommLogLine(2), "PC Rx:57 02 FA 00 20 10 ** ** ");
  // A text line ends in the current time, so only its shape can be matched; byte lines carry no
  // time and are compared whole.
  EXPECT_TRUE(QRegularExpression(QStringLiteral("^打开串口:\\d\\d:\\d\\d:\\d\\d$"))
                  .match(CommLogLine(3))
                  .hasMatch())
      << CommLogLine(3).toStdString();
}

TEST_F(CommLogTest, FullLogRefusesFurtherLines) {
  SetCommLogCapacityForTest(3);
  for (int i = 0; i < 5; ++i) AddLogText(QString::number(i));
  EXPECT_EQ(CommLogCount(), 3);
  EXPECT_EQ(notifier.Texts(), (QStringList{"Out Log!", "Out Log!"}));
  EXPECT_TRUE(CommLogLine(2).startsWith("2:"));
}

TEST_F(CommLogTest, SaveReplacesTheFileWithQuotedLines) {
  QFile old(CommLogPath());
  ASSERT_TRUE(old.open(QIODevice::WriteOnly));
  // Longer than the two lines saved below, so a save that did not truncate would leave a tail and
  // a third line break.
  old.write("an older and much longer log that must go away entirely\r\n");
  old.close();
  const uint8_t ack[] = {0x06};
  AddLogBytes(ack, LogDirection::Received);
  AddLogText(QStringLiteral("其他数据：1"));

  ASSERT_TRUE(SaveCommLog());

  QFile file(CommLogPath());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QString text = QString::fromUtf8(file.readAll());
  EXPECT_TRUE(text.startsWith(QStringLiteral("\"PC Rx:06 \"\r\n\"其他数据：1:")));
  EXPECT_TRUE(text.endsWith(QStringLiteral("\"\r\n")));
  EXPECT_EQ(text.count(QStringLiteral("\r\n")), 2);
  EXPECT_TRUE(notifier.Texts().isEmpty());
}

TEST_F(CommLogTest, SaveErrorIsReportedAndKeepsNothingHalfWritten) {
  // A folder in the file's place cannot be replaced by a file.
  QDir(folders.UserFolder()).mkpath(QStringLiteral("Log_Str.txt"));
  AddLogText(QStringLiteral("x"));
  EXPECT_FALSE(SaveCommLog());
  EXPECT_EQ(notifier.Texts(), QStringList{"Save_Log Error!"});
  EXPECT_TRUE(QFileInfo(CommLogPath()).isDir());
}

TEST_F(CommLogTest, ViewerPages) {
  EXPECT_EQ(LogPageNames(), QStringList{"0"});
  EXPECT_TRUE(LogPageItems(0).isEmpty());
  // Exactly 1000 lines fill page 0, and an empty page 1 is already named.
  for (int i = 0; i < 1000; ++i) AddLogBytes({}, LogDirection::Sent);
  EXPECT_EQ(LogPageNames(), (QStringList{"0", "1"}));
  const QStringList page0 = LogPageItems(0);
  ASSERT_EQ(page0.size(), 1000);
  EXPECT_EQ(page0.front(), "0--PC Tx:");
  EXPECT_EQ(page0.back(), "999--PC Tx:");
  EXPECT_TRUE(LogPageItems(1).isEmpty());
  AddLogText(QStringLiteral("last"));
  ASSERT_EQ(LogPageItems(1).size(), 1);
  EXPECT_TRUE(LogPageItems(1).front().startsWith("1000--last:"));
}

TEST_F(CommLogTest, ViewerWindowShowsPages) {
  for (int i = 0; i < 1500; ++i) AddLogText(QString::number(i));
  Frm_ShowLog viewer;
  auto* combo = viewer.findChild<QComboBox*>("Combo1");
  auto* list = viewer.findChild<QListWidget*>("List1");
  ASSERT_TRUE(combo && list);
  EXPECT_EQ(combo->count(), 2);
  EXPECT_EQ(list->count(), 1000);
  combo->setCurrentIndex(1);
  EXPECT_EQ(list->count(), 500);
  EXPECT_TRUE(list->item(0)->text().startsWith("1000--1000:"));
}

}  // namespace
}  // namespace radiolink
