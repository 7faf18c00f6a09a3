// The zone editor: showing a zone (the tidy that stays, members not in use
// passed over, A and B picked), the current channels following In and Out,
// saves that store, delete or refuse, the stored order as shown, and the
// zone references after every save.
#include "editors/zone_editor.h"

#include <functional>

#include "member_fixture.h"
#include "model/lang_text.h"
#include "model/unique_names.h"

namespace {

using editors::MemberOrder;
using editors::SaveMode;
using editors::SaveResult;
using editors::ZoneEditor;
using editortest::MemberEditorTest;

// Drives the zone editor through its own calls and checks both what it shows and what ends up in
// the stored zone. Most tests are tables: a case prepares the data, an editor is opened on a zone
// row, an action moves members, types a name or sorts, and the picks, lists or stored record are
// compared. The data set is shared by the whole program, so it has to be prepared before the
// editor opens and reset or restored between cases. Rows and channels are counted from 1 here,
// while the stored channel indexes count from 0, with -1 for an empty slot.
constexpr int kName = ZoneEditor::kName;
constexpr int kA = ZoneEditor::kChannelA;
constexpr int kB = ZoneEditor::kChannelB;

// Adds helpers that turn stored slots and combo picks into channel numbers, so that expected
// values can be written in the same numbers that UseZone takes.
class ZoneEditorTest : public MemberEditorTest {
 protected:
  // The stored members as channel numbers (slot + 1) up to CHs.
  static std::vector<int> StoredMembers(int row) {
    // An empty slot (-1) would come out as 0 here, so an expected list without a 0 also proves
    // that no empty slot lies below CHs.
    std::vector<int> numbers;
    for (int i = 0; i < Zone(row).CHs; ++i) numbers.push_back(Zone(row).CH_Index[i] + 1);
    return numbers;
  }
  // The selected entry of A or B as (text, value), ("", -1) for none.
  static model::ComboPick Pick(const ZoneEditor& editor, int combo) {
    return model::GetComboPick(editor.Combo(combo).list);
  }
  // The text relies on the channel still having its "CH n" name; a channel renamed with
  // NameChannel would not match.
  static model::ComboPick Ch(int n) { return {QStringLiteral("CH %1").arg(n), n}; }
};

// Opening alone is tested here, without a save. Comparing the shown members with storedAfter
// separates what showing a zone changes in the record from what it merely hides.
TEST_F(ZoneEditorTest, ShowingAZone) {
  struct Case {
    const char* what;
    std::function<void()> setup;
    QString name;
    std::vector<int> members;
    std::vector<int> available;
    model::ComboPick a;
    model::ComboPick b;
    std::vector<int> storedAfter;  // the zone's members once it is shown
  };
  // The ten channels that UseChannels(10) puts in use below; the two must change together.
  const std::vector<int> all{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  const Case cases[] = {
      {"a zone not in use: the default name, every channel in use available, no A or B",
       [] {
         // The old name and members are left in the record on purpose: the editor must go by Valid
         // and show the default name and no members, yet leave {4, 5} stored. Row 3 is index 2 for
         // DefaultZoneName.
         UseZone(3, QStringLiteral("Old"), {4, 5});
         Zone(3).Valid = 0;
       },
       model::DefaultZoneName(2),
       {},
       all,
       {},
       {},
       {4, 5}},
      {"members in stored order, the rest in number order, A and B as stored",
       [] {
         // The members are out of number order and A and B are not the first entries, so a sort on
         // opening or a fall back to the first member would show up.
         UseZone(3, QStringLiteral("Hills"), {9, 2, 5}, 5, 9);
       },
       QStringLiteral("Hills"),
       {9, 2, 5},
       {1, 3, 4, 6, 7, 8, 10},
       Ch(5),
       Ch(9),
       {9, 2, 5}},
      {"A and B may name the same channel",
       [] {
         UseZone(3, QStringLiteral("Z"), {3, 4}, 4, 4);
       },
       QStringLiteral("Z"),
       {3, 4},
       {1, 2, 5, 6, 7, 8, 9, 10},
       Ch(4),
       Ch(4),
       {3, 4}},
      {"repeats and empty slots go from the zone itself; the order stays",
       [] {
         // A 0 here is an empty slot, stored as -1. Keeping the first of each repeat turns 7, 0,
         // 3, 7, 0, 3, 1 into 7, 3, 1, and unlike a member not in use, these entries are gone from
         // the record without a save.
         UseZone(3, QStringLiteral("Z"), {7, 0, 3, 7, 0, 3, 1}, 3, 1);
       },
       QStringLiteral("Z"),
       {7, 3, 1},
       {2, 4, 5, 6, 8, 9, 10},
       Ch(3),
       Ch(1),
       {7, 3, 1}},
      {"a member not in use is not shown but stays stored until a save",
       [] {
         // A names channel 12, which is a stored member but not shown. A then gets the first shown
         // member, 2, even though B is on 2 as well; this differs from the case below, where A is
         // no member at all and avoids B's channel.
         UseZone(3, QStringLiteral("Z"), {2, 12, 3}, 12, 2);
         Channel(12).Valid = 0;
       },
       QStringLiteral("Z"),
       {2, 3},
       {1, 4, 5, 6, 7, 8, 9, 10},
       Ch(2),
       Ch(2),
       {2, 12, 3}},
      {"A or B not a member: the first member unlike the other pick",
       [] {
         // A names 9, which is not in the zone, and B is on 8. The first member unlike 8 is 6, so
         // A shows CH 6 and B stays.
         UseZone(3, QStringLiteral("Z"), {6, 8}, 9, 8);
       },
       QStringLiteral("Z"),
       {6, 8},
       {1, 2, 3, 4, 5, 7, 9, 10},
       Ch(6),
       Ch(8),
       {6, 8}},
      {"a zone of one member shows it in A and B",
       [] { UseZone(3, QStringLiteral("Z"), {6}, 1, 2); },
       QStringLiteral("Z"),
       {6},
       {1, 2, 3, 4, 5, 7, 8, 9, 10},
       Ch(6),
       Ch(6),
       {6}},
      {"a zone whose members are all not in use shows none and no A or B",
       [] {
         // Only channels 1 to 10 are in use, so both members are hidden, but they must still be in
         // the record afterwards.
         UseZone(3, QStringLiteral("Z"), {20, 21}, 20, 21);
       },
       QStringLiteral("Z"),
       {},
       all,
       {},
       {},
       {20, 21}},
      {"slots beyond the array, VFO rows and numbers beyond the table are passed over",
       [] {
         UseZone(3, QStringLiteral("Z"), {4001, 2, 4002, 9000, 5}, 2, 5);
         // Set after UseZone, which would otherwise have given the count. The expected five stored
         // members mean that showing the zone brings the count back from 300 to 5, since
         // StoredMembers reads up to CHs.
         Zone(3).CHs = 300;
       },
       QStringLiteral("Z"),
       {2, 5},
       {1, 3, 4, 6, 7, 8, 9, 10},
       Ch(2),
       Ch(5),
       {4001, 2, 4002, 9000, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts from empty data, so that no zone or channel state of the case before leaks into this
    // one. Channels come next, because a setup may take one out of use again.
    model::InitAllData();
    UseChannels(10);
    c.setup();
    auto editor = OpenOn<ZoneEditor>(3);
    EXPECT_EQ(editor->Box(kName).text, c.name);
    EXPECT_EQ(Numbers(editor->Lists().Members()), c.members);
    EXPECT_EQ(Numbers(editor->Lists().Available()), c.available);
    // A and B offer the members, in member order, valued by channel number.
    std::vector<model::ComboEntry> entries;
    // Built from the shown members and not the stored ones, so a hidden member must be missing
    // from the combos too.
    for (int n : c.members) entries.push_back({QStringLiteral("CH %1").arg(n), n});
    EXPECT_EQ(editor->Combo(kA).list.entries, entries);
    EXPECT_EQ(editor->Combo(kB).list.entries, entries);
    EXPECT_EQ(Pick(*editor, kA), c.a);
    EXPECT_EQ(Pick(*editor, kB), c.b);
    EXPECT_EQ(StoredMembers(3), c.storedAfter);
  }
}

// After an In or Out, a pick whose member is gone, or a B equal to A, moves to the first member
// unlike the other pick; with a single member both name it, and with none both are empty.
TEST_F(ZoneEditorTest, CurrentChannelsFollowEveryInAndOut) {
  struct Case {
    const char* what;
    // The list only points at its numbers, which live as long as the cases array they are written
    // in. Copying a Case to somewhere that outlives the array would leave it dangling.
    std::initializer_list<int> members;
    int a;
    int b;
    std::function<void(ZoneEditor&)> act;
    model::ComboPick aAfter;
    model::ComboPick bAfter;
  };
  const Case cases[] = {
      {"A and B on one channel: an In moves B to the first member unlike A",
       {3, 4, 5},
       4,
       4,
       [](ZoneEditor& e) { MoveIn(e, {9}); },
       Ch(4),
       Ch(3)},
      {"so does an Out of another member",
       {3, 4, 5},
       3,
       3,
       [](ZoneEditor& e) { MoveOut(e, {5}); },
       Ch(3),
       Ch(4)},
      {"the member in A moved out: A falls to the only member left",
       {3, 4},
       3,
       4,
       [](ZoneEditor& e) { MoveOut(e, {3}); },
       Ch(4),
       Ch(4)},
      {"the member in A moved out: A takes the first member unlike B",
       {3, 4, 5},
       5,
       3,
       [](ZoneEditor& e) { MoveOut(e, {5}); },
       Ch(4),
       Ch(3)},
      {"the first In of an empty zone fills A and B with it",
       {},
       1,
       1,
       [](ZoneEditor& e) { MoveIn(e, {7}); },
       Ch(7),
       Ch(7)},
      {"a second In parts A and B",
       {},
       1,
       1,
       [](ZoneEditor& e) {
         // After 7 both picks are on 7. With 2 added, A keeps 7 and B goes to the first member
         // unlike it, 2.
         MoveIn(e, {7, 2});
       },
       Ch(7),
       Ch(2)},
      {"the last member moved out leaves both empty",
       {6},
       6,
       6,
       [](ZoneEditor& e) { MoveOut(e, {6}); },
       {},
       {}},
      {"a sort leaves A and B and their lists as they were",
       {5, 3},
       3,
       5,
       [](ZoneEditor& e) {
         // The member list is now 3, 5, but the combos still read 5, 3: a sort does not refill
         // them.
         e.Order(MemberOrder::MembersById);
         EXPECT_EQ(Texts(e.Combo(kA).list), (QStringList{"CH 5", "CH 3"}));
       },
       Ch(3),
       Ch(5)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    model::InitAllData();
    UseChannels(10);
    // Without members the zone is left as the reset made it, so the editor opens on a zone not in
    // use; a and b of such a case are not read.
    if (c.members.size() > 0) {
      UseZone(4, QStringLiteral("Z"), c.members, c.a, c.b);
    }
    auto editor = OpenOn<ZoneEditor>(4);
    c.act(*editor);
    EXPECT_EQ(Pick(*editor, kA), c.aAfter);
    EXPECT_EQ(Pick(*editor, kB), c.bAfter);
  }
}

// Covers the ways a save can end: stored, deleted by clearing Valid, or refused with a message and
// the record untouched.
TEST_F(ZoneEditorTest, SavesStoreDeleteOrRefuse) {
  // The text expected from the refused cases, looked up by number so that the test does not depend
  // on its wording.
  const QString taken = model::LangText(99000);
  const auto typeName = [](const QString& name) {
    // The name is captured by value because the returned action runs after typeName has returned.
    return [name](ZoneEditor& e) { Type(e, kName, name); };
  };
  const editortest::SaveCase<ZoneEditor> cases[] = {
      {"a new zone: name, members in the order moved in, A and B, empty slots -1",
       [] {},
       [](ZoneEditor& e) {
         Type(e, kName, QStringLiteral("Valley"));
         MoveIn(e, {8, 2, 5});
         // The second argument is an entry's position from 0 in the member order 8, 2, 5. Position
         // 2 is channel 5, stored as 4; position 1 is channel 2, stored as 1.
         e.ComboChosen(kA, 2);
         e.ComboChosen(kB, 1);
       },
       SaveResult::Closed,
       {},
       [] {
         EXPECT_EQ(Zone(5).Valid, 1);
         // The name is followed by a 0 byte and then blanks up to 16 bytes. The explicit length is
         // needed, since QByteArray would otherwise stop at the 0 byte.
         EXPECT_EQ(QByteArray(Zone(5).ZoneName, 16), QByteArray("Valley\0         ", 16));
         EXPECT_EQ(StoredMembers(5), (std::vector<int>{8, 2, 5}));
         EXPECT_EQ(Zone(5).CH_Index[3], -1);
         EXPECT_EQ(Zone(5).CH_Index[249], -1);
         EXPECT_EQ(Zone(5).CurWorkCH, 4);
         EXPECT_EQ(Zone(5).CurWorkCH_Sub, 1);
       }},
      {"a new zone left without members stays not in use",
       [] {},
       [](ZoneEditor&) {},
       SaveResult::Closed,
       {},
       [] { EXPECT_EQ(Zone(5).Valid, 0); }},
      {"a zone whose members all went out is deleted; its other fields stay",
       [] {
         UseZone(5, QStringLiteral("Hills"), {3, 4}, 3, 4);
       },
       [](ZoneEditor& e) {
         MoveOut(e, {3, 4});
       },
       SaveResult::Closed,
       {},
       [] {
         EXPECT_EQ(Zone(5).Valid, 0);
         // Deleting only takes the zone out of use: name and members stay as they were before the
         // Outs.
         EXPECT_EQ(platform::FixedText(Zone(5).ZoneName), QStringLiteral("Hills"));
         EXPECT_EQ(StoredMembers(5), (std::vector<int>{3, 4}));
       }},
      {"an emptied name box deletes a zone with members",
       [] {
         UseZone(5, QStringLiteral("Hills"), {3, 4}, 3, 4);
       },
       typeName(QString()),
       SaveResult::Closed,
       {},
       [] { EXPECT_EQ(Zone(5).Valid, 0); }},
      {"a name of blanks is a name: stored empty",
       [] { UseZone(5, QStringLiteral("Hills"), {3}, 3, 3); },
       typeName(QStringLiteral("   ")),
       SaveResult::Closed,
       {},
       [] {
         EXPECT_EQ(Zone(5).Valid, 1);
         EXPECT_EQ(QByteArray(Zone(5).ZoneName, 16), QByteArray("\0               ", 16));
       }},
      {"a name of blanks is refused when another zone has an empty name",
       [] {
         UseZone(5, QStringLiteral("Hills"), {3}, 3, 3);
         // Blanks are stored as an empty name, so they clash with the empty name of this zone.
         UseZone(9, QString(), {4}, 4, 4);
       },
       typeName(QStringLiteral("  ")),
       SaveResult::Refused,
       {taken},
       [] { EXPECT_EQ(platform::FixedText(Zone(5).ZoneName), QStringLiteral("Hills")); }},
      {"a taken name: nothing stored, the lists stay as shown",
       [] {
         UseZone(5, QStringLiteral("Hills"), {3}, 3, 3);
         UseZone(9, QStringLiteral("Lakes"), {4}, 4, 4);
       },
       [](ZoneEditor& e) {
         Type(e, kName, QStringLiteral("Lakes"));
         // Moves a member in as well, so that a save storing the list before it checks the name
         // would be caught.
         MoveIn(e, {7});
       },
       SaveResult::Refused,
       {taken},
       [] {
         EXPECT_EQ(platform::FixedText(Zone(5).ZoneName), QStringLiteral("Hills"));
         EXPECT_EQ(StoredMembers(5), std::vector<int>{3});
       }},
      {"the name of a zone not in use is free",
       [] {
         UseZone(9, QStringLiteral("Lakes"), {4}, 4, 4);
         Zone(9).Valid = 0;
       },
       [](ZoneEditor& e) {
         Type(e, kName, QStringLiteral("Lakes"));
         MoveIn(e, {7});
       },
       SaveResult::Closed,
       {},
       [] { EXPECT_EQ(Zone(5).Valid, 1); }},
      {"a name of 16 bytes is stored without a 0 byte",
       [] {},
       [](ZoneEditor& e) {
         // Seventeen letters, one more than the field holds; "q" is lost and the sixteen left fill
         // the field with no room for a 0 byte.
         Type(e, kName, QStringLiteral("abcdefghijklmnopq"));
         MoveIn(e, {1});
       },
       SaveResult::Closed,
       {},
       [] { EXPECT_EQ(QByteArray(Zone(5).ZoneName, 16), QByteArray("abcdefghijklmnop")); }},
      {"a member not in use and a repeat are dropped by the save",
       [] {
         UseZone(5, QStringLiteral("Z"), {2, 12, 2, 3}, 12, 3);
         Channel(12).Valid = 0;
       },
       [](ZoneEditor&) {},
       SaveResult::Closed,
       {},
       [] {
         // From 2, 12, 2, 3 the save keeps 2 and 3. A was on the dropped 12 and falls to channel
         // 2, stored as 1; B stays on channel 3, stored as 2.
         EXPECT_EQ(StoredMembers(5), (std::vector<int>{2, 3}));
         EXPECT_EQ(Zone(5).CurWorkCH, 1);
         EXPECT_EQ(Zone(5).CurWorkCH_Sub, 2);
       }},
  };
  RunSaveCases<ZoneEditor>(cases, 5, [] { UseChannels(20); });
}

TEST_F(ZoneEditorTest, TheSavedOrderIsTheShownOrder) {
  UseChannels(12);
  // Names run against the numbers, so that sorting by name and by ID give different orders. By
  // name the members read Alpha, Bravo, CH 5, Charlie, which is 3, 11, 5, 2.
  NameChannel(3, QStringLiteral("Alpha"));
  NameChannel(11, QStringLiteral("Bravo"));
  NameChannel(2, QStringLiteral("Charlie"));
  UseZone(1, QStringLiteral("Z"), {11, 2, 3, 5}, 11, 2);
  struct Case {
    const char* what;
    std::function<void(ZoneEditor&)> act;
    std::vector<int> stored;
  };
  const Case cases[] = {
      {"by ID", [](ZoneEditor& e) { e.Order(MemberOrder::MembersById); }, {2, 3, 5, 11}},
      {"by name (\"CH 5\" after the letters)",
       [](ZoneEditor& e) { e.Order(MemberOrder::MembersByName); },
       {3, 11, 5, 2}},
      {"up and down",
       [](ZoneEditor& e) {
         // Members are selected by position from 1. From 11, 2, 3, 5 the fourth goes up twice,
         // giving 11, 5, 2, 3; then the first, 11, goes down, giving 5, 11, 2, 3.
         e.SelectMember(4);
         e.Order(MemberOrder::Up);
         e.Order(MemberOrder::Up);
         e.SelectMember(1);
         e.Order(MemberOrder::Down);
       },
       {5, 11, 2, 3}},
      {"In after a sort appends at the end",
       [](ZoneEditor& e) {
         e.Order(MemberOrder::MembersById);
         MoveIn(e, {1});
       },
       {2, 3, 5, 11, 1}},
  };
  // A copy, not a reference: each case saves into zone 1, and the next must start again from 11,
  // 2, 3, 5.
  const model::ZoneData original = Zone(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Zone(1) = original;
    auto editor = OpenOn<ZoneEditor>(1);
    c.act(*editor);
    EXPECT_EQ(Numbers(editor->Lists().Members()), c.stored);
    ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
    EXPECT_EQ(StoredMembers(1), c.stored);
  }
}

TEST_F(ZoneEditorTest, TheTwoHundredAndFiftyFirstInIsIgnored) {
  UseChannels(300);
  auto editor = OpenOn<ZoneEditor>(1);
  FillToTheLimit(*editor, 250);
  // Of 300 channels 250 are members, so 50 must be left; an In taken past the limit would leave
  // 49.
  EXPECT_EQ(editor->Lists().Available().items.size(), 50u);
  // Out stays possible.
  editor->SelectMember(250);
  EXPECT_TRUE(editor->Out());
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Zone(1).CHs, 249);
  // The last slot in use is index 248 and holds channel 249, stored as 248, since the 250th member
  // went out.
  EXPECT_EQ(Zone(1).CH_Index[248], 248);
}

TEST_F(ZoneEditorTest, EverySaveAndDeleteKeepsTheZoneReferencesConsistent) {
  // Zones 1 to 3; the options work in zones 2 and 3 and give zones 2 and 3
  // priority; scan list 1 holds channels of zone 2 alone, scan list 2 one of
  // zones 2 and 3. Channels 1 and 4 are on scan list 1, channel 5 on list 2.
  UseZone(1, QStringLiteral("One"), {1, 2}, 1, 2);
  UseZone(2, QStringLiteral("Two"), {3, 4, 5}, 3, 4);
  UseZone(3, QStringLiteral("Three"), {5, 6}, 5, 6);
  // A reference into the working data, so the checks after a save read the values that the save
  // changed.
  model::OptionData& option = model::Working().Header.Option;
  // The work zones count from 0, so 1 and 2 are zones 2 and 3. The priority zones count from 1, so
  // 2 and 3 are the same zones and 0 means none.
  option.Work_Zone1 = 1;
  option.Work_Zone2 = 2;
  option.PriZoneA = 2;
  option.PriZoneB = 3;
  // Scan members are pairs of zone and channel, both from 1, while the stored indexes checked
  // below count from 0.
  UseScan(1, QStringLiteral("S1"), {{2, 3}, {2, 4}});
  UseScan(2, QStringLiteral("S2"), {{2, 5}, {3, 6}});
  // A channel's ScanList counts from 0, so 0 is scan list 1, and 255 means no list.
  for (int n : {1, 4}) Channel(n).ScanList = 0;
  Channel(5).ScanList = 1;

  // Deleting zone 2 in the dialog.
  auto editor = OpenOn<ZoneEditor>(2);
  Type(*editor, kName, QString());
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Zone(2).Valid, 0);
  EXPECT_EQ(option.Work_Zone1, 0);  // the first zone in use
  EXPECT_EQ(option.Work_Zone2, 2);
  EXPECT_EQ(option.PriZoneA, 0);
  EXPECT_EQ(option.PriZoneB, 3);
  // Scan list 1 lost every member and is no longer in use; scan list 2 keeps
  // channel 5, now in zone 3, and channel 6.
  EXPECT_EQ(Scan(1).Valid, 0);
  EXPECT_EQ(Scan(2).CHs, 2);
  // The member was zone 2, channel 5. Channel 5 is also in zone 3, so the member moves there,
  // stored as index 2, instead of being dropped.
  EXPECT_EQ(Scan(2).Zone_Index[0], 2);
  EXPECT_EQ(Scan(2).CH_Index[0], 4);
  // No channel names the scan list that went out of use, so a new list made
  // in its place takes over no channel.
  EXPECT_EQ(Channel(1).ScanList, 255);
  EXPECT_EQ(Channel(4).ScanList, 255);
  EXPECT_EQ(Channel(5).ScanList, 1);

  // Taking channel 5 out of zone 3 and storing it leaves scan list 2 with channel 6.
  editor = OpenOn<ZoneEditor>(3);
  // Zone 2 is gone and zone 1 does not hold channel 5, so no zone is left for its scan member to
  // move to.
  MoveOut(*editor, {5});
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Scan(2).CHs, 1);
  EXPECT_EQ(Scan(2).CH_Index[0], 5);
  // The channel still names scan list 2, because that list is still in use; only a list that goes
  // out of use is cleared from the channels.
  EXPECT_EQ(Channel(5).ScanList, 1);
}

TEST_F(ZoneEditorTest, StepsStoreTheRowAndShowTheNeighbour) {
  UseZone(7, QStringLiteral("Seven"), {1});
  UseZone(8, QStringLiteral("Eight"), {2, 3}, 3, 2);
  auto editor = OpenOn<ZoneEditor>(7);
  MoveIn(*editor, {9});
  // Next saves row 7 as Ok would, but then stays open on row 8, which is why the result is Stepped
  // and not Closed.
  ASSERT_EQ(editor->Save(SaveMode::Next), SaveResult::Stepped);
  EXPECT_EQ(StoredMembers(7), (std::vector<int>{1, 9}));
  // Exactly one entry, for the row that was stored; the row stepped to must not appear.
  EXPECT_EQ(grids_.rows, (std::vector<std::pair<int16_t, int32_t>>{{model::kListZones, 7}}));
  EXPECT_EQ(CurrentRow(model::kListZones), 8);
  EXPECT_EQ(editor->Box(kName).text, QStringLiteral("Eight"));
  EXPECT_EQ(Numbers(editor->Lists().Members()), (std::vector<int>{2, 3}));
  EXPECT_EQ(Pick(*editor, kA), Ch(3));
  // Positions count from 1, so 0 means that no member of the new zone is selected.
  EXPECT_EQ(editor->Lists().Members().selected, 0);
}

}  // namespace
