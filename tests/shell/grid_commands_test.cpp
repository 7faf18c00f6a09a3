// The list grids' commands: the context menu's enabling, the keys, the rows
// drawn again after an operation, the row moves and the tree's node keys.
#include "shell/grid_commands.h"

#include <utility>
#include <vector>

#include "model/list_kind.h"
#include "shell/grid_model.h"
#include "shell_fixture.h"

namespace {

using shell::ListEditMenuState;
using shell::ListEditOp;
using shelltest::ShellTest;

// The rows a grid announced as changed, as (first, last) grid rows.
class RedrawRecorder {
 public:
  // Listens to the model's dataChanged signal from construction on, so changes made before it are
  // not recorded. The lambda holds this object's address, which must stay the same while the
  // connection lasts.
  explicit RedrawRecorder(int16_t kind) {
    connection_ = QObject::connect(&shell::Grid(kind), &QAbstractItemModel::dataChanged,
                                   [this](const QModelIndex& from, const QModelIndex& to) {
                                     // Model rows count from 0 and grid rows from 1. Each signal
                                     // gives one entry, so one wide range and several single rows
                                     // can be told apart.
                                     rows.emplace_back(from.row() + 1, to.row() + 1);
                                   });
  }
  // The grid model lives on after the recorder. Without disconnecting, its next change would call
  // the lambda with the address of a destroyed object.
  ~RedrawRecorder() { QObject::disconnect(connection_); }
  std::vector<std::pair<int, int>> rows;

 private:
  QMetaObject::Connection connection_;
};

class GridCommandsTest : public ShellTest {
 protected:
  // Marks the record behind a grid row as used. For DMR IDs the row counts within the current
  // page, so the page has to be set before this is called. A failed ASSERT leaves only this
  // function, not the test that called it.
  static void Use(int16_t kind, int32_t row) {
    int16_t* valid = shell::RowValid(kind, row);
    ASSERT_NE(valid, nullptr);
    *valid = 1;
  }
};

TEST_F(GridCommandsTest, TheContextMenuFollowsTheTableOfEveryKind) {
  constexpr ListEditMenuState kNone{};
  // The fields are in the order copy, cut, paste, delete, insert.
  constexpr ListEditMenuState kCopyOnly{true, false, false, false, false};
  constexpr ListEditMenuState kDeleteOnly{false, false, false, true, false};
  struct Case {
    const char* name;
    int16_t kind;
    int32_t row;
    bool used;
    // The list kind whose clipboard is filled. It can differ from the kind of the row: a channel
    // must not offer Paste for a copied zone, while a preset message (12) does for a message of
    // kind 9.
    int16_t clipboardOf;  // -1: every clipboard empty
    int16_t page;
    ListEditMenuState expected;
  };
  // The channel rows test the limits: Insert is offered up to row 3999 and not at 4000, and from
  // 4001 on, the VFO rows, only Copy is left.
  const Case cases[] = {
      {"empty channel, empty clipboard", 0, 5, false, -1, 0, {true, false, false, false, true}},
      {"used channel, filled clipboard", 0, 5, true, 0, 0, {true, true, true, true, true}},
      {"channel 3999", 0, 3999, true, 0, 0, {true, true, true, true, true}},
      {"channel 4000: no insert", 0, 4000, true, 0, 0, {true, true, true, true, false}},
      {"VFO A: copy only", 0, 4001, true, 0, 0, kCopyOnly},
      {"channel, another kind's clipboard", 0, 5, true, 2, 0, {true, true, false, true, true}},
      {"used zone", 2, 7, true, 2, 0, {true, true, true, true, false}},
      {"empty zone, empty clipboard", 2, 7, false, -1, 0, kCopyOnly},
      {"used scan list", 3, 1, true, -1, 0, {true, true, false, true, false}},
      {"preset message, message clipboard", 12, 3, true, 9, 0, {true, true, true, true, false}},
      {"used group list", 15, 250, true, 15, 0, {true, true, true, true, false}},
      {"FM channel 100", 13, 100, true, 13, 0, {true, true, true, true, false}},
      {"FM VFO: copy only", 13, 101, true, 13, 0, kCopyOnly},
      {"used radio ID", 1, 4, true, -1, 0, kDeleteOnly},
      {"empty radio ID", 1, 4, false, -1, 0, kNone},
      {"used address book entry", 4, 128, true, -1, 0, kDeleteOnly},
      {"used DMR ID on page 3", 17, 20000, true, -1, 3, kDeleteOnly},
      {"empty DMR ID on page 3", 17, 20000, false, -1, 3, kNone},
      {"encryption keys", 16, 1, false, 16, 0, kNone},
      {"repeater offsets", 18, 1, false, 18, 0, kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case starts from new data, because used records and filled clipboards of the case
    // before would otherwise change the result.
    model::InitAllData();
    // Set before Use(), which needs the page to find the right DMR ID record.
    model::Positions().CurDmrIdPage = c.page;
    if (c.used) Use(c.kind, c.row);
    // The flag alone is enough for the menu state, so no record is copied.
    if (c.clipboardOf >= 0) model::Clipboard().filled[c.clipboardOf] = true;
    EXPECT_EQ(shell::SetListEditMenuState(c.kind, c.row), c.expected);
  }
}

TEST_F(GridCommandsTest, OnContactsOnlyDeleteAndNotForTheOnlyGroupCall) {
  model::DataSet& w = model::Working();
  // New data may already hold contacts, and one more group call among them would make the first
  // contact deletable.
  for (int i = 0; i < model::kContactCount; ++i) w.Contacts[i].Valid = 0;
  // Takes an array index, while the menu state takes a grid row: set(0, ...) is asked about as row
  // 1.
  auto set = [&w](int i, int16_t callType) {
    w.Contacts[i].Valid = 1;
    w.Contacts[i].Call_Type = callType;
  };
  set(0, 1);  // the only group call
  set(1, 0);  // a private call
  // With a single group call even Delete is off for it. The private call in row 2 may go, and once
  // a second group call exists the first may go too.
  EXPECT_EQ(shell::SetListEditMenuState(model::kListContacts, 1), ListEditMenuState{});
  EXPECT_EQ(shell::SetListEditMenuState(model::kListContacts, 2),
            (ListEditMenuState{false, false, false, true, false}));
  set(2, 1);  // a second group call
  EXPECT_EQ(shell::SetListEditMenuState(model::kListContacts, 1),
            (ListEditMenuState{false, false, false, true, false}));
}

TEST(GridKeys, OnlyExactlyCtrlOrDeleteRunAnOperation) {
  using Op = std::optional<ListEditOp>;
  const Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    Op expected;
  };
  // A letter needs Ctrl and nothing else, while Delete works with any modifiers listed here except
  // Ctrl. The keypad flag is ignored in both, as Qt sets it for where the key sits and not for a
  // key held down.
  const Case cases[] = {
      {Qt::Key_C, ctrl, ListEditOp::Copy},
      {Qt::Key_X, ctrl, ListEditOp::Cut},
      {Qt::Key_V, ctrl, ListEditOp::Paste},
      {Qt::Key_I, ctrl, ListEditOp::Insert},
      {Qt::Key_C, ctrl | Qt::ShiftModifier, std::nullopt},
      {Qt::Key_V, ctrl | Qt::AltModifier, std::nullopt},
      {Qt::Key_A, ctrl, std::nullopt},
      {Qt::Key_C, Qt::NoModifier, std::nullopt},
      {Qt::Key_Delete, Qt::NoModifier, ListEditOp::Delete},
      {Qt::Key_Delete, Qt::ShiftModifier, ListEditOp::Delete},
      {Qt::Key_Delete, Qt::AltModifier | Qt::ShiftModifier, ListEditOp::Delete},
      {Qt::Key_Delete, Qt::KeypadModifier, ListEditOp::Delete},
      {Qt::Key_Delete, ctrl, std::nullopt},
      {Qt::Key_Delete, ctrl | Qt::KeypadModifier, std::nullopt},
      {Qt::Key_C, ctrl | Qt::KeypadModifier, ListEditOp::Copy},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shell::GridKeyOperation(c.key, c.modifiers), c.expected)
        << c.key << " " << c.modifiers.toInt();
}

TEST_F(GridCommandsTest, OperationsDrawAgainOnlyTheRowsTheyChanged) {
  model::DataSet& w = model::Working();
  // Cut works on radio IDs from the keys, although the menu offers no Cut there.
  w.RadioIds[3].Valid = 1;
  {
    // Each block has its own recorder, so the rows of one operation do not add to those of the
    // next.
    RedrawRecorder redraws(model::kListRadioIds);
    shell::RunListEdit(ListEditOp::Cut, model::kListRadioIds, 4);
    EXPECT_EQ(w.RadioIds[3].Valid, 0);
    EXPECT_EQ(redraws.rows, (std::vector<std::pair<int, int>>{{4, 4}}));
  }
  // Copy draws nothing; Paste with an empty clipboard refuses and draws nothing.
  {
    RedrawRecorder redraws(model::kListZones);
    // Must come before the Copy: it is the one moment in this test when the zone clipboard is
    // still empty.
    shell::RunListEdit(ListEditOp::Paste, model::kListZones, 3);
    EXPECT_TRUE(redraws.rows.empty());
    shell::RunListEdit(ListEditOp::Copy, model::kListZones, 3);
    EXPECT_TRUE(redraws.rows.empty());
    // The copy of row 3 goes into row 4, and only the target row is announced.
    shell::RunListEdit(ListEditOp::Paste, model::kListZones, 4);
    EXPECT_EQ(redraws.rows, (std::vector<std::pair<int, int>>{{4, 4}}));
  }
  // Delete draws its row.
  {
    RedrawRecorder redraws(model::kListChannels);
    shell::RunListEdit(ListEditOp::Delete, model::kListChannels, 2);
    EXPECT_EQ(ChannelName(2), QString());
    EXPECT_EQ(redraws.rows, (std::vector<std::pair<int, int>>{{2, 2}}));
  }
}

TEST_F(GridCommandsTest, InsertWorksOnChannelsBelow4000AndDrawsEveryRowFromThere) {
  NameChannel(10, QStringLiteral("Ten"));
  NameChannel(4000, QStringLiteral("Last"));
  // Made after the channels are named, so that it records only what the inserts do.
  RedrawRecorder redraws(model::kListChannels);

  // An insert at 4000 is refused, so "Last" keeps its place. Zones have no insert at all.
  shell::RunListEdit(ListEditOp::Insert, model::kListChannels, 4000);
  shell::RunListEdit(ListEditOp::Insert, model::kListZones, 3);
  EXPECT_TRUE(redraws.rows.empty());
  EXPECT_EQ(ChannelName(4000), QStringLiteral("Last"));

  shell::RunListEdit(ListEditOp::Insert, model::kListChannels, 10);
  EXPECT_EQ(ChannelName(10), QString());
  EXPECT_EQ(ChannelName(11), QStringLiteral("Ten"));
  // The insert shifts every channel below it, so a single range is announced, from row 10 to the
  // last grid row 4002, the two VFO rows included.
  EXPECT_EQ(redraws.rows, (std::vector<std::pair<int, int>>{{10, 4002}}));
}

TEST_F(GridCommandsTest, RowMovesStopAtTheEndsAndReferencesFollow) {
  NameChannel(1, QStringLiteral("First"));
  NameChannel(4000, QStringLiteral("Last"));
  NameChannel(7, QStringLiteral("Seven"));
  model::ZoneData& zone = model::Working().Zones[0];
  zone.Valid = 1;
  zone.CHs = 1;
  // -1 marks a free place in the zone. The entries are channel numbers counted from 0, so 0 would
  // mean channel 1.
  zone.CH_Index.fill(-1);
  zone.CH_Index[0] = 6;  // channel 7
  model::Working().Zones[249].Valid = 1;

  // A move that is not possible gives nullopt and leaves the data alone: at the first row, at the
  // last channel (4000, not the VFO rows), at the last zone, and for kinds without row moves such
  // as radio IDs.
  EXPECT_EQ(shell::MoveRowUp(model::kListChannels, 1), std::nullopt);
  EXPECT_EQ(shell::MoveRowDown(model::kListChannels, 4000), std::nullopt);
  EXPECT_EQ(shell::MoveRowDown(model::kListZones, 250), std::nullopt);
  EXPECT_EQ(shell::MoveRowUp(model::kListRadioIds, 5), std::nullopt);
  EXPECT_EQ(ChannelName(1), QStringLiteral("First"));
  EXPECT_EQ(ChannelName(4000), QStringLiteral("Last"));

  RedrawRecorder redraws(model::kListChannels);
  // A move returns the record's new row. It swaps the channels 7 and 8, so the zone's entry must
  // go from 6 to 7 to keep naming the same channel.
  EXPECT_EQ(shell::MoveRowDown(model::kListChannels, 7), 8);
  EXPECT_EQ(ChannelName(8), QStringLiteral("Seven"));
  EXPECT_EQ(zone.CH_Index[0], 7);
  EXPECT_EQ(model::Positions().CurListRow[model::kListChannels], 8);
  // The two swapped rows are announced one by one, not as a range.
  EXPECT_EQ(redraws.rows, (std::vector<std::pair<int, int>>{{7, 7}, {8, 8}}));

  // Row 250 is index 249; after the move its used mark is found at index 248.
  EXPECT_EQ(shell::MoveRowUp(model::kListZones, 250), 249);
  EXPECT_EQ(model::Working().Zones[248].Valid, 1);
}

TEST(ScrollRowIntoView, ShowsTheRowHalfAPageAboveTheBottom) {
  struct Case {
    int visible;
    int32_t row;
    int32_t rows;
    int32_t top;
  };
  // The results fit row - (visible - 1) / 2 in whole numbers, kept between 1 and rows - visible.
  // With 20 visible rows, row 100 gives 100 - 9 = 91, row 3 is raised to 1, and row 4001 is
  // lowered from 3992 to 4003 - 20 = 3983.
  const Case cases[] = {
      {20, 100, 4003, 91}, {20, 4001, 4003, 3983}, {20, 3, 4003, 1},
      {21, 100, 4003, 90}, {1, 50, 251, 50},       {40, 250, 251, 211},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shell::ScrollRowIntoView(c.visible, c.row, c.rows), c.top)
        << c.visible << " " << c.row;
}

TEST(TreeNodeKeys, ListKindsPagesAndDialogs) {
  using Kind = shell::TreeNodeAction::Kind;
  struct Case {
    const char* key;
    shell::TreeNodeAction expected;
  };
  // A key counts only if the whole of it fits. Gaps in the numbers (N19, N25), group nodes (NR,
  // NP), signs, spaces and trailing letters all give the empty action. For C170 to C177 the value
  // is the page counted from 0.
  const Case cases[] = {
      {"N0", {Kind::ShowGrid, 0}},
      {"N17", {Kind::ShowGrid, 17}},
      {"N18", {Kind::ShowGrid, 18}},
      {"N19", {}},
      {"N20", {Kind::OpenDialog, 20}},
      {"N25", {}},
      {"N30", {Kind::OpenDialog, 30}},
      {"N31", {}},
      {"NR", {}},
      {"NP", {}},
      {"N-1", {}},
      {"N 1", {}},
      {"C170", {Kind::ShowDmrIdPage, 0}},
      {"C177", {Kind::ShowDmrIdPage, 7}},
      {"C178", {}},
      {"C17x", {}},
      {"C057", {}},
      {"", {}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(shell::ParseTreeNodeKey(QLatin1String(c.key)), c.expected) << c.key;
}

TEST_F(GridCommandsTest, APageNodeLabelsAndRendersItsRecords) {
  model::DataSet& w = model::Working();
  // Index 60000 is the first record of page 3: 3 * 20000 + 0.
  w.RX_Contacts[60000].Valid = 1;
  w.RX_Contacts[60000].Code = 4242;
  // Changing the page moves no data. The same 20000 grid rows then stand for other records, so
  // labels and cells must both follow the page.
  shell::ShowDmrIdPage(3);
  const shell::ListGridModel& grid = shell::Grid(model::kListDmrIds);
  EXPECT_EQ(model::Positions().CurDmrIdPage, 3);
  EXPECT_EQ(grid.headerData(0, Qt::Vertical).toString(), QStringLiteral("60001"));
  EXPECT_EQ(grid.headerData(19999, Qt::Vertical).toString(), QStringLiteral("80000"));
  EXPECT_EQ(grid.CellText(1, 1), QStringLiteral("4242"));
  // Back on page 0 the same cell belongs to record 0, which is empty. A row still held from page 3
  // would show 4242 here.
  shell::ShowDmrIdPage(0);
  EXPECT_EQ(grid.headerData(0, Qt::Vertical).toString(), QStringLiteral("1"));
  EXPECT_EQ(grid.CellText(1, 1), QString());
}

}  // namespace
