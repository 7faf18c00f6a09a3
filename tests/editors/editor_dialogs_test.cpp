// The record editor dialogs as the user meets them, on the offscreen
// platform: opened from their grids of a full data set by Enter and by a
// double click, stepped, stored and cancelled; the boxes' key filter for
// typed, pasted and composed text; the main window drawing the rows stored;
// every caption whole in the three languages, with pictures of each dialog.
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <algorithm>

#include "editor_dialog_fixture.h"
#include "editors/ui/record_editor_dialog.h"
#include "editors/ui/record_editor_table.h"
#include "model/grid_layout.h"
#include "model/lang_text.h"
#include "platform/codec.h"
#include "platform/ini_file.h"
#include "shell/grid_model.h"
#include "shell/shell_fixture.h"
#include "shell/ui/dialog_seams.h"
#include "shell/ui/frm_main.h"
#include "shell/ui/grid_view.h"
#include "support/full_data_set.h"
#include "support/gui_helpers.h"

namespace {

using editors::ui::RecordEditorDialog;
using editortest::Child;
using editortest::EditorDialogTest;
using editortest::TypeInto;

// The record bytes of a row of a list kind.
QByteArray RecordBytes(int16_t kind, int32_t row) {
  model::DataSet& w = model::Working();
  const size_t i = static_cast<size_t>(row - 1);
  auto bytes = [](const auto& record) {
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
  };
  switch (kind) {
    case model::kListRadioIds:
      return bytes(w.RadioIds[i]);
    case model::kListAddressBook:
      return bytes(w.AddressBook[i]);
    case model::kListPresetSms:
      return bytes(w.PresetSms()[i]);
    case model::kListFmChannels:
      return bytes(w.FmChannels[i]);
    case model::kListEncryptionKeys:
      return bytes(w.EncryptionKeys[i]);
    default:
      return bytes(w.AutoRepFreqs[i]);
  }
}

struct EditorCase {
  int16_t kind;
  const char* dialog;
  const char* box;  // the box the user types into
  QString typed;
  int column;  // the grid column that shows it
  QString cell;
};

const EditorCase kEditors[] = {
    {model::kListRadioIds, "Frm_X_Person", "Text1_1", QStringLiteral("Edited"), 3,
     QStringLiteral("Edited")},
    {model::kListAddressBook, "Frm_X_CB", "Text1_1", QStringLiteral("Edited"), 2,
     QStringLiteral("Edited")},
    {model::kListPresetSms, "Frm_X_SMS", "Text1_1", QStringLiteral("Edited"), 4,
     QStringLiteral("Edited")},
    {model::kListFmChannels, "Frm_X_FM", "Text1_0", QStringLiteral("99.5"), 1,
     QStringLiteral("99.50")},
    {model::kListEncryptionKeys, "Frm_X_EMG_Code", "Text1_0", QStringLiteral("12ab"), 1,
     QStringLiteral("12AB")},
    {model::kListAutoRepeaterOffsets, "Frm_X_AutoRepFreq", "Text1_0", QStringLiteral("5"), 1,
     QStringLiteral("5.00000 MHz")},
};

TEST_F(EditorDialogTest, EachEditorOpensFromItsGridStepsStoresAndCancels) {
  StartWithFullData();
  for (const EditorCase& c : kEditors) {
    SCOPED_TRACE(c.dialog);
    // Enter on row 5, column 2: the editor of the kind on that row; Next and
    // Previous step; Cancel after typing leaves the record as it was.
    QByteArray before;
    Grid(c.kind)->setCurrentIndex(Grid(c.kind)->model()->index(4, 2));
    OpenRow(c.kind, 5, false, [&](RecordEditorDialog* dialog) {
      EXPECT_EQ(dialog->objectName(), QLatin1String(c.dialog));
      EXPECT_EQ(dialog->windowTitle(), dialog->Rules().Title());
      EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("---5")));
      EXPECT_EQ(model::Positions().CurListCol[c.kind], 2);
      dialog->Command_Next->click();
      EXPECT_EQ(model::Positions().CurListRow[c.kind], 6);
      EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("---6")));
      dialog->Command_Prev->click();
      EXPECT_EQ(model::Positions().CurListRow[c.kind], 5);
      before = RecordBytes(c.kind, 5);
      TypeInto(Child<QWidget>(dialog, c.box), c.typed);
      dialog->CommandCancel->click();
      EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_EQ(RecordBytes(c.kind, 5), before);

    // A double click on row 7 and OK store what was typed; the grid shows it.
    OpenRow(c.kind, 7, true, [&](RecordEditorDialog* dialog) {
      EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("---7")));
      TypeInto(Child<QWidget>(dialog, c.box), c.typed);
      dialog->CommandOK->click();
      EXPECT_FALSE(dialog->isVisible());
    });
    EXPECT_EQ(Cell(c.kind, 7, c.column), c.cell);
  }
}

TEST_F(EditorDialogTest, TheMainWindowShowsEveryRowTheEditorStored) {
  StartWithFullData();
  QSignalSpy changed(&shell::Grid(model::kListRadioIds), &QAbstractItemModel::dataChanged);
  OpenRow(model::kListRadioIds, 10, false, [&](RecordEditorDialog* dialog) {
    QWidget* name = Child<QWidget>(dialog, "Text1_1");
    TypeInto(name, QStringLiteral("Ten"));
    dialog->Command_Prev->click();
    TypeInto(name, QStringLiteral("Nine"));
    dialog->Command_Prev->click();
    TypeInto(name, QStringLiteral("Eight"));
    dialog->CommandOK->click();
  });
  QList<int> rows;
  for (const QList<QVariant>& signal : changed) rows << signal.at(0).toModelIndex().row() + 1;
  // Rows 10 and 9 were drawn by the editor as it stepped, row 8 by the window.
  EXPECT_EQ(rows, (QList<int>{10, 9, 8}));
  EXPECT_EQ(Cell(model::kListRadioIds, 10, 3), QStringLiteral("Ten"));
  EXPECT_EQ(Cell(model::kListRadioIds, 9, 3), QStringLiteral("Nine"));
  EXPECT_EQ(Cell(model::kListRadioIds, 8, 3), QStringLiteral("Eight"));
  EXPECT_EQ(Cell(model::kListRadioIds, 7, 3), QStringLiteral("Radio 7"));
}

TEST_F(EditorDialogTest, FilteredBoxesTakeOnlyTheirClassHoweverTheTextComesIn) {
  StartWithFullData();
  OpenRow(model::kListRadioIds, 3, false, [&](RecordEditorDialog* dialog) {
    auto* id = Child<QLineEdit>(dialog, "Text1_0");
    auto* name = Child<QLineEdit>(dialog, "Text1_1");
    // Entering selects the whole text; typed letters and Enter insert nothing,
    // Enter moves on; Backspace works.
    id->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(id->selectedText(), QStringLiteral("2000003"));
    QTest::keyClicks(id, QStringLiteral("12a."));
    EXPECT_EQ(id->text(), QStringLiteral("12"));
    QTest::keyClick(id, Qt::Key_Backspace);
    EXPECT_EQ(id->text(), QStringLiteral("1"));
    QTest::keyClick(id, Qt::Key_Return);
    EXPECT_EQ(id->text(), QStringLiteral("1"));
    EXPECT_TRUE(name->hasFocus());
    EXPECT_TRUE(dialog->isVisible());
    // A paste from the context menu keeps the digits; Ctrl+V pastes nothing.
    QApplication::clipboard()->setText(QStringLiteral("1.5"));
    id->clear();
    QTest::keyClick(id, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(id->text(), QString());
    id->paste();
    EXPECT_EQ(id->text(), QStringLiteral("15"));
    // So does the text an input method commits.
    id->clear();
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("４2-7"));
    QApplication::sendEvent(id, &commit);
    EXPECT_EQ(id->text(), QStringLiteral("27"));
    // A name box takes what it is given, cut to its 16 bytes.
    name->clear();
    QApplication::clipboard()->setText(QStringLiteral("中bcdefghijklmnop"));
    name->paste();
    EXPECT_EQ(name->text(), QStringLiteral("中bcdefghijklmno"));
    dialog->CommandCancel->click();
  });
  OpenRow(model::kListEncryptionKeys, 3, false, [&](RecordEditorDialog* dialog) {
    auto* key = Child<QLineEdit>(dialog, "Text1_0");
    key->selectAll();
    QApplication::clipboard()->setText(QStringLiteral("ab"));
    key->paste();
    EXPECT_EQ(key->text(), QStringLiteral("AB"));
    // The enhanced key box empties on entering and shows the key again on leaving.
    auto* enhanced = Child<QLineEdit>(dialog, "Text1_1");
    enhanced->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(enhanced->text(), QString());
    EXPECT_EQ(enhanced->maxLength(), 4);
    key->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(key->text(), QStringLiteral("00AB"));
    EXPECT_EQ(enhanced->text().size(), 30);
    dialog->CommandCancel->click();
  });
  // A number the filter would not let in is shown as the record holds it, and
  // leaving the box empties it, since it is no number.
  model::CBData& entry = model::Working().AddressBook[2];
  platform::SetFixedText(entry.CallID, QStringLiteral("12*3"), '\0');
  entry.Num = 4;
  const model::CBData before = entry;
  OpenRow(model::kListAddressBook, 3, false, [&](RecordEditorDialog* dialog) {
    auto* number = Child<QLineEdit>(dialog, "Text1_0");
    EXPECT_EQ(number->text(), QStringLiteral("12*3"));
    number->setFocus(Qt::TabFocusReason);
    Child<QLineEdit>(dialog, "Text1_1")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(number->text(), QString());
    dialog->CommandCancel->click();
  });
  EXPECT_EQ(std::memcmp(&entry, &before, sizeof before), 0);
  OpenRow(model::kListFmChannels, 3, false, [&](RecordEditorDialog* dialog) {
    auto* frequency = Child<QLineEdit>(dialog, "Text1_0");
    frequency->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(frequency, QStringLiteral("9x5.5"));
    EXPECT_EQ(frequency->text(), QStringLiteral("95.5"));
    dialog->CommandCancel->click();
  });
}

TEST_F(EditorDialogTest, TheVfoRowAndHiddenControlsShowAsTheirRulesSay) {
  StartWithFullData();
  OpenRow(model::kListFmChannels, 101, false, [&](RecordEditorDialog* dialog) {
    EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("---VFO1")));
    EXPECT_FALSE(Child<QComboBox>(dialog, "Combo1")->isEnabled());
    EXPECT_FALSE(dialog->Command_Next->isEnabled());
    EXPECT_TRUE(dialog->Command_Prev->isEnabled());
  });
  OpenRow(model::kListPresetSms, 1, false, [&](RecordEditorDialog* dialog) {
    for (const char* hidden :
         {"Text1_0", "Label1_0", "Combo1", "Label2", "Combo2", "Label3", "CommandClose"})
      EXPECT_TRUE(Child<QWidget>(dialog, hidden)->isHidden()) << hidden;
    EXPECT_FALSE(dialog->Command_Prev->isEnabled());
    // Enter in the message box starts a new line; the record holds CR LF.
    auto* text = Child<QPlainTextEdit>(dialog, "Text1_1");
    text->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(text->textCursor().selectedText(), QStringLiteral("Preset message number 1"));
    QTest::keyClicks(text, QStringLiteral("one"));
    QTest::keyClick(text, Qt::Key_Return);
    QTest::keyClicks(text, QStringLiteral("two"));
    EXPECT_TRUE(dialog->isVisible());
    dialog->CommandOK->click();
  });
  EXPECT_EQ(QByteArray(model::Working().PresetSms()[0].Context, 9), QByteArray("one\r\ntwo\0", 9));
  EXPECT_EQ(Cell(model::kListPresetSms, 1, 4), QStringLiteral("one|two"));
}

TEST_F(EditorDialogTest, NoCaptionIsShownInPartInAnyLanguage) {
  StartWithFullData();
  const char* const languages[] = {"", "en", "zh_CN", "zh_TW"};
  testsupport::ForEachLanguage([&](int16_t language) {
    for (const editors::ui::RecordEditorEntry& entry : editors::ui::RecordEditors()) {
      model::Positions().CurListRow[entry.kind] = model::GridRowCount(entry.kind) - 1;
      const std::unique_ptr<RecordEditorDialog> dialog = entry.make(&Window());
      ASSERT_TRUE(dialog->IsOpen());
      dialog->show();
      QApplication::processEvents();
      SCOPED_TRACE(dialog->objectName().toStdString() + " " + languages[language]);
      EXPECT_EQ(testsupport::ClippedTexts(dialog.get()), QStringList());
      // Not resizable, and as wide as the title needs.
      EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
      EXPECT_GE(dialog->width(), dialog->fontMetrics().horizontalAdvance(dialog->windowTitle()));
      EXPECT_EQ(dialog->CommandOK->text(), model::LangText(90000));
      EXPECT_EQ(dialog->Command_Prev->text(), QStringLiteral("&Previous"));
      // OK, Cancel, Previous and Next each have an access key no other
      // control of the dialog has.
      EXPECT_EQ(testsupport::AccessKeyFaults(dialog.get(), editortest::kStepButtons),
                QStringList());
      testsupport::SaveScreenshot(
          dialog.get(), QStringLiteral("editor-%1-%2")
                            .arg(dialog->objectName(), QLatin1String(languages[language])));
    }
  });
}

// The access keys work as a desktop user expects, in every language: Alt+N
// and Alt+P step to the next and the previous row, Alt+C closes the dialog
// and stores nothing of what was typed; also in an editor with member lists,
// whose order buttons have access keys of their own.
TEST_F(EditorDialogTest, TheStepButtonsAnswerTheirAccessKeysInEveryLanguage) {
  StartWithFullData();
  const struct {
    int16_t kind;
    const char* nameBox;
    QString (*name)(int32_t row);
    // The keys of OK and Cancel differ by language; those of the order
    // buttons do not.
    bool everyLanguage;
  } editors[] = {
      {model::kListRadioIds, "Text1_1",
       [](int32_t row) { return platform::FixedText(model::Working().RadioIds[row - 1].Name); },
       true},
      {model::kListZones, "Text1_1",
       [](int32_t row) { return platform::FixedText(model::Working().Zones[row - 1].ZoneName); },
       false},
  };
  testsupport::ForEachLanguage([&](int16_t language) {
    for (const auto& e : editors) {
      if (!e.everyLanguage && language != 1) continue;
      SCOPED_TRACE(std::to_string(e.kind) + " in language " + std::to_string(language));
      model::Positions().CurListRow[e.kind] = 2;
      const QString name = e.name(3);
      const auto& table = editors::ui::RecordEditors();
      const auto entry = std::find_if(table.begin(), table.end(),
                                      [&e](const auto& entry) { return entry.kind == e.kind; });
      ASSERT_NE(entry, table.end());
      const std::unique_ptr<RecordEditorDialog> dialog = entry->make(&Window());
      ASSERT_TRUE(dialog->IsOpen());
      dialog->show();
      dialog->activateWindow();
      ASSERT_TRUE(testsupport::WaitUntilActive(dialog.get()));
      const auto step = [&](Qt::Key key, int32_t row) {
        QTest::keyClick(dialog.get(), key, Qt::AltModifier);
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->Rules().Row() == row; }));
      };
      step(Qt::Key_N, 3);
      step(Qt::Key_P, 2);
      step(Qt::Key_N, 3);
      QTest::keyClick(dialog->findChild<QLineEdit*>(QLatin1String(e.nameBox)), Qt::Key_X);
      QTest::keyClick(dialog.get(), Qt::Key_C, Qt::AltModifier);
      EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }));
      EXPECT_EQ(e.name(3), name);
    }
  });
}

TEST(EditorCaptions, EveryCaptionIdOfTheEditorsHasATextInEveryLanguage) {
  testsupport::ScopedProgramFolders folders;
  const QString folder = testsupport::SourceResourcesFolder() + QStringLiteral("/language");
  std::vector<int> ids;
  for (const editors::ui::RecordEditorEntry& entry : editors::ui::RecordEditors()) {
    model::Positions().CurListRow[entry.kind] = 1;
    const std::unique_ptr<RecordEditorDialog> dialog = entry.make(nullptr);
    const std::vector<int> own = dialog->CaptionIds();
    ids.insert(ids.end(), own.begin(), own.end());
  }
  model::ResetListPositions();
  ASSERT_GE(ids.size(), 12u);
  for (const char* name : {"english.ini", "chinese.ini", "Tchinese.ini"}) {
    platform::IniFile file(folder + u'/' + QLatin1String(name));
    for (int id : ids)
      EXPECT_FALSE(file.Value(QStringLiteral("OTHER"), QString::number(id)).isEmpty())
          << name << " " << id;
  }
}

}  // namespace
