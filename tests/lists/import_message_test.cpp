// The lines that name what an import changed: their wording, long values cut
// where they differ, at most fifty lines and a count.
#include "lists/import/import_message.h"

#include <gtest/gtest.h>

#include "model/lang_text.h"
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
  kept.rowText = QStringLiteral("Key 1");
  EXPECT_EQ(lists::ChangeLine(kept),
            QStringLiteral("Channels, row Key 1, Contact: \"All call grp\" is now \"Bob\""));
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
            model::LangText(98911).arg(QStringLiteral("f"), QStringLiteral("1"),
                                       QStringLiteral("c"), shownGiven, shownStored));
  EXPECT_EQ(
      lists::ChangeLine({place, given, {}, ImportChange::LeftOut}),
      model::LangText(98912).arg(QStringLiteral("f"), QStringLiteral("1"), QStringLiteral("c"),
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
