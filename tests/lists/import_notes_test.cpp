// The lines that name what an import changed: their wording, long values cut
// where they differ, at most fifty lines and a count, and the cells of the
// writer's lines they are taken from.
#include "lists/import_notes.h"

#include <gtest/gtest.h>

#include "model/lang_text.h"
#include "support/test_env.h"

namespace liststest {
namespace {

using lists::ImportChange;

class ImportNotesTest : public ::testing::Test {
 protected:
  testsupport::ScopedProgramFolders folders_;
};

TEST_F(ImportNotesTest, ALineNamesItsPlaceAndBothValuesOrItsRowLeftOut) {
  const lists::CellPlace place{QStringLiteral("a.csv"), 3, QStringLiteral("Power")};
  EXPECT_EQ(lists::ChangeLine({place, QStringLiteral("9"), QStringLiteral("Low"), false}),
            QStringLiteral("a.csv, row 3, Power: \"9\" was stored as \"Low\""));
  EXPECT_EQ(lists::ChangeLine({place, QStringLiteral("x"), {}, true}),
            QStringLiteral("a.csv, row 3, Power: \"x\"; the row was left out"));
}

// A long list is shown from a little before its first difference, so that a
// change far into it shows; a long value left out from its start.
TEST_F(ImportNotesTest, LongValuesAreCutWhereTheyDiffer) {
  const QString head(100, u'a');
  const QString given = head + QStringLiteral("|X|") + QString(100, u'b');
  const QString stored = head + QStringLiteral("|") + QString(100, u'b');
  const lists::CellPlace place{QStringLiteral("f"), 1, QStringLiteral("c")};
  const QString shownGiven = QStringLiteral("...") + given.mid(91, 60) + QStringLiteral("...");
  const QString shownStored = QStringLiteral("...") + stored.mid(91, 60) + QStringLiteral("...");
  EXPECT_EQ(lists::ChangeLine({place, given, stored, false}),
            model::LangText(98911).arg(QStringLiteral("f"), QStringLiteral("1"),
                                       QStringLiteral("c"), shownGiven, shownStored));
  EXPECT_EQ(
      lists::ChangeLine({place, given, {}, true}),
      model::LangText(98912).arg(QStringLiteral("f"), QStringLiteral("1"), QStringLiteral("c"),
                                 given.left(60) + QStringLiteral("...")));
}

TEST_F(ImportNotesTest, FiftyLinesAreShownAndTheRestCounted) {
  lists::ImportChanges changes;
  EXPECT_TRUE(changes.Text().isEmpty());
  for (int i = 1; i <= 52; ++i)
    changes.Add({{QStringLiteral("f"), i, QStringLiteral("c")}, QStringLiteral("1"), {}, true});
  changes.CountMore();
  EXPECT_TRUE(changes.Full());
  EXPECT_EQ(changes.Shown().size(), 50u);
  EXPECT_EQ(changes.Count(), 53);
  const QStringList lines = changes.Text().split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 52);
  EXPECT_EQ(lines.front(), model::LangText(98910));
  EXPECT_EQ(lines.back(), model::LangText(98913).arg(3));
  changes.Clear();
  EXPECT_EQ(changes.Count(), 0);
}

// Quotes doubled inside a cell and commas inside quotes stay the cell's.
TEST_F(ImportNotesTest, TheWritersCellsReadBackWhole) {
  EXPECT_EQ(lists::SplitWrittenLine(R"("a","b""c","d,e","")"),
            std::vector<QByteArray>({"a", "b\"c", "d,e", ""}));
  std::vector<QByteArrayView> views;
  lists::WrittenCellViews(R"("x""y",",")", views);
  EXPECT_EQ(views, std::vector<QByteArrayView>({"x\"\"y", ","}));
  EXPECT_EQ(lists::WrittenCellText(views[0]), "x\"y");
  EXPECT_TRUE(lists::SplitWrittenLine("").empty());
}

}  // namespace
}  // namespace liststest
