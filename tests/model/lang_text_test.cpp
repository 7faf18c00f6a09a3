#include "model/lang_text.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "model/edition.h"
#include "model/model_globals.h"
#include "platform/program_paths.h"
#include "support/test_env.h"

namespace {

void WriteFile(const QString& path, const QByteArray& content) {
  QDir().mkpath(path.left(path.lastIndexOf(u'/')));
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(content);
}

class LangTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    savedGlobals_ = model::Globals();
    savedFolder_ = platform::ProgramPaths::ProgramFolder();
    platform::ProgramPaths::SetProgramFolder(dir_.path());
    model::ClearLanguageCache();
  }
  void TearDown() override {
    model::Globals() = savedGlobals_;
    model::SetEdition(model::EditionAParams());
    platform::ProgramPaths::SetProgramFolder(savedFolder_);
    model::ClearLanguageCache();
  }
  QTemporaryDir dir_;
  model::ModelGlobals savedGlobals_;
  QString savedFolder_;
};

TEST_F(LangTextTest, ReadsSectionsTrimsAndCaches) {
  WriteFile(dir_.filePath(QStringLiteral("language/english.ini")),
            "[OTHER]\n2001=   Out of band\n2002=\"  quoted  \"\n[OPTION]\n2001=Option text\n"
            "[MSG]\n9001=Save?\n[OTHER]\n");
  model::SetLanguageIndex(1);
  EXPECT_EQ(model::LangText(2001), QStringLiteral("Out of band"));
  // Quotes keep the trailing blanks; the leading ones go, as from any value.
  EXPECT_EQ(model::LangText(2002), QStringLiteral("quoted  "));
  EXPECT_EQ(model::LangText(2001, QStringLiteral("OPTION")), QStringLiteral("Option text"));
  EXPECT_EQ(model::LangText(9001, QStringLiteral("msg")), QStringLiteral("Save?"));
  EXPECT_EQ(model::LangText(12345), QString());
  // The file is read once: a change on disk is seen only after the cache is cleared.
  WriteFile(dir_.filePath(QStringLiteral("language/english.ini")), "[OTHER]\n2001=Changed\n");
  EXPECT_EQ(model::LangText(2001), QStringLiteral("Out of band"));
  model::ClearLanguageCache();
  EXPECT_EQ(model::LangText(2001), QStringLiteral("Changed"));
}

// A key that is not a number names its text as it stands, in any letter case.
TEST_F(LangTextTest, TextKeysReadLikeNumericIds) {
  WriteFile(dir_.filePath(QStringLiteral("language/english.ini")),
            "[MSG]\n900C=Too short\n900c1=Other\n[OTHER]\n900C=Not this one\n");
  model::SetLanguageIndex(1);
  EXPECT_EQ(model::LangText(QStringLiteral("900C"), QStringLiteral("MSG")),
            QStringLiteral("Too short"));
  EXPECT_EQ(model::LangText(QStringLiteral("900c"), QStringLiteral("msg")),
            QStringLiteral("Too short"));
  EXPECT_EQ(model::LangText(QStringLiteral("900C1"), QStringLiteral("MSG")),
            QStringLiteral("Other"));
  EXPECT_EQ(model::LangText(QStringLiteral("900D"), QStringLiteral("MSG")), QString());
}

// A numeric id finds the key that spells its number, in any section letter
// case; a key with another spelling of the number is found only as a text key.
TEST_F(LangTextTest, NumericIdsFindOnlyTheKeySpellingTheirNumber) {
  WriteFile(dir_.filePath(QStringLiteral("language/english.ini")),
            "[OTHER]\n123=Plain\n0123=Padded\n+7=Plus\n-5=Minus\n2147483647=Top\n"
            "[OPTION]\n123=Option\n");
  WriteFile(dir_.filePath(QStringLiteral("language/over/english.ini")), "[OTHER]\n-5=\n");
  model::SetLanguageIndex(1);
  const struct {
    int id;
    const char* section;
    const char* text;
  } cases[] = {{123, "OTHER", "Plain"}, {123, "other", "Plain"},     {123, "Option", "Option"},
               {123, "MSG", ""},        {123, "Nonesuch", ""},       {7, "OTHER", ""},
               {-5, "OTHER", "Minus"},  {2147483647, "OTHER", "Top"}};
  for (const auto& c : cases)
    EXPECT_EQ(model::LangText(c.id, QString::fromLatin1(c.section)), QString::fromUtf8(c.text))
        << c.id << " in " << c.section;
  EXPECT_EQ(model::LangText(QStringLiteral("0123"), QStringLiteral("OTHER")),
            QStringLiteral("Padded"));
  EXPECT_EQ(model::LangText(QStringLiteral("+7"), QStringLiteral("OTHER")), QStringLiteral("Plus"));
  // The overlay's empty text wins over the base's, by id as by key.
  model::EditionParams p = model::EditionAParams();
  p.languageOverlayFolder = QStringLiteral("over");
  model::SetEdition(p);
  EXPECT_EQ(model::LangText(-5), QString());
  EXPECT_EQ(model::LangText(QStringLiteral("-5"), QStringLiteral("OTHER")), QString());
  EXPECT_EQ(model::LangText(123), QStringLiteral("Plain"));
}

TEST_F(LangTextTest, MissingFileGivesEmptyTexts) {
  model::SetLanguageIndex(3);
  EXPECT_EQ(model::LangText(99125), QString());
}

TEST_F(LangTextTest, LongValuesAreCutTo254Characters) {
  WriteFile(dir_.filePath(QStringLiteral("language/english.ini")),
            "[OTHER]\n1=" + QByteArray(300, 'x') + "\n");
  model::SetLanguageIndex(1);
  EXPECT_EQ(model::LangText(1).size(), 254);
}

TEST_F(LangTextTest, LanguageFollowsTheLocale) {
  struct Case {
    const char* locale;
    const char* file;
    int index;
    const char* lcid;
  } cases[] = {{"zh_CN", "language/chinese.ini", 2, "804"},
               {"zh_TW", "language/Tchinese.ini", 3, "404"},
               {"en_US", "language/english.ini", 1, "409"},
               {"de_DE", "language/english.ini", 1, "409"},
               {"zh_HK", "language/english.ini", 1, "409"}};
  for (const auto& c : cases) {
    model::ChooseLanguageFromLocale(QString::fromLatin1(c.locale));
    EXPECT_EQ(model::Globals().LanguageFilePath, QString::fromLatin1(c.file)) << c.locale;
    EXPECT_EQ(model::Globals().LanguageIndex, c.index) << c.locale;
    EXPECT_EQ(model::Globals().SystemLcidHex, QString::fromLatin1(c.lcid)) << c.locale;
  }
}

TEST_F(LangTextTest, EditionOverlayWinsAndFallsBack) {
  WriteFile(dir_.filePath(QStringLiteral("language/english.ini")),
            "[OTHER]\n1=Base one\n2=Base two\n");
  WriteFile(dir_.filePath(QStringLiteral("language/over/english.ini")), "[OTHER]\n2=Overlay two\n");
  model::SetLanguageIndex(1);
  model::EditionParams p = model::EditionAParams();
  p.languageOverlayFolder = QStringLiteral("over");
  model::SetEdition(p);
  EXPECT_EQ(model::LangText(1), QStringLiteral("Base one"));
  EXPECT_EQ(model::LangText(2), QStringLiteral("Overlay two"));
  model::SetEdition(model::EditionAParams());
  EXPECT_EQ(model::LangText(2), QStringLiteral("Base two"));
}

// A caption's access key is left out where a caption names a thing: in a
// tool tip or a window title.
TEST(AccessKeys, ACaptionWithoutItsKey) {
  const std::pair<const char*, const char*> cases[] = {
      {"&File", "File"},       {"文件(&F)", "文件"}, {"打开(&O)...", "打开..."},
      {"Save &As", "Save As"}, {"R&&D", "R&D"},      {"No key", "No key"},
      {"(&)", "()"},           {"A(&&B)", "A(&B)"},
  };
  for (const auto& [caption, plain] : cases)
    EXPECT_EQ(model::WithoutAccessKey(QString::fromUtf8(caption)), QString::fromUtf8(plain))
        << caption;
}

// A button whose text is also a question or a name gets its key in code: in
// its word where the caption holds the letter, in brackets where it does not.
TEST(AccessKeys, ACaptionGivenAKey) {
  const struct {
    const char* caption;
    char key;
    const char* shown;
  } cases[] = {
      {"Channels", 'H', "C&hannels"},
      {"Address Book", 'B', "Address &Book"},
      {"DTMF Codes", 'T', "D&TMF Codes"},        // inside a word when no word starts with it
      {"2-Tone Decode", 'D', "2-Tone &Decode"},  // a word's first letter first
      {"5-Tone Codes", '5', "&5-Tone Codes"},
      {"信道", 'h', "信道(&H)"},  // no such letter: in brackets
      {"DTMF编码", 'T', "D&TMF编码"},
      {"&Import", 'E', "&Import"},  // a key of its own stays
      {"确定(&O)", 'C', "确定(&O)"},
      {"R&&D", 'D', "R&&&D"},  // "&&" is no key
      {"", 'A', "(&A)"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(model::WithAccessKey(QString::fromUtf8(c.caption), QLatin1Char(c.key)),
              QString::fromUtf8(c.shown))
        << c.caption;
}

}  // namespace
