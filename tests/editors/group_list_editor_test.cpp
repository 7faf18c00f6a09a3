// The receive group list editor: the two lists as they are filled, moving
// contacts in and out, the save with its name rule and its members found
// again by ID, and the fill error when two group calls share an ID.
#include "editors/group_list_editor.h"

#include "editor_fixture.h"
#include "model/lang_text.h"
#include "model/list_init.h"
#include "model/list_kind.h"
#include "model/unique_names.h"

namespace {

using editors::GroupListEditor;
using editors::SaveMode;
using editors::SaveResult;
using editortest::EditorTest;

// Fills contacts and group lists directly in the working data, opens the editor on a row and
// compares its two lists, the messages and the stored record. A record stores contact indexes,
// while the save finds its members again by ID among the group calls. That is why a private call
// can be shown and yet not be stored, and why two group calls with one ID are an error. Rows count
// from 1, contact indexes from 0.
constexpr int kName = GroupListEditor::kName;
constexpr int16_t kPrivate = 0;
constexpr int16_t kGroup = 1;

class GroupListEditorTest : public EditorTest {
 protected:
  // The base set-up has to run first, since it makes the data whose group call is then taken out.
  // Left in, that contact would join the available lists and upset the expected names.
  void SetUp() override {
    EditorTest::SetUp();
    // New data's one contact is a group call; these are the test's own.
    Contact(0).Valid = 0;
  }
  static model::ContactData& Contact(int32_t index) { return model::Working().Contacts[index]; }
  static void UseContact(int32_t index, int32_t code, int16_t callType, const QString& name) {
    model::ContactData& c = Contact(index);
    c.Valid = 1;
    c.Code = code;
    c.Call_Type = callType;
    editors::StoreFieldText(c.Name, name);
  }
  // Group calls "G<i>" with ID 100 + i at the given indexes.
  static void UseGroups(std::initializer_list<int32_t> indexes) {
    for (int32_t i : indexes) UseContact(i, 100 + i, kGroup, QStringLiteral("G%1").arg(i));
  }
  static model::GCallData& Group(int row) { return model::Working().GroupLists[row - 1]; }
  // Writes the record without checking the members, so a test can store private calls, unused
  // contacts or one contact twice. Slots after the new count keep what they held.
  static void UseGroup(int row, const QString& name, std::initializer_list<int32_t> members) {
    model::GCallData& g = Group(row);
    g.Valid = 1;
    platform::SetFixedText(g.G_Name, name);
    g.G_Count = static_cast<int16_t>(members.size());
    std::copy(members.begin(), members.end(), g.ContactID.begin());
  }
  static std::unique_ptr<GroupListEditor> Open(int row) {
    model::Positions().CurListKind = model::kListGroupLists;
    return OpenOn<GroupListEditor>(row);
  }
  // The names a list shows, in order.
  static QStringList Names(const model::ListViewState& list) {
    QStringList names;
    for (const model::ListViewItem& item : list.items) names << item.main.text;
    return names;
  }
  // Reads just the first G_Count slots, because later ones may hold leftovers of a longer list.
  static std::vector<int32_t> StoredMembers(int row) {
    const model::GCallData& g = Group(row);
    return {g.ContactID.begin(), g.ContactID.begin() + g.G_Count};
  }
};

// Of the stored {4, 9, 2, 6}, the unused contact 9 is passed over, while the private call 6 is
// shown because it is a member. The available list offers group calls alone, in table order and
// without those already members.
TEST_F(GroupListEditorTest, TheListsShowTheMembersInStoredOrderAndTheOtherGroupCalls) {
  UseGroups({1, 2, 3, 4, 5});
  UseContact(6, 106, kPrivate, QStringLiteral("Private"));
  // Member 9 is a contact not in use; member 6 a private call.
  UseGroup(3, QStringLiteral("Mixed"), {4, 9, 2, 6});
  auto editor = Open(3);
  EXPECT_EQ(editor->Title(), model::LangText(21500) + QStringLiteral("---3"));
  EXPECT_EQ(editor->Box(kName).text, QStringLiteral("Mixed"));
  EXPECT_EQ(Names(editor->Members()), (QStringList{"G4", "G2", "Private"}));
  EXPECT_EQ(Names(editor->Available()), (QStringList{"G1", "G3", "G5"}));
  const model::ListViewItem& first = editor->Members().items[0];
  // The keys are built from the contact's ID, not its index: contact 4 has ID 104.
  EXPECT_EQ(first.main.key, QStringLiteral("M104"));
  EXPECT_EQ(first.sub[0].text, QStringLiteral("104"));
  EXPECT_EQ(first.sub[0].key, QStringLiteral("C104"));
  EXPECT_EQ(editor->Available().selected, 0);
  EXPECT_FALSE(editor->FillError());
  // A list not in use shows its default name.
  EXPECT_EQ(Open(4)->Box(kName).text, QStringLiteral("Group List 1"));
}

// List 1 is not in use, so all three group calls start out available. Each one moved goes to the
// end of the other list, which gives the members the order G2, G3, G1.
TEST_F(GroupListEditorTest, MovingSelectsTheNextItemTheFirstAfterTheLastAndNoneAfterTheOnly) {
  UseGroups({1, 2, 3});
  auto editor = Open(1);
  // Nothing selected: a message each way, nothing moves.
  editor->AddMember();
  editor->RemoveMember();
  EXPECT_EQ(Messages(), (QStringList{model::LangText(99002), model::LangText(99003)}));
  // The middle one: the next is selected.
  editor->SelectAvailable(2);
  editor->AddMember();
  EXPECT_EQ(Names(editor->Available()), (QStringList{"G1", "G3"}));
  EXPECT_EQ(editor->Available().selected, 2);
  // The last one: the first is selected.
  editor->AddMember();
  EXPECT_EQ(Names(editor->Available()), QStringList{"G1"});
  EXPECT_EQ(editor->Available().selected, 1);
  // The only one: nothing is selected.
  editor->AddMember();
  EXPECT_EQ(Names(editor->Available()), QStringList());
  EXPECT_EQ(editor->Available().selected, 0);
  EXPECT_EQ(Names(editor->Members()), (QStringList{"G2", "G3", "G1"}));
  // Back out: it goes to the end of the available list.
  editor->SelectMember(1);
  editor->RemoveMember();
  EXPECT_EQ(Names(editor->Members()), (QStringList{"G3", "G1"}));
  EXPECT_EQ(editor->Members().selected, 1);
  EXPECT_EQ(Names(editor->Available()), QStringList{"G2"});
  // Still the two messages from the start: none of the moves gave one.
  EXPECT_EQ(Messages().size(), 2);
}

TEST_F(GroupListEditorTest, SixtyFourMembersTakeNoMoreAndRemovingAlwaysWorks) {
  std::vector<int32_t> members;
  for (int32_t i = 0; i < 65; ++i) {
    UseContact(i, 1000 + i, kGroup, QStringLiteral("G%1").arg(i));
    // Contact 64 is left out of the members, so one group call remains available to try against
    // the full list.
    if (i < 64) members.push_back(i);
  }
  // Filled by hand because UseGroup takes an initializer list, which cannot be made from a vector.
  model::GCallData& g = Group(1);
  g.Valid = 1;
  g.G_Count = 64;
  std::copy(members.begin(), members.end(), g.ContactID.begin());
  auto editor = Open(1);
  ASSERT_EQ(editor->Members().items.size(), 64u);
  editor->SelectAvailable(1);
  // With all 64 places taken the call moves nothing and gives no message, unlike a call with
  // nothing selected.
  editor->AddMember();
  EXPECT_EQ(editor->Members().items.size(), 64u);
  EXPECT_EQ(editor->Available().items.size(), 1u);
  EXPECT_TRUE(Messages().isEmpty());
  editor->SelectMember(64);
  editor->RemoveMember();
  EXPECT_EQ(editor->Members().items.size(), 63u);
  // One place is free again, so the call refused above now goes through.
  editor->AddMember();
  EXPECT_EQ(editor->Members().items.size(), 64u);
}

// Each case works on list 2. Its setup writes records before the editor opens, its edit touches
// the open editor alone, and its check looks at the stored data after the save.
TEST_F(GroupListEditorTest, SavesStoreFreeOrRefuseAsTheListSays) {
  // Channel 1 receives group list 2.
  model::Working().Channels[0].GroupID = 2;
  struct Case {
    const char* what;
    std::function<void()> setup;
    std::function<void(GroupListEditor&)> edit;
    SaveResult result;
    QStringList messages;
    std::function<void()> check;
  };
  const Case cases[] = {
      {"an empty member list frees the list with a blank name, whatever the box says",
       [] { UseGroup(2, QStringLiteral("Old"), {1}); },
       [](GroupListEditor& e) {
         e.SelectMember(1);
         e.RemoveMember();
         Type(e, kName, QStringLiteral("Kept?"));
       },
       SaveResult::Closed,
       {},
       [] {
         EXPECT_EQ(Group(2).Valid, 0);
         EXPECT_EQ(Group(2).G_Count, 0);
         // The length is passed because the field has no 0 byte of its own to end it; a freed name
         // is 35 blanks.
         EXPECT_EQ(QByteArray(Group(2).G_Name, 35), QByteArray(35, ' '));
         // Freeing the list also takes it out of the channel that used it: GroupID goes from 2 to
         // 0.
         EXPECT_EQ(model::Working().Channels[0].GroupID, 0);
       }},
      {"a name stored as blanks after the text, with no 0 byte",
       [] { UseGroup(2, QStringLiteral("Old"), {1}); },
       [](GroupListEditor& e) { Type(e, kName, QStringLiteral("Club")); },
       SaveResult::Closed,
       {},
       [] {
         // Four letters and 31 blanks make up the 35 bytes compared.
         EXPECT_EQ(QByteArray(Group(2).G_Name, 35), QByteArray("Club") + QByteArray(31, ' '));
         EXPECT_EQ(model::Working().Channels[0].GroupID, 2);
       }},
      {"an empty name with members takes the default name",
       [] { UseGroup(1, QStringLiteral("Group List 1"), {2}); },
       [](GroupListEditor& e) {
         e.SelectAvailable(1);
         e.AddMember();
         Type(e, kName, QString());
       },
       SaveResult::Closed,
       {},
       [] {
         EXPECT_EQ(Group(2).Valid, 1);
         // The number follows the names in use, not the row: "Group List 1" is taken here, so the
         // default is 2, while row 4 in the first test got 1.
         EXPECT_EQ(platform::FixedText(Group(2).G_Name), QStringLiteral("Group List 2"));
         EXPECT_EQ(StoredMembers(2), std::vector<int32_t>{1});
       }},
      {"a taken name, whatever the name-uniqueness mode",
       [] {
         UseGroup(1, QStringLiteral("Club"), {2});
         model::ListOpts().SameName = 1;
       },
       [](GroupListEditor& e) {
         e.SelectAvailable(1);
         e.AddMember();
         Type(e, kName, QStringLiteral("Club"));
       },
       SaveResult::Refused,
       {model::LangText(99000)},
       [] { EXPECT_EQ(Group(2).Valid, 0); }},
      {"members found again by ID, in the list's order; a private call is dropped and the "
       "slots after the last keep what they held",
       [] {
         UseContact(6, 106, kPrivate, QStringLiteral("Private"));
         UseGroup(2, QStringLiteral("Mixed"), {3, 6, 1, 2});
       },
       [](GroupListEditor&) {},
       SaveResult::Closed,
       {},
       [] {
         // {3, 6, 1, 2} becomes {3, 1, 2} with a count of 3. Slot 3 still holds the 2 of the old
         // four members, so a reader must stop at G_Count.
         EXPECT_EQ(StoredMembers(2), (std::vector<int32_t>{3, 1, 2}));
         EXPECT_EQ(Group(2).ContactID[3], 2);
       }},
      {"a member slot naming a contact not in use is not stored again",
       [] {
         UseGroup(2, QStringLiteral("Gap"), {9, 1});
       },
       [](GroupListEditor&) {},
       SaveResult::Closed,
       {},
       [] { EXPECT_EQ(StoredMembers(2), std::vector<int32_t>{1}); }},
      {"when every member is dropped the list stays in use without members",
       [] {
         UseContact(6, 106, kPrivate, QStringLiteral("Private"));
         UseGroup(2, QStringLiteral("Only private"), {6});
       },
       [](GroupListEditor&) {},
       SaveResult::Closed,
       {},
       [] {
         // This differs from the first case, where the editor's member list was empty and the
         // record was freed. Here it has one row at the save, and the private call falls away when
         // it is looked up by ID.
         EXPECT_EQ(Group(2).Valid, 1);
         EXPECT_EQ(Group(2).G_Count, 0);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The cases share one set of data, so lists, options and messages are put back each time. The
    // channel's GroupID is set again because the first case clears it.
    model::InitGroupLists();
    model::Working().Channels[0].GroupID = 2;
    model::ListOpts() = {};
    notifier_.Clear();
    UseGroups({1, 2, 3});
    // Has to come before Open, since the editor fills its lists from the stored data as it opens.
    c.setup();
    auto editor = Open(2);
    c.edit(*editor);
    EXPECT_EQ(editor->Save(SaveMode::Ok), c.result);
    EXPECT_EQ(Messages(), c.messages);
    c.check();
  }
}

// Both fills stop at the second contact with ID 500 and name the one already listed first: members
// {1, 5, 3} give numbers 6 and 4, the available list 4 and 6. Rows listed before the stop remain,
// which is why "B" or "A" is still shown.
TEST_F(GroupListEditorTest, TwoGroupCallsWithOneIdNameBothContactsInTheFillError) {
  const QString digital = model::LangText(12005), number = model::LangText(10500);
  const QString clash = QStringLiteral("Show Contact List Error:500\r\n") + digital + u' ';
  struct Case {
    const char* what;
    std::initializer_list<int32_t> members;
    QStringList messages;
    QStringList shownMembers;
    QStringList available;
  };
  // Contacts 3 and 5 (numbers 4 and 6) are group calls with ID 500.
  const Case cases[] = {
      {"neither is a member: the available list fails at the second",
       {},
       {clash + number + QStringLiteral("--4  ") + number + QStringLiteral("--6")},
       {},
       {"G1", "A"}},
      {"both are members: the member list fails at the second",
       {1, 5, 3},
       {clash + number + QStringLiteral("6,") + number + QStringLiteral("4")},
       {"G1", "B"},
       {}},
      {"one is a member: the other is not listed, no error", {3}, {}, {"A"}, {"G1"}},
      {"a contact twice in the members, with no other contact of its ID; then the available "
       "list fails on its own",
       {1, 1},
       {QStringLiteral("Show Contact List Error"),
        clash + number + QStringLiteral("--4  ") + number + QStringLiteral("--6")},
       {"G1"},
       {"A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting afresh brings back the group call in slot 0, so it has to be taken out again as in
    // SetUp.
    model::InitAllData();
    Contact(0).Valid = 0;
    notifier_.Clear();
    UseGroups({1});
    UseContact(3, 500, kGroup, QStringLiteral("A"));
    UseContact(5, 500, kGroup, QStringLiteral("B"));
    // Without members, list 1 stays not in use, so the editor opens on a new list.
    if (c.members.size() > 0) UseGroup(1, QStringLiteral("List"), c.members);
    auto editor = Open(1);
    EXPECT_EQ(editor->FillError(), !c.messages.isEmpty());
    EXPECT_EQ(Messages(), c.messages);
    EXPECT_EQ(Names(editor->Members()), c.shownMembers);
    EXPECT_EQ(Names(editor->Available()), c.available);
  }
  // The error of a row reached by Next is the next load's alone.
  notifier_.Clear();
  // The data is still that of the last case, contact 1 stored twice, so this load fails again.
  auto editor = Open(1);
  ASSERT_TRUE(editor->FillError());
  // A separate ID ends the clash before Next loads row 2, so a flag still set there could come
  // only from row 1.
  UseContact(5, 501, kGroup, QStringLiteral("B"));
  ASSERT_EQ(editor->Save(SaveMode::Next), SaveResult::Stepped);
  EXPECT_FALSE(editor->FillError());
}

}  // namespace
