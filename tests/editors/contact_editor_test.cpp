// The digital contact editor on both tables: the ID rule and the all-call ID,
// the call type and ring rules, the save's checks in their order, the friend
// mark, the optional boxes, and stepping within a DMR ID list page.
#include "editors/contact_editor.h"

#include "editor_fixture.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "model/list_options.h"

namespace {

using editors::ContactEditor;
using editors::SaveMode;
using editors::SaveResult;
using editortest::EditorTest;

// Works ContactEditor without a dialog: a test puts records into the working data, opens the
// editor on a row, types into boxes or chooses list entries, saves, and compares the SaveResult,
// the recorded messages and the stored record. Rows count from 1 within a page and records from 0
// within the table, and a DMR ID page has 20000 rows. The same helpers serve the contact list and
// the DMR ID list, which differ in their defaults, optional boxes and links to other data. The
// data is global, so a test that runs several cases has to restore or reset it between them.
constexpr int kId = ContactEditor::kId;
constexpr int kName = ContactEditor::kName;
constexpr int kCity = ContactEditor::kCity;
constexpr int kCallSign = ContactEditor::kCallSign;
constexpr int kRemarks = ContactEditor::kRemarks;
constexpr int kRing = ContactEditor::kRing;
constexpr int kCallType = ContactEditor::kCallType;
// The three call types serve both as entry numbers of the call type list and as values of
// Call_Type, so the tests compare either with the same constants.
constexpr int kPrivate = ContactEditor::kPrivateCall;
constexpr int kGroup = ContactEditor::kGroupCall;
constexpr int kAll = ContactEditor::kAllCall;
constexpr int16_t kContacts = model::kListContacts;
constexpr int16_t kDmrIds = model::kListDmrIds;

class ContactEditorTest : public EditorTest {
 protected:
  // The index counts from 0 over the whole table, so the record of row 2 on the first page is
  // index 1. The reference points into the working data and shows what a later save stored.
  static model::ContactData& Record(int16_t kind, int32_t index) {
    auto& w = model::Working();
    return kind == kDmrIds ? w.RX_Contacts[index] : w.Contacts[index];
  }
  // Puts a record in use.
  static model::ContactData& Use(int16_t kind, int32_t index, int32_t code, int16_t callType,
                                 const QString& name) {
    // Sets these fields only. Ring, MyFriend and the optional texts keep what the record held
    // before, so tests that depend on them set them afterwards.
    model::ContactData& c = Record(kind, index);
    c.Valid = 1;
    c.Code = code;
    c.Call_Type = callType;
    editors::StoreFieldText(c.Name, name);
    return c;
  }
  // The editor opened on a row of a kind (and a page of the DMR ID list), as
  // the main window opens it.
  static std::unique_ptr<ContactEditor> Open(int16_t kind, int32_t row, int16_t page = 0) {
    // The positions come first because the editor is built from the kind alone; row and page reach
    // it through these globals.
    model::Positions().CurListKind = kind;
    model::Positions().CurDmrIdPage = page;
    model::Positions().CurListRow[kind] = row;
    auto editor = std::make_unique<ContactEditor>(kind);
    // An EXPECT, since GoogleTest's ASSERT macros return without a value and cannot be used in a
    // function that returns one.
    EXPECT_TRUE(editor->Open()) << "row " << row;
    return editor;
  }
  static int CallType(const ContactEditor& e) { return e.Combo(kCallType).list.selected; }
  static QString AllCall() { return QStringLiteral("16777215"); }
};

// Numbers above 16776415 are cut to it, with the single exception of 16777215: its neighbours
// 16777214 and 16777216 both become 16776415. Leading zeros go but a lone 0 stays, an empty text
// stays empty, and a text with a letter gives an empty one.
TEST(ContactIdRule, MakesAPlainNumberAndKeepsTheAllCallId) {
  const std::pair<const char*, const char*> cases[] = {
      {"00123", "123"},
      {"0", "0"},
      {"00000000", "0"},
      {"16776415", "16776415"},
      {"16776416", "16776415"},
      {"99999999", "16776415"},
      {"16777214", "16776415"},
      {"16777216", "16776415"},
      {"16777215", "16777215"},
      {"", ""},
      {"12a", ""},
  };
  for (const auto& [in, out] : cases)
    EXPECT_EQ(editors::ContactIdRule(QLatin1String(in)), QLatin1String(out)) << in;
}

TEST_F(ContactEditorTest, LeavingTheIdBoxAppliesTheRule) {
  auto editor = Open(kContacts, 2);
  const std::pair<const char*, const char*> cases[] = {
      {"00123", "123"}, {"87654321", "16776415"}, {"0", "0"}};
  for (const auto& [typed, shown] : cases) {
    Type(*editor, kId, QLatin1String(typed));
    EXPECT_EQ(editor->Box(kId).text, QLatin1String(shown)) << typed;
  }
  // Letters never reach the box.
  Type(*editor, kId, QStringLiteral("4a2"));
  // The letter is dropped while typing, before the rule runs. Had the rule seen "4a2" as a whole
  // it would have returned an empty text, as it does for "12a".
  EXPECT_EQ(editor->Box(kId).text, QStringLiteral("42"));
}

TEST_F(ContactEditorTest, TheAllCallIdTypedWhenFreeSelectsAllCallAndLocksTheBox) {
  auto editor = Open(kContacts, 2);
  Type(*editor, kId, QStringLiteral("77"));
  // Starts from private call, so the change to all call can only come from the ID typed next.
  editor->ComboChosen(kCallType, kPrivate);
  Type(*editor, kId, AllCall());
  EXPECT_EQ(CallType(*editor), kAll);
  EXPECT_EQ(editor->Box(kId).text, AllCall());
  EXPECT_FALSE(editor->Box(kId).enabled);
  EXPECT_FALSE(editor->Combo(kRing).enabled);
  // No other record of the contact list holds the all-call ID, so taking it needs no message.
  EXPECT_TRUE(Messages().isEmpty());
  Type(*editor, kName, QStringLiteral("Everyone"));
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Record(kContacts, 1).Code, 16777215);
  EXPECT_EQ(Record(kContacts, 1).Call_Type, kAll);
}

TEST_F(ContactEditorTest, TheAllCallIdTypedWhenTakenIsRefusedAndTheOldIdComesBack) {
  // The holder sits in another row of the same table, which is what makes the ID count as taken.
  Use(kContacts, 5, 16777215, kAll, QStringLiteral("Everyone"));
  Use(kContacts, 1, 4321, kPrivate, QStringLiteral("Pat"));
  auto editor = Open(kContacts, 2);
  Type(*editor, kId, AllCall());
  EXPECT_EQ(Messages(), QStringList{model::LangText(98120)});
  EXPECT_EQ(editor->Box(kId).text, QStringLiteral("4321"));
  EXPECT_TRUE(editor->Box(kId).enabled);
  // The refusal brings back the old ID but not the old call type: the contact was a private call
  // and now shows group call.
  EXPECT_EQ(CallType(*editor), kGroup);
  // OK stores the contact with its ID: the typed ID no longer deletes it.
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Record(kContacts, 1).Valid, 1);
  EXPECT_EQ(Record(kContacts, 1).Code, 4321);
  // Still the one message from the typing; the save itself added none.
  EXPECT_EQ(Messages().size(), 1);
}

TEST_F(ContactEditorTest, ChoosingAllCallWhenTakenFallsBackToGroupCallAndSaysWhy) {
  Use(kContacts, 5, 16777215, kAll, QStringLiteral("Everyone"));
  Use(kContacts, 1, 4321, kPrivate, QStringLiteral("Pat"));
  auto editor = Open(kContacts, 2);
  editor->ComboChosen(kCallType, kAll);
  // Falls back to group call, not to the private call shown before. The ID box never took the
  // all-call ID, so 4321 is still there.
  EXPECT_EQ(CallType(*editor), kGroup);
  EXPECT_EQ(editor->Box(kId).text, QStringLiteral("4321"));
  EXPECT_EQ(Messages(), QStringList{model::LangText(98120)});
  // Its own all-call ID is no conflict: the holder shows all call, locked.
  notifier_.Clear();
  // Row 6 is record 5, the holder itself, so the search has to leave out the record being edited.
  auto holder = Open(kContacts, 6);
  EXPECT_EQ(CallType(*holder), kAll);
  EXPECT_FALSE(holder->Box(kId).enabled);
  // Leaving all call empties the ID box and unlocks it; the ring list follows.
  holder->ComboChosen(kCallType, kPrivate);
  // The all-call ID must not stay behind with another call type, so the box is emptied, not given
  // some earlier number.
  EXPECT_EQ(holder->Box(kId).text, QString());
  EXPECT_TRUE(holder->Box(kId).enabled);
  EXPECT_TRUE(holder->Combo(kRing).enabled);
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ContactEditorTest, AnIdEmptiedByLeavingAllCallIsAskedForInsteadOfDeletingTheContact) {
  struct Case {
    const char* what;
    // What the user does after switching the all-call contact to group call.
    std::function<void(ContactEditor&)> then;
    // The result expected with OK; for Next the loop below turns Closed into Stepped. The last two
    // fields are the record's Valid and Code after the save.
    SaveResult result;
    QStringList messages;
    int16_t valid;
    int32_t code;
  };
  const Case cases[] = {
      {"nothing: asked for an ID, nothing stored",
       [](ContactEditor&) {},
       SaveResult::Refused,
       {model::LangText(98125)},
       1,
       16777215},
      {"an ID typed",
       [](ContactEditor& e) { Type(e, kId, QStringLiteral("905")); },
       SaveResult::Closed,
       {},
       1,
       905},
      {"the ID typed and cleared again: a deletion the user made",
       [](ContactEditor& e) {
         // Ends with the same empty box as the first case but gets there by typing. The editor
         // therefore has to tell a box it emptied itself from one the user cleared, and only the
         // second deletes.
         Type(e, kId, QStringLiteral("905"));
         Type(e, kId, QString());
       },
       SaveResult::Closed,
       {},
       0,
       16777215},
      {"the name cleared: a deletion the user made",
       [](ContactEditor& e) { Type(e, kName, QString()); },
       SaveResult::Closed,
       {},
       0,
       16777215},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    notifier_.Clear();
    Use(kContacts, 5, 16777215, kAll, QStringLiteral("Everyone"));
    // Kept both to show that a refused save changed nothing and to put the record back before the
    // second save mode.
    const model::ContactData before = Record(kContacts, 5);
    for (SaveMode mode : {SaveMode::Ok, SaveMode::Next}) {
      auto editor = Open(kContacts, 6);
      editor->ComboChosen(kCallType, kGroup);
      c.then(*editor);
      // A successful save reports Stepped for Next and Closed for OK, while a refusal is the same
      // for both.
      const SaveResult expected =
          c.result == SaveResult::Closed && mode == SaveMode::Next ? SaveResult::Stepped : c.result;
      EXPECT_EQ(editor->Save(mode), expected);
      EXPECT_EQ(Messages(), c.messages);
      // After a deletion Valid is 0 but Code still reads 16777215: the save takes the record out
      // of use without wiping its fields.
      EXPECT_EQ(Record(kContacts, 5).Valid, c.valid);
      EXPECT_EQ(Record(kContacts, 5).Code, c.code);
      if (c.result == SaveResult::Refused) {
        // The dialog keeps its entries and the record is untouched.
        EXPECT_EQ(CallType(*editor), kGroup);
        EXPECT_EQ(editor->Box(kName).text, QStringLiteral("Everyone"));
        EXPECT_EQ(std::memcmp(&Record(kContacts, 5), &before, sizeof before), 0);
        // Typing the ID afterwards lets the save store it.
        Type(*editor, kId, QStringLiteral("906"));
        // Covers both modes, as the result is now Closed or Stepped. The same editor is used on,
        // so the refusal must not have blocked later saves.
        EXPECT_NE(editor->Save(mode), SaveResult::Refused);
        EXPECT_EQ(Record(kContacts, 5).Code, 906);
        EXPECT_EQ(Record(kContacts, 5).Call_Type, kGroup);
      }
      notifier_.Clear();
      // The first mode may have deleted the record or given it a new ID; without this the second
      // would not start from an all-call contact.
      Record(kContacts, 5) = before;
    }
  }
  // A record that holds the all-call ID with another call type loads with the
  // ID emptied: the save asks as well.
  model::ContactData& odd = Use(kContacts, 7, 16777215, kPrivate, QStringLiteral("Odd"));
  auto editor = Open(kContacts, 8);
  // The box is emptied by loading and not by a choice of the user, yet the save asks in the same
  // way, so the record is not deleted.
  EXPECT_EQ(editor->Box(kId).text, QString());
  EXPECT_EQ(editor->Save(SaveMode::Ok), SaveResult::Refused);
  EXPECT_EQ(Messages(), QStringList{model::LangText(98125)});
  EXPECT_EQ(odd.Valid, 1);
}

TEST_F(ContactEditorTest, TheAllCallTestSearchesTheTableEditedAndSkipsTheRecordEdited) {
  // Page 3 (index 2), row 5: record 40004. The contact list holding the
  // all-call ID does not count for the DMR ID list, nor does the record itself.
  Use(kContacts, 7, 16777215, kAll, QStringLiteral("Everyone"));
  // The all-call ID now stands once in each table, and neither is a conflict: one is in the other
  // table, the other is the record being edited.
  Use(kDmrIds, 40004, 16777215, kAll, QStringLiteral("Itself"));
  auto editor = Open(kDmrIds, 5, 2);
  // Page index 2 begins at record 40000, and row 5 is the fifth from there: 40000 + 5 - 1 = 40004.
  EXPECT_EQ(editor->RecordIndex(), 40004);
  EXPECT_EQ(CallType(*editor), kAll);
  EXPECT_EQ(editor->Box(kId).text, AllCall());
  // Another entry of the DMR ID list holding it does count, wherever it is.
  Use(kDmrIds, 4, 16777215, kAll, QStringLiteral("Page one"));
  auto again = Open(kDmrIds, 5, 2);
  // Record 4 lies on the first page while the editor is on the third, so the search covers the
  // whole table. The record still holds the all-call ID but is shown as a group call with an empty
  // ID box.
  EXPECT_EQ(CallType(*again), kGroup);
  EXPECT_EQ(again->Box(kId).text, QString());
}

TEST_F(ContactEditorTest, SavesStoreDeleteOrRefuseAsTheEntriesSay) {
  struct Case {
    const char* what;
    int16_t kind;
    // Runs on freshly reset data before the editor opens, so the records it adds are there when
    // the editor loads; `check` runs after the save.
    std::function<void()> setup;
    QString id;
    QString name;
    int callType;
    SaveResult result;
    QStringList messages;
    std::function<void()> check;
  };
  const QString nameTaken = model::LangText(99000), idTaken = model::LangText(99001),
                lastGroup = model::LangText(99006);
  const Case cases[] = {
      {"a new private call, the name stored as text, 0 byte, blanks",
       kContacts,
       [] {},
       QStringLiteral("500"),
       QStringLiteral("Bob"),
       kPrivate,
       SaveResult::Closed,
       {},
       [] {
         const model::ContactData& c = Record(kContacts, 1);
         EXPECT_EQ(c.Valid, 1);
         EXPECT_EQ(c.Code, 500);
         EXPECT_EQ(c.Call_Type, kPrivate);
         // The length is passed because the text holds a 0 byte, where a plain C string would end:
         // 3 letters, the 0 byte and 12 blanks make the 16 bytes.
         EXPECT_EQ(QByteArray(c.Name, 16), QByteArray("Bob\0            ", 16));
       }},
      {"the same ID as a group call elsewhere",
       kContacts,
       [] { Use(kContacts, 4, 500, kGroup, QStringLiteral("Talk group")); },
       QStringLiteral("500"),
       QStringLiteral("Bob"),
       kPrivate,
       SaveResult::Closed,
       {},
       [] { EXPECT_EQ(Record(kContacts, 1).Code, 500); }},
      {"the same ID with the same call type",
       kContacts,
       [] { Use(kContacts, 4, 500, kPrivate, QStringLiteral("Alice")); },
       QStringLiteral("500"),
       QStringLiteral("Bob"),
       kPrivate,
       SaveResult::Refused,
       {idTaken},
       [] { EXPECT_EQ(Record(kContacts, 1).Valid, 0); }},
      {"the ID test comes before the name test",
       kDmrIds,
       [] { Use(kDmrIds, 150000, 500, kPrivate, QStringLiteral("Bob")); },
       QStringLiteral("500"),
       QStringLiteral("Bob"),
       kPrivate,
       SaveResult::Refused,
       {idTaken},
       [] { EXPECT_EQ(Record(kDmrIds, 1).Valid, 0); }},
      {"a taken name",
       kDmrIds,
       [] { Use(kDmrIds, 150000, 501, kPrivate, QStringLiteral("Bob")); },
       QStringLiteral("500"),
       QStringLiteral("Bob"),
       kPrivate,
       SaveResult::Refused,
       {nameTaken},
       [] { EXPECT_EQ(Record(kDmrIds, 1).Valid, 0); }},
      {"a taken name in the name-uniqueness mode",
       kDmrIds,
       [] {
         // The ID 501 differs from the 500 typed, so only the name can clash. This is the same
         // setup as the case before, and SameName = 1 alone turns the refusal into a save.
         Use(kDmrIds, 150000, 501, kPrivate, QStringLiteral("Bob"));
         model::ListOpts().SameName = 1;
       },
       QStringLiteral("500"),
       QStringLiteral("Bob"),
       kPrivate,
       SaveResult::Closed,
       {},
       [] { EXPECT_EQ(Record(kDmrIds, 1).Valid, 1); }},
      {"clearing the name deletes without any check and keeps the other fields",
       kContacts,
       [] {
         Use(kContacts, 1, 500, kPrivate, QStringLiteral("Bob"));
         // Alice already holds the ID typed below with the same call type, which would refuse an
         // ordinary save. The empty name has to be looked at first.
         Use(kContacts, 4, 600, kPrivate, QStringLiteral("Alice"));
       },
       QStringLiteral("600"),
       QString(),
       kPrivate,
       SaveResult::Closed,
       {},
       [] {
         EXPECT_EQ(Record(kContacts, 1).Valid, 0);
         // Still the old 500, not the 600 typed: deleting does not store the other boxes.
         EXPECT_EQ(Record(kContacts, 1).Code, 500);
         EXPECT_EQ(platform::FixedText(Record(kContacts, 1).Name), QStringLiteral("Bob"));
       }},
      {"an ID of 0 is accepted",
       kContacts,
       [] {},
       QStringLiteral("0"),
       QStringLiteral("Zero"),
       kGroup,
       SaveResult::Closed,
       {},
       [] { EXPECT_EQ(Record(kContacts, 1).Code, 0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starts each case on new data and default options, so neither records nor a SameName set by
    // an earlier case carry over.
    model::InitAllData();
    model::ListOpts() = {};
    notifier_.Clear();
    c.setup();
    auto editor = Open(c.kind, 2);
    editor->ComboChosen(kCallType, c.callType);
    Type(*editor, kId, c.id);
    Type(*editor, kName, c.name);
    EXPECT_EQ(editor->Save(SaveMode::Ok), c.result);
    // Compares the whole list, so a second message after the expected one would fail too.
    EXPECT_EQ(Messages(), c.messages);
    c.check();
  }
}

TEST_F(ContactEditorTest, TheOnlyGroupCallOfTheContactListKeepsItsIdAndCallType) {
  // New data holds one contact, a group call, in row 1.
  ASSERT_EQ(Record(kContacts, 0).Call_Type, kGroup);
  // Compared once after three refused saves, so a change stored by one of them would show.
  const model::ContactData before = Record(kContacts, 0);
  const QString refused = model::LangText(99006);
  for (int callType : {kPrivate, kAll}) {
    SCOPED_TRACE(callType);
    notifier_.Clear();
    auto editor = Open(kContacts, 1);
    editor->ComboChosen(kCallType, callType);
    // Both other call types are refused, since either would leave the contact list without a group
    // call.
    EXPECT_EQ(editor->Save(SaveMode::Ok), SaveResult::Refused);
    EXPECT_EQ(Messages(), QStringList{refused});
  }
  // An empty ID is refused before it could delete the record.
  notifier_.Clear();
  auto editor = Open(kContacts, 1);
  // With another group call present an empty ID deletes the contact, so the test for the last
  // group call has to come before the deletion.
  Type(*editor, kId, QString());
  EXPECT_EQ(editor->Save(SaveMode::Ok), SaveResult::Refused);
  EXPECT_EQ(Messages(), QStringList{refused});
  EXPECT_EQ(std::memcmp(&Record(kContacts, 0), &before, sizeof before), 0);
  // With a second group call in the list it may go.
  Use(kContacts, 9, 900, kGroup, QStringLiteral("Other group"));
  // The same editor, still open with its empty ID box. The refusal has gone because the group
  // calls are counted at the save and not when the editor opened.
  EXPECT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Record(kContacts, 0).Valid, 0);
  // The DMR ID list has no such rule.
  notifier_.Clear();
  Use(kDmrIds, 0, 100, kGroup, QStringLiteral("Lone group"));
  auto entry = Open(kDmrIds, 1);
  Type(*entry, kId, QString());
  EXPECT_EQ(entry->Save(SaveMode::Ok), SaveResult::Closed);
  // The lone group call of this table is deleted without a message.
  EXPECT_EQ(Record(kDmrIds, 0).Valid, 0);
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ContactEditorTest, AGroupOrAllCallSaveClearsTheFriendMark) {
  for (int callType : {kPrivate, kGroup, kAll}) {
    SCOPED_TRACE(callType);
    model::ContactData& c = Use(kDmrIds, 1, 700, kPrivate, QStringLiteral("Friend"));
    // Use() leaves the friend mark and ring alone, and the rounds share one record, so both are
    // set again for each call type.
    c.MyFriend = 1;
    c.Ring = 2;
    auto editor = Open(kDmrIds, 2);
    // A private friend's third ring choice is the friend alert.
    EXPECT_EQ(editor->Combo(kRing).list.entries[2].text, model::LangText(20558));
    EXPECT_EQ(editor->Combo(kRing).list.selected, 2);
    editor->ComboChosen(kCallType, callType);
    // The ring choice belongs to private calls; for group and all call the list is locked.
    EXPECT_EQ(editor->Combo(kRing).enabled, callType == kPrivate);
    ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
    EXPECT_EQ(c.MyFriend, callType == kPrivate ? 1 : 0);
    // A private call keeps its ring value 2. The other two store 0, so the friend alert does not
    // outlive the friend mark.
    EXPECT_EQ(c.Ring, callType == kPrivate ? 2 : 0);
  }
  // Anyone else's third choice is the plain alert.
  Use(kDmrIds, 3, 701, kGroup, QStringLiteral("Group"));
  // Marked as a friend, yet a group call: the mark alone does not bring the friend alert, the call
  // type has to be private as well.
  Record(kDmrIds, 3).MyFriend = 1;
  EXPECT_EQ(Open(kDmrIds, 4)->Combo(kRing).list.entries[2].text, model::LangText(20557));
}

TEST_F(ContactEditorTest, NextWorksUpToTheLastRowOfTheTableOrPageAndNeverLeavesIt) {
  struct Case {
    int16_t kind;
    int16_t page;
    int32_t row;
    int32_t index;
    QString title;
  };
  // Each case starts one row before the last. For page index 7, row 19999 is record 7 * 20000 +
  // 19999 - 1 = 159998, and the title counts it from 1 as 159999.
  const Case cases[] = {
      {kContacts, 0, 9999, 9998, model::LangText(20500) + QStringLiteral("---9999")},
      {kDmrIds, 0, 19999, 19998, model::LangText(20599) + QStringLiteral("---19999")},
      {kDmrIds, 7, 19999, 159998, model::LangText(20599) + QStringLiteral("---159999")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title.toStdString());
    auto editor = Open(c.kind, c.row, c.page);
    EXPECT_EQ(editor->RecordIndex(), c.index);
    EXPECT_EQ(editor->Title(), c.title);
    ASSERT_EQ(editor->Save(SaveMode::Next), SaveResult::Stepped);
    EXPECT_EQ(editor->RecordIndex(), c.index + 1);
    EXPECT_FALSE(editor->NextEnabled());
    // From the last row Next is refused even if the save is called directly, so the limit does not
    // rest on the disabled button. On the DMR ID list this also holds at the end of a page.
    EXPECT_EQ(editor->Save(SaveMode::Next), SaveResult::Refused);
    // The row moved once, with the step that worked, and the refused one left it alone. It counts
    // within the page, so page index 7 ends at row 20000 as well.
    EXPECT_EQ(CurrentRow(c.kind), c.row + 1);
  }
}

TEST_F(ContactEditorTest, ARowNotInUseShowsTheDefaultsAndEmptyOptionalBoxesAfterAStep) {
  model::ContactData& shown = Use(kDmrIds, 20004, 800, kPrivate, QStringLiteral("Shown"));
  editors::StoreFieldText(shown.City, QStringLiteral("Old Town"));
  editors::StoreFieldText(shown.Remarks, QStringLiteral("Old note"));
  // Takes the name "Contact 1", which is why the free row reached below is offered "Contact 2" and
  // not a name made from its position 20006.
  Use(kDmrIds, 0, 1, kPrivate, QStringLiteral("Contact 1"));
  auto editor = Open(kDmrIds, 5, 1);
  EXPECT_EQ(editor->Box(kCity).text, QStringLiteral("Old Town"));
  // Steps from record 20004, which has texts in its optional boxes, to 20005, which is not in use.
  // A step that only filled boxes and did not empty them would leave "Old Town" showing.
  ASSERT_EQ(editor->Save(SaveMode::Next), SaveResult::Stepped);
  EXPECT_EQ(editor->Box(kId).text, QString());
  EXPECT_EQ(editor->Box(kName).text, QStringLiteral("Contact 2"));
  // The default differs by table: private call on the DMR ID list, group call on the contact list,
  // as the last check shows.
  EXPECT_EQ(CallType(*editor), kPrivate);
  for (int box = kCity; box <= kRemarks; ++box) EXPECT_EQ(editor->Box(box).text, QString()) << box;
  Type(*editor, kId, QStringLiteral("801"));
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  // Looks at the stored record as well: a city left over from the entry before would be saved into
  // this one.
  EXPECT_EQ(platform::FixedText(Record(kDmrIds, 20005).City), QString());
  EXPECT_EQ(platform::FixedText(Record(kDmrIds, 20005).Name), QStringLiteral("Contact 2"));
  // A contact list row not in use shows a group call.
  EXPECT_EQ(CallType(*Open(kContacts, 3)), kGroup);
}

TEST_F(ContactEditorTest, TheOptionalBoxesHideOnTheContactListOnlyAndKeepTheirTexts) {
  model::ContactData& c = Use(kContacts, 1, 321, kPrivate, QStringLiteral("Hidden"));
  editors::StoreFieldText(c.CallSign, QStringLiteral("AB1CD"));
  Use(kDmrIds, 1, 321, kPrivate, QStringLiteral("Shown"));
  // Flags in their order: city, call sign, state, country, remarks.
  model::ListOpts().ExtendedColumnFlags = {1, 0, 1, 0, 0};
  auto editor = Open(kContacts, 2);
  std::vector<bool> visible;
  for (int box = kCity; box <= kRemarks; ++box) visible.push_back(editor->Box(box).visible);
  EXPECT_EQ(visible, (std::vector<bool>{true, false, true, false, false}));
  // The call sign's flag is 0, so its box is hidden, but the text is loaded all the same. The save
  // writes the box back, and an unloaded one would wipe the stored call sign.
  EXPECT_EQ(editor->Box(kCallSign).text, QStringLiteral("AB1CD"));
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(platform::FixedText(c.CallSign), QStringLiteral("AB1CD"));
  auto entry = Open(kDmrIds, 2);
  // The flags set above still hold, three of them at 0, and the DMR ID list shows the boxes
  // regardless.
  for (int box = kCity; box <= kRemarks; ++box) EXPECT_TRUE(entry->Box(box).visible) << box;
}

TEST_F(ContactEditorTest, TheContactListFollowsItsContactsAndTheDmrIdListHasNoReferences) {
  // Contact 2, a group call, is a member of receive group list 1.
  Use(kContacts, 1, 222, kGroup, QStringLiteral("Talk group"));
  model::GCallData& group = model::Working().GroupLists[0];
  group.Valid = 1;
  group.G_Count = 1;
  // Members are contact indexes counted from 0, so 1 is the contact in row 2.
  group.ContactID[0] = 1;
  // As a private call it leaves the group list.
  auto editor = Open(kContacts, 2);
  editor->ComboChosen(kCallType, kPrivate);
  // Not refused as the last group call, because new data already holds one in row 1.
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  // The save itself updates the group list, whose only member is gone, so its count drops from 1
  // to 0.
  EXPECT_EQ(group.G_Count, 0);
  // The same on the DMR ID list touches nothing else.
  group.G_Count = 1;
  Use(kDmrIds, 1, 222, kGroup, QStringLiteral("Talk group"));
  auto entry = Open(kDmrIds, 2);
  entry->ComboChosen(kCallType, kPrivate);
  ASSERT_EQ(entry->Save(SaveMode::Ok), SaveResult::Closed);
  // The count put back by hand stays at 1. The edited entry has the same index as the contact
  // before, but it is in the other table, whose changes are not carried over to the group lists.
  EXPECT_EQ(group.G_Count, 1);
}

}  // namespace
