// The lines that name what an import changed: their wording, long values cut
// where they differ, at most fifty lines and a count.
#include "lists/import/import_message.h"

#include <gtest/gtest.h>

#include "model/lang_text.h"
#include "model/record_parts.h"
#include "support/test_env.h"

namespace liststest {
namespace {

using lists::ImportChange;

class ImportMessageTest : public ::testing::Test {
 protected:
  testsupport::ScopedProgramFolders folders_;
};

TEST_F(ImportMessageTest, ALineNamesItsPlaceAndBothValuesOrItsRowLeftOut) {
  const lists::CellPlace place{QStringLiteral("a.csv"), 3, QStringLiteral("Power")};
  EXPECT_EQ(lists::ChangeLine({place, QStringLiteral("9"), QStringLiteral("Low")}),
            QStringLiteral("a.csv, row 3, Power: \"9\" was stored as \"Low\""));
  EXPECT_EQ(lists::ChangeLine({place, QStringLiteral("x"), {}, ImportChange::LeftOut}),
            QStringLiteral("a.csv, row 3, Power: \"x\"; the row was left out"));
  // A record of a kept list: its list, the row as the export numbers it.
  ImportChange kept{{QStringLiteral("Channels"), 2, QStringLiteral("Contact")},
                    QStringLiteral("All call grp"),
                    QStringLiteral("Bob"),
                    ImportChange::KeptChanged};
  EXPECT_EQ(lists::ChangeLine(kept),
            QStringLiteral("Channels, row 2, Contact: \"All call grp\" is now \"Bob\""));
}

// A setting's line in each language, with that language's separators
// between the window, the group and the field.
TEST_F(ImportMessageTest, ASettingLineUsesItsLanguagesSeparators) {
  struct Case {
    int16_t language;
    const char16_t* line;
  };
  const Case cases[] = {
      {1, u"Alarm Settings, Digital Alarm, Emergency Channel: \"A\" is now \"B\""},
      {2, u"报警设置，数字报警，紧急信道：“A”现在为“B”"},
      {3, u"警報設定，數位警報，緊急頻道：「A」現在為「B」"},
  };
  const lists::SettingChange change{12026, model::kPartAlarm, "DigiChan", QStringLiteral("A"),
                                    QStringLiteral("B")};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    model::SetLanguageIndex(c.language);
    EXPECT_EQ(lists::SettingLine(change), QString::fromUtf16(c.line));
  }
  model::SetLanguageIndex(1);
}

// Rows numbered by a key read like the others, by the key's name alone; a
// reference of a kept list that now names nothing (or named nothing) reads
// "None", as the other empty references do.
TEST_F(ImportMessageTest, KeptLinesNameKeyRowsAndEmptyReferencesAlike) {
  struct Case {
    const char* what;
    int32_t row;
    bool byKey;
    QString before;
    QString now;
    const char* line;
  } cases[] = {
      {"a key's row", 1, true, QStringLiteral("Bob"), QStringLiteral("Off"),
       "One Touch Operations, One Touch 1, Call Target: \"Bob\" is now \"Off\""},
      {"an emptied reference",
       4,
       false,
       QStringLiteral("Scan 1"),
       {},
       "One Touch Operations, row 4, Call Target: \"Scan 1\" is now \"None\""},
      {"a reference filled",
       4,
       false,
       {},
       QStringLiteral("Scan 1"),
       "One Touch Operations, row 4, Call Target: \"None\" is now \"Scan 1\""},
  };
  for (const Case& c : cases) {
    ImportChange kept{
        {QStringLiteral("One Touch Operations"), c.row, QStringLiteral("Call Target")},
        c.before,
        c.now,
        ImportChange::KeptChanged};
    kept.rowByKey = c.byKey;
    EXPECT_EQ(lists::ChangeLine(kept), QString::fromUtf8(c.line)) << c.what;
  }
  // A cell of a file read keeps its empty value: the file gave it so.
  EXPECT_EQ(
      lists::ChangeLine(
          {{QStringLiteral("a.csv"), 3, QStringLiteral("Contact")}, {}, QStringLiteral("Bob")}),
      QStringLiteral("a.csv, row 3, Contact: \"\" was stored as \"Bob\""));
}

// A kept line whose word for none a record bears as its name says that it
// names no record on the side where it is shown: now, before, or both; in
// each language.
TEST_F(ImportMessageTest, KeptLinesSayOnWhichSideTheWordForNoneNamesNoRecord) {
  struct Case {
    int16_t language;
    bool before;
    bool now;
    const char16_t* line;
  };
  const Case cases[] = {
      {1, false, false, u"Channels, row 1, Contact: \"A\" is now \"B\""},
      {1, false, true,
       u"Channels, row 1, Contact: \"A\" is now \"B\", this column's word for none: it names "
       u"no record"},
      {1, true, false,
       u"Channels, row 1, Contact: \"A\" (this column's word for none: no record) is now \"B\""},
      {1, true, true,
       u"Channels, row 1, Contact: \"A\" (this column's word for none: no record) is now \"B\" "
       u"(this column's word for none: no record)"},
      {2, true, false, u"Channels，第 1 行，Contact：“A”（本列表示“无”的用词：无记录）现在为“B”"},
      {2, true, true,
       u"Channels，第 1 行，Contact：“A”（本列表示“无”的用词：无记录）现在为“B”（本列表示“无”的"
       u"用词：无记录）"},
      {3, true, false, u"Channels，第 1 列，Contact：「A」（本欄表示「無」的用語：無記錄）現在為「B」"},
      {3, true, true,
       u"Channels，第 1 列，Contact：「A」（本欄表示「無」的用語：無記錄）現在為「B」（本欄表示「無」的"
       u"用語：無記錄）"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.language << " before " << c.before << " now " << c.now);
    model::SetLanguageIndex(c.language);
    ImportChange kept{{QStringLiteral("Channels"), 1, QStringLiteral("Contact")},
                      QStringLiteral("A"),
                      QStringLiteral("B"),
                      ImportChange::KeptChanged};
    kept.noRecordBefore = c.before;
    kept.noRecordMeant = c.now;
    EXPECT_EQ(lists::ChangeLine(kept), QString::fromUtf16(c.line));
  }
  model::SetLanguageIndex(1);
}

// Where and why a file's reading stopped: in the file's box after the box's
// own text, and beside the file under "could not be read in full".
TEST_F(ImportMessageTest, AStopIsNamedByRowKeyOrLine) {
  lists::ReadStop byRow;
  byRow.reason = lists::ReadStop::OpenQuote;
  byRow.row = 4000;
  lists::ReadStop byKey;
  byKey.reason = lists::ReadStop::CellUnreadable;
  byKey.key = QStringLiteral("One Touch 3");
  byKey.column = QStringLiteral("Call Type");
  byKey.cell = "x";
  lists::ReadStop byLine;
  byLine.reason = lists::ReadStop::TooManyRows;
  byLine.line = 12;
  byLine.rows = 4002;
  lists::FileNotice notice;
  notice.kind = lists::FileNotice::ReadFailed;
  notice.listKind = 0;
  notice.path = QStringLiteral("a.csv");
  notice.stop = byRow;
  EXPECT_EQ(lists::FileNoticeText(notice),
            QStringLiteral("ImportFromFileErrorr---0--a.csv\r\nReading stopped at row 4000: a "
                           "quote opens a cell and is never closed, so the rest of the file would "
                           "read as one cell"));
  notice.kind = lists::FileNotice::NotReadToEnd;
  notice.stop = byLine;
  EXPECT_EQ(lists::FileNoticeText(notice),
            model::LangText(98901) +
                QStringLiteral("\r\na.csv\r\nReading stopped at line 12: the list holds at most "
                               "4002 rows"));

  // A column its file heads with no caption is named by its number.
  lists::ReadStop unheaded;
  unheaded.reason = lists::ReadStop::CellUnreadable;
  unheaded.row = 7;
  unheaded.columnPosition = 2;
  unheaded.cell = "y";
  const std::vector<lists::FileRead> files = {
      {QStringLiteral("ok.csv"), 0, false, false, false, {}},
      {QStringLiteral("refused.csv"), 2, true, false, false, {}},
      {QStringLiteral("keys.csv"), 14, true, false, false, byKey},
      {QStringLiteral("a.csv"), 0, true, false, false, byLine},
      {QStringLiteral("bare.csv"), 0, true, false, false, unheaded},
  };
  EXPECT_EQ(lists::FailedFileLines(files),
            QStringList({QStringLiteral("refused.csv"),
                         QStringLiteral("keys.csv, One Touch 3: its Call Type cell \"x\" holds no "
                                        "value this column can take"),
                         QStringLiteral("a.csv, line 12: the list holds at most 4002 rows"),
                         QStringLiteral("bare.csv, row 7: its column 3 cell \"y\" holds no "
                                        "value this column can take")}));
}

// The files a run imported whole: read in full and not replaced by a later
// file of their kind whose header was accepted. A later file refused by its
// header, or not there, replaces nothing; one that failed after its header
// replaced the earlier file and was not read in full.
TEST_F(ImportMessageTest, TheFilesImportedWholeAreThoseWhoseRowsStand) {
  const auto read = [](const char* path, int kind, bool failed, bool accepted) {
    return lists::FileRead{QString::fromLatin1(path), kind, failed, false, false, {}, accepted};
  };
  const struct {
    const char* what;
    std::vector<lists::FileRead> files;
    QStringList imported;
  } cases[] = {
      {"a later file refused by its header",
       {read("Channels1.CSV", 0, false, true), read("Channels2.CSV", 0, true, false)},
       {"Channels1.CSV"}},
      {"a later file accepted",
       {read("first.CSV", 6, false, true), read("second.CSV", 6, false, true)},
       {"second.CSV"}},
      {"a later file failed after its header",
       {read("first.CSV", 6, false, true), read("second.CSV", 6, true, true),
        read("sms.CSV", 5, false, true)},
       {"sms.CSV"}},
      {"one file read twice, another between",
       {read("a.CSV", 6, false, true), read("b.CSV", 6, false, true),
        read("a.CSV", 6, false, true)},
       {"a.CSV"}},
      {"a list-set file and a file of a kind outside the table",
       {read("set.LST", -1, false, false), read("odd.CSV", 20, true, false),
        read("ids.CSV", 15, false, true)},
       {"ids.CSV"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(lists::ImportedFiles(c.files), c.imported);
  }
}

// A long list is shown from a little before its first difference, so that a
// change far into it shows; a long value left out from its start.
TEST_F(ImportMessageTest, LongValuesAreCutWhereTheyDiffer) {
  const QString head(100, u'a');
  const QString given = head + QStringLiteral("|X|") + QString(100, u'b');
  const QString stored = head + QStringLiteral("|") + QString(100, u'b');
  const lists::CellPlace place{QStringLiteral("f"), 1, QStringLiteral("c")};
  const QString shownGiven = QStringLiteral("...") + given.mid(91, 60) + QStringLiteral("...");
  const QString shownStored = QStringLiteral("...") + stored.mid(91, 60) + QStringLiteral("...");
  EXPECT_EQ(lists::ChangeLine({place, given, stored}),
            model::LangText(98911).arg(QStringLiteral("f"), QStringLiteral("row 1"),
                                       QStringLiteral("c"), shownGiven, shownStored));
  EXPECT_EQ(
      lists::ChangeLine({place, given, {}, ImportChange::LeftOut}),
      model::LangText(98912).arg(QStringLiteral("f"), QStringLiteral("row 1"), QStringLiteral("c"),
                                 given.left(60) + QStringLiteral("...")));
}

// The lines about the lists stand first and are never cut; of the others
// fifty are shown and the rest counted.
TEST_F(ImportMessageTest, ListLinesComeFirstAndFiftyOthersAreShown) {
  lists::ImportChanges changes;
  EXPECT_TRUE(changes.Text().isEmpty());
  for (int i = 1; i <= 52; ++i)
    changes.Add({{QStringLiteral("f"), i, QStringLiteral("c")},
                 QStringLiteral("1"),
                 {},
                 ImportChange::LeftOut});
  for (int i = 1; i <= 60; ++i)
    changes.AddListChange({lists::ListChange::ListFreed,
                           QStringLiteral("Zones"),
                           QStringLiteral("list %1").arg(i),
                           {}});
  EXPECT_FALSE(changes.Showing());
  EXPECT_EQ(changes.Shown().size(), 50u);
  EXPECT_EQ(changes.Count(), 112);
  const QStringList lines = changes.Text().split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 1 + 60 + 50 + 1);
  EXPECT_EQ(lines.front(), model::LangText(98910));
  EXPECT_EQ(lines[1],
            model::LangText(98918).arg(QStringLiteral("Zones"), QStringLiteral("list 1")));
  EXPECT_EQ(lines[60],
            model::LangText(98918).arg(QStringLiteral("Zones"), QStringLiteral("list 60")));
  EXPECT_EQ(lines[61], lists::ChangeLine(changes.Shown().front()));
  EXPECT_EQ(lines.back(), model::LangText(98913).arg(2));
  changes.Clear();
  EXPECT_EQ(changes.Count(), 0);
  EXPECT_TRUE(changes.Text().isEmpty());
}

}  // namespace
}  // namespace liststest
