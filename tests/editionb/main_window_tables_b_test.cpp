// Brenlow's main window tables and rows: the tree with the model information
// first, the contact and DMR ID list grids in edition B's column order and
// widths, and the rows of those two lists; every other grid as edition A's.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <array>
#include <cstring>
#include <functional>

#include "model/data_set.h"
#include "model/grid_layout.h"
#include "model/key_text.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "model/list_options.h"
#include "model/list_positions.h"
#include "model/new_data.h"
#include "model/row_render.h"
#include "platform/codec.h"
#include "platform/program_paths.h"
#include "shell/window_tables.h"
#include "support/rich_data_set.h"
#include "support/test_env.h"

namespace {

// Checks the window tables and row renderer of edition B against literal expectations and against
// edition A's functions. The tree tests switch the language and look at node keys, parents and
// texts; the width test switches the column flags; the row tests write records into the working
// set and read them back as cells. Language, list options, list positions and the working set are
// global, so the fixture resets them before and after each test, and the row tests build on that
// fixture.
QStringList Keys(const std::vector<shell::TreeNode>& nodes) {
  QStringList keys;
  for (const shell::TreeNode& n : nodes) keys << n.key;
  return keys;
}

// Gives a pointer into the vector passed in, so it holds only while that vector lives unchanged.
// The first match wins; an unknown key gives nullptr.
const shell::TreeNode* Find(const std::vector<shell::TreeNode>& nodes, const QString& key) {
  for (const shell::TreeNode& n : nodes)
    if (n.key == key) return &n;
  return nullptr;
}

class MainWindowTablesB : public ::testing::Test {
 protected:
  void SetUp() override {
    model::SetLanguageIndex(1);
    model::InitAllData();
    model::ResetListPositions();
    model::ListOpts() = {};
  }
  // Undoes what a test left in the global state. gtest destroys the fixture object after this
  // call, so folders_ still exists while InitAllData runs.
  void TearDown() override {
    model::SetLanguageIndex(1);
    model::ResetListPositions();
    model::ListOpts() = {};
    model::InitAllData();
  }
  testsupport::ScopedProgramFolders folders_;
};

TEST_F(MainWindowTablesB, TheTreeStartsWithTheModelInformationInEveryLanguage) {
  QStringList expected = {"NR", "N20", "NP", "ND",  "NA",  "N0",  "N1",  "N2",
                          "N3", "N4",  "N5", "N12", "N13", "N15", "N16", "N17"};
  // Adds C170 to C177, which stand between N17 and N18.
  for (int p = 0; p < 8; ++p) expected << QStringLiteral("C17%1").arg(p);
  expected << QStringList{"N18", "N21", "N22", "N23", "N24", "N26", "N27", "N28", "N29", "N30"};
  // Language 1 comes twice, so that a build after other languages must give the same result as the
  // first.
  for (int16_t language : {1, 2, 3, 1}) {
    SCOPED_TRACE(language);
    model::SetLanguageIndex(language);
    const std::vector<shell::TreeNode> nodes = shell::BuildTreeEditionB();
    EXPECT_EQ(Keys(nodes), expected);
    const struct {
      const char* key;
      const char* parent;
      // 0 means the text is not compared, as for C173.
      int textId;
    } places[] = {{"N20", "NR", 12020}, {"NP", "NR", 13000},  {"N0", "NP", 12000},
                  {"N5", "ND", 12005},  {"N21", "NP", 12021}, {"N22", "NA", 12022},
                  {"N29", "ND", 12029}, {"C173", "N17", 0}};
    for (const auto& p : places) {
      const shell::TreeNode* node = Find(nodes, QLatin1String(p.key));
      // Has to end the test on a missing node, as the next lines dereference the pointer.
      ASSERT_NE(node, nullptr) << p.key;
      EXPECT_EQ(node->parentKey, QLatin1String(p.parent)) << p.key;
      if (p.textId > 0) {
        EXPECT_EQ(node->text, model::LangText(p.textId)) << p.key;
      }
    }
    EXPECT_EQ(Find(nodes, QStringLiteral("NR"))->text, QStringLiteral("Brenla"));
  }
  // Edition A keeps its own order: the model information after the list nodes.
  const QStringList editionA = Keys(shell::BuildTreeEditionA());
  // N20 must stand directly before N21. With both keys absent this still fails, as indexOf then
  // gives -1 on the left and -2 on the right.
  EXPECT_EQ(editionA.indexOf(QStringLiteral("N20")), editionA.indexOf(QStringLiteral("N21")) - 1);
  // In edition B index 1 belongs to N20, which pushes NP to index 2.
  EXPECT_EQ(editionA.indexOf(QStringLiteral("NP")), 1);
}

TEST_F(MainWindowTablesB, TheModelInformationStaysWithoutTextWhereOtherNodesWithoutTextGo) {
  // Language files where 12020 is empty in the overlay and missing in one
  // language, 12022 given only in English, and no other settings page.
  QTemporaryDir folder;
  ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("language/brenlow")));
  const auto write = [&](const QString& name, const QByteArray& text) {
    ASSERT_TRUE(testsupport::WriteFileBytes(folder.filePath(name), text));
  };
  write(QStringLiteral("language/english.ini"),
        "[OTHER]\n12020=Model Information\n12022=5-Tone\n13000=Groups\n");
  write(QStringLiteral("language/brenlow/english.ini"), "[OTHER]\n12020=\n");
  write(QStringLiteral("language/chinese.ini"), "[OTHER]\n12021=\n");
  platform::ProgramPaths::SetProgramFolder(folder.path());
  // Texts cached from the previous program folder would otherwise still be served.
  model::ClearLanguageCache();
  struct Case {
    int16_t language;
    QStringList pages;  // the settings-page nodes, in order
  };
  // In language 1, N20 has an empty text and stays, N22 has "5-Tone", and N21 has no text and
  // goes. In language 2, N22 goes too, since only the English file names 12022, and N21's entry is
  // empty.
  const Case cases[] = {{1, {"N20", "N22"}}, {2, {"N20"}}, {1, {"N20", "N22"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    model::SetLanguageIndex(c.language);
    const std::vector<shell::TreeNode> nodes = shell::BuildTreeEditionB();
    QStringList pages;
    // toInt gives 0 for keys such as "NR" or "NP", so the limit of 20 drops them together with N0
    // to N18.
    for (const shell::TreeNode& n : nodes)
      if (n.key.startsWith(u'N') && n.key.mid(1).toInt() >= 20) pages << n.key;
    EXPECT_EQ(pages, c.pages);
    ASSERT_GE(nodes.size(), 2u);
    EXPECT_EQ(nodes[1].key, QStringLiteral("N20"));
    EXPECT_EQ(nodes[1].parentKey, QStringLiteral("NR"));
    // Qt compares a null and an empty string as equal, so either passes here.
    EXPECT_EQ(nodes[1].text, QString());
  }
  // The temporary folder is deleted when this test body ends, before TearDown loads new data, so
  // the program folder must point elsewhere by then.
  platform::ProgramPaths::SetProgramFolder(testsupport::SourceResourcesFolder());
  model::ClearLanguageCache();
}

TEST_F(MainWindowTablesB, ContactColumnsShowByTheirFlagsAndTheDmrIdListShowsThemAll) {
  using Flags = std::array<uint8_t, 5>;  // city, call sign, state, country, remarks
  struct Case {
    const char* what;
    Flags flags;
    std::vector<int> contacts;  // columns 0 to 10
  };
  // Width 0 marks a column that is not shown; column 10 has it even with every flag set. Flags do
  // not follow column order: city, the first flag, governs column 4, and call sign, the second,
  // governs column 2.
  const std::vector<int> all = {800, 1200, 2000, 3600, 3500, 3500, 3500, 3500, 1200, 1800, 0};
  const Case cases[] = {
      {"no flag", {0, 0, 0, 0, 0}, {800, 1200, 0, 3600, 0, 0, 0, 0, 1200, 1800, 0}},
      {"call sign only", {0, 1, 0, 0, 0}, {800, 1200, 2000, 3600, 0, 0, 0, 0, 1200, 1800, 0}},
      {"city and remarks", {1, 0, 0, 0, 1}, {800, 1200, 0, 3600, 3500, 0, 0, 3500, 1200, 1800, 0}},
      {"every flag", {1, 1, 1, 1, 1}, all},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& flags = model::ListOpts().ExtendedColumnFlags;
    // The copy below writes five entries only; clearing first zeroes whatever else the array
    // holds.
    flags = {};
    std::copy(c.flags.begin(), c.flags.end(), flags.begin());
    EXPECT_EQ(shell::GridColumnWidthsEditionB(model::kListContacts), c.contacts);
    EXPECT_EQ(shell::GridColumnWidthsEditionB(model::kListDmrIds), all);
    // Every other grid keeps edition A's widths.
    for (int16_t kind = 0; kind < model::kListKindCount; ++kind) {
      if (kind == model::kListContacts || kind == model::kListDmrIds) continue;
      EXPECT_EQ(shell::GridColumnWidthsEditionB(kind), shell::GridColumnWidthsEditionA(kind))
          << kind;
    }
    EXPECT_EQ(c.contacts.size(), static_cast<size_t>(model::GridColumnCount(model::kListContacts)));
  }
}

class RowsB : public MainWindowTablesB {
 protected:
  static model::ContactData& Contact(int32_t index) { return model::Working().Contacts[index]; }
  // Fills the record and returns the same reference. MyFriend is not among the fields set, so a
  // test that depends on it must set it itself.
  static model::ContactData& UseContact(model::ContactData& c) {
    c.Valid = 1;
    c.Code = 3100001;
    c.Call_Type = 0;
    c.Ring = 0;
    platform::SetFixedText(c.CallSign, u"AB1CD");
    platform::SetFixedText(c.Name, u"Ann");
    platform::SetFixedText(c.City, u"Springfield");
    platform::SetFixedText(c.Prov, u"Ohio");
    platform::SetFixedText(c.Country, u"United States");
    platform::SetFixedText(c.Remarks, u"Club");
    return c;
  }
  // Rows count from 1: row 1 shows Contacts[0] and row 5 shows Contacts[4]. The check is an EXPECT
  // because gtest's ASSERT macros need a function returning void.
  static QStringList Row(int16_t kind, int32_t row) {
    QStringList cells;
    EXPECT_TRUE(model::RenderListRow(kind, row, cells));
    return cells;
  }
};

TEST_F(RowsB, ContactRowsFollowEditionBsColumns) {
  UseContact(Contact(0));
  const QStringList whole = {"",
                             "3100001",
                             "AB1CD",
                             "Ann",
                             "Springfield",
                             "Ohio",
                             "United States",
                             "Club",
                             model::LangText(10550),
                             model::LangText(10553),
                             ""};
  EXPECT_EQ(Row(model::kListContacts, 1), whole);

  struct Case {
    const char* what;
    std::function<void(model::ContactData&)> change;
    // The one column compared for the case; the first check above covers a whole row.
    int column;
    QString shown;
  };
  const Case cases[] = {
      {"ring 1", [](auto& c) { c.Ring = 1; }, 9, model::LangText(10554)},
      {"ring 2 of a friend",
       [](auto& c) {
         c.Ring = 2;
         c.MyFriend = 1;
       },
       9, model::LangText(20558)},
      {"ring 2", [](auto& c) { c.Ring = 2; }, 9, model::LangText(20557)},
      {"ring 3", [](auto& c) { c.Ring = 3; }, 9, model::LangText(10553)},
      {"ring -1", [](auto& c) { c.Ring = -1; }, 9, model::LangText(10553)},
      {"all call", [](auto& c) { c.Call_Type = 2; }, 8, model::LangText(10552)},
      {"an eight-character call sign",
       [](auto& c) { platform::SetFixedText(c.CallSign, u"AB12CD34"); }, 2,
       QStringLiteral("AB12CD34")},
      {"text after a 0 byte", [](auto& c) { std::memcpy(c.Name, "Ann\0Bob", 7); }, 3,
       QStringLiteral("Ann")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rewrites the record for each case, so that one case's change does not reach the next.
    model::ContactData& contact = UseContact(Contact(4));
    // Without this, "ring 2" would still see the friend mark of the case before it and show text
    // 20558 instead of 20557.
    contact.MyFriend = 0;
    c.change(contact);
    EXPECT_EQ(Row(model::kListContacts, 5)[c.column], c.shown);
  }
  // A contact not in use is an empty row, whatever its fields hold.
  Contact(4).Valid = 0;
  // QStringList(11) is eleven empty cells, one per column, not an empty list; Row also expects the
  // renderer to return true here.
  EXPECT_EQ(Row(model::kListContacts, 5), QStringList(11));
}

TEST_F(RowsB, ADmrIdRowShowsTheRecordOfThePageOnShow) {
  // Entry 60000 is what row 1 shows on page 3. On page 2 the same row reads another entry, which
  // is not in use, and so comes out empty.
  model::ContactData& entry = UseContact(model::Working().RX_Contacts[60000]);
  platform::SetFixedText(entry.Name, u"Page three");
  model::Positions().CurDmrIdPage = 3;
  const QStringList row = Row(model::kListDmrIds, 1);
  EXPECT_EQ(row[3], QStringLiteral("Page three"));
  EXPECT_EQ(row[2], QStringLiteral("AB1CD"));
  model::Positions().CurDmrIdPage = 2;
  EXPECT_EQ(Row(model::kListDmrIds, 1), QStringList(11));
}

TEST_F(RowsB, EveryOtherListRendersAsEditionAsRenderer) {
  testsupport::FillRichDataSet(model::Working(), 62, 200);
  // An encryption key's enhanced text carries the clock's second: a fixed
  // clock, so that a second ticking between the two renders changes nothing.
  model::SetKeySecondsClock([] { return 7; });
  // Resets the clock from a destructor, because a failing ASSERT below leaves the test early.
  struct ClockBack {
    ~ClockBack() { model::SetKeySecondsClock({}); }
  } clockBack;
  QStringList cells, editionA;
  for (int16_t kind = 0; kind < model::kListKindCount; ++kind) {
    const int rows = model::GridRowCount(kind);
    // Takes in row 0 and the row count itself, so the renderers must also agree at both ends of
    // the range.
    for (int32_t row = 0; row <= rows; ++row) {
      // Both lists start with the same marker, so a renderer that leaves the cells alone for a row
      // must do so in both editions.
      cells = {QStringLiteral("kept")};
      editionA = cells;
      const bool rendered = model::RenderListRow(kind, row, cells);
      ASSERT_EQ(rendered, model::RenderListRowEditionA(kind, row, editionA)) << kind << ":" << row;
      if (kind == model::kListContacts || kind == model::kListDmrIds) {
        // The same cells, moved: call sign, call type and ring.
        if (!rendered) continue;
        // Edition A's columns 6, 5 and 2 become edition B's 2, 8 and 9.
        ASSERT_EQ(cells[2], editionA[6]) << row;
        ASSERT_EQ(cells[8], editionA[5]) << row;
        ASSERT_EQ(cells[9], editionA[2]) << row;
        continue;
      }
      ASSERT_EQ(cells, editionA) << kind << ":" << row;
    }
  }
}

}  // namespace
