// The pattern every record editor shares, shown on the radio ID editor and,
// where a kind differs, on the others: opening, the title, Previous and Next,
// the save skeleton with its refusals and steps, Cancel, and the box rules.
#include "editors/record_editor.h"

#include "editor_fixture.h"
#include "editors/address_book_editor.h"
#include "editors/fm_editor.h"
#include "editors/key_editor.h"
#include "editors/message_editor.h"
#include "editors/offset_editor.h"
#include "editors/radio_id_editor.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "model/unique_names.h"

namespace {

using editors::RadioIdEditor;
using editors::SaveMode;
using editors::SaveResult;
using editortest::EditorTest;

// An editor whose one box has a leave rule that its save does not run itself.
// Made for a list kind, so that it also shows how the shared part finds a row.
class LeaveRuleProbe : public editors::RecordEditor {
 public:
  explicit LeaveRuleProbe(int16_t kind = model::kListAutoRepeaterOffsets)
      : RecordEditor(kind, 21800) {
    AddBox({});
  }
  QString stored;
  int leaves = 0;

 protected:
  void ShowRecord() override { Text(0).clear(); }
  void OnLostFocus(int) override {
    ++leaves;
    Text(0) = Text(0).trimmed();
  }
  void StoreEntries() override { stored = Text(0); }
};

class RecordEditorTest : public EditorTest {
 protected:
  static QString RadioIdName(int row) { return platform::FixedText(RadioId(row).Name); }
};

TEST_F(RecordEditorTest, PreviousAndNextAreEnabledSoThatNoStepLeavesTheTable) {
  struct Case {
    int16_t kind;
    int32_t row;
    bool previous;
    bool next;
  };
  const Case cases[] = {
      {model::kListRadioIds, 1, false, true},
      {model::kListRadioIds, 2, true, true},
      {model::kListRadioIds, 249, true, true},
      {model::kListRadioIds, 250, true, false},
      {model::kListAddressBook, 128, true, false},
      {model::kListPresetSms, 100, true, false},
      {model::kListFmChannels, 100, true, true},
      {model::kListFmChannels, 101, true, false},
      {model::kListEncryptionKeys, 32, true, false},
      {model::kListAutoRepeaterOffsets, 250, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " row " << c.row);
    std::unique_ptr<editors::RecordEditor> editor;
    switch (c.kind) {
      case model::kListRadioIds:
        editor = OpenOn<RadioIdEditor>(c.row);
        break;
      case model::kListAddressBook:
        editor = OpenOn<editors::AddressBookEditor>(c.row);
        break;
      case model::kListPresetSms:
        editor = OpenOn<editors::MessageEditor>(c.row);
        break;
      case model::kListFmChannels:
        editor = OpenOn<editors::FmChannelEditor>(c.row);
        break;
      case model::kListEncryptionKeys:
        editor = OpenOn<editors::EncryptionKeyEditor>(c.row);
        break;
      default:
        editor = OpenOn<editors::AutoRepOffsetEditor>(c.row);
        break;
    }
    EXPECT_EQ(editor->LastRow(), model::ListRecordCount(c.kind));
    EXPECT_EQ(editor->PreviousEnabled(), c.previous);
    EXPECT_EQ(editor->NextEnabled(), c.next);
    // A step the buttons forbid does nothing, even when asked for directly.
    if (!c.previous) {
      EXPECT_EQ(editor->Save(SaveMode::Previous), SaveResult::Refused);
    }
    if (!c.next) {
      EXPECT_EQ(editor->Save(SaveMode::Next), SaveResult::Refused);
    }
    EXPECT_EQ(CurrentRow(c.kind), c.row);
  }
}

TEST_F(RecordEditorTest, OnlyARowOfTheKindOpensAndTheTitleNamesIt) {
  RadioIdEditor editor;
  for (int32_t row : {0, -1, 251}) {
    model::Positions().CurListRow[model::kListRadioIds] = row;
    EXPECT_FALSE(editor.Open()) << row;
  }
  auto ids = OpenOn<RadioIdEditor>(7);
  EXPECT_EQ(ids->Title(), model::LangText(20100) + QStringLiteral("---7"));
  EXPECT_EQ(ids->WidestTitle(), model::LangText(20100) + QStringLiteral("---250"));
  EXPECT_EQ(OpenOn<editors::FmChannelEditor>(101)->Title(),
            model::LangText(21300) + QStringLiteral("---VFO1"));
  // The DMR ID list edits the record of its page on show.
  model::Positions().CurDmrIdPage = 2;
  model::Positions().CurListRow[model::kListDmrIds] = 5;
  LeaveRuleProbe dmrIds(model::kListDmrIds);
  ASSERT_TRUE(dmrIds.Open());
  EXPECT_EQ(dmrIds.RecordIndex(), 2 * 20000 + 4);
  EXPECT_EQ(dmrIds.Title(), model::LangText(21800) + QStringLiteral("---40005"));
  EXPECT_EQ(dmrIds.LastRow(), 20000);
}

TEST_F(RecordEditorTest, EmptyingTheKeyAndNextFreesTheRecordRunsTheFixerAndSteps) {
  UseRadioId(3, 1003, QStringLiteral("Three"));
  UseRadioId(4, 1004, QStringLiteral("Four"));
  model::Working().Channels[0].Own_ID = 2;  // channel 1 on radio ID 3
  auto editor = OpenOn<RadioIdEditor>(3);
  Type(*editor, RadioIdEditor::kId, QString());
  EXPECT_EQ(editor->Save(SaveMode::Next), SaveResult::Stepped);
  EXPECT_EQ(RadioId(3).Valid, 0);
  // Nothing but the use flag changes.
  EXPECT_EQ(RadioId(3).Code, 1003);
  EXPECT_EQ(RadioIdName(3), QStringLiteral("Three"));
  // The fixer moved channel 1 to the first radio ID in use, and the grids follow.
  EXPECT_EQ(model::Working().Channels[0].Own_ID, 3);
  EXPECT_EQ(grids_.grids, std::vector<int16_t>{model::kListChannels});
  EXPECT_EQ(grids_.rows, (std::vector<std::pair<int16_t, int32_t>>{{model::kListRadioIds, 3}}));
  EXPECT_EQ(CurrentRow(model::kListRadioIds), 4);
  EXPECT_EQ(editor->Row(), 4);
  EXPECT_EQ(editor->Box(RadioIdEditor::kId).text, QStringLiteral("1004"));
  EXPECT_EQ(editor->Box(RadioIdEditor::kName).text, QStringLiteral("Four"));
}

TEST_F(RecordEditorTest, ARefusedNextKeepsTheRowAndTheEntriesAndASecondNextStoresAndSteps) {
  UseRadioId(1, 500, QStringLiteral("Base"));
  auto editor = OpenOn<RadioIdEditor>(2);
  Type(*editor, RadioIdEditor::kId, QStringLiteral("500"));
  Type(*editor, RadioIdEditor::kName, QStringLiteral("Mobile"));
  EXPECT_EQ(editor->Save(SaveMode::Next), SaveResult::Refused);
  EXPECT_EQ(Messages(), QStringList{model::LangText(99001)});
  EXPECT_EQ(editor->Row(), 2);
  EXPECT_EQ(CurrentRow(model::kListRadioIds), 2);
  EXPECT_EQ(editor->CurrentSaveMode(), SaveMode::Next);
  EXPECT_EQ(editor->Box(RadioIdEditor::kId).text, QStringLiteral("500"));
  EXPECT_EQ(editor->Box(RadioIdEditor::kName).text, QStringLiteral("Mobile"));
  EXPECT_EQ(RadioId(2).Valid, 0);
  EXPECT_TRUE(grids_.rows.empty());

  Type(*editor, RadioIdEditor::kId, QStringLiteral("501"));
  EXPECT_EQ(editor->Save(SaveMode::Next), SaveResult::Stepped);
  EXPECT_EQ(RadioId(2).Valid, 1);
  EXPECT_EQ(RadioId(2).Code, 501);
  EXPECT_EQ(RadioIdName(2), QStringLiteral("Mobile"));
  EXPECT_EQ(editor->Row(), 3);
}

TEST_F(RecordEditorTest, CancelAfterTwoStepsKeepsTheTwoStoredRecordsAndLeavesTheThird) {
  UseRadioId(7, 7007, QStringLiteral("Seven"));
  const model::PCData third = RadioId(7);
  auto editor = OpenOn<RadioIdEditor>(5);
  Type(*editor, RadioIdEditor::kId, QStringLiteral("5005"));
  ASSERT_EQ(editor->Save(SaveMode::Next), SaveResult::Stepped);
  Type(*editor, RadioIdEditor::kId, QStringLiteral("6006"));
  ASSERT_EQ(editor->Save(SaveMode::Next), SaveResult::Stepped);
  Type(*editor, RadioIdEditor::kId, QStringLiteral("9999"));
  Type(*editor, RadioIdEditor::kName, QStringLiteral("Changed"));
  editor.reset();  // Cancel: the dialog goes without a save

  EXPECT_EQ(RadioId(5).Code, 5005);
  EXPECT_EQ(RadioId(6).Code, 6006);
  EXPECT_EQ(std::memcmp(&RadioId(7), &third, sizeof third), 0);
  EXPECT_EQ(CurrentRow(model::kListRadioIds), 7);
  EXPECT_EQ(grids_.rows, (std::vector<std::pair<int16_t, int32_t>>{{1, 5}, {1, 6}}));
}

TEST_F(RecordEditorTest, BoxesFilterCutAndFillInAsTheirRulesSay) {
  auto editor = OpenOn<RadioIdEditor>(4);
  const QString wide = QStringLiteral("中");
  struct Case {
    const char* what;
    int box;
    QString typed;
    QString shown;
  };
  const Case cases[] = {
      {"17 bytes in a 16-byte name", RadioIdEditor::kName, wide + QStringLiteral("bcdefghijklmnop"),
       wide + QStringLiteral("bcdefghijklmno")},
      {"16 single bytes", RadioIdEditor::kName, QStringLiteral("abcdefghijklmnop"),
       QStringLiteral("abcdefghijklmnop")},
      {"a pasted 1.5 in a digits box", RadioIdEditor::kId, QStringLiteral("1.5"),
       QStringLiteral("15")},
      {"letters in a digits box", RadioIdEditor::kId, QStringLiteral("12ab3"),
       QStringLiteral("123")},
      {"more than the box holds", RadioIdEditor::kId, QStringLiteral("1234567890"),
       QStringLiteral("12345678")},
  };
  for (const Case& c : cases) {
    editor->TextChanged(c.box, c.typed);
    EXPECT_EQ(editor->Box(c.box).text, c.shown) << c.what;
  }
  // An empty name box gets the default name when it is entered, a filled one keeps its text.
  editor->TextChanged(RadioIdEditor::kName, QStringLiteral("  "));
  editor->GotFocus(RadioIdEditor::kName);
  EXPECT_EQ(editor->Box(RadioIdEditor::kName).text, model::DefaultRadioIdName(3));
  EXPECT_EQ(editor->FocusedBox(), RadioIdEditor::kName);
  editor->LostFocus(RadioIdEditor::kName);
  EXPECT_EQ(editor->FocusedBox(), -1);
  editor->TextChanged(RadioIdEditor::kName, QStringLiteral("Mine"));
  editor->GotFocus(RadioIdEditor::kName);
  EXPECT_EQ(editor->Box(RadioIdEditor::kName).text, QStringLiteral("Mine"));
}

TEST_F(RecordEditorTest, ASaveFromTheKeyboardRunsTheLeaveRuleOfTheBoxThatHasTheFocus) {
  // A shortcut or the default button leaves the focus in the box.
  auto probe = OpenOn<LeaveRuleProbe>(1);
  probe->GotFocus(0);
  probe->TextChanged(0, QStringLiteral(" typed "));
  EXPECT_EQ(probe->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(probe->stored, QStringLiteral("typed"));
  EXPECT_EQ(probe->leaves, 1);
  // A box left before the save had its rule run then, and not again.
  probe = OpenOn<LeaveRuleProbe>(1);
  Type(*probe, 0, QStringLiteral(" clicked "));
  EXPECT_EQ(probe->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(probe->stored, QStringLiteral("clicked"));
  EXPECT_EQ(probe->leaves, 1);

  // The FM frequency typed out of band and saved at once is corrected and told.
  auto fm = OpenOn<editors::FmChannelEditor>(5);
  fm->GotFocus(editors::FmChannelEditor::kFrequency);
  fm->TextChanged(editors::FmChannelEditor::kFrequency, QStringLiteral("120"));
  EXPECT_EQ(fm->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Messages(), QStringList{model::LangText(2001)});
  EXPECT_EQ(model::Working().FmChannels[4].RxFre, 108.0);

  // A new enhanced key typed and saved while its box still has the focus.
  auto key = OpenOn<editors::EncryptionKeyEditor>(2);
  key->GotFocus(editors::EncryptionKeyEditor::kEnhancedKey);
  key->TextChanged(editors::EncryptionKeyEditor::kEnhancedKey, QStringLiteral("12ab"));
  EXPECT_EQ(key->Save(SaveMode::Next), SaveResult::Stepped);
  EXPECT_EQ(model::Working().EncryptionKeys[1].Code_E, 0x12AB);
}

}  // namespace
