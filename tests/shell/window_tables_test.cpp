// The tables the main window is built from (tree, grid layout, menus,
// toolbar) and the grid models that draw the lists.
#include "shell/window_tables.h"

#include <QDir>
#include <QRegularExpression>

#include "model/grid_headers.h"
#include "model/grid_layout.h"
#include "model/grid_observer.h"
#include "model/row_render.h"
#include "shell/grid_model.h"
#include "shell/ui/menu_table.h"
#include "shell_fixture.h"

namespace {

using shelltest::ShellTest;

// Compares the tree, the column widths, the grid models and the text ids with fixed expectations
// and with the language files. The tree is a flat vector in display order whose nodes name their
// parents by key, with texts in the language set at the time of building. The grid models are
// reached by list kind and keep each row they have rendered, so a test that changes a record must
// ask for a redraw before it sees the change. The kinds listed here are those whose header texts
// every language file must hold.
constexpr int kShownKinds[] = {0, 1, 2, 3, 4, 5, 12, 13, 15, 16, 17, 18};

class WindowTablesTest : public ShellTest {
 protected:
  // Keeps the order of the vector, so comparing the result finds missing, doubled and misplaced
  // nodes alike.
  static QStringList Keys(const std::vector<shell::TreeNode>& nodes) {
    QStringList keys;
    for (const shell::TreeNode& n : nodes) keys << n.key;
    return keys;
  }
  // The pointer leads into the caller's vector and holds only while that vector lives unchanged;
  // null when no node has the key.
  static const shell::TreeNode* Find(const std::vector<shell::TreeNode>& nodes, const char* key) {
    for (const shell::TreeNode& n : nodes)
      if (n.key == QLatin1String(key)) return &n;
    return nullptr;
  }
};

TEST_F(WindowTablesTest, TheTreeHoldsTheListKindsPagesAndSettingsPagesThatHaveTexts) {
  const std::vector<shell::TreeNode> nodes = shell::BuildTreeEditionA();
  // Kinds 6 to 11 and 14 have no node, and neither N19 nor N25 exists.
  QStringList expected = {"NR", "NP", "ND",  "NA",  "N0",  "N1",  "N2", "N3",
                          "N4", "N5", "N12", "N13", "N15", "N16", "N17"};
  // The eight pages C170 to C177 stand directly behind their parent N17.
  for (int p = 0; p < 8; ++p) expected << QStringLiteral("C17%1").arg(p);
  expected << QStringList{"N18", "N20", "N21", "N22", "N23", "N24",
                          "N26", "N27", "N28", "N29", "N30"};
  EXPECT_EQ(Keys(nodes), expected);

  struct Parent {
    const char* key;
    const char* parent;
    int textId;
    bool expanded;
  };
  // A sample from each group. A node N with a number takes text 12000 plus that number, so N13 has
  // 12013; the pages have id 0 because their texts are computed ranges.
  const Parent parents[] = {
      {"NR", "", 0, true},         {"NP", "NR", 13000, true},   {"ND", "NR", 13001, false},
      {"NA", "NR", 13002, false},  {"N0", "NP", 12000, false},  {"N1", "ND", 12001, false},
      {"N4", "NA", 12004, false},  {"N13", "NP", 12013, false}, {"N17", "ND", 12017, true},
      {"N18", "NP", 12018, false}, {"C173", "N17", 0, false},   {"N20", "NP", 12020, false},
      {"N22", "NA", 12022, false}, {"N27", "NP", 12027, false}, {"N29", "ND", 12029, false},
  };
  for (const Parent& p : parents) {
    const shell::TreeNode* node = Find(nodes, p.key);
    // Stops the test here, since the checks below would dereference a null pointer.
    ASSERT_NE(node, nullptr) << p.key;
    EXPECT_EQ(node->parentKey, QLatin1String(p.parent)) << p.key;
    EXPECT_EQ(node->textId, p.textId) << p.key;
    EXPECT_EQ(node->expanded, p.expanded) << p.key;
    if (p.textId > 0) {
      EXPECT_EQ(node->text, model::LangText(p.textId)) << p.key;
    }
  }
  EXPECT_EQ(Find(nodes, "NR")->text, QStringLiteral("VendraE"));
  // Page p runs from p * 20000 + 1 to (p + 1) * 20000, so page 7 is 140001 to 160000.
  EXPECT_EQ(Find(nodes, "C170")->text, QStringLiteral("1---20000"));
  EXPECT_EQ(Find(nodes, "C171")->text, QStringLiteral("20001---40000"));
  EXPECT_EQ(Find(nodes, "C177")->text, QStringLiteral("140001---160000"));

  // In Simplified Chinese the same keys with that language's texts.
  model::SetLanguageIndex(2);
  const std::vector<shell::TreeNode> chinese = shell::BuildTreeEditionA();
  // The keys do not depend on the language; only the texts do.
  EXPECT_EQ(Keys(chinese), expected);
  EXPECT_EQ(Find(chinese, "N0")->text, QStringLiteral("信道"));
  EXPECT_NE(Find(chinese, "N0")->text, Find(nodes, "N0")->text);
}

TEST_F(WindowTablesTest, WithoutTheSettingsTextsTheTreeHasNoSettingsPages) {
  // A language file without the texts 12020 to 12039.
  QTemporaryDir program;
  ASSERT_TRUE(QDir().mkpath(program.filePath(QStringLiteral("language"))));
  QByteArray english = ReadFile(testsupport::SourceResourcesFolder() + "/language/english.ini");
  QString text = QString::fromUtf8(english);
  // Takes the line break in front of each entry along with it, so the lines around it stay whole.
  text.remove(QRegularExpression(QStringLiteral("\n120[23][0-9]=[^\n]*")));
  ASSERT_TRUE(WriteFile(program.filePath(QStringLiteral("language/english.ini")), text.toUtf8()));
  platform::ProgramPaths::SetProgramFolder(program.path());
  // Texts already read are cached; without clearing, the tree would still find the settings texts.
  model::ClearLanguageCache();

  const std::vector<shell::TreeNode> nodes = shell::BuildTreeEditionA();
  // Restored before the first assertion, because a failed ASSERT leaves the test at once and would
  // keep the reduced folder for later tests.
  platform::ProgramPaths::SetProgramFolder(testsupport::SourceResourcesFolder());
  model::ClearLanguageCache();
  // The root and three groups, twelve list kinds and eight pages: 24 nodes, none for a settings
  // page.
  ASSERT_EQ(nodes.size(), 4u + 12u + 8u);
  EXPECT_EQ(Keys(nodes).last(), QStringLiteral("N18"));
  // Index 4 is N0, the first node after the root and the groups; its text shows that the reduced
  // file was really read.
  EXPECT_EQ(nodes[4].text, QStringLiteral("Channels"));
}

TEST_F(WindowTablesTest, EveryGridHasAWidthPerColumnAndHidesWhatItMust) {
  for (int k = 0; k < model::kListKindCount; ++k) {
    const int16_t kind = static_cast<int16_t>(k);
    // Asks through the seam, so the widths are those of the edition in use.
    const std::vector<int> widths = shell::Seams().GridColumnWidths(kind);
    ASSERT_EQ(static_cast<int>(widths.size()), model::GridColumnCount(kind)) << k;
    EXPECT_EQ(widths.front(), 800) << k;
    // The last column has width 0 but still counts as shown, so width and visibility must not be
    // derived from each other there.
    EXPECT_EQ(widths.back(), 0) << k;
    EXPECT_TRUE(shell::IsGridColumnShown(kind, model::GridColumnCount(kind) - 1)) << k;
    for (int c = 1; c < model::GridColumnCount(kind) - 1; ++c)
      if (model::IsGridColumnHidden(kind, c, true)) {
        EXPECT_EQ(widths[c], 0) << k << "/" << c;
      }
  }
  struct Hidden {
    int16_t kind;
    std::vector<int> columns;
  };
  // {1, {2}} means that kind 1 hides column 2 and nothing else; an empty list means that no column
  // is hidden. The first and the last column are left out of the check.
  const Hidden hidden[] = {{1, {2}}, {2, {1, 2}}, {11, {2}}, {12, {1, 2, 3}}, {0, {}}, {17, {}}};
  for (const Hidden& h : hidden)
    for (int c = 1; c < model::GridColumnCount(h.kind) - 1; ++c)
      EXPECT_EQ(shell::IsGridColumnShown(h.kind, c),
                std::find(h.columns.begin(), h.columns.end(), c) == h.columns.end())
          << h.kind << "/" << c;
}

TEST_F(WindowTablesTest, TheContactGridShowsTheOptionalColumnsItsFlagsChoose) {
  struct Case {
    std::array<uint8_t, 5> flags;  // city, call sign, state, country, remarks
    std::vector<int> shown;        // columns 1 to 9
  };
  // Columns 1, 2, 3 and 5 are fixed. The second flag alone adds column 6; the first and the last
  // add 4 and 9. The 2 shows that any value but 0 switches a column on.
  const Case cases[] = {
      {{0, 0, 0, 0, 0}, {1, 2, 3, 5}},
      {{1, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
      {{0, 1, 0, 0, 0}, {1, 2, 3, 5, 6}},
      {{1, 0, 0, 0, 2}, {1, 2, 3, 4, 5, 9}},
  };
  for (const Case& c : cases) {
    std::copy(c.flags.begin(), c.flags.end(), model::ListOpts().ExtendedColumnFlags.begin());
    std::vector<int> shown;
    for (int col = 1; col <= 9; ++col)
      if (shell::IsGridColumnShown(model::kListContacts, col)) shown.push_back(col);
    EXPECT_EQ(shown, c.shown);
    // The DMR ID list always shows every column.
    for (int col = 1; col <= 9; ++col)
      EXPECT_TRUE(shell::IsGridColumnShown(model::kListDmrIds, col));
  }
  // Every optional column is switched on, so the widths below are those of shown columns.
  model::ListOpts().ExtendedColumnFlags.fill(1);
  const std::vector<int> all = shell::GridColumnWidthsEditionA(model::kListContacts);
  EXPECT_EQ(all, (std::vector<int>{800, 1200, 1800, 3600, 3500, 1200, 2000, 3500, 3500, 3500, 0}));
}

TEST_F(WindowTablesTest, GridModelsHaveTheGridsSizesAndRenderRowsOnDemand) {
  for (int k = 0; k < model::kListKindCount; ++k) {
    const shell::ListGridModel& grid = shell::Grid(static_cast<int16_t>(k));
    // The model's row count includes the header row, which the grid model does not count as a row
    // of its own.
    EXPECT_EQ(grid.rowCount(), model::GridRowCount(k) - 1) << k;
    EXPECT_EQ(grid.columnCount(), model::GridColumnCount(k)) << k;
  }
  shell::ListGridModel& channels = shell::Grid(model::kListChannels);
  QStringList cells;
  // List rows count from 1 and model indexes from 0, so list row 1 is compared with index row 0.
  ASSERT_TRUE(model::RenderListRow(model::kListChannels, 1, cells));
  for (int c = 0; c < cells.size(); ++c)
    EXPECT_EQ(channels.data(channels.index(0, c)).toString(), cells[c]) << c;
  EXPECT_EQ(channels.data(channels.index(0, 8)).toString(), ChannelName(1));
  EXPECT_EQ(channels.data(channels.index(0, 1), Qt::TextAlignmentRole).value<Qt::Alignment>(),
            Qt::AlignCenter);
  // Sections count from 0, so 4000 is the 4001st row; the FM list has its VFO1 at the 101st in the
  // same way.
  EXPECT_EQ(channels.headerData(4000, Qt::Vertical).toString(), QStringLiteral("VFO A"));
  EXPECT_EQ(shell::Grid(model::kListFmChannels).headerData(100, Qt::Vertical).toString(),
            QStringLiteral("VFO1"));

  // A changed record shows once its row is drawn again, not before (the row is kept).
  NameChannel(1, QStringLiteral("Renamed"));
  // Row 1 was rendered by the reads above, so the old name is still kept.
  EXPECT_NE(channels.CellText(1, 8), QStringLiteral("Renamed"));
  channels.RenderRow(1);
  EXPECT_EQ(channels.CellText(1, 8), QStringLiteral("Renamed"));
  // The whole data drawn again: caption and every grid.
  NameChannel(1, QStringLiteral("Again"));
  shell::ShowListByData();
  EXPECT_EQ(channels.CellText(1, 8), QStringLiteral("Again"));
  EXPECT_EQ(shell::Caption(), datafile::DataFileCaption());
  // The list fix-ups ask for their grids through the model's observer.
  channels.CellText(2, 8);
  // Row 2 has just been read and is therefore kept; without that read the new name would show at
  // once and prove nothing.
  NameChannel(2, QStringLiteral("Observed"));
  EXPECT_NE(channels.CellText(2, 8), QStringLiteral("Observed"));
  // A call into the model alone: the observer has to carry it to the grid.
  model::ReShowGrid(model::kListChannels);
  EXPECT_EQ(channels.CellText(2, 8), QStringLiteral("Observed"));
}

TEST_F(WindowTablesTest, TheProgressRuleCountsTheUsedEntriesOfThePageOnShow) {
  model::DataSet& w = model::Working();
  // Fills 10000 entries, all on page 1, which begins at index 20000.
  for (int i = 20000; i < 30000; ++i) w.RX_Contacts[i].Valid = 1;
  struct Case {
    int16_t grid;
    int16_t page;
    int32_t count;
    bool expected;
  };
  // With 10000 entries in use a count of 10000 passes and 10001 does not. Grid -1 is treated like
  // 17; other grids give false whatever the count.
  const Case cases[] = {{17, 1, 10000, true},  {-1, 1, 10000, true}, {17, 1, 10001, false},
                        {17, 0, 10000, false}, {5, 1, 1, false},     {0, 1, 0, false}};
  for (const Case& c : cases) {
    model::Positions().CurDmrIdPage = c.page;
    EXPECT_EQ(shell::GetShowPro_Main(c.grid, c.count), c.expected)
        << c.grid << " " << c.page << " " << c.count;
  }
  // One entry less leaves 9999, so the same count no longer passes.
  w.RX_Contacts[20000].Valid = 0;
  model::Positions().CurDmrIdPage = 1;
  EXPECT_FALSE(shell::GetShowPro_Main(17, 10000));
}

TEST_F(WindowTablesTest, EveryTextIdOfTheTablesHasATextInEveryLanguage) {
  QList<int> ids;
  for (const shell::ui::MenuRow& row : shell::ui::MenuTable())
    if (row.captionId > 0) ids << row.captionId;
  for (const shell::ui::ToolbarRow& row : shell::ui::ToolbarTable()) {
    bool numeric = false;
    // A tool tip is either a text id written in digits or plain text; only the first kind is
    // collected, and a null tip counts as no id.
    const int id = row.toolTip ? QString::fromLatin1(row.toolTip).toInt(&numeric) : 0;
    if (numeric) ids << id;
  }
  for (const shell::TreeNode& node : shell::BuildTreeEditionA())
    if (node.textId > 0) ids << node.textId;
  // Hidden columns need no header text, except in the contact list, where flags can show them
  // later.
  for (int k : kShownKinds)
    for (int c = 0; c < model::GridColumnCount(k) - 1; ++c)
      if (c == 0 || shell::IsGridColumnShown(static_cast<int16_t>(k), c) ||
          k == model::kListContacts)
        ids << model::GridHeaderTextId(static_cast<int16_t>(k), c);
  // Keeps the loop below from passing on tables that came back empty.
  ASSERT_GT(ids.size(), 100);
  for (const char* file : {"english.ini", "chinese.ini", "Tchinese.ini"}) {
    // Reads the files themselves instead of the current language, so all three are checked without
    // switching.
    const platform::IniFile texts(testsupport::SourceResourcesFolder() + "/language/" + file);
    for (int id : ids)
      EXPECT_FALSE(texts.Value(QStringLiteral("OTHER"), QString::number(id)).isEmpty())
          << file << " " << id;
  }
}

}  // namespace
