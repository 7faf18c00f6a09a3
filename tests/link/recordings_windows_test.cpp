// The recordings window and the recording dialog on the offscreen platform:
// what they show, their sessions, refusing to close during one, the export
// through the file chooser, and every caption whole in the three languages.
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "link/ui/frm_opt_record.h"
#include "link/ui/frm_x_record.h"
#include "model/data_set.h"
#include "model/grid_headers.h"
#include "model/lang_text.h"
#include "platform/file_chooser.h"
#include "recording_fixture.h"
#include "support/gui_helpers.h"

namespace radiolink {
namespace {

using testsupport::RecordingFields;

// Adds a known language and one fully described recording to the session fixture. Captions are
// compared with Text(), so each test starts at language index 1 whatever ran before it.
class RecordingWindowTest : public RecordingSessionTest {
 protected:
  void SetUp() override {
    RecordingSessionTest::SetUp();
    model::SetLanguageIndex(1);
  }
  // Sets the language index back before the base class tears down, since the last test switches
  // through the languages.
  void TearDown() override {
    model::SetLanguageIndex(1);
    RecordingSessionTest::TearDown();
  }

  // A recording of 20 bytes, listed at row 2 and held by the radio as its second.
  void ListRecordingAtRow2() {
    RecordingFields f;
    f.no = 31;
    f.bytes = 20;
    f.seconds = 9;
    f.year = 2024;
    f.month = 2;
    f.day = 29;
    f.hour = 13;
    f.minute = 45;
    f.dir = 1;
    f.callType = 0;
    // The cells and the dialog leave out the leading zeros: these four bytes show as "1234".
    f.callId = {0x00, 0x00, 0x12, 0x34};
    // An empty recording takes the radio's first place, so the next one becomes its second and
    // matches index 1 of the list.
    AddRadioRecording({});
    // The audio counts up from 0xA0, so its 20 bytes run from A0 to B3 and a lost or swapped byte
    // would show in the hex text.
    AddRadioRecording(f, Counting(20, 0xA0));
    // The list counts from 0 and the rows from 1: index 1 is row 2. The entry goes in without a
    // session and without audio.
    PutListEntry(1, f);
  }

  // Takes the row as the window counts it, from 1, and the column from 0. Row 2 is model row 1,
  // and row 20000 is model row 19999.
  static QString Cell(Frm_Opt_Record& w, int row, int column) {
    return w.Grid().data(w.Grid().index(row - 1, column)).toString();
  }
};

TEST_F(RecordingWindowTest, WindowListsTheRecordingsAndReadsThemAgain) {
  Frm_Opt_Record window;
  window.show();
  EXPECT_EQ(window.Grid().rowCount(), 20000);
  EXPECT_EQ(window.Grid().columnCount(), 10);
  const QStringList headers = model::GridHeaderTexts(model::kListRecordings, 10);
  for (int c = 0; c < 9; ++c)
    EXPECT_EQ(window.Grid().headerData(c, Qt::Horizontal).toString(), headers[c]);
  // The first column numbers even the rows that hold no recording, while the other cells of such a
  // row are empty.
  EXPECT_EQ(Cell(window, 20000, 0), "20000");
  EXPECT_EQ(Cell(window, 1, 1), "");
  EXPECT_EQ(window.CommandRead->text(), Text(30401));
  EXPECT_EQ(window.Command_PlayMode->text(), Text(30402));
  EXPECT_TRUE(window.CommandRead->isEnabled());
  EXPECT_FALSE(window.Command_PlayMode->isEnabled());

  // A radio with nothing recorded: the mode button stays as it was.
  radio.reportedCount = 0;
  window.CommandRead->click();
  ASSERT_TRUE(RunUntilEnded());
  EXPECT_FALSE(window.Command_PlayMode->isEnabled());

  radio.reportedCount.reset();
  ListRecordingAtRow2();
  window.CommandRead->click();
  // The click only gets the session going; RunUntilEnded() carries it through. The checks up to
  // that call therefore see the window in the middle of a session.
  EXPECT_EQ(window.Rules().PendingTimerTag(), "CommLink");
  // While the session runs nothing else starts and the window stays.
  EXPECT_FALSE(window.CommandRead->isEnabled());
  EXPECT_FALSE(window.Command_PlayMode->isEnabled());
  EXPECT_FALSE(window.CommandClose->isEnabled());
  // Both ways out are tried: reject(), which Escape calls in a dialog, and close(), which sends a
  // close event.
  window.reject();
  window.close();
  EXPECT_TRUE(window.isVisible());
  ASSERT_TRUE(RunUntilEnded());

  // One message for each of the two reads so far: the read of an empty radio ends with the same
  // text as the one that found recordings.
  EXPECT_EQ(Said(), (QStringList{Text(2004), Text(2004)}));
  EXPECT_EQ(Cell(window, 2, 1), "31");
  EXPECT_EQ(Cell(window, 2, 3), "2024-02-29 13:45:00");
  EXPECT_EQ(Cell(window, 2, 5), Text(11451));
  EXPECT_EQ(Cell(window, 2, 8), "1234");
  EXPECT_TRUE(window.Command_PlayMode->isEnabled());
  EXPECT_TRUE(window.CommandRead->isEnabled());

  // A later read of nothing keeps the mode button enabled.
  radio.reportedCount = 0;
  window.CommandRead->click();
  ASSERT_TRUE(RunUntilEnded());
  // The read that found nothing also emptied the row that was listed before.
  EXPECT_EQ(Cell(window, 2, 1), "");
  EXPECT_TRUE(window.Command_PlayMode->isEnabled());

  window.CommandClose->click();
  EXPECT_FALSE(window.isVisible());
}

TEST_F(RecordingWindowTest, PlaybackModeTurnsTheButtonsAndTheDoubleClick) {
  ListRecordingAtRow2();
  Frm_Opt_Record window;
  window.show();
  // Shows the list as after a read, without running a session. The mode button has to be enabled
  // first, because click() does nothing on a disabled button.
  window.Rules().ShowDataByComm();
  window.Command_PlayMode->click();
  ASSERT_TRUE(RunUntilEnded());
  EXPECT_EQ(window.Command_PlayMode->text(), Text(30403));
  EXPECT_TRUE(window.Command_PlayMode->isEnabled());
  EXPECT_FALSE(window.CommandRead->isEnabled());

  // In playback mode a double click plays; no dialog opens.
  radio.frames.clear();
  window.MSFlexGrid1_DblClick(2);
  ASSERT_TRUE(RunUntilEnded());
  // Just one frame goes out for the double click. Those of the mode switch were cleared
  // beforehand, so they cannot blur the comparison.
  EXPECT_EQ(FramesHex(), QStringList{QString::fromLatin1(PlayFrame(1, 1).toHex())});
  EXPECT_FALSE(window.CommandRead->isEnabled());

  // The same button leaves playback mode, and its session has to end before the caption and the
  // read button change back.
  window.Command_PlayMode->click();
  ASSERT_TRUE(RunUntilEnded());
  EXPECT_EQ(window.Command_PlayMode->text(), Text(30402));
  EXPECT_TRUE(window.CommandRead->isEnabled());
}

TEST_F(RecordingWindowTest, DoubleClickOpensTheRecordingAndDrawsItsRowAgain) {
  ListRecordingAtRow2();
  // The 1 marks the audio as loaded, which column 6 shows as Text(91001); with 0 it shows
  // Text(91000).
  model::Working().RecordingAudios[1] = {1, Counting(20, 0xA0)};
  Frm_Opt_Record window;
  window.show();
  EXPECT_EQ(Cell(window, 2, 6), Text(91001));
  bool opened = false;
  // The answer has to be in place before the double click, because the dialog is modal and the
  // handler is what closes it. The flag proves that the handler ran; without it the checks inside
  // could be skipped unnoticed.
  testsupport::AnswerModalNamed(QStringLiteral("Frm_X_Record"), [&](QWidget* w) {
    opened = true;
    auto* dialog = static_cast<Frm_X_Record*>(w);
    EXPECT_EQ(dialog->windowTitle(), Text(21400) + QStringLiteral("---2"));
    EXPECT_EQ(dialog->Text1[0]->text(), "31");
    EXPECT_EQ(dialog->Text1[1]->text(), "20");
    EXPECT_EQ(dialog->Text1[2]->text(), "2024-02-29 13:45:00");
    EXPECT_EQ(dialog->Text1[3]->text(), "9");
    EXPECT_EQ(dialog->Text1[5]->text(), "1234");
    // Sixteen bytes go on a line, so 20 bytes give one full line and a second one of four.
    EXPECT_EQ(dialog->Text1_4->toPlainText(), "A0A1A2A3A4A5A6A7A8A9AAABACADAEAF\nB0B1B2B3");
    EXPECT_EQ(dialog->Combo1[0]->currentText(), Text(21451));
    EXPECT_EQ(dialog->Combo1[1]->currentText(), Text(91001));
    EXPECT_EQ(dialog->Combo1[2]->currentText(), Text(21460));
    // The recording's audio is dropped from the list behind the dialog's back:
    // the row is drawn again once the dialog closes.
    model::Working().RecordingAudios[1].Loaded = 0;
    testsupport::ClickButton(w, QStringLiteral("CommandCancel"));
  });
  window.MSFlexGrid1_DblClick(2);
  EXPECT_TRUE(opened);
  EXPECT_EQ(Cell(window, 2, 6), Text(91000));
  // Enter on the current row opens it as well.
  window.MSFlexGrid1->setCurrentIndex(window.Grid().index(1, 1));
  bool openedByKey = false;
  testsupport::AnswerModalNamed(QStringLiteral("Frm_X_Record"), [&](QWidget* w) {
    openedByKey = true;
    testsupport::ClickButton(w, QStringLiteral("CommandCancel"));
  });
  QTest::keyClick(window.MSFlexGrid1, Qt::Key_Return);
  EXPECT_TRUE(openedByKey);
  // A row without a recording opens nothing.
  window.MSFlexGrid1_DblClick(1);
  // Gives a dialog that might still be on its way the chance to open before the test checks that
  // there is none.
  QApplication::processEvents();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(RecordingWindowTest, DialogFieldsAreReadOnlyWithTheirLists) {
  ListRecordingAtRow2();
  model::Working().Recordings[1].Rec_Dir = 7;  // outside the list: its first item
  // The dialog learns which recording to show from this shared row, counted from 1, so it has to
  // be set before the dialog is built.
  RecordingState().CurrentRecordingRow = 2;
  Frm_X_Record dialog;
  // The array may hold null pointers, which pass here. The audio box is of another type and is
  // checked on its own.
  for (QLineEdit* box : dialog.Text1) EXPECT_TRUE(!box || box->isReadOnly());
  EXPECT_TRUE(dialog.Text1_4->isReadOnly());
  // In the order of Combo1. The position in a list is the stored value: direction 1 selects
  // Text(21451), and a loaded flag of 1 selects Text(91001).
  const QStringList lists[] = {{Text(21450), Text(21451), Text(21452)},
                               {Text(91000), Text(91001)},
                               {Text(21460), Text(21461), Text(21462)}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(dialog.Combo1[i]->isEnabled());
    QStringList items;
    for (int j = 0; j < dialog.Combo1[i]->count(); ++j) items << dialog.Combo1[i]->itemText(j);
    EXPECT_EQ(items, lists[i]);
  }
  EXPECT_EQ(dialog.Combo1[0]->currentIndex(), 0);
  EXPECT_EQ(dialog.Text1_4->toPlainText(), "");  // no audio loaded
  for (int i = 0; i < 6; ++i) EXPECT_EQ(dialog.Label1[i]->text(), Text(21410 + i));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(dialog.Label2[i]->text(), Text(21420 + i));
  EXPECT_EQ(dialog.Command[1]->text(), Text(21402));
  EXPECT_EQ(dialog.Command[2]->text(), Text(21403));
  // isHidden() is asked because the dialog is never shown here: isVisible() would be false for
  // every button, hidden on purpose or not.
  EXPECT_TRUE(dialog.Command[0]->isHidden() && dialog.Command[3]->isHidden());
}

TEST_F(RecordingWindowTest, AudioReadReachesTheListOnlyThroughOk) {
  ListRecordingAtRow2();
  // Cancel comes first because it leaves the list without audio, so the second pass starts from
  // the same state. After OK the audio would already be there.
  for (const bool ok : {false, true}) {
    SCOPED_TRACE(ok ? "OK" : "Cancel");
    RecordingState().CurrentRecordingRow = 2;
    Frm_X_Record dialog;
    dialog.show();
    dialog.Command[2]->click();
    // The dialog stays while its session runs.
    EXPECT_EQ(Link().SessionKind, kRecordingAudioSession);
    EXPECT_FALSE(dialog.CommandOK->isEnabled() || dialog.CommandCancel->isEnabled());
    dialog.reject();
    dialog.close();
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_TRUE(RunUntilEnded());
    // The dialog shows the audio as soon as the session ends, in both passes, while the list gets
    // it only when OK is clicked.
    EXPECT_EQ(dialog.Text1_4->toPlainText(), "A0A1A2A3A4A5A6A7A8A9AAABACADAEAF\nB0B1B2B3");
    EXPECT_EQ(dialog.Combo1[1]->currentText(), Text(91001));

    (ok ? dialog.CommandOK : dialog.CommandCancel)->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(model::Working().RecordingAudios[1].Audio, ok ? Counting(20, 0xA0) : QByteArray());
    EXPECT_EQ(model::Working().RecordingAudios[1].Loaded, ok ? 1 : 0);
    EXPECT_EQ(model::Working().Recordings[1].Valid, 1);
  }
}

TEST_F(RecordingWindowTest, ExportWritesTheDialogsCopyUnlessTheChooserIsCancelled) {
  ListRecordingAtRow2();
  model::Working().RecordingAudios[1] = {1, Counting(20, 0xA0)};
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("rec.bin"));
  platform::ScriptedFileChooser chooser;
  platform::ScopedFileChooser scoped(&chooser);
  // The answers are used in order: the empty one stands for a cancelled chooser, the path for a
  // chosen file.
  chooser.QueueAnswers({std::nullopt, path});
  RecordingState().CurrentRecordingRow = 2;
  Frm_X_Record dialog;

  dialog.Command[1]->click();  // cancelled
  EXPECT_FALSE(QFile::exists(path));
  dialog.Command[1]->click();
  // Nothing was changed in the dialog, so its copy still equals the list entry and the expected
  // bytes can be made from the list.
  EXPECT_EQ(
      testsupport::ReadFileBytes(path),
      RecordingExportBytes(model::Working().Recordings[1], model::Working().RecordingAudios[1]));
  // Two requests show that the cancelled click asked as well. This has to hold before the second
  // one is looked at.
  ASSERT_EQ(chooser.Requests().size(), 2u);
  EXPECT_EQ(chooser.Requests()[1].kind, platform::ScriptedFileChooser::Kind::Save);
  EXPECT_TRUE(chooser.Requests()[1].request.filters.isEmpty());
  EXPECT_TRUE(Shown().isEmpty());
}

TEST_F(RecordingWindowTest, NoWindowShowsATextInPartInAnyLanguage) {
  // Indexed by the language number; the empty text fills place 0.
  const QStringList names = {QString(), QStringLiteral("en"), QStringLiteral("zh_CN"),
                             QStringLiteral("zh_TW")};
  ListRecordingAtRow2();
  // Index 1 is left out because it already holds the recording of row 2. For k = 3, row 4 gets
  // number 4, direction 0 and 4000 bytes. Together with row 2 all three directions are listed.
  for (int k : {0, 2, 3}) {
    RecordingFields f;
    f.no = static_cast<uint32_t>(k + 1);
    f.dir = static_cast<uint8_t>(k % 3);
    f.callType = static_cast<uint8_t>(k % 3);
    f.bytes = 1000u * static_cast<uint32_t>(k + 1);
    f.callId = {0x00, 0x01, 0x00, static_cast<uint8_t>(k)};
    PutListEntry(k, f);
  }
  model::Working().RecordingAudios[1] = {1, Counting(20, 0xA0)};
  testsupport::ForEachLanguage([&](int16_t language) {
    SCOPED_TRACE(language);
    for (const bool playback : {false, true}) {
      // A new window for each language and mode, so its captions and widths are worked out afresh.
      Frm_Opt_Record window;
      window.Rules().ShowDataByComm();
      // Puts the window into playback mode directly, without a session, so that the mode button's
      // other caption is measured too.
      if (playback) window.Rules().Command_PlayMode_Over(false);
      window.show();
      // Lets the layout settle, since the texts are measured against the final sizes.
      QApplication::processEvents();
      // Comparing with an empty list makes a failure print the clipped texts themselves.
      EXPECT_EQ(testsupport::ClippedTexts(&window), QStringList());
      EXPECT_EQ(testsupport::AccessKeyFaults(&window), QStringList());
      // Every column shows without scrolling sideways.
      EXPECT_FALSE(window.MSFlexGrid1->horizontalScrollBar()->isVisible());
      // Only the normal mode is saved, as both modes would write to the same name.
      if (!playback) testsupport::SaveScreenshot(&window, "recordings-" + names[language]);
    }
    RecordingState().CurrentRecordingRow = 2;
    Frm_X_Record dialog;
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList());
    EXPECT_EQ(testsupport::AccessKeyFaults(&dialog), QStringList());
    // The title belongs to the window frame and not to a widget inside, so its width is compared
    // separately, measured in the dialog's own font.
    EXPECT_GE(dialog.width(), dialog.fontMetrics().horizontalAdvance(dialog.windowTitle()));
    testsupport::SaveScreenshot(&dialog, "recording-dialog-" + names[language]);
  });
}

}  // namespace
}  // namespace radiolink
