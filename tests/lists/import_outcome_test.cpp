// What the import's closing message names, worked out once the run's data
// are final by comparing each file and each list the run kept with their
// exports: hand-made files over small data sets.
#include <gtest/gtest.h>

#include "list_run_fixture.h"
#include "lists/csv_cells.h"
#include "lists/import_notes.h"
#include "lists/list_runs.h"

// Names of their own: a batch build shares one unnamed namespace per namespace.
namespace liststest::importoutcome {

class ImportOutcomeTest : public ListRunTest {};

constexpr int kChannels = 0;
constexpr int kGroupLists = 8;

TEST_F(ImportOutcomeTest, EachRunNamesWhatItChanged) { ExpectOutcomeRuns(SharedOutcomeRuns()); }

TEST_F(ImportOutcomeTest, ReferencesToRecordsNotInUseAreNamedOnTheWayBack) {
  ExpectReferencesToRecordsNotInUseNamed();
}

// A group-list file with a column per member: the members found are no
// change, the one not found is named by its own cell, whatever file was read
// before it.
TEST_F(ImportOutcomeTest, PerColumnGroupListsNameTheMemberNotFoundByItsCell) {
  UseContact(0, QStringLiteral("Alpha"), 1, 1);
  UseContact(1, QStringLiteral("Beta"), 2, 1);
  const QByteArray member = Text(11516);
  const QString path =
      Write(QStringLiteral("groups.csv"), Csv({{Header(kGroupLists, 0), Header(kGroupLists, 1),
                                                member + '1', member + '2', member + '3'},
                                               {"1", "G", "Alpha", "Beta", "Gone"}}));
  const QString joined =
      Write(QStringLiteral("joined.csv"),
            Csv({{Header(kGroupLists, 0), Header(kGroupLists, 1), Header(kGroupLists, 2)},
                 {"1", "H", "Alpha"}}));
  for (const QString& first : {QString(), joined}) {
    // Another layout's file read just before, in a run of its own.
    if (!first.isEmpty()) lists::RunListImport(Paths({{kGroupLists, first}}));
    ClearMessages();
    lists::RunListImport(Paths({{kGroupLists, path}}));
    const lists::CellPlace place{path, 1, lists::CellText(member + '3')};
    EXPECT_EQ(
        Messages(),
        QStringList{QStringLiteral("Import Complete!\r\n\r\n") +
                    Changes({lists::ChangeLine({place, QStringLiteral("Gone"), QString()})})});
    EXPECT_EQ(GroupMembers(Data().GroupLists[0]), std::vector<int32_t>({0, 1}));
  }
}

// A line of more than 100 cells whose row also holds a value stored otherwise:
// the reading shows "Data Error" once, the closing message names the value.
TEST_F(ImportOutcomeTest, ALineOfTooManyCellsShowsItsErrorOnce) {
  QByteArray line = "\"1\",\"A\",\"999\"";
  for (int i = 3; i < 101; ++i) line += ",\"\"";
  const QString path = Write(
      QStringLiteral("long.csv"),
      Csv({{Header(kChannels, 0), Header(kChannels, 1), Header(kChannels, 2)}}) + line + "\r\n");
  lists::RunListImport(Paths({{kChannels, path}}));
  const QStringList shown = Messages();
  ASSERT_EQ(shown.size(), 2);
  EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Data Error,"))) << shown[0].toStdString();
  EXPECT_EQ(shown[1], Closing(QStringLiteral("Import Complete!"), Paths({{kChannels, path}}),
                              {{kChannels, 1, 2, "999", QStringLiteral("480.00000")}}));
}

}  // namespace liststest::importoutcome
