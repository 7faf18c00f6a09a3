// The friends list: matching a search's criteria, finding the next entry not
// yet listed, the rows of the list, and the dialog's rules from its load to
// OK, including a DMR ID list with more friends than the list shows.
#include "editor_fixture.h"
#include "editors/friend_list_editor.h"
#include "model/lang_text.h"
#include "model/list_kind.h"

namespace {

using editors::AddFriendResult;
using editors::FriendListEditor;
using editortest::EditorTest;
using editortest::MarkedDmrIds;

// Checks the friends list from the bottom up: first the matching rule and the row builder as plain
// functions, then the dialog object over a contact table that each test fills itself. Load turns
// marked contacts into rows, Search, Add and Delete work on those rows, and the marks in the table
// change when Ok is called. The entry a search finds is kept outside the dialog and read through
// FoundFriend(). Indexes count from 0 but rows show positions from 1, so index 20 appears as "21".
TEST(FriendMatches, ComparesAnIdThatIsANumberAndWholeTextsLetterCaseAside) {
  struct Case {
    const char* id;
    const char* name;
    const char* callSign;
    bool matches;
  };
  // The record: ID 2345, name "Alice", call sign "ab1cd".
  const Case cases[] = {
      {"2345", "", "", true},     {"02345", "", "", true},
      {"2346", "", "", false},    {"23x", "", "", true},  // not a number: no criterion
      {"", "ALICE", "", true},    {"", "alice", "AB1CD", true},
      {"", "Ali", "", false},  // a part of the name is not the name
      {"", "Alice ", "", false},  {"", "", "ab1c", false},
      {"2345", "Bob", "", false}, {"", "", "", true},
  };
  // An empty criterion is skipped and the others must all hold: "2345" with "Bob" fails on the
  // name although the ID fits. Three empty texts match, so a search without criteria has to be
  // refused by the caller, not here.
  for (const Case& c : cases)
    EXPECT_EQ(editors::FriendMatches(2345, QStringLiteral("Alice"), QStringLiteral("ab1cd"),
                                     QLatin1String(c.id), QLatin1String(c.name),
                                     QLatin1String(c.callSign)),
              c.matches)
        << c.id << "|" << c.name << "|" << c.callSign;
}

// Goes through the builder's three answers: Added, Failed for an entry already listed, and Full at
// 1000 rows. Cell keys are a letter and the position, so index 41 gives "N42", "C42", "S42" and
// "G42".
TEST(FriendRows, TakeAtMostAThousandFriendsOnceEachKeyedByPosition) {
  editors::FriendList list;
  const datafile::FriendEntry entry{true, 41, QStringLiteral("Alice"), 2345, QStringLiteral("AB1")};
  ASSERT_EQ(editors::AddFriendRow(list, entry), AddFriendResult::Added);
  const model::ListViewItem& row = list.rows.items[0];
  EXPECT_EQ(row.main, (model::ListViewCell{"42", "N42"}));
  EXPECT_EQ(row.sub[0], (model::ListViewCell{"Alice", "C42"}));
  EXPECT_EQ(row.sub[1], (model::ListViewCell{"2345", "S42"}));
  EXPECT_EQ(row.sub[2], (model::ListViewCell{"AB1", "G42"}));
  EXPECT_TRUE(editors::IsListedFriend(41, list));
  EXPECT_FALSE(editors::IsListedFriend(42, list));
  EXPECT_EQ(editors::AddFriendRow(list, entry), AddFriendResult::Failed);
  // The loop ends on the row count. Alice holds the first row, so i runs from 0 to 998 and indexes
  // 1000 to 1998 fill the rest, clear of 41 and 5. If the builder refused entries short of 1000
  // rows, the loop would not stop there.
  for (int32_t i = 0; list.rows.items.size() < 1000; ++i)
    editors::AddFriendRow(list, {true, 1000 + i, {}, i, {}});
  // Index 5 is not listed yet, so the row count is the sole ground for refusing it, and the
  // refusal must not leave it counted as listed.
  EXPECT_EQ(editors::AddFriendRow(list, {true, 5, {}, 5, {}}), AddFriendResult::Full);
  EXPECT_FALSE(editors::IsListedFriend(5, list));
  // Removing a row unlists its entry.
  list.rows.selected = 1;
  // Selections count from 1, so this takes out Alice's row, the first one added.
  editors::RemoveSelectedFriend(list);
  EXPECT_FALSE(editors::IsListedFriend(41, list));
  EXPECT_EQ(list.rows.items.size(), 999u);
}

class FriendListTest : public EditorTest {
 protected:
  static model::ContactData& Entry(int32_t index) { return model::Working().RX_Contacts[index]; }
  // Takes the slot into use and returns the record, so a caller can change one more field in the
  // same statement, as with Valid = 0 or MyFriend = 1. Call type 0, the default, is a private
  // call, 1 a group call and 2 an all call.
  static model::ContactData& Use(int32_t index, int32_t code, const QString& name,
                                 const QString& callSign = {}, int16_t callType = 0) {
    model::ContactData& c = Entry(index);
    c.Valid = 1;
    c.Code = code;
    c.Call_Type = callType;
    editors::StoreFieldText(c.Name, name);
    editors::StoreFieldText(c.CallSign, callSign);
    return c;
  }
  // The ID comes from the index, so no two friends made here share one: index 7 gets ID 5007.
  static void MakeFriend(int32_t index) {
    Use(index, 5000 + index, QStringLiteral("Friend %1").arg(index));
    Entry(index).MyFriend = 1;
  }
  static QStringList Positions(const FriendListEditor& rules) {
    QStringList positions;
    for (const model::ListViewItem& row : rules.List().rows.items) positions << row.main.text;
    return positions;
  }
  // Sets all three criteria each time, so none is left over from an earlier search.
  static void Search(FriendListEditor& rules, const QString& id, const QString& name,
                     const QString& callSign = {}) {
    rules.idText = id;
    rules.nameText = name;
    rules.callSignText = callSign;
    rules.Search();
  }
};

// The friends are marked in reverse, to show that rows follow the table and not the order of
// marking. Index 8 has a mark too, but it is a group call and gets no row.
TEST_F(FriendListTest, TheLoadListsTheFriendsOfTheWorkingListInOrder) {
  MakeFriend(90000);
  MakeFriend(7);
  Use(8, 58, QStringLiteral("Group friend"), {}, 1).MyFriend = 1;
  FriendListEditor rules;
  rules.Load();
  EXPECT_EQ(Positions(rules), (QStringList{"8", "90001"}));
  EXPECT_FALSE(rules.AddEnabled());
  EXPECT_FALSE(editors::FoundFriend().used);
  EXPECT_TRUE(Messages().isEmpty());
}

// With no rows left, OK also clears marks that the load did not list: index 4 is a group call and
// index 5 is not in use, yet both lose their marks along with index 3.
TEST_F(FriendListTest, OkWithAnEmptyListClearsEveryMarkAndCancelNone) {
  MakeFriend(3);
  Use(4, 54, QStringLiteral("Group"), {}, 1).MyFriend = 1;
  Entry(5).MyFriend = 1;  // not in use
  {
    // Cancel: the rules are dropped without OK.
    FriendListEditor rules;
    rules.Load();
    rules.SelectRow(1);
    rules.Delete();
  }
  EXPECT_EQ(MarkedDmrIds(), (std::vector<int32_t>{3, 4, 5}));
  FriendListEditor rules;
  rules.Load();
  rules.SelectRow(1);
  rules.Delete();
  rules.Ok();
  EXPECT_EQ(MarkedDmrIds(), std::vector<int32_t>());
  // One grid notice stands for both dialogs, so the cancelled one gave none.
  EXPECT_EQ(grids_.grids, std::vector<int16_t>{model::kListDmrIds});
}

// Indexes 10 to 12 would match like index 20, but each fails on call type or on being in use. All
// steps share one dialog, so their order matters: the Add in the third step is what lets the
// fourth reach index 30.
TEST_F(FriendListTest, SearchesNeedACriterionAndFindTheNextPrivateCallNotListed) {
  Use(10, 1010, QStringLiteral("Alice"), QStringLiteral("AB1CD"), 1);         // group call
  Use(11, 1011, QStringLiteral("Alice"), QStringLiteral("AB1CD"), 2);         // all call
  Use(12, 1012, QStringLiteral("Alice"), QStringLiteral("AB1CD")).Valid = 0;  // not in use
  Use(20, 1020, QStringLiteral("alice"), QStringLiteral("AB1CD"));
  Use(30, 1030, QStringLiteral("ALICE"), QStringLiteral("XY9"));
  Use(40, 1040, QStringLiteral("Alicent"), QStringLiteral("AB1CD"));
  FriendListEditor rules;
  rules.Load();
  struct Step {
    const char* id;
    const char* name;
    const char* callSign;
    bool add;  // Add after the search
    QStringList messages;
    QString result;
  };
  const QString none = model::LangText(99127), noCriterion = model::LangText(99126);
  // Builds the text expected for a find, with CR LF between the parts and none after the last. The
  // position is given from 1, so index 20 is passed as 21.
  const auto result = [](int position, int id, const char* name, const char* callSign) {
    return model::LangText(10500) + QStringLiteral(":%1\r\n").arg(position) +
           model::LangText(10501) + QStringLiteral(":%1\r\n").arg(id) + model::LangText(10503) +
           u':' + QLatin1String(name) + QStringLiteral("\r\n") + model::LangText(10506) + u':' +
           QLatin1String(callSign);
  };
  const Step steps[] = {
      {"", "", "", false, {noCriterion}, {}},
      {"abc", "", "", false, {noCriterion}, {}},
      {"abc", "Alice", "", true, {}, result(21, 1020, "alice", "AB1CD")},
      // The listed friend is passed over for the next match.
      {"", "aLiCe", "", false, {}, result(31, 1030, "ALICE", "XY9")},
      {"", "Ali", "", false, {none}, {}},
      {"1040", "", "ab1cd", false, {}, result(41, 1040, "Alicent", "AB1CD")},
      {"1010", "", "", false, {none}, {}},
      {"1011", "", "", false, {none}, {}},
      {"1012", "", "", false, {none}, {}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.id) + "|" + s.name + "|" + s.callSign);
    notifier_.Clear();
    Search(rules, QLatin1String(s.id), QLatin1String(s.name), QLatin1String(s.callSign));
    EXPECT_EQ(Messages(), s.messages);
    EXPECT_EQ(rules.ResultText(), s.result);
    if (!s.add) continue;
    rules.Add();
    // Adding uses up the find: the text goes and Add is off until another search succeeds.
    EXPECT_EQ(rules.ResultText(), QString());
    EXPECT_FALSE(rules.AddEnabled());
  }
  EXPECT_EQ(Positions(rules), QStringList{"21"});
}

// Letter case is set aside for characters, not bytes, but accents still count: "EMILE" finds index
// 70, not the earlier "émile". The call sign in the second case starts with a Greek capital that
// looks like the Latin B of index 70, so the result tells the two apart.
TEST_F(FriendListTest, NamesBeyondAsciiAreFoundLetterCaseAsideToo) {
  // Stored in the code page: letters with accents, Greek, Chinese.
  Use(50, 1050, QStringLiteral("émile"), QStringLiteral("βx1"));
  Use(60, 1060, QStringLiteral("张三"), QStringLiteral("AB1"));
  Use(70, 1070, QStringLiteral("Emile"), QStringLiteral("BX1"));
  struct Case {
    QString name;
    QString callSign;
    QString result;  // the name found, "" none
  };
  const Case cases[] = {
      {QStringLiteral("ÉMILE"), {}, QStringLiteral("émile")},
      {{}, QStringLiteral("ΒX1"), QStringLiteral("émile")},
      {QStringLiteral("张三"), QStringLiteral("ab1"), QStringLiteral("张三")},
      {QStringLiteral("EMILE"), {}, QStringLiteral("Emile")},
      {QStringLiteral("张"), {}, {}},
  };
  FriendListEditor rules;
  rules.Load();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.toStdString() + "|" + c.callSign.toStdString());
    Search(rules, {}, c.name, c.callSign);
    const datafile::FriendEntry& found = editors::FoundFriend();
    EXPECT_EQ(found.used ? found.name : QString(), c.result);
  }
}

// The failed search empties FoundFriend(), but the entry that Add takes is kept from the last
// success, so index 20 is still added and marked.
TEST_F(FriendListTest, AddTakesTheLastEntryFoundEvenAfterAFailedSearch) {
  Use(20, 1020, QStringLiteral("Alice"));
  FriendListEditor rules;
  rules.Load();
  Search(rules, {}, QStringLiteral("Alice"));
  EXPECT_TRUE(rules.AddEnabled());
  Search(rules, {}, QStringLiteral("Nobody"));
  EXPECT_FALSE(editors::FoundFriend().used);
  EXPECT_TRUE(rules.AddEnabled());
  rules.Add();
  EXPECT_EQ(Positions(rules), QStringList{"21"});
  rules.Ok();
  EXPECT_EQ(MarkedDmrIds(), std::vector<int32_t>{20});
}

TEST_F(FriendListTest, DeleteNeedsASelectionAndSelectsTheNextRow) {
  for (int32_t i : {1, 2, 3}) MakeFriend(i);
  FriendListEditor rules;
  rules.Load();
  rules.Delete();
  EXPECT_EQ(Messages(), QStringList{model::LangText(99026)});
  // The rows are "2", "3" and "4". Deleting the last wraps the selection to row 1; deleting row 1
  // then leaves the next entry in its place, again as row 1.
  rules.SelectRow(3);
  rules.Delete();
  EXPECT_EQ(Positions(rules), (QStringList{"2", "3"}));
  EXPECT_EQ(rules.List().rows.selected, 1);
  rules.Delete();
  EXPECT_EQ(Positions(rules), QStringList{"3"});
  EXPECT_EQ(rules.List().rows.selected, 1);
  rules.Ok();
  EXPECT_EQ(MarkedDmrIds(), std::vector<int32_t>{2});
}

TEST_F(FriendListTest, FriendsBeyondAThousandAreSaidOnceAndKeepTheirMarks) {
  // The friends take the even indexes from 100 to 2100. A thousand get rows and 2100 gets none, so
  // OK must not take a missing row for a removed friend.
  for (int32_t i = 0; i < 1001; ++i) MakeFriend(100 + 2 * i);
  FriendListEditor rules;
  rules.Load();
  EXPECT_EQ(Messages(), QStringList{model::LangText(99129)});
  ASSERT_EQ(rules.List().rows.items.size(), 1000u);
  // A full list takes no more.
  Use(1, 11, QStringLiteral("New"));
  Search(rules, QStringLiteral("11"), {});
  rules.Add();
  EXPECT_EQ(Messages().size(), 2);
  EXPECT_EQ(Messages().back(), model::LangText(99129));
  // Removing the first and adding the new one changes those two marks only.
  rules.SelectRow(1);
  rules.Delete();
  // The refused Add did not use up the find, so no second search is needed once a row is free.
  rules.Add();
  rules.Ok();
  // Index 100 leaves and 1 comes in, at the front because the marks are compared in index order;
  // 102 to 2100 stay, the unlisted 2100 included.
  std::vector<int32_t> expected{1};
  for (int32_t i = 1; i < 1001; ++i) expected.push_back(100 + 2 * i);
  EXPECT_EQ(MarkedDmrIds(), expected);
}

}  // namespace
