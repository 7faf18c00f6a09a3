// Brenlow's contact editor on both tables: a chosen call type sets the ring
// list at once; the all-call ID is given or released when the user leaves the
// call type list, or when a save starts while the list holds the focus; an ID
// released by the switch is asked for instead of deleting the contact.
#include "editionb/contact_editor_b.h"

#include <cstring>
#include <vector>

#include "editors/editor_fixture.h"
#include "model/lang_text.h"
#include "model/list_kind.h"

namespace {

using editionb::ContactEditorB;
using editors::SaveMode;
using editors::SaveResult;

constexpr int kId = ContactEditorB::kId;
constexpr int kRing = ContactEditorB::kRing;
constexpr int kCallType = ContactEditorB::kCallType;
constexpr int kPrivate = ContactEditorB::kPrivateCall;
constexpr int kGroup = ContactEditorB::kGroupCall;
constexpr int kAll = ContactEditorB::kAllCall;
constexpr int16_t kKinds[] = {model::kListContacts, model::kListDmrIds};

class ContactEditorBTest : public editortest::EditorTest {
 protected:
  // Picks the table by kind and returns the stored record itself, so a check after a save sees
  // what the editor wrote.
  static model::ContactData& Record(int16_t kind, int32_t index) {
    auto& w = model::Working();
    return kind == model::kListDmrIds ? w.RX_Contacts[index] : w.Contacts[index];
  }
  static model::ContactData& Use(int16_t kind, int32_t index, int32_t code, int16_t callType,
                                 int16_t ring = 0) {
    model::ContactData& c = Record(kind, index);
    c.Valid = 1;
    c.Code = code;
    c.Call_Type = callType;
    c.Ring = ring;
    editors::StoreFieldText(c.Name, QStringLiteral("Person %1").arg(index));
    return c;
  }
  // The editor takes its record from the current list row, so the position is set before it opens.
  // Rows count from 1 and record indexes from 0: row 2 opens the record at index 1.
  static std::unique_ptr<ContactEditorB> Open(int16_t kind, int32_t row) {
    model::Positions().CurListKind = kind;
    model::Positions().CurListRow[kind] = row;
    auto editor = std::make_unique<ContactEditorB>(kind);
    EXPECT_TRUE(editor->Open());
    return editor;
  }
  // The user opens the call type list, chooses, and stays in the list.
  static void Choose(ContactEditorB& e, int callType) {
    // The focus comes first and is not taken away here, so each test decides what ends the choice:
    // ComboLostFocus, or a save with the list still focused.
    e.ComboGotFocus(kCallType);
    e.ComboChosen(kCallType, callType);
  }
  static int CallType(const ContactEditorB& e) { return e.Combo(kCallType).list.selected; }
  static QString AllCall() { return QStringLiteral("16777215"); }
};

// Looks at the editor twice in each case, after the choices and after the leave. A choice changes
// the ring list at once; the ID, its lock and the fallback from a taken all call wait for the
// leave.
TEST_F(ContactEditorBTest, TheRingFollowsAChoiceAtOnceAndTheIdOnlyWhenTheListIsLeft) {
  struct Case {
    const char* what;
    int16_t storedRing;  // of the record, a private call with ID 500
    bool taken;          // another contact holds the all-call ID
    std::vector<int> chosen;
    // Right after the choices.
    bool ringEnabled;
    int ring;
    // After leaving the list.
    int callType;
    QString id;
    bool idEnabled;
    QStringList messages;
  };
  const QString taken = model::LangText(98120);
  // In the second case group call sets the ring from 2 to 0, and private call then enables the
  // list without bringing the 2 back. In the last case, leaving the list turns the taken all call
  // into a group call and keeps ID 500.
  const Case cases[] = {
      {"group call", 2, false, {kGroup}, false, 0, kGroup, "500", true, {}},
      {"private call again: the ring as group call left it",
       2,
       false,
       {kGroup, kPrivate},
       true,
       0,
       kPrivate,
       "500",
       true,
       {}},
      {"all call when free", 1, false, {kAll}, false, 0, kAll, AllCall(), false, {}},
      {"all call when taken", 1, true, {kAll}, false, 0, kGroup, "500", true, {taken}},
  };
  for (int16_t kind : kKinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (kind == model::kListDmrIds ? " (DMR IDs)" : ""));
      // Starts each case from fresh tables, so a contact that held the all-call ID in one case
      // cannot make it taken in another.
      model::InitAllData();
      notifier_.Clear();
      Use(kind, 1, 500, kPrivate, c.storedRing);
      if (c.taken) Use(kind, 7, 16777215, kAll);
      auto editor = Open(kind, 2);
      for (int type : c.chosen) Choose(*editor, type);
      EXPECT_EQ(editor->Combo(kRing).enabled, c.ringEnabled);
      EXPECT_EQ(editor->Combo(kRing).list.selected, c.ring);
      EXPECT_EQ(editor->Box(kId).text, QStringLiteral("500"));
      EXPECT_TRUE(Messages().isEmpty());
      editor->ComboLostFocus(kCallType);
      EXPECT_EQ(CallType(*editor), c.callType);
      EXPECT_EQ(editor->Box(kId).text, c.id);
      EXPECT_EQ(editor->Box(kId).enabled, c.idEnabled);
      EXPECT_EQ(editor->Combo(kRing).enabled, c.callType == kPrivate);
      EXPECT_EQ(Messages(), c.messages);
    }
  }
}

// A contact that gives up all call ends with an empty, enabled ID box. The same choice on a
// contact with ID 777 leaves the ID alone, since the leave rule clears the all-call ID and not
// whatever the box holds.
TEST_F(ContactEditorBTest, LeavingAllCallReleasesOnlyTheAllCallId) {
  for (int16_t kind : kKinds) {
    for (int chosen : {kPrivate, kGroup}) {
      SCOPED_TRACE(kind * 10 + chosen);
      model::InitAllData();
      Use(kind, 3, 16777215, kAll);
      auto holder = Open(kind, 4);
      EXPECT_FALSE(holder->Box(kId).enabled);
      Choose(*holder, chosen);
      // The ID waits for the leave.
      EXPECT_EQ(holder->Box(kId).text, AllCall());
      holder->ComboLostFocus(kCallType);
      EXPECT_EQ(holder->Box(kId).text, QString());
      EXPECT_TRUE(holder->Box(kId).enabled);
      // Another ID stays.
      Use(kind, 5, 777, kGroup);
      auto other = Open(kind, 6);
      Choose(*other, chosen);
      other->ComboLostFocus(kCallType);
      EXPECT_EQ(other->Box(kId).text, QStringLiteral("777"));
    }
  }
}

// No ComboLostFocus is called here: Save has to apply the leave rule itself before it stores the
// fields, or the record could end up as an all call with ID 500.
TEST_F(ContactEditorBTest, ASaveFromTheKeyboardRunsTheListsLeaveRuleFirst) {
  struct Case {
    const char* what;
    bool taken;
    QStringList messages;
    int32_t code;
    int16_t callType;
  };
  const Case cases[] = {
      {"all call, free", false, {}, 16777215, kAll},
      {"all call, taken", true, {model::LangText(98120)}, 500, kGroup},
  };
  for (int16_t kind : kKinds) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      model::InitAllData();
      notifier_.Clear();
      Use(kind, 1, 500, kPrivate);
      if (c.taken) Use(kind, 9, 16777215, kAll);
      auto editor = Open(kind, 2);
      Choose(*editor, kAll);
      // Enter on the default button: the focus stays in the list.
      EXPECT_EQ(editor->FocusedCombo(), kCallType);
      // The taken case closes too: its message does not stop the save, which stores a group call
      // with the old ID 500.
      ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
      EXPECT_EQ(Messages(), c.messages);
      EXPECT_EQ(Record(kind, 1).Code, c.code);
      EXPECT_EQ(Record(kind, 1).Call_Type, c.callType);
    }
  }
}

TEST_F(ContactEditorBTest, AnAllCallMadeAGroupCallAndSavedByAClickAsksForAnId) {
  for (int16_t kind : kKinds) {
    SCOPED_TRACE(kind);
    model::InitAllData();
    notifier_.Clear();
    // A copy, not a reference, so it still holds the old record for the comparison after the
    // refused save.
    const model::ContactData before = Use(kind, 3, 16777215, kAll);
    auto editor = Open(kind, 4);
    Choose(*editor, kGroup);
    // A click on OK leaves the list, then saves.
    editor->ComboLostFocus(kCallType);
    // Leaving the list has emptied the ID box, and the save is refused with a message while it is
    // empty.
    EXPECT_EQ(editor->Save(SaveMode::Ok), SaveResult::Refused);
    EXPECT_EQ(Messages(), QStringList{model::LangText(98125)});
    EXPECT_EQ(std::memcmp(&Record(kind, 3), &before, sizeof before), 0);
    // The refusal keeps the chosen group call in the editor, so typing an ID is enough for the
    // next save to succeed.
    EXPECT_EQ(CallType(*editor), kGroup);
    Type(*editor, kId, QStringLiteral("4242"));
    ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
    EXPECT_EQ(Record(kind, 3).Code, 4242);
    EXPECT_EQ(Record(kind, 3).Call_Type, kGroup);
  }
}

// Reaches all call from the ID box instead of the list: with no other contact holding 16777215,
// typing it switches the call type and locks the ID and the ring at once, with no leave in
// between.
TEST_F(ContactEditorBTest, ATypedFreeAllCallIdStillLocksTheBox) {
  for (int16_t kind : kKinds) {
    SCOPED_TRACE(kind);
    model::InitAllData();
    Use(kind, 1, 500, kPrivate, 1);
    auto editor = Open(kind, 2);
    Type(*editor, kId, AllCall());
    EXPECT_EQ(CallType(*editor), kAll);
    EXPECT_FALSE(editor->Box(kId).enabled);
    EXPECT_FALSE(editor->Combo(kRing).enabled);
    ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
    EXPECT_EQ(Record(kind, 1).Call_Type, kAll);
    EXPECT_EQ(Record(kind, 1).Code, 16777215);
  }
}

}  // namespace
