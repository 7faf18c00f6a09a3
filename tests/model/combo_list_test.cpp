// Selection rules of choice boxes and list views, on plain states and on the
// widgets the dialogs use.
#include "model/combo_list.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <array>

#include "model/grid_layout.h"
#include "model/lang_text.h"
#include "model/list_view_items.h"
#include "model/ui/combo_helpers.h"
#include "model/ui/dialog_helpers.h"
#include "model/ui/list_view_helpers.h"

namespace {

using namespace model;

// Builds a plain state. Entry positions count from 0, and -1 means that nothing is selected.
ComboBoxState Box(std::initializer_list<ComboEntry> entries, int selected = -1) {
  ComboBoxState box;
  box.entries = entries;
  box.selected = selected;
  return box;
}

TEST(SelectComboPick, Rules) {
  const ComboPick none;
  struct Case {
    const char* what;
    ComboBoxState box;
    ComboPick pick, avoid;
    int selected;
  };
  // The pick is looked up by text and value together, and is passed over if it equals a real avoid
  // entry. Then the first entry unlike avoid is taken: with A/1 and B/2 and A/1 as both pick and
  // avoid, that is B at index 1. A lone entry is selected even if it equals avoid, and an empty
  // box ends at -1.
  const Case cases[] = {
      {"empty box", Box({}, 0), {"A", 1}, none, -1},
      {"the pick itself", Box({{"A", 1}, {"B", 2}, {"C", 3}}), {"B", 2}, {"C", 3}, 1},
      {"pick equals avoid: first unlike avoid", Box({{"A", 1}, {"B", 2}}), {"A", 1}, {"A", 1}, 1},
      {"one entry equal to avoid is still selected", Box({{"A", 1}}), {"A", 1}, {"A", 1}, 0},
      {"pick gone: first unlike avoid", Box({{"A", 1}, {"B", 2}}), {"X", 9}, {"A", 1}, 1},
      {"a pick must match text and value", Box({{"A", 2}, {"B", 1}}), {"A", 1}, none, 0},
      {"avoid not real: the pick may equal it", Box({{"", -1}, {"B", 2}}), {"", -1}, {"", -1}, 0},
      {"nothing qualifies: selection stays", Box({{"A", 1}, {"A", 2}}, 1), {"X", 9}, {"A", 1}, 1},
  };
  for (const Case& c : cases) {
    ComboBoxState box = c.box;
    SelectComboPick(box, c.pick, c.avoid);
    EXPECT_EQ(box.selected, c.selected) << c.what;
  }
}

TEST(ComboRules, ItemsSelectionAndSearch) {
  // "B" occurs twice with different values and the second is selected, so a search by text alone
  // would stop at index 1 and show up.
  const ComboBoxState box = Box({{"A", 10}, {"B", 20}, {"B", 30}}, 2);
  EXPECT_EQ(GetComboPick(box), (ComboPick{"B", 30}));
  EXPECT_EQ(GetComboPick(Box({{"A", 1}})), ComboPick{});
  EXPECT_EQ(ComboItemOrDefault(1, box, 0), "B");
  // Position 5 is outside the box, so the entry at the default position 0 is returned.
  EXPECT_EQ(ComboItemOrDefault(5, box, 0), "A");
  EXPECT_EQ(ComboItemOrDefault(-1, box, 9), "");  // a default outside the box
  EXPECT_EQ(ComboItemSafe(box, 7), "A");
  EXPECT_EQ(ComboItemSafe(Box({}), 0), "");
  // The second argument is a fallback value, not a position: the selected entry gives 30, and 5
  // comes back only when nothing is selected.
  EXPECT_EQ(ComboItemDataOrDefault(box, 5), 30);
  EXPECT_EQ(ComboItemDataOrDefault(Box({{"A", 1}}), 5), 5);

  ComboBoxState s = box;
  SelectComboByTextAndData(s, "B", 30);
  EXPECT_EQ(s.selected, 2);
  // The text matches but the value 99 does not, so the first entry is chosen and not the nearest
  // match.
  SelectComboByTextAndData(s, "B", 99);
  EXPECT_EQ(s.selected, 0);
  SelectComboByData(s, 20);
  EXPECT_EQ(s.selected, 1);
  SelectComboByData(s, 99);
  EXPECT_EQ(s.selected, 0);
  ComboBoxState empty = Box({}, 0);
  SelectComboByData(empty, 1);
  // An empty box has no first entry to fall back on, so even a stale selection of 0 becomes -1.
  EXPECT_EQ(empty.selected, -1);

  const ComboBoxState ab = Box({{"A", 0}, {"B", 0}});
  // The last argument is a text to avoid: "A" is found but ruled out, so the other entry is
  // returned.
  EXPECT_EQ(FindComboText(ab, "A", "", "A"), "B");
  EXPECT_EQ(FindComboText(ab, "A", "", ""), "A");
  // The default is returned as given, though "D" is no entry of the box. Without a default the
  // first entry is used, and an empty box gives "" in spite of the default.
  EXPECT_EQ(FindComboText(ab, "Z", "D", ""), "D");
  EXPECT_EQ(FindComboText(ab, "Z", "", ""), "A");
  EXPECT_EQ(FindComboText(Box({}), "Z", "D", ""), "");

  s = ab;
  SetComboTextMatch(s, "B", "");
  EXPECT_EQ(s.selected, 1);
  SetComboTextMatch(s, "Z", "Q");  // the default names no entry
  EXPECT_EQ(s.selected, -1);
  // An empty default selects the first entry, whereas one that names no entry clears the
  // selection.
  SetComboTextMatch(s, "Z", "");
  EXPECT_EQ(s.selected, 0);

  // The 7 comes back only for an empty text or an empty box; a text that is merely not found gives
  // 0.
  EXPECT_EQ(FindComboIndex(ab, "B", 7), 1);
  EXPECT_EQ(FindComboIndex(ab, "Z", 7), 0);
  EXPECT_EQ(FindComboIndex(ab, "", 7), 7);
  EXPECT_EQ(FindComboIndex(Box({}), "A", 7), 7);

  ComboBoxState copy = Box({{"X", 1}}, 0);
  CopyComboList(box, copy);
  EXPECT_EQ(copy.entries, box.entries);
  // The values are copied with the texts, but the source's selection of 2 is not.
  EXPECT_EQ(copy.selected, -1);
}

// Each cell carries a tag of its own letter plus the number, so a cell that ended up in the wrong
// column or item fails the comparison.
ListViewItem Item(const QString& number, const QString& name) {
  ListViewItem item;
  item.main = {number, "N" + number};
  item.sub[0] = {name, "C" + number};
  // Padding makes text order agree with number order: "0002" sorts before "0010", while "10" would
  // sort before "2".
  item.sub[1] = {number.rightJustified(4, u'0'), "S" + number};
  item.sub[2] = {"x", "U" + number};
  return item;
}

// Items are numbered from 1 in the order given and keep that number when moved, so it tells where
// an item came from. The selection counts from 1 as well, with 0 for none.
ListViewState View(std::initializer_list<const char*> names, int selected = 0) {
  ListViewState view;
  int n = 0;
  for (const char* name : names) view.items.push_back(Item(QString::number(++n), name));
  view.selected = selected;
  return view;
}

QStringList Names(const ListViewState& view) {
  QStringList names;
  for (const ListViewItem& item : view.items) names << item.sub[0].text;
  return names;
}

// A stored value outside its list shows the first entry; an empty list shows nothing.
TEST(ComboRules, APositionOutsideTheListSelectsTheFirstEntry) {
  const struct {
    int entries, position, selected;
  } cases[] = {{3, 0, 0}, {3, 2, 2}, {3, 3, 0}, {3, -1, 0}, {3, 40000, 0}, {1, 1, 0}, {0, 0, -1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.entries << " entries, position " << c.position);
    ComboBoxState box;
    for (int i = 0; i < c.entries; ++i) box.Add(QString::number(i));
    // No case expects 1, so a selection left as it was cannot pass for a correct one.
    box.selected = 1;
    EXPECT_EQ(PositionOrFirst(box, c.position), c.selected);
    SelectPositionSafe(box, c.position);
    EXPECT_EQ(box.selected, c.selected);
  }
}

TEST(ListViewRules, SortMoveAndRemove) {
  ListViewState view = View({"c", "a", "b"}, 1);
  ListViewSortByColumn(view, 1);
  // Column 0 is the main cell and column 1 the first sub-item, here the name.
  EXPECT_EQ(Names(view), QStringList({"a", "b", "c"}));
  EXPECT_EQ(view.selected, 3);  // the selection stays with its item

  view = View({"a", "b", "c"}, 3);
  ListViewMoveUp(view, 3, 3);
  EXPECT_EQ(Names(view), QStringList({"a", "c", "b"}));
  EXPECT_EQ(view.selected, 2);
  // Column 3 held "x" when the item was built; the move has written the item's position there as
  // four digits.
  EXPECT_EQ(ColumnText(view.items[0], 3), "0001");
  ListViewMoveDown(view, 3, 1);
  EXPECT_EQ(Names(view), QStringList({"c", "a", "b"}));
  ListViewMoveUp(view, 3, 1);  // no item above: nothing moves
  EXPECT_EQ(Names(view), QStringList({"c", "a", "b"}));

  struct Removal {
    int count, selected, after;
  };
  // Removing an item selects the one that moves into its place. If the last was removed, the
  // selection goes to item 1 and not to the new last one; an emptied list ends at 0.
  const Removal removals[] = {{3, 1, 1}, {3, 2, 2}, {3, 3, 1}, {2, 2, 1}, {1, 1, 0}};
  for (const Removal& r : removals) {
    ListViewState v;
    for (int i = 0; i < r.count; ++i) v.items.push_back(Item(QString::number(i + 1), "n"));
    v.selected = r.selected;
    // Noted before the removal. The selection counts from 1 and the vector from 0, so
    // items[selected] is already the item after the removed one; behind the last, the first is
    // taken.
    const QString next = r.after ? v.items[r.selected < r.count ? r.selected : 0].main.text : "";
    ListViewRemoveSelected(v);
    EXPECT_EQ(static_cast<int>(v.items.size()), r.count - 1);
    EXPECT_EQ(v.selected, r.after) << r.count << "/" << r.selected;
    // With 0 nothing is selected, and selected - 1 would index before the first item.
    if (r.after) {
      EXPECT_EQ(v.items[v.selected - 1].main.text, next);
    }
  }
}

TEST(ListViewRules, MoveItemCarriesTheSubItemsItIsToldOf) {
  // An item with sub-items name, sort key and position text.
  const struct {
    int count;
    std::array<bool, 3> carried;
  } cases[] = {{0, {false, false, false}},
               {1, {true, false, false}},
               {2, {true, true, false}},
               {3, {true, true, true}}};
  for (const auto& c : cases) {
    ListViewState source = View({"a"}, 1);
    ListViewState target;
    ListViewMoveItemTo(source, target, c.count);
    ASSERT_EQ(target.items.size(), 1u) << c.count;
    EXPECT_EQ(target.items[0].main, (ListViewCell{"1", "N1"}));
    // Item fills each sub-cell with text, so one that was not carried over stays empty in the
    // target and compares unequal.
    for (size_t k = 0; k < 3; ++k)
      EXPECT_EQ(target.items[0].sub[k] == Item("1", "a").sub[k], c.carried[k]) << c.count << k;
  }
}

TEST(ListViewRules, MoveItemCarriesTwoSubItems) {
  ListViewState source = View({"a", "b"}, 2);
  ListViewState members;
  ListViewMoveItemTo(source, members, 2);
  ASSERT_EQ(members.items.size(), 1u);
  EXPECT_EQ(members.items[0].main, (ListViewCell{"2", "N2"}));
  EXPECT_EQ(members.items[0].sub[1], (ListViewCell{"0002", "S2"}));
  EXPECT_EQ(members.items[0].sub[2], ListViewCell{});
  // The last item was moved away, so the selection goes to item 1, as it does after a removal.
  EXPECT_EQ(source.selected, 1);
  ListViewMoveItemTo(source, members, 2);
  EXPECT_TRUE(source.items.empty());
  EXPECT_EQ(source.selected, 0);
  ListViewMoveItemTo(source, members, 2);  // nothing selected: nothing moves
  EXPECT_EQ(members.items.size(), 2u);

  ComboBoxState box;
  FillComboFromListView(members, box, {"a", 1}, {});
  ASSERT_EQ(box.entries.size(), 2u);
  // Entries follow the order of the list, where "b" arrived first, with the name as text and the
  // item's number as value. The pick "a" with 1 is therefore at index 1.
  EXPECT_EQ(box.entries[0], (ComboEntry{"b", 2}));
  EXPECT_EQ(box.selected, 1);
}

TEST(ComboWidgets, ApplyTheRulesToQComboBox) {
  QComboBox box;
  box.addItem("A", 1);
  box.addItem("B", 2);
  SelectComboPick(&box, {"B", 2}, {});
  EXPECT_EQ(box.currentIndex(), 1);
  EXPECT_EQ(GetComboPick(&box), (ComboPick{"B", 2}));
  SelectComboByData(&box, 1);
  EXPECT_EQ(box.currentIndex(), 0);
  SetComboTextMatch(&box, "B", "");
  EXPECT_EQ(box.currentText(), "B");
  // The value comes from the current item, B with 2; the 0 would be used only if nothing were
  // selected.
  EXPECT_EQ(ComboItemDataOrDefault(&box, 0), 2);

  QComboBox copy;
  CopyComboList(&box, &copy);
  // ReadCombo turns a widget into the plain state, so both boxes are compared by text and value at
  // once.
  EXPECT_EQ(ReadCombo(&copy).entries, ReadCombo(&box).entries);

  QTreeWidget view;
  WriteListView(&view, View({"x", "y"}, 2));
  // The cell's second string has no column of its own; it is kept as user data of the column that
  // shows the text.
  EXPECT_EQ(view.topLevelItem(1)->data(0, Qt::UserRole).toString(), "N2");
  EXPECT_EQ(ReadListView(&view).items, View({"x", "y"}).items);
  FillComboFromListView(&view, &box, {}, {"x", 1});
  // The box held two entries before, so a count of 2 shows that they were replaced and not added
  // to.
  EXPECT_EQ(box.count(), 2);
  EXPECT_EQ(box.currentText(), "y");
}

// The copied list carries the texts only: item values do not follow, and an
// empty source empties the target.
TEST(ComboRules, CopyComboItemsCopiesTextsOnly) {
  const ComboBoxState source = Box({{"A", 7}, {"B", -2}, {"A", 9}}, 1);
  ComboBoxState target = Box({{"X", 1}, {"Y", 2}}, 1);
  CopyComboItems(source, target);
  // Equal texts are kept as separate entries, and the values 7, -2 and 9 all become 0.
  EXPECT_EQ(target.entries, (std::vector<ComboEntry>{{"A", 0}, {"B", 0}, {"A", 0}}));
  EXPECT_EQ(target.selected, -1);
  CopyComboItems(Box({}), target);
  EXPECT_TRUE(target.entries.empty());
  EXPECT_EQ(target.selected, -1);

  QComboBox from;
  from.addItem("one", 11);
  from.addItem("two", 22);
  QComboBox to;
  to.addItem("old", 5);
  CopyComboItems(&from, &to);
  ASSERT_EQ(to.count(), 2);
  EXPECT_EQ(to.itemText(1), "two");
  // On the widget a missing value is an invalid QVariant, not the 0 of the plain state.
  EXPECT_FALSE(to.itemData(0).isValid());
  EXPECT_FALSE(to.itemData(1).isValid());
  // QComboBox makes the first item added to an empty box current by itself, so reaching -1 takes
  // an explicit reset after filling.
  EXPECT_EQ(to.currentIndex(), -1);
  QComboBox empty;
  CopyComboItems(&empty, &to);
  EXPECT_EQ(to.count(), 0);
}

TEST(ListViewWidgets, RemoveMoveAndSortOnQTreeWidget) {
  QTreeWidget source, members;
  WriteListView(&source, View({"a", "b", "c"}, 3));
  ListViewMoveItemTo(&source, &members, 2);
  EXPECT_EQ(Names(ReadListView(&members)), QStringList({"c"}));
  // Only two sub-items were to be carried, so column 3, the third, stays empty.
  EXPECT_TRUE(members.topLevelItem(0)->text(3).isEmpty());
  EXPECT_EQ(ReadListView(&source).selected, 1);  // the last was moved: item 1
  ListViewRemoveSelected(&source);
  EXPECT_EQ(Names(ReadListView(&source)), QStringList({"b"}));
  EXPECT_EQ(ReadListView(&source).selected, 1);
  ListViewRemoveSelected(&source);
  EXPECT_EQ(source.topLevelItemCount(), 0);

  WriteListView(&members, View({"a", "b", "c"}, 1));
  ListViewMoveDown(&members, 3, 1);
  EXPECT_EQ(Names(ReadListView(&members)), QStringList({"b", "a", "c"}));
  // The current item is still "a", now in second place: the selection moves with the item and does
  // not stay at its row.
  EXPECT_EQ(members.currentItem()->text(1), "a");
  EXPECT_FALSE(IsNotInListView(&members, "a", "1"));
  // Name and number must both match: "a" is in the list, but with number 1.
  EXPECT_TRUE(IsNotInListView(&members, "a", "2"));
}

TEST(DialogHelpers, CaptionsPlacementAndGridHeaders) {
  QDialog dialog;
  auto* ok = new QPushButton(&dialog);
  ok->setObjectName("CommandOK");
  auto* cancel = new QPushButton(&dialog);
  cancel->setObjectName("CommandCancel");
  SetOkCancelCaptions(&dialog);
  EXPECT_EQ(ok->text(), LangText(90000));
  EXPECT_EQ(cancel->text(), LangText(90001));
  // The comparisons above would also pass if both sides were empty, so this makes sure that there
  // is a caption at all.
  EXPECT_FALSE(ok->text().isEmpty());

  auto* label = new QLabel(&dialog);
  label->setGeometry(0, 5, 40, 20);
  auto* edit = new QLineEdit(&dialog);
  edit->move(200, 5);
  PlaceLabelLeftOfText(label, edit, 100.0f);
  // The label's left edge is the field's left edge less the distance and the label's own width:
  // 200 - 100 - 40 = 60. For the combo below it is 300 - 10 - 40 = 250.
  EXPECT_EQ(label->x(), 60);
  auto* combo = new QComboBox(&dialog);
  combo->move(300, 40);
  PlaceLabelLeftOfCombo(label, combo, 10.0f);
  EXPECT_EQ(label->x(), 250);

  QStandardItemModel grid(3, GridColumnCount(kListZones));
  // The last column is a filler without a caption of its own. It is given a marker text first, to
  // show that SetGridHeaders leaves it alone.
  const int filler = grid.columnCount() - 1;
  grid.setHeaderData(filler, Qt::Horizontal, "filler");
  SetGridHeaders(kListZones, &grid);
  EXPECT_EQ(grid.headerData(0, Qt::Horizontal).toString(), LangText(10200));
  // The text number rises with the column: 10200 for column 0, 10203 for column 3.
  EXPECT_EQ(grid.headerData(3, Qt::Horizontal).toString(), LangText(10203));
  EXPECT_EQ(grid.headerData(filler, Qt::Horizontal).toString(), "filler");
}

}  // namespace
