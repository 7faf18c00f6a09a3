// The two channel lists the zone and scan-list editors share: In and Out with
// their selection rules, refusals and limit, the six order buttons, and the
// helpers that read a row's key and a record's stored member slots.
#include "editors/member_lists.h"

#include <functional>

#include "member_fixture.h"
#include "model/lang_text.h"

namespace {

using editors::MemberLists;
using editors::MemberOrder;
using editortest::MemberEditorTest;

// A channel row as the fillers make it (x = the channel number).
model::ListViewItem Row(int number, const QString& name) {
  // Row(12, name) gives main text "12" with key "N12", the name with key "C12", and "0012" with
  // key "S12". Nothing is put in sub[2], the column where a move writes the position, so a fresh
  // row has no position.
  const QString n = QString::number(number);
  model::ListViewItem item;
  item.main = {n, u'N' + n};
  item.sub[0] = {name, u'C' + n};
  // Four digits make text order agree with number order: "0002" comes before "0010", while plain
  // "2" would come after "10".
  item.sub[1] = {n.rightJustified(4, u'0'), u'S' + n};
  return item;
}

// Lists of rows named "A<n>"; `selected` is 1-based, 0 none.
void Fill(model::ListViewState& list, std::initializer_list<int> numbers, int selected = 0) {
  // The selection is set last, so the value asked for stands whatever Clear leaves behind.
  list.Clear();
  for (int n : numbers) list.items.push_back(Row(n, QStringLiteral("A%1").arg(n)));
  list.selected = selected;
}

// The fixture is used for Numbers(), Messages() and notifier_; these tests fill their own
// MemberLists by hand and open no editor.
class MemberListsTest : public MemberEditorTest {};

// The selection keeps its row number when its row leaves, so it falls on the next row: taking 2
// out of {1, 2, 3} leaves number 2 on channel 3. When that number is past the new end it goes to
// 1, and in an emptied list to 0. The list that receives the row keeps its selection.
TEST_F(MemberListsTest, InAndOutMoveTheSelectedRowAndSelectTheNextOne) {
  // The cases fill these fields by position: the state before, the result of the press, then the
  // state after. A new field in the middle shifts the values of each case below.
  struct Case {
    const char* what;
    std::function<bool(MemberLists&)> press;
    // An initializer_list only refers to its array. Because Case is an aggregate filled with
    // braces, the arrays live as long as `cases`; a constructor taking the lists would leave them
    // dangling.
    std::initializer_list<int> available;
    int availableSelected;
    std::initializer_list<int> members;
    int memberSelected;
    bool moved;
    std::vector<int> availableAfter;
    int availableSelectedAfter;
    std::vector<int> membersAfter;
    int memberSelectedAfter;
    QStringList messages;
  };
  const auto in = [](MemberLists& l) { return l.In(); };
  const auto out = [](MemberLists& l) { return l.Out(); };
  // The two buttons answer an empty selection with different texts, 99002 for In and 99003 for
  // Out.
  const QString nothing = model::LangText(99002), nothingOut = model::LangText(99003);
  const Case cases[] = {
      {"In of a middle row: the next row takes its place, no member is selected",
       in,
       {1, 2, 3},
       2,
       {7},
       0,
       true,
       {1, 3},
       2,
       {7, 2},
       0,
       {}},
      {"In keeps the member selection as it was",
       in,
       {1, 2, 3},
       1,
       {7, 8},
       2,
       true,
       {2, 3},
       1,
       {7, 8, 1},
       2,
       {}},
      {"In of the last row selects the first",
       in,
       {1, 2, 3},
       3,
       {},
       0,
       true,
       {1, 2},
       1,
       {3},
       0,
       {}},
      {"In of the only row leaves none selected", in, {4}, 1, {}, 0, true, {}, 0, {4}, 0, {}},
      {"In with nothing selected", in, {1, 2}, 0, {}, 0, false, {1, 2}, 0, {}, 0, {nothing}},
      {"In on a full member list is ignored without a message",
       in,
       {1, 2},
       1,
       {7, 8, 9},
       0,
       false,
       {1, 2},
       1,
       {7, 8, 9},
       0,
       {}},
      {"Out appends the member to the available rows",
       out,
       {1, 2},
       1,
       {7, 8, 9},
       1,
       true,
       {1, 2, 7},
       1,
       {8, 9},
       1,
       {}},
      {"Out of the last member selects the first", out, {}, 0, {7, 8}, 2, true, {8}, 0, {7}, 1, {}},
      {"Out with nothing selected", out, {1}, 1, {7}, 0, false, {1}, 1, {7}, 0, {nothingOut}},
  };
  // New lists are made for each case, but notifier_ lives through the whole test and has to be
  // cleared, or a message of one case would count in the next.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notifier_.Clear();
    // With a limit of 3, {7, 8, 9} is full and In returns false with rows and selections
    // untouched, while {7, 8} still takes one more row. So the limit itself can be reached but not
    // passed.
    MemberLists lists(3);
    Fill(lists.Available(), c.available, c.availableSelected);
    Fill(lists.Members(), c.members, c.memberSelected);
    EXPECT_EQ(c.press(lists), c.moved);
    EXPECT_EQ(Numbers(lists.Available()), c.availableAfter);
    EXPECT_EQ(lists.Available().selected, c.availableSelectedAfter);
    EXPECT_EQ(Numbers(lists.Members()), c.membersAfter);
    EXPECT_EQ(lists.Members().selected, c.memberSelectedAfter);
    EXPECT_EQ(Messages(), c.messages);
  }
}

// Members 5, 6 become 6, 5 by the Up, which gives the rows position texts; then 5 goes out. The
// changed zone key must travel with it, the position must not.
TEST_F(MemberListsTest, AMovedRowKeepsItsTextsAndKeysButNotItsPosition) {
  MemberLists lists(50);
  Fill(lists.Members(), {5, 6}, 0);
  lists.Members().items[0].sub[0].key = QStringLiteral("C17");  // a zone, as scan lists keep
  lists.SelectMember(2);
  ASSERT_TRUE(lists.Order(MemberOrder::Up));
  // The Up left the selection on 6, now the first row, so 5 has to be picked as the second.
  lists.SelectMember(2);
  ASSERT_TRUE(lists.Out());
  // Row leaves sub[2] empty, so the comparison of whole items fails if 5 still carries a position.
  model::ListViewItem expected = Row(5, QStringLiteral("A5"));
  expected.sub[0].key = QStringLiteral("C17");
  EXPECT_EQ(lists.Available().items.at(0), expected);
  // Positions count from 1 and are padded to four digits.
  EXPECT_EQ(lists.Members().items.at(0).sub[2].text, QStringLiteral("0001"));
}

TEST_F(MemberListsTest, OrderButtonsSortOrMoveTheListTheyBelongTo) {
  struct Case {
    const char* what;
    MemberOrder order;
    int memberSelected;
    bool changed;
    std::vector<int> membersAfter;
    int memberSelectedAfter;
    std::vector<int> availableAfter;
    QStringList messages;
  };
  // Members 10, 2, 33, 1 named so that their name order differs from both
  // their number order and their order as text ("10" < "2").
  const QString nothing = model::LangText(99002);
  // A sort or move keeps the selection on the same channel, not on the same row number. By ID, 33
  // goes from row 3 to row 4; by name, 10 ("Charlie") goes from row 1 to row 3, behind "Alpha" and
  // "Bravo".
  const Case cases[] = {
      {"members by ID: number order",
       MemberOrder::MembersById,
       3,
       true,
       {1, 2, 10, 33},
       4,
       {300, 20, 100},
       {}},
      {"members by name",
       MemberOrder::MembersByName,
       1,
       true,
       {33, 1, 10, 2},
       3,
       {300, 20, 100},
       {}},
      {"available by ID",
       MemberOrder::AvailableById,
       0,
       true,
       {10, 2, 33, 1},
       0,
       {20, 100, 300},
       {}},
      {"available by name",
       MemberOrder::AvailableByName,
       0,
       true,
       {10, 2, 33, 1},
       0,
       {100, 20, 300},
       {}},
      {"up", MemberOrder::Up, 3, true, {10, 33, 2, 1}, 2, {300, 20, 100}, {}},
      {"down", MemberOrder::Down, 2, true, {10, 33, 2, 1}, 3, {300, 20, 100}, {}},
      {"up on the first member", MemberOrder::Up, 1, false, {10, 2, 33, 1}, 1, {300, 20, 100}, {}},
      {"down on the last member",
       MemberOrder::Down,
       4,
       false,
       {10, 2, 33, 1},
       4,
       {300, 20, 100},
       {}},
      {"up with nothing selected",
       MemberOrder::Up,
       0,
       false,
       {10, 2, 33, 1},
       0,
       {300, 20, 100},
       {nothing}},
      {"down with nothing selected",
       MemberOrder::Down,
       0,
       false,
       {10, 2, 33, 1},
       0,
       {300, 20, 100},
       {nothing}},
  };
  const std::pair<int, const char*> members[] = {
      {10, "Charlie"}, {2, "Delta"}, {33, "Alpha"}, {1, "Bravo"}};
  // By number the order is 20, 100, 300, while as text "100" would come before "20". The starting
  // order fits neither sort, so a button that did nothing would be noticed.
  const std::pair<int, const char*> available[] = {{300, "Zulu"}, {20, "Yankee"}, {100, "Xray"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notifier_.Clear();
    MemberLists lists(250);
    for (const auto& [n, name] : members)
      lists.Members().items.push_back(Row(n, QLatin1String(name)));
    for (const auto& [n, name] : available)
      lists.Available().items.push_back(Row(n, QLatin1String(name)));
    // Row 0 stands for no selection, which the sorts accept and Up and Down answer with a message.
    lists.SelectMember(c.memberSelected);
    // False covers two outcomes that the messages tell apart: a move past either end is silent, a
    // move without a selection shows 99002.
    EXPECT_EQ(lists.Order(c.order), c.changed);
    EXPECT_EQ(Numbers(lists.Members()), c.membersAfter);
    EXPECT_EQ(lists.Members().selected, c.memberSelectedAfter);
    EXPECT_EQ(Numbers(lists.Available()), c.availableAfter);
    EXPECT_EQ(Messages(), c.messages);
  }
}

TEST_F(MemberListsTest, UpAndDownAfterASortMoveRowsOfTheShownOrder) {
  // Position texts written by an earlier Up must not pull a row back after a sort.
  MemberLists lists(250);
  Fill(lists.Members(), {1, 2, 3, 4});
  lists.SelectMember(4);
  ASSERT_TRUE(lists.Order(MemberOrder::Up));  // 1 2 4 3
  lists.SelectMember(1);
  ASSERT_TRUE(lists.Order(MemberOrder::Down));  // 2 1 4 3
  // The rows still carry positions from the two moves, which describe 2 1 4 3 and no longer fit
  // the sorted list.
  ASSERT_TRUE(lists.Order(MemberOrder::MembersById));
  EXPECT_EQ(Numbers(lists.Members()), (std::vector<int>{1, 2, 3, 4}));
  lists.SelectMember(3);
  ASSERT_TRUE(lists.Order(MemberOrder::Down));
  EXPECT_EQ(Numbers(lists.Members()), (std::vector<int>{1, 2, 4, 3}));
  // The stored form counts channels from 0 and follows the shown order, so 1, 2, 4, 3 becomes 0,
  // 1, 3, 2.
  EXPECT_EQ(lists.MemberChannels(), (std::vector<int16_t>{0, 1, 3, 2}));
}

// A missing or unreadable number gives -1, because 0 is a real value, as in "S0".
TEST(MemberListHelpers, KeyNumberReadsTheNumberAfterTheKeysLetter) {
  const std::pair<const char*, int> cases[] = {{"C12", 12}, {"S0", 0}, {"C249", 249},
                                               {"C", -1},   {"", -1},  {"Cx", -1}};
  // The item's text is left empty, so the number can come only from the key.
  for (const auto& [key, number] : cases)
    EXPECT_EQ(editors::KeyNumber({QString(), QLatin1String(key)}), number) << key;
}

// An unusable value becomes -1 but keeps its slot, so later members do not move up: of five stored
// values only 3999 survives, followed by four times -1. The count is held between 0 and the
// array's size: 300 on two slots reads both, -3 reads none.
TEST(MemberListHelpers, MemberSlotsPassOverWhatNamesNoMemoryChannel) {
  struct Case {
    const char* what;
    int16_t count;
    std::vector<int16_t> stored;
    std::vector<int16_t> shown;
  };
  const Case cases[] = {
      {"the first count slots", 2, {4, 3, 9}, {4, 3}},
      {"a VFO row or a number beyond the table",
       5,
       {3999, 4000, 4001, 12000, -7},
       {3999, -1, -1, -1, -1}},
      {"a count beyond the array", 300, {1, 2}, {1, 2}},
      {"a negative count", -3, {1, 2}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(editors::MemberSlots(c.count, c.stored), c.shown) << c.what;
}

}  // namespace
