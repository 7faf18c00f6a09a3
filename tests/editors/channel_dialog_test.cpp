// The channel dialog and the contact picker as the user meets them, on a
// full data set: opened from the channel grid, stepped and stored through the
// 200 ms save, left before the save, opened on the channel template from the
// Tools menu; the contact chosen in the picker; the name box, the frame and
// the check boxes; every caption whole in the three languages, with pictures.
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <cstring>

#include "editor_dialog_fixture.h"
#include "editors/channel_editor.h"
#include "editors/contact_picker.h"
#include "editors/ui/frm_contact_sel.h"
#include "editors/ui/frm_x_ch.h"
#include "model/band.h"
#include "model/channel_template.h"
#include "model/lang_text.h"
#include "model/lookups.h"

namespace {

using editors::ui::Frm_Contact_Sel;
using editors::ui::Frm_X_CH;
using editortest::Child;
using editortest::EditorDialogTest;
using editortest::TypeInto;

// Column of the channel grid that the tests read through Cell and compare with names such as
// "Channel 7".
constexpr int kNameColumn = 8;

// A button of the channel dialog, and the 200 ms its save waits for.
void PressAndWait(Frm_X_CH* dialog, QPushButton* button) {
  // The click only starts Timer_OK; the save follows when the timer fires, so the timer must be
  // running straight after the click.
  button->click();
  EXPECT_TRUE(dialog->Timer_OK->isActive());
  // Waits in 10 ms steps for up to about 2 seconds. QTest::qWait runs the event loop, without
  // which the timer could not fire; the limit keeps a timer that does not stop from hanging the
  // test.
  for (int waited = 0; dialog->Timer_OK->isActive() && waited < 2000; waited += 10)
    QTest::qWait(10);
  // Handles events the save left queued, so that title, grid and visibility are up to date when
  // the caller checks them.
  QApplication::processEvents();
}

// A channel's bytes, its name as text: a stored name ends in a 0 byte.
QByteArray ChannelBytes(int row) {
  // Rows count from 1 and the array from 0. The record is copied, because the name is blanked
  // below and the working data must stay as it is.
  model::CHData ch = model::Working().Channels[static_cast<size_t>(row - 1)];
  const QString name = platform::FixedText(ch.Name);
  // The bytes behind a name's closing 0 may differ although the text is the same. The field is
  // zeroed here and the text appended instead, so that two records compare by their name's text
  // and by the raw bytes of the rest.
  std::memset(ch.Name, 0, sizeof ch.Name);
  return QByteArray(reinterpret_cast<const char*>(&ch), sizeof ch) + name.toUtf8();
}

// Saving may change the channel template and the contact pick, which outlive a test: the template
// is put back and the pick emptied after each one.
class ChannelDialogTest : public EditorDialogTest {
 protected:
  void SetUp() override {
    EditorDialogTest::SetUp();
    savedTemplate_ = model::ChannelTemplate();
  }
  void TearDown() override {
    model::ChannelTemplate() = savedTemplate_;
    editors::Pick() = {};
    EditorDialogTest::TearDown();
  }
  // Opens a channel row by Enter and works the channel dialog.
  void OpenChannel(int32_t row, const std::function<void(Frm_X_CH*)>& drive) {
    // The callback works the dialog while it is open. A dialog of another class gives a null cast,
    // and the ASSERT then leaves the callback before drive is called.
    OpenRow(model::kListChannels, row, false, [&](editors::ui::RecordEditorDialog* dialog) {
      auto* channel = qobject_cast<Frm_X_CH*>(dialog);
      ASSERT_NE(channel, nullptr);
      drive(channel);
    });
  }
  model::CHData savedTemplate_{};
};

TEST_F(ChannelDialogTest, PreviousThreeTimesThenOkLeavesEveryRowAsStored) {
  StartWithFullData();
  QByteArray before[4];
  // Rows 7 to 10 as they were before the dialog touches them: before[0] is row 7 and before[3] is
  // row 10.
  for (int i = 0; i < 4; ++i) before[i] = ChannelBytes(7 + i);
  // A spy records signals from its construction on, so it must exist before the first save.
  QSignalSpy changed(&shell::Grid(model::kListChannels), &QAbstractItemModel::dataChanged);
  OpenChannel(10, [&](Frm_X_CH* dialog) {
    EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("---10")));
    // Each Previous saves the row being left and then shows the one before it: 10 is saved and 9
    // shown, 9 saved and 8 shown, 8 saved and 7 shown. The OK below saves row 7.
    for (int row : {9, 8, 7}) {
      PressAndWait(dialog, dialog->Command_Prev);
      EXPECT_EQ(model::Positions().CurListRow[model::kListChannels], row);
      EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("---") + QString::number(row)));
    }
    PressAndWait(dialog, dialog->CommandOK);
    EXPECT_FALSE(dialog->isVisible());
  });
  QList<int> rows;
  // The first argument of dataChanged is the top left index, whose row counts from 0; adding 1
  // gives the channel row. One signal per save is expected, in the order of saving.
  for (const QList<QVariant>& signal : changed) rows << signal.at(0).toModelIndex().row() + 1;
  EXPECT_EQ(rows, (QList<int>{10, 9, 8, 7}));
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(ChannelBytes(7 + i), before[i]) << 7 + i;
    EXPECT_EQ(Cell(model::kListChannels, 7 + i, kNameColumn),
              QStringLiteral("Channel %1").arg(7 + i));
  }
}

TEST_F(ChannelDialogTest, NextFromTheLastMemoryShowsVfoAWithItsNameBoxDisabled) {
  StartWithFullData();
  OpenChannel(4000, [&](Frm_X_CH* dialog) {
    auto* name = Child<QLineEdit>(dialog, "Text3");
    EXPECT_TRUE(name->isEnabled());
    PressAndWait(dialog, dialog->Command_Next);
    EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("---VFO A")));
    EXPECT_FALSE(name->isEnabled());
    // Index 4000 is row 4001, the first row behind the 4000 memories.
    EXPECT_EQ(name->text(), platform::FixedText(model::Working().Channels[4000].Name));
    EXPECT_TRUE(dialog->FrameFields->isEnabled());
    PressAndWait(dialog, dialog->Command_Next);
    EXPECT_TRUE(dialog->windowTitle().endsWith(QStringLiteral("---VFO B")));
    // VFO B is row 4002, the last one, so there is nothing left to step to.
    EXPECT_FALSE(dialog->Command_Next->isEnabled());
  });
}

TEST_F(ChannelDialogTest, CancelBeforeTheSaveStoresNothing) {
  StartWithFullData();
  const QByteArray before = ChannelBytes(5);
  OpenChannel(5, [&](Frm_X_CH* dialog) {
    auto* name = Child<QLineEdit>(dialog, "Text3");
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Renamed"));
    dialog->CommandOK->click();
    EXPECT_TRUE(dialog->Timer_OK->isActive());
    // Cancel comes while the 200 ms timer started by OK is still running, and has to stop it as
    // well as close the dialog.
    dialog->CommandCancel->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_FALSE(dialog->Timer_OK->isActive());
    // Longer than the timer's 200 ms: a save that was still pending would run here and show up in
    // the comparison below.
    QTest::qWait(300);
  });
  EXPECT_EQ(ChannelBytes(5), before);
  EXPECT_EQ(Cell(model::kListChannels, 5, kNameColumn), QStringLiteral("Channel 5"));
}

TEST_F(ChannelDialogTest, TheNameBoxRulesTheFrameAndTakesNoBar) {
  StartWithFullData();
  OpenChannel(3, [&](Frm_X_CH* dialog) {
    auto* name = Child<QLineEdit>(dialog, "Text3");
    auto* power = Child<QComboBox>(dialog, "Combo1_1");
    name->setFocus(Qt::TabFocusReason);
    name->selectAll();
    // With the whole text selected, one Backspace empties the box, and an empty name disables the
    // frame and the power list with it.
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_EQ(name->text(), QString());
    EXPECT_FALSE(dialog->FrameFields->isEnabled());
    EXPECT_FALSE(power->isEnabled());
    QTest::keyClicks(name, QStringLiteral("A|B"));
    EXPECT_EQ(name->text(), QStringLiteral("AB"));
    EXPECT_TRUE(power->isEnabled());
    // Pasted from the context menu, the bar does not get in either.
    QApplication::clipboard()->setText(QStringLiteral("|C|"));
    // The cursor stands behind "AB", so pasting "|C|" adds just the C.
    name->paste();
    EXPECT_EQ(name->text(), QStringLiteral("ABC"));
    // The editor behind the dialog must hold the filtered text too, since the save takes the name
    // from there.
    EXPECT_EQ(dialog->Channel().Box(editors::ChannelEditor::kName).text, QStringLiteral("ABC"));
    // Enter in the name box is the dialog's OK.
    QTest::keyClick(name, Qt::Key_Return);
    EXPECT_TRUE(dialog->Timer_OK->isActive());
    // Waits for the dialog to close rather than for the timer, because the grid cell is read after
    // that.
    for (int waited = 0; dialog->isVisible() && waited < 2000; waited += 10) QTest::qWait(10);
  });
  EXPECT_EQ(Cell(model::kListChannels, 3, kNameColumn), QStringLiteral("ABC"));
}

TEST_F(ChannelDialogTest, ControlsFollowTheRulesAfterEveryClick) {
  StartWithFullData();
  model::CHData& ch = model::Working().Channels[0];
  // Set before the dialog opens, because loading the row reads them: talkaround ticked, and CTCSS
  // as the decode type.
  ch.TalkAround = 1;
  ch.Dec_Type = 1;
  OpenChannel(1, [&](Frm_X_CH* dialog) {
    QCheckBox* reverse = dialog->Check1[editors::ChannelEditor::kReverse];
    QCheckBox* talkaround = dialog->Check1[editors::ChannelEditor::kTalkaround];
    EXPECT_TRUE(talkaround->isChecked());
    // Clicks near the left edge, where the box itself is drawn: a QCheckBox does not react to a
    // click in the empty space beside its caption.
    QTest::mouseClick(reverse, Qt::LeftButton, {}, QPoint(5, reverse->height() / 2));
    EXPECT_TRUE(reverse->isChecked());
    EXPECT_FALSE(talkaround->isChecked());
    // A side's CTCSS and DCS lists stand in one place.
    auto* decodeType = Child<QComboBox>(dialog, "Combo1_3");
    auto* ctcss = Child<QComboBox>(dialog, "Combo3_0");
    auto* dcs = Child<QComboBox>(dialog, "Combo3_2");
    EXPECT_TRUE(ctcss->isVisible());
    EXPECT_FALSE(dcs->isVisible());
    // setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so the
    // test emits it itself to reach the dialog's rule.
    decodeType->setCurrentIndex(2);
    emit decodeType->activated(2);
    EXPECT_FALSE(ctcss->isVisible());
    EXPECT_TRUE(dcs->isVisible());
    EXPECT_EQ(dcs->geometry().topLeft(), ctcss->geometry().topLeft());
    // The type enables its frame's controls.
    auto* type = Child<QComboBox>(dialog, "Combo1_0");
    // Channel 1 is analogue at first and has no contact; choosing type 1 below turns the contact
    // on and the tone types off.
    EXPECT_FALSE(dialog->Command_Contact->isEnabled());
    type->setCurrentIndex(1);
    emit type->activated(1);
    EXPECT_TRUE(dialog->Command_Contact->isEnabled());
    EXPECT_FALSE(decodeType->isEnabled());
    EXPECT_EQ(Child<QLabel>(dialog, "Label2_7")->text(), model::LangText(20081));
  });
}

TEST_F(ChannelDialogTest, TheContactButtonTakesTheContactChosenInThePicker) {
  StartWithFullData();
  // Channel 2 is digital with contact index 1.
  QString chosen;
  OpenChannel(2, [&](Frm_X_CH* dialog) {
    EXPECT_EQ(dialog->Command_Contact->text(), model::ContactNameByIndex(1));
    EXPECT_EQ(dialog->Command_Contact->toolTip(),
              QString::number(model::ContactIdByIndex(1)) + u' ' + model::ContactCallTypeText(1));
    // Set up before the click on the contact button, because that click does not return until the
    // modal picker is closed.
    testsupport::AnswerNextModal([&](QWidget* modal) {
      auto* picker = qobject_cast<Frm_Contact_Sel*>(modal);
      ASSERT_NE(picker, nullptr);
      EXPECT_EQ(picker->windowTitle(), model::LangText(99119));
      QTableView* grid = picker->MSFlexGrid1;
      // The picker opens on the channel's own contact, whose cell shows the long form: name, ID
      // and call type.
      const QModelIndex current = grid->currentIndex();
      EXPECT_EQ(current.data().toString(),
                editors::PickLongForm({model::ContactNameByIndex(1), model::ContactIdByIndex(1),
                                       model::ContactCallTypeText(1)}));
      // Moving right makes the next entry the current one. The index kept in "current" still names
      // the cell that was left, which goes back to the plain name.
      QTest::keyClick(grid, Qt::Key_Right);
      EXPECT_EQ(current.data().toString(), model::ContactNameByIndex(1));
      // Read before Return closes the picker, for the checks that follow.
      chosen =
          picker->Picker().Entries()[static_cast<size_t>(picker->Picker().LongFormEntry())].name;
      QTest::keyClick(grid, Qt::Key_Return);
      EXPECT_FALSE(picker->isVisible());
    });
    dialog->Command_Contact->click();
    EXPECT_EQ(dialog->Command_Contact->text(), chosen);
    PressAndWait(dialog, dialog->CommandOK);
  });
  // An empty text would mean that the picker's steps did not run to their end, which the checks
  // below could not tell from a wrong choice.
  ASSERT_FALSE(chosen.isEmpty());
  EXPECT_NE(chosen, model::ContactNameByIndex(1));
  // The channel stores an index, not a name; it is turned back into a name to compare it with the
  // choice.
  EXPECT_EQ(model::ContactNameByIndex(model::Working().Channels[1].Call_ID), chosen);
}

TEST_F(ChannelDialogTest, TheToolsMenuOpensTheTemplateWithoutSteps) {
  StartWithFullData();
  QAction* item = Window().ActionNamed(QStringLiteral("MnuToolDefaultCH"));
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  bool shown = false;
  testsupport::AnswerNextModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<Frm_X_CH*>(modal);
    ASSERT_NE(dialog, nullptr);
    // Tells below that the dialog did open: without it, a menu item that does nothing would skip
    // the checks in here unnoticed.
    shown = true;
    EXPECT_TRUE(dialog->Channel().DefaultMode());
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Default Channel"));
    EXPECT_TRUE(dialog->Command_Prev->isHidden());
    EXPECT_TRUE(dialog->Command_Next->isHidden());
    EXPECT_TRUE(testsupport::ClippedTexts(dialog).isEmpty());
    auto* name = Child<QLineEdit>(dialog, "Text3");
    name->selectAll();
    QTest::keyClicks(name, QStringLiteral("Template"));
    PressAndWait(dialog, dialog->CommandOK);
    EXPECT_FALSE(dialog->isVisible());
  });
  item->trigger();
  EXPECT_TRUE(shown);
  // The mode is a flag outside the dialog. Left on, it would make the next channel row open as the
  // template.
  EXPECT_FALSE(editors::DefaultChannelMode());
  EXPECT_EQ(platform::FixedText(model::ChannelTemplate().Name), QStringLiteral("Template"));
  // The template file holds one stored channel record of 214 bytes.
  EXPECT_EQ(testsupport::ReadFileBytes(model::DefaultChannelFilePath()).size(), 214);
}

// A channel stored outside the band (438.5 with a 440 - 480 band): Tab
// through its receive box says nothing and goes on to the next control; a
// value typed outside the band is corrected with the warning.
TEST_F(ChannelDialogTest, TabThroughAnUnchangedFrequencySaysNothing) {
  StartWithFullData();
  // ParseBandLimits works from BandText, so the text has to be set first.
  model::Globals().BandText = model::GetBandText(4);
  ASSERT_TRUE(model::ParseBandLimits());
  model::Working().Channels[2].RX_Fre = 438.5;
  // Dup 0 means transmit equals receive, so both boxes start at 438.5.
  model::Working().Channels[2].Dup = 0;
  OpenChannel(3, [&](Frm_X_CH* dialog) {
    auto* rx = Child<QLineEdit>(dialog, "Text1_0");
    rx->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QTest::keyClick(rx, Qt::Key_Tab);
    EXPECT_EQ(rx->text(), QStringLiteral("438.50000"));
    EXPECT_EQ(QApplication::focusWidget(), Child<QWidget>(dialog, "Combo1_0"));
    EXPECT_TRUE(notifier_.Texts().isEmpty());

    // 435 is typed this time, so the band check applies: the nearest edge of 440 - 480 is 440, and
    // one warning is shown.
    rx->selectAll();
    TypeInto(rx, QStringLiteral("435"));
    QTest::keyClick(rx, Qt::Key_Tab);
    EXPECT_EQ(rx->text(), QStringLiteral("440.00000"));
    EXPECT_EQ(notifier_.Texts(), QStringList{model::LangText(2001)});
  });
}

TEST_F(ChannelDialogTest, NoCaptionIsShownInPartInAnyLanguage) {
  StartWithFullData();
  // An analogue channel with both tone lists shown, and a digital one.
  model::CHData& analogue = model::Working().Channels[0];
  // Decode type 1 shows the CTCSS list and encode type 2 the DCS list, so one channel covers both
  // kinds of list.
  analogue.Dec_Type = 1;
  analogue.Enc_Type = 2;
  analogue.RPGA = 1;
  // The empty first entry lets the language numbers, which start at 1, index the array directly.
  const char* const languages[] = {"", "en", "zh_CN", "zh_TW"};
  testsupport::ForEachLanguage([&](int16_t language) {
    for (int row : {1, 2}) {
      // Set before the dialog is built, because it opens on the grid's current row.
      model::Positions().CurListRow[model::kListChannels] = row;
      Frm_X_CH dialog(&Window());
      dialog.show();
      QApplication::processEvents();
      SCOPED_TRACE(std::string(languages[language]) + " row " + std::to_string(row));
      EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList());
      EXPECT_EQ(testsupport::AccessKeyFaults(&dialog, editortest::kStepButtons), QStringList());
      // Both busy lock captions fit their place.
      QLabel* busyLock = Child<QLabel>(&dialog, "Label2_7");
      // The label shows one of the two texts, depending on the channel type, so both are measured
      // against its width here.
      for (int id : {20027, 20081})
        EXPECT_LE(busyLock->fontMetrics().horizontalAdvance(model::LangText(id)),
                  busyLock->contentsRect().width());
      testsupport::SaveScreenshot(
          &dialog,
          QStringLiteral("channel-%1-row%2").arg(QLatin1String(languages[language])).arg(row));
    }
    // The picker starts from these shared values, so they are filled in before it is built, with
    // texts of the language just set.
    editors::Pick() = {false, model::ContactNameByIndex(8), model::ContactIdByIndex(8),
                       model::ContactCallTypeText(8), false};
    Frm_Contact_Sel picker(&Window());
    picker.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::ClippedTexts(&picker), QStringList());
    EXPECT_EQ(testsupport::AccessKeyFaults(&picker), QStringList());
    // 10000 / 6 is 1666 in whole numbers: 1666 rows of six hold 9996 entries, and the remaining 4
    // need one more row, 1667 in all.
    EXPECT_EQ(picker.MSFlexGrid1->model()->rowCount(), 10000 / 6 + 1);
    testsupport::SaveScreenshot(
        &picker, QStringLiteral("picker-%1").arg(QLatin1String(languages[language])));
  });
}

}  // namespace
