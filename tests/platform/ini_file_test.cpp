/*
 * Tests reading and writing of INI files on disk. A test writes exact bytes into a temporary
 * folder, or names a file that is not there yet, then calls the reader or writer on that path. It
 * compares the values read, or the whole file after a write, so a lost comment or line end also
 * fails.
 */
#include "platform/ini_file.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  // Without the Text flag the line ends reach the disk exactly as given on every platform. The
  // file closes as f goes out of scope, so the returned path can be read at once.
  QString Write(const QByteArray& content) {
    const QString path = dir_.filePath(QStringLiteral("t.ini"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(content);
    return path;
  }
  QByteArray Read(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }
  // GoogleTest builds a new fixture for each test, so no test sees another's files.
  QTemporaryDir dir_;
};

TEST_F(IniFileTest, ReadsWithCaseInsensitiveNamesAndTrimmedValues) {
  const QString path = Write(
      "; comment\r\n[Language]\r\n  ComPort =  /dev/ttyUSB0  \r\nSameName=1\r\n"
      "Quoted=\"  kept  \"\r\n[Other]\r\ncomport=x\r\n");
  struct Case {
    const char* section;
    const char* key;
    const char* expected;
  } cases[] = {
      {"language", "comport", "/dev/ttyUSB0"},
      {"LANGUAGE", "COMPORT", "/dev/ttyUSB0"},
      {"language", "samename", "1"},
      {"language", "quoted", "  kept  "},
      {"other", "ComPort", "x"},
      {"language", "missing", "def"},
      {"nosection", "comport", "def"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(platform::IniRead(path, QString::fromLatin1(c.section), QString::fromLatin1(c.key),
                                QStringLiteral("def")),
              QString::fromLatin1(c.expected))
        << c.section << "/" << c.key;
}

TEST_F(IniFileTest, EntriesOfASectionAreItsKeysWithTheValuesValueGives) {
  // The line starting with a semicolon and the line without = give no entry, while z= gives one
  // with an empty value. Blanks around the name Key Two and outside the quotes go; those inside
  // the quotes stay.
  const QString path = Write(
      "[A]\r\nx=1\r\n; y=no\r\n  Key Two = \"  two  \" \r\nnot a key\r\nX=again\r\n"
      "z=\r\n[B]\r\nb=2\r\n");
  const platform::IniFile ini(path);
  using Entry = std::pair<QString, QString>;
  // A key that comes again (in any case) keeps the value Value() reads: the first.
  EXPECT_EQ(ini.Entries(QStringLiteral("a")),
            (QList<Entry>{{"x", "1"}, {"Key Two", "  two  "}, {"z", ""}}));
  for (const auto& [key, value] : ini.Entries(QStringLiteral("A")))
    EXPECT_EQ(ini.Value(QStringLiteral("A"), key), value) << key.toStdString();
  EXPECT_EQ(ini.Entries(QStringLiteral("B")), (QList<Entry>{{"b", "2"}}));
  EXPECT_TRUE(ini.Entries(QStringLiteral("C")).isEmpty());
}

TEST_F(IniFileTest, MissingFileGivesDefaultAndValuesAreCut) {
  EXPECT_EQ(platform::IniRead(dir_.filePath(QStringLiteral("none.ini")), QStringLiteral("a"),
                              QStringLiteral("b"), QStringLiteral("d")),
            QStringLiteral("d"));
  // The 600 characters are cut to 511 by default, and to 254 when the last argument says so.
  const QString path = Write("[s]\nk=" + QByteArray(600, 'x') + "\n");
  EXPECT_EQ(platform::IniRead(path, QStringLiteral("s"), QStringLiteral("k")).size(), 511);
  EXPECT_EQ(platform::IniRead(path, QStringLiteral("s"), QStringLiteral("k"), {}, 254).size(), 254);
}

TEST_F(IniFileTest, WritingAKeyKeepsEveryOtherLine) {
  const QString path =
      Write("; keep me\r\n[language]\r\nIsFirstRun=1\r\nSkin=2\r\n\r\n[x]\r\ny=3\r\n");
  // The match ignores case and only the value changes: the file keeps its own spelling, Skin.
  ASSERT_TRUE(platform::IniWrite(path, QStringLiteral("LANGUAGE"), QStringLiteral("skin"),
                                 QStringLiteral("5")));
  // A new key goes below the section's last entry, before the blank line that precedes [x].
  ASSERT_TRUE(platform::IniWrite(path, QStringLiteral("language"), QStringLiteral("comPort"),
                                 QStringLiteral("COM3")));
  ASSERT_TRUE(
      platform::IniWrite(path, QStringLiteral("new"), QStringLiteral("k"), QStringLiteral("v")));
  EXPECT_EQ(Read(path),
            QByteArray("; keep me\r\n[language]\r\nIsFirstRun=1\r\nSkin=5\r\ncomPort=COM3\r\n\r\n"
                       "[x]\r\ny=3\r\n\r\n[new]\r\nk=v\r\n"));
}

TEST_F(IniFileTest, WritingCreatesAMissingFile) {
  const QString path = dir_.filePath(QStringLiteral("fresh.ini"));
  ASSERT_TRUE(
      platform::IniWrite(path, QStringLiteral("s"), QStringLiteral("k"), QStringLiteral("1")));
  EXPECT_EQ(platform::IniRead(path, QStringLiteral("S"), QStringLiteral("K")), QStringLiteral("1"));
}

}  // namespace
