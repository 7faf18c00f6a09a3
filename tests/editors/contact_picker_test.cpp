// The contact picker's rules: which contacts it lists and in what order, the
// entry for no contact, the grid of six names a row, the long form of the
// current cell and what choosing hands back.
#include "editors/contact_picker.h"

#include "editor_fixture.h"
#include "model/lang_text.h"

namespace {

using editors::ContactPicker;
using editors::Pick;
using editors::PickEntry;

// Tests the picker against two shared objects, the contacts of the working data set and the Pick()
// record through which caller and picker exchange a contact. A test marks contacts in use and may
// fill Pick() with the caller's contact before it constructs a ContactPicker. MoveTo then changes
// the current cell, and Choose writes that cell's entry back to Pick(). Pick() outlives a test, so
// it is cleared both before and after.
class ContactPickerTest : public editortest::EditorTest {
 protected:
  void SetUp() override {
    EditorTest::SetUp();
    // Takes every contact out of use, so a test lists only those it adds with UseContact.
    for (model::ContactData& c : model::Working().Contacts) c.Valid = 0;
    Pick() = {};
  }
  void TearDown() override {
    Pick() = {};
    EditorTest::TearDown();
  }
  // The index counts from 0. Only these four fields are written; the rest of the record keeps its
  // value.
  static void UseContact(int index, const QString& name, int32_t id, int16_t callType = 0) {
    model::ContactData& c = model::Working().Contacts[static_cast<size_t>(index)];
    c.Valid = 1;
    c.Code = id;
    c.Call_Type = callType;
    platform::SetFixedText(c.Name, name);
  }
  static QStringList Names(const std::vector<PickEntry>& entries) {
    QStringList names;
    for (const PickEntry& e : entries) names << e.name;
    return names;
  }
};

TEST_F(ContactPickerTest, ListsNamedContactsInUseByCharacterCode) {
  UseContact(0, QStringLiteral("b"), 1);
  UseContact(1, QStringLiteral("A"), 2);
  UseContact(2, QStringLiteral("a"), 3);
  UseContact(3, QStringLiteral("   "), 4);  // a blank name
  UseContact(4, QStringLiteral("Gone"), 5);
  model::Working().Contacts[4].Valid = 0;
  // Thousands of unused contacts lie before this one, so the search must not stop at the first
  // gap.
  UseContact(9000, QStringLiteral("B"), 6);
  // Equal names keep their index order.
  UseContact(5, QStringLiteral("a"), 7);
  const std::vector<PickEntry> entries = editors::CollectPickEntries(false);
  // Capitals sort before small letters by code: A 65, B 66, a 97, b 98. The blank name and the
  // contact out of use are left out.
  EXPECT_EQ(Names(entries), (QStringList{"A", "B", "a", "a", "b"}));
  EXPECT_EQ(entries[2].id, 3);
  EXPECT_EQ(entries[3].id, 7);

  // The entry for no contact stays first, whatever its text.
  const std::vector<PickEntry> withNone = editors::CollectPickEntries(true);
  ASSERT_EQ(withNone.size(), 6u);
  EXPECT_EQ(withNone.front(), (PickEntry{model::LangText(30350), -1, QString()}));
  EXPECT_EQ(Names(withNone).mid(1), Names(entries));
}

TEST_F(ContactPickerTest, SevenContactsFillTwoRowsAndEmptyCellsChooseNothing) {
  // Entry i sits at row i / 6, column i % 6, so C6 with id 106 is alone at the start of row 1.
  for (int i = 0; i < 7; ++i) UseContact(i, QStringLiteral("C%1").arg(i), 100 + i);
  ContactPicker picker;
  EXPECT_EQ(picker.Rows(), 2);
  EXPECT_EQ(picker.EntryAt(0, 5), 5);
  EXPECT_EQ(picker.EntryAt(1, 0), 6);
  for (int column = 1; column < ContactPicker::kColumns; ++column) {
    EXPECT_EQ(picker.EntryAt(1, column), -1);
    EXPECT_EQ(picker.CellText(1, column), QString());
    picker.MoveTo(1, column);
    EXPECT_EQ(picker.LongFormEntry(), -1);
    EXPECT_FALSE(picker.Choose());
    EXPECT_FALSE(Pick().PickDone);
  }
  picker.MoveTo(1, 0);
  EXPECT_TRUE(picker.Choose());
  EXPECT_TRUE(Pick().PickDone);
  EXPECT_EQ(Pick().PickName, QStringLiteral("C6"));
  EXPECT_EQ(Pick().PickId, 106);
  EXPECT_EQ(Pick().PickCallTypeText, model::LangText(20550));
}

TEST_F(ContactPickerTest, TheCallersContactOpensInTheLongForm) {
  UseContact(0, QStringLiteral("Alpha"), 1);
  UseContact(1, QStringLiteral("Base"), 1234, 1);
  UseContact(2, QStringLiteral("Base"), 1234, 0);  // another call type: no match
  UseContact(3, QStringLiteral("Cee"), 3);
  // The first field set to false leaves out the entry for no contact; the last is PickDone, set
  // here so that its clearing shows. Name, id and call type text must all match: text 20551
  // belongs to call type 1, so column 1 opens and not column 2.
  Pick() = {false, QStringLiteral("Base"), 1234, model::LangText(20551), true};
  ContactPicker picker;
  EXPECT_FALSE(Pick().PickDone);  // cleared on opening
  const QString longForm = QStringLiteral("Base(1234)(") + model::LangText(20551) + u')';
  EXPECT_EQ(picker.CurrentRow(), 0);
  EXPECT_EQ(picker.CurrentColumn(), 1);
  EXPECT_EQ(picker.CellText(0, 1), longForm);
  EXPECT_EQ(picker.CellText(0, 2), QStringLiteral("Base"));
  picker.MoveTo(0, 2);
  EXPECT_EQ(picker.CellText(0, 1), QStringLiteral("Base"));
  EXPECT_EQ(picker.CellText(0, 2), QStringLiteral("Base(1234)(") + model::LangText(20550) + u')');

  // Several equal entries: the last one is current; none: the first cell, plain.
  UseContact(2, QStringLiteral("Base"), 1234, 1);
  EXPECT_EQ(ContactPicker().CurrentColumn(), 2);
  // Name and call type still match, but no contact has id 99.
  Pick().PickId = 99;
  ContactPicker none;
  EXPECT_EQ(none.CurrentColumn(), 0);
  EXPECT_EQ(none.LongFormEntry(), -1);
  EXPECT_EQ(none.CellText(0, 0), QStringLiteral("Alpha"));
}

TEST_F(ContactPickerTest, TheEntryForNoContactGivesIdMinusOne) {
  UseContact(0, QStringLiteral("Base"), 1234, 1);
  Pick() = {true, QStringLiteral("Base"), 1234, model::LangText(20551), false};
  ContactPicker picker;
  EXPECT_EQ(picker.CellText(0, 0), model::LangText(30350));
  // The caller's Base matches the entry after this one, so the test has to move to the first cell.
  picker.MoveTo(0, 0);
  ASSERT_TRUE(picker.Choose());
  EXPECT_EQ(Pick().PickName, model::LangText(30350));
  EXPECT_EQ(Pick().PickId, -1);
  EXPECT_EQ(Pick().PickCallTypeText, QString());
}

TEST_F(ContactPickerTest, WithoutContactsNothingCanBeChosen) {
  Pick().PickName = QStringLiteral("Base");
  ContactPicker picker;
  EXPECT_EQ(picker.Rows(), 0);
  EXPECT_EQ(picker.CurrentRow(), -1);
  // With no rows there is no cell to move to, and the failed choice must leave the caller's name
  // in Pick() untouched.
  picker.MoveTo(0, 0);
  EXPECT_FALSE(picker.Choose());
  EXPECT_FALSE(Pick().PickDone);
  EXPECT_EQ(Pick().PickName, QStringLiteral("Base"));
}

}  // namespace
