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
  changes.AddRunLine(QStringLiteral("run"));
  changes.Finish();
  EXPECT_EQ(changes.Shown().size(), 50u);
  EXPECT_EQ(changes.Count(), 53);
  const QStringList lines = changes.Text().split(QStringLiteral("\r\n"));
  ASSERT_EQ(lines.size(), 52);
  EXPECT_EQ(lines.front(), model::LangText(98910));
  EXPECT_EQ(lines.back(), model::LangText(98913).arg(3));
  changes.Clear();
  EXPECT_EQ(changes.Count(), 0);
}

// At the run's end one file's lines stand in row order, files in the order
// first named; a row left out keeps that line alone; a cell named twice and a
// value that came back to what was given are shown once and not at all.
// (Lines of no kind keep their noted values: no export is asked.)
TEST_F(ImportNotesTest, FinishedLinesStandInRowOrderOncePerCell) {
  const auto at = [](const char* file, int32_t row, int16_t column) {
    lists::CellPlace place{QString::fromLatin1(file), row, QStringLiteral("c%1").arg(column)};
    place.columnId = column;
    place.position = column;
    return place;
  };
  const auto changed = [](lists::CellPlace place, const char* given, const char* stored) {
    return lists::ImportChange{place, QString::fromLatin1(given), QString::fromLatin1(stored),
                               false};
  };
  lists::ImportChanges changes;
  changes.Add(changed(at("a", 5, 2), "x", "y"));
  changes.Add(changed(at("b", 1, 1), "p", "q"));
  changes.Add(changed(at("a", 2, 3), "m", "n"));
  changes.Add(changed(at("a", 2, 1), "k", "l"));
  changes.Add(changed(at("a", 3, 1), "u", "v"));
  changes.Add({at("a", 3, 2), QStringLiteral("w"), {}, true});
  changes.Add(changed(at("a", 2, 3), "m", "o"));
  changes.Add(changed(at("a", 4, 1), "same", "same"));
  changes.Finish();
  QStringList order;
  for (const lists::ImportChange& c : changes.Shown())
    order << QStringLiteral("%1%2:%3>%4").arg(c.place.file).arg(c.place.row).arg(c.given, c.stored);
  EXPECT_EQ(order, QStringList({"a2:k>l", "a2:m>n", "a3:w>", "a5:x>y", "b1:p>q"}));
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
