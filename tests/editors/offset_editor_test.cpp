// The auto-repeater offset editor: the offset rule with its two messages, the
// save that is never refused, and the options that name an offset.
#include "editors/offset_editor.h"

#include "editor_fixture.h"
#include "model/lang_text.h"

namespace {

using editors::AutoRepOffsetEditor;
using editors::SaveMode;
using editors::SaveResult;
using editortest::EditorTest;

// Tries the offset rule first as a plain function from text to value, then through an open editor
// whose save writes the row's entry in the working data. The messages gathered by the notifier are
// compared with the language texts, which tells a silent correction from an announced one. The
// last test ties the offsets to the options that refer to them by row.
class OffsetEditorTest : public EditorTest {
 protected:
  // Rows count from 1, the array from 0: row 10 is entry 9.
  static double& Offset(int row) { return model::Working().AutoRepFreqs[row - 1]; }
};

TEST_F(OffsetEditorTest, AnOffsetOutOfRangeIsReplacedAndTheUserIsToldWhereItMatters) {
  struct Case {
    const char* text;
    double stored;
    int message;  // 0 none
  };
  const Case cases[] = {
      {"5", 5.0, 0},        {"-5", 5.0, 0},      {"0.0005", 0.0, 99023},
      {"0.000001", 0.0, 0}, {"0.001", 0.001, 0}, {"90", 90.0, 0},
      {"95", 90.0, 99024},  {"", 0.0, 0},        {"1.2.3", 0.0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // Without this, a case that expects no message would still see the one from an earlier case.
    notifier_.Clear();
    EXPECT_EQ(editors::OffsetOfText(QLatin1String(c.text)), c.stored);
    EXPECT_EQ(Messages(), c.message ? QStringList{model::LangText(c.message)} : QStringList());
  }
}

TEST_F(OffsetEditorTest, TheSaveStoresTheReplacedValueAndSteps) {
  Offset(10) = 0.6;
  auto editor = OpenOn<AutoRepOffsetEditor>(10);
  EXPECT_EQ(editor->Box(AutoRepOffsetEditor::kOffset).text, QStringLiteral("0.60000"));
  Type(*editor, AutoRepOffsetEditor::kOffset, QStringLiteral("95"));
  EXPECT_EQ(editor->Save(SaveMode::Next), SaveResult::Stepped);
  EXPECT_EQ(Messages(), QStringList{model::LangText(99024)});
  EXPECT_EQ(Offset(10), 90.0);
  // The step has loaded row 11, whose offset is still 0.
  EXPECT_EQ(editor->Box(AutoRepOffsetEditor::kOffset).text, QStringLiteral("0.00000"));
  // A minus sign cannot be typed.
  Type(*editor, AutoRepOffsetEditor::kOffset, QStringLiteral("-5"));
  EXPECT_EQ(editor->Box(AutoRepOffsetEditor::kOffset).text, QStringLiteral("5"));
  EXPECT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Offset(11), 5.0);
}

TEST_F(OffsetEditorTest, AnOptionNamingAnOffsetThatBecameZeroIsSwitchedOff) {
  Offset(3) = 0.6;
  Offset(4) = 5.0;
  model::OptionData& option = model::Working().Header.Option;
  // The options hold the row counted from 1, and 0 stands for no offset.
  option.UhfAutoRep = 3;
  option.VhfAutoRep = 4;
  auto editor = OpenOn<AutoRepOffsetEditor>(3);
  Type(*editor, AutoRepOffsetEditor::kOffset, QStringLiteral("0"));
  EXPECT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(option.UhfAutoRep, 0);
  EXPECT_EQ(option.VhfAutoRep, 4);
}

}  // namespace
