// The FM channel editor: the band rule with its warning, the scan choice, the
// VFO row that is never deleted, and the FM work channel.
#include "editors/fm_editor.h"

#include "editor_fixture.h"
#include "model/lang_text.h"

namespace {

using editors::FmChannelEditor;
using editors::SaveMode;
using editors::SaveResult;
using editortest::EditorTest;

// Drives the FM channel editor without its dialog, then reads the stored records back. OpenOn
// makes a row current before it opens the editor there, Type enters, fills and leaves a box, and
// Save writes the row. Saving with Next keeps the same editor and moves it to the following row,
// while Ok closes it. Rows count from 1, and row 101 is the VFO.
constexpr int kFrequency = FmChannelEditor::kFrequency;
constexpr int kScan = FmChannelEditor::kScan;

class FmEditorTest : public EditorTest {
 protected:
  // Returns a reference, so tests can also write the record: row 1 is FmChannels[0], the VFO
  // FmChannels[100].
  static model::FMData& Fm(int row) { return model::Working().FmChannels[row - 1]; }
};

TEST_F(FmEditorTest, LeavingTheFrequencyBoxKeepsItInTheBand) {
  struct Case {
    const char* typed;
    const char* shown;
    bool warned;
  };
  // The band runs from 76 to 108. A number outside it moves to the nearer end with a warning, and
  // one inside only gets two decimals. Text that is no number, such as 1.2.3, empties the box
  // without a warning.
  const Case cases[] = {
      {"75.5", "76.00", true},  {"120", "108.00", true}, {"88.15", "88.15", false},
      {"100", "100.00", false}, {"1.2.3", "", false},    {"", "", false},
  };
  auto editor = OpenOn<FmChannelEditor>(2);
  for (const Case& c : cases) {
    notifier_.Clear();
    Type(*editor, kFrequency, QLatin1String(c.typed));
    EXPECT_EQ(editor->Box(kFrequency).text, QLatin1String(c.shown)) << c.typed;
    EXPECT_EQ(Messages(), c.warned ? QStringList{model::LangText(2001)} : QStringList()) << c.typed;
  }
  // Letters never get in.
  editor->TextChanged(kFrequency, QStringLiteral("9x8.5"));
  // The box has not been left yet, so the text is still 98.5 and not 98.50.
  EXPECT_EQ(editor->Box(kFrequency).text, QStringLiteral("98.5"));
}

TEST_F(FmEditorTest, ANewChannelJoinsTheScanUnlessTheUserChoosesOtherwise) {
  auto editor = OpenOn<FmChannelEditor>(6);
  EXPECT_EQ(editor->Box(kFrequency).text, QString());
  EXPECT_EQ(editor->Combo(kScan).list.selected, 1);
  EXPECT_TRUE(editor->Combo(kScan).enabled);
  Type(*editor, kFrequency, QStringLiteral("99.9"));
  ASSERT_EQ(editor->Save(SaveMode::Next), SaveResult::Stepped);
  EXPECT_EQ(Fm(6).Valid, 1);
  EXPECT_EQ(Fm(6).RxFre, 99.9);
  EXPECT_EQ(Fm(6).Scan, 1);
  // Next has moved the editor to row 7, so this frequency and scan choice go there.
  Type(*editor, kFrequency, QStringLiteral("101"));
  editor->ComboChosen(kScan, 0);
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Fm(7).Scan, 0);
  // A stored scan value outside the list shows as item 0.
  Fm(7).Scan = 5;
  EXPECT_EQ(OpenOn<FmChannelEditor>(7)->Combo(kScan).list.selected, 0);
}

TEST_F(FmEditorTest, AnEmptyFrequencyDeletesAChannelButNeverTheVfo) {
  // New data: channel 1 and the VFO at 88.0.
  auto editor = OpenOn<FmChannelEditor>(1);
  EXPECT_EQ(editor->Box(kFrequency).text, QStringLiteral("88.00"));
  editor->TextChanged(kFrequency, QStringLiteral("abc"));  // a paste that is no number
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Fm(1).Valid, 0);
  // Deleting clears Valid only; the old frequency stays in the record.
  EXPECT_EQ(Fm(1).RxFre, 88.0);

  // A copy and not a reference, so it still holds the old bytes after the save.
  const model::FMData vfo = Fm(101);
  editor = OpenOn<FmChannelEditor>(101);
  EXPECT_FALSE(editor->Combo(kScan).enabled);
  EXPECT_EQ(editor->Combo(kScan).list.selected, 0);
  Type(*editor, kFrequency, QString());
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(std::memcmp(&Fm(101), &vfo, sizeof vfo), 0);
}

TEST_F(FmEditorTest, TheVfoIsStoredWithScanItemZero) {
  // The stored 1 must neither show in the list nor survive the save.
  Fm(101).Scan = 1;
  auto editor = OpenOn<FmChannelEditor>(101);
  EXPECT_EQ(editor->Combo(kScan).list.selected, 0);
  Type(*editor, kFrequency, QStringLiteral("90.1"));
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(Fm(101).RxFre, 90.1);
  EXPECT_EQ(Fm(101).Scan, 0);
}

TEST_F(FmEditorTest, TheWorkChannelMovesOffADeletedChannel) {
  Fm(3) = {3, 1, 1, 95.0, {}};
  Fm(1).Valid = 0;
  // Work_FMCH counts from 0. Channel 1 is out of use, so deleting channel 3 leaves no channel to
  // move to and the value falls back to 0, not to the VFO.
  model::Working().Header.Option.Work_FMCH = 2;  // channel 3
  auto editor = OpenOn<FmChannelEditor>(3);
  Type(*editor, kFrequency, QString());
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(model::Working().Header.Option.Work_FMCH, 0);
  // Every save confirms it, whatever changed.
  Fm(4) = {4, 1, 1, 96.0, {}};
  // Value 9 is channel 10, which is empty. Saving that empty row moves the work channel to channel
  // 4, stored as 3.
  model::Working().Header.Option.Work_FMCH = 9;
  editor = OpenOn<FmChannelEditor>(10);
  ASSERT_EQ(editor->Save(SaveMode::Ok), SaveResult::Closed);
  EXPECT_EQ(model::Working().Header.Option.Work_FMCH, 3);
}

}  // namespace
