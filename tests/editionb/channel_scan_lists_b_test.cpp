// A channel's scan-list set as Brenlow's channel dialog shows and stores it,
// and the rules of the scan-list set dialog: which lists it offers, In, Out,
// the order buttons, OK and Cancel.
#include <vector>

#include "editionb/channel_scan_lists.h"
#include "editionb/reference_upkeep.h"
#include "editionb/scan_list_set_editor.h"
#include "editors/editor_fixture.h"
#include "editors/member_lists.h"
#include "model/lang_text.h"
#include "model/list_kind.h"

namespace {

using editionb::ChannelScanLists;
using editionb::ScanListSet;
using editionb::ScanListSetEditor;
using editors::MemberOrder;

class ChannelScanListsB : public editortest::EditorTest {
 protected:
  // Scan list `index` (0-based) in use under a name ("" a blank name).
  static void UseScanList(int index, const QString& name) {
    model::ScanData& list = model::Working().ScanLists[static_cast<size_t>(index)];
    list.Valid = 1;
    editors::StoreFieldText(list.Name, name);
  }
  static QStringList Numbers(const model::ListViewState& view) {
    QStringList numbers;
    for (const model::ListViewItem& item : view.items) numbers << item.main.text;
    return numbers;
  }
  static std::vector<int16_t> Members(const ChannelScanLists& work) {
    return {work.ScanListMembers.begin(), work.ScanListMembers.begin() + work.ScanListMemberCount};
  }
  // Scan lists 1, 4 and 8 in use with names, 6 with a blank one.
  void SetUp() override {
    EditorTest::SetUp();
    UseScanList(0, QStringLiteral("One"));
    UseScanList(3, QStringLiteral("Four"));
    UseScanList(7, QStringLiteral("Eight"));
    UseScanList(5, QString());
  }
};

TEST_F(ChannelScanListsB, NamesByIndexAreEmptyForNoMembership) {
  const struct {
    int16_t index;
    const char* name;
  } cases[] = {{3, "Four"}, {7, "Eight"}, {255, ""}, {250, ""}, {-1, ""}, {2, ""}, {5, ""}};
  for (const auto& c : cases)
    EXPECT_EQ(editionb::ScanListNameByIndex(c.index), QLatin1String(c.name)) << c.index;
}

TEST_F(ChannelScanListsB, ShowingAChannelKeepsEachNamedListInUseOnceAndCompactsTheSet) {
  struct Case {
    const char* what;
    ScanListSet stored;
    std::vector<int16_t> members;
    ScanListSet compacted;
    QStringList names;
  };
  const ScanListSet none{255, 255, 255, 255, 255, 255, 255, 255};
  const Case cases[] = {
      {"a repeat and lists 4 and 8",
       {3, 255, 3, 7, 255, 255, 255, 255},
       {3, 7},
       {3, 7, 255, 255, 255, 255, 255, 255},
       {"Four", "Eight"}},
      {"list 8 not in use",
       {3, 255, 3, 9, 255, 255, 255, 255},
       {3},
       {3, 255, 255, 255, 255, 255, 255, 255},
       {"Four"}},
      {"eight times scan list 1",
       {0, 0, 0, 0, 0, 0, 0, 0},
       {0},
       {0, 255, 255, 255, 255, 255, 255, 255},
       {"One"}},
      {"250 to 254 and a blank name",
       {250, 251, 252, 253, 254, 5, 7, 255},
       {7},
       {7, 255, 255, 255, 255, 255, 255, 255},
       {"Eight"}},
      {"no membership", none, {}, none, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChannelScanLists work;
    ScanListSet set = c.stored;
    work.LoadChannelScanLists(set);
    EXPECT_EQ(Members(work), c.members);
    EXPECT_EQ(set, c.compacted);
    EXPECT_EQ(work.FillScanListMemberBox(), c.names);
  }
}

TEST_F(ChannelScanListsB, TheDialogOffersNamedListsInUseThatAreNoMembers) {
  ChannelScanLists work;
  ScanListSet set{7, 255, 255, 255, 255, 255, 255, 255};
  work.LoadChannelScanLists(set);
  work.ScanListSetChanged = true;
  ScanListSetEditor rules(work, QStringLiteral("12"));
  rules.Load();
  EXPECT_FALSE(work.ScanListSetChanged);
  EXPECT_EQ(Numbers(rules.Lists().Members()), QStringList{"008"});
  EXPECT_EQ(rules.Lists().Members().items[0].sub[0], (model::ListViewCell{"Eight", "C008"}));
  EXPECT_EQ(rules.Lists().Members().items[0].main.key, QStringLiteral("N008"));
  // The blank-named list 6 is not offered: showing the channel would drop it.
  EXPECT_EQ(Numbers(rules.Lists().Available()), (QStringList{"001", "004"}));
}

TEST_F(ChannelScanListsB, InOutAndOrderFollowTheRulesOfTheDialog) {
  for (int i = 10; i < 20; ++i) UseScanList(i, QStringLiteral("List %1").arg(i + 1));
  const QString selectFirst = model::LangText(99130), selectMember = model::LangText(99131);
  ChannelScanLists work;
  ScanListSet set{3, 255, 255, 255, 255, 255, 255, 255};
  work.LoadChannelScanLists(set);
  ScanListSetEditor rules(work, QStringLiteral("12"));
  rules.Load();
  editors::MemberLists& lists = rules.Lists();
  // Nothing selected: the dialog's own messages.
  EXPECT_FALSE(lists.In());
  EXPECT_FALSE(lists.Out());
  EXPECT_FALSE(lists.Order(MemberOrder::Up));
  EXPECT_EQ(Messages(), (QStringList{selectFirst, selectFirst, selectMember}));
  // A move carries the number and the name and nothing else.
  lists.SelectAvailable(1);
  ASSERT_TRUE(lists.In());
  EXPECT_EQ(lists.Members().items.back(),
            (model::ListViewItem{{"001", "N001"}, {{{"One", "C001"}}}}));
  // Eight members: a ninth In changes nothing and says nothing.
  while (lists.Members().items.size() < 8) {
    lists.SelectAvailable(static_cast<int>(lists.Available().items.size()));
    ASSERT_TRUE(lists.In());
  }
  notifier_.Clear();
  const model::ListViewState available = lists.Available();
  lists.SelectAvailable(1);
  EXPECT_FALSE(lists.In());
  EXPECT_EQ(lists.Available().items, available.items);
  EXPECT_EQ(lists.Members().items.size(), 8u);
  EXPECT_TRUE(Messages().isEmpty());
  // Up on the first member and Down on the last change nothing.
  const model::ListViewState members = lists.Members();
  lists.SelectMember(1);
  EXPECT_FALSE(lists.Order(MemberOrder::Up));
  lists.SelectMember(8);
  EXPECT_FALSE(lists.Order(MemberOrder::Down));
  EXPECT_EQ(Numbers(lists.Members()), Numbers(members));
  // Sorted by name, then OK: the order stored is the order shown.
  ASSERT_TRUE(lists.Order(MemberOrder::MembersByName));
  const QStringList sorted = Numbers(lists.Members());
  rules.Ok();
  EXPECT_TRUE(work.ScanListSetChanged);
  std::vector<int16_t> expected;
  for (const QString& number : sorted) expected.push_back(static_cast<int16_t>(number.toInt() - 1));
  EXPECT_EQ(Members(work), expected);
  // By number: "000" texts sort as numbers.
  ASSERT_TRUE(lists.Order(MemberOrder::MembersById));
  QStringList byNumber = Numbers(lists.Members());
  EXPECT_TRUE(std::is_sorted(byNumber.begin(), byNumber.end()));
  // Up on the second member moves it first.
  lists.SelectMember(2);
  const QString second = byNumber[1];
  ASSERT_TRUE(lists.Order(MemberOrder::Up));
  EXPECT_EQ(Numbers(lists.Members()).front(), second);
}

TEST_F(ChannelScanListsB, OkWithNoMembersStoresAnEmptySetAndCancelKeepsIt) {
  ChannelScanLists work;
  ScanListSet set{3, 7, 255, 255, 255, 255, 255, 255};
  work.LoadChannelScanLists(set);
  {
    // Cancel after moves: the working list is as it was.
    ScanListSetEditor rules(work, QStringLiteral("12"));
    rules.Load();
    rules.Lists().SelectMember(1);
    ASSERT_TRUE(rules.Lists().Out());
    EXPECT_FALSE(work.ScanListSetChanged);
    EXPECT_EQ(Members(work), (std::vector<int16_t>{3, 7}));
  }
  ScanListSetEditor rules(work, QStringLiteral("12"));
  rules.Load();
  while (!rules.Lists().Members().items.empty()) {
    rules.Lists().SelectMember(1);
    ASSERT_TRUE(rules.Lists().Out());
  }
  rules.Ok();
  work.StoreChannelScanLists(set);
  EXPECT_EQ(set, (ScanListSet{255, 255, 255, 255, 255, 255, 255, 255}));
}

TEST_F(ChannelScanListsB, TheCaptionNamesTheChannel) {
  ChannelScanLists work;
  EXPECT_EQ(ScanListSetEditor(work, QStringLiteral("VFO A")).Title(),
            model::LangText(31000) + QStringLiteral("---VFO A"));
}

TEST_F(ChannelScanListsB, ChannelRowsOfZonesAndScanListsStillCarryTwoSubItems) {
  editors::MemberLists lists(250);
  model::ListViewItem row;
  row.main = {"5", "N5"};
  row.sub = {{{"Channel 5", "C5"}, {"0005", "S5"}, {"0002", "U5"}}};
  lists.Available().items = {row};
  lists.SelectAvailable(1);
  ASSERT_TRUE(lists.In());
  model::ListViewItem carried = row;
  carried.sub[2] = {};
  EXPECT_EQ(lists.Members().items, std::vector<model::ListViewItem>{carried});
}

}  // namespace
