// The 5-tone dialog as the user meets it: opened from the tree and the View
// menu, edited by keyboard and mouse.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "editors/ui/editor_text_box.h"
#include "model/lang_text.h"
#include "signalling/ui/frm_5tone.h"
#include "signalling/ui/no_context_menu.h"
#include "signalling_fixture.h"
#include "signalling_window_fixture.h"
#include "support/data_set_bytes.h"
#include "support/full_data_set.h"
#include "support/gui_helpers.h"

namespace {

using signalling::ui::Frm5ToneForm;

model::Tone5Data& Tone5() { return model::Working().Header.Tone5; }

// Opens the dialog from the main window and works on its real widgets. Stored values are checked
// after WithDialog returns, when OK or Cancel has closed the form.
class FiveToneWindowTest : public signallingtest::SignallingWindowTest {
 protected:
  // Fixes the form type so that the tests need not name it. The first function triggers the
  // opening and the second receives the open form and has to close it.
  void WithDialog(const std::function<void()>& open,
                  const std::function<void(Frm5ToneForm*)>& drive) {
    SignallingWindowTest::WithDialog<Frm5ToneForm>(open, drive);
  }
};

// Chooses entry `index` of a list as the user does: opens it and picks.
void Choose(QComboBox* list, int index) {
  // Taking the focus first makes the field left behind handle its focus loss, as it would for a
  // user.
  list->setFocus(Qt::TabFocusReason);
  list->setCurrentIndex(index);
  // Qt sends activated for a user's choice and not for setCurrentIndex, so it is emitted by hand.
  // Without it the dialog would not react to the new entry as to a choice.
  emit list->activated(index);
  QApplication::processEvents();
}

TEST_F(FiveToneWindowTest, SettingsAndDecodeCodesAreEditedAndOkStoresThem) {
  WithDialog([this] { Click(QStringLiteral("N22")); },
             [](Frm5ToneForm* dialog) {
               // The caption is looked up in the current language's texts, so the test does not
               // depend on one wording.
               EXPECT_EQ(dialog->windowTitle(), model::LangText(60052, QStringLiteral("OPTION")));
               EXPECT_TRUE(dialog->Text2->hasFocus());
               // Letters do nothing in the own ID; Enter moves on.
               QTest::keyClicks(dialog->Text2, QStringLiteral("1x2y34"));
               EXPECT_EQ(dialog->Text2->text(), QStringLiteral("1234"));
               QTest::keyClick(dialog->Text2, Qt::Key_Return);
               EXPECT_FALSE(dialog->Text2->hasFocus());
               // EIA: its table and 33 ms.
               Choose(dialog->Combo1[1], 14);
               // The text box returns its lines separated by a plain newline, whereas the rules'
               // own Text1 uses carriage return and newline.
               EXPECT_TRUE(dialog->Text1->toPlainText().startsWith(QStringLiteral("EIA\n")));
               EXPECT_EQ(dialog->Combo1[3]->currentText(), QStringLiteral("33"));
               // Entry 0 of this list is stored as StopTimeCode 0 and disables the neighbouring
               // list.
               Choose(dialog->Combo1[10], 0);
               EXPECT_FALSE(dialog->Combo1[9]->isEnabled());
               // Decode code 2: function kill, tones typed; code 3 wake-up.
               Choose(dialog->Combo6, 1);
               EXPECT_TRUE(dialog->Frame3->title().endsWith(QStringLiteral("2")));
               Choose(dialog->Combo7[0], 3);
               EXPECT_FALSE(dialog->Combo7[1]->isEnabled());
               // Unlike the own ID, a decode code accepts the letters a and b and raises them to
               // upper case.
               signallingtest::TypeInto(dialog->Text5, QStringLiteral("12ab"));
               EXPECT_EQ(dialog->Text5->text(), QStringLiteral("12AB"));
               // Switching to code 3 must keep what was entered for code 2, as both are checked
               // after OK.
               Choose(dialog->Combo6, 2);
               Choose(dialog->Combo7[0], 5);
               signallingtest::TypeInto(dialog->Text5, QStringLiteral("999"));
               signallingtest::TypeInto(dialog->Text7, QStringLiteral("Wake"));
               dialog->CommandOK->click();
             });
  // The fifth byte shows that a four-digit ID is padded with a space and not with a null
  // character.
  EXPECT_EQ(QByteArray(Tone5().UncodeTones2, 5), QByteArray("1234 "));
  EXPECT_EQ(Tone5().UncodeToneCount, 4);
  EXPECT_EQ(Tone5().UncodeToneSet, 14);
  EXPECT_EQ(Tone5().UncodeToneLong, 33);
  EXPECT_EQ(Tone5().StopTimeCode, 0);
  EXPECT_EQ(Tone5().InfoCode[1].CodeType, 3);
  EXPECT_EQ(Tone5().InfoCode[1].UncodeAck, 2);
  EXPECT_EQ(QByteArray(Tone5().InfoCode[1].Tones, 4), QByteArray("12AB"));
  EXPECT_EQ(Tone5().InfoCode[2].CodeType, 5);
  EXPECT_EQ(QByteArray(Tone5().InfoCode[2].ToneShow, 5), QByteArray("Wake "));
}

TEST_F(FiveToneWindowTest, AShortOwnIdKeepsTheDialogOpenAndCancelChangesNothing) {
  // The copy must be taken before the dialog opens, so that it holds the state Cancel has to
  // preserve.
  const auto before = std::make_unique<model::DataSet>(model::Working());
  WithDialog([this] { Window().ActionNamed(QStringLiteral("MnuView5Tone"))->trigger(); },
             [this](Frm5ToneForm* dialog) {
               // Two digits are too few, while the three-digit ID in the encode test below is
               // accepted.
               signallingtest::TypeInto(dialog->Text2, QStringLiteral("12"));
               // A second change, valid in itself, gives Cancel something more to discard. It also
               // takes the focus out of the own ID, so the later focus check proves that OK put it
               // back.
               Choose(dialog->Combo1[1], 9);
               dialog->CommandOK->click();
               EXPECT_TRUE(dialog->isVisible());
               // Comparing the whole list also checks that the message appeared exactly once.
               EXPECT_EQ(notifier_.Texts(), QStringList{model::LangText(QStringLiteral("900C"),
                                                                        QStringLiteral("MSG"))});
               EXPECT_TRUE(dialog->Text2->hasFocus());
               dialog->CommandCancel->click();
             });
  EXPECT_TRUE(testsupport::SameBytesButAudio(*before, model::Working()));
}

// Clicks a cell of the encode grid (model row and column).
void ClickCell(QTableView* grid, int row, int col) {
  // The cell must be in view first: visualRect gives viewport coordinates, and a click at a point
  // outside the viewport would miss the cell.
  grid->scrollTo(grid->model()->index(row, col));
  const QRect cell = grid->visualRect(grid->model()->index(row, col));
  // An item view receives its mouse events through the viewport, so the click goes there and not
  // to the grid itself.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  QApplication::processEvents();
}

TEST_F(FiveToneWindowTest, EncodeCodesAreEditedByMouseAndKeyboardAndOkStoresThem) {
  // With all entries free, the first click on a standard cell meets a free row. The three-digit
  // own ID set next is long enough for OK.
  for (auto& e : Tone5().Info) e.Valid = 0;
  platform::SetFixedText(Tone5().UncodeTones2, QStringLiteral("123"));
  WithDialog([this] { Click(QStringLiteral("N22")); },
             [](Frm5ToneForm* dialog) {
               QTableView* grid = dialog->MSHFlexGrid1;
               // The standard of a free row opens nothing; its code opens the code editor.
               ClickCell(grid, 0, 3);
               EXPECT_FALSE(dialog->Combo2->isVisible());
               ClickCell(grid, 0, 2);
               ASSERT_TRUE(dialog->Text3->isVisible());
               EXPECT_TRUE(dialog->Text3->hasFocus());
               // The editor has to cover its cell exactly, or the user would type beside the entry
               // being edited.
               EXPECT_EQ(dialog->Text3->geometry(), grid->visualRect(grid->model()->index(0, 2)));
               // While typing, only the case and the characters are corrected: b becomes B and x
               // is refused. The second 1 turns into E when Enter leaves the cell, giving 1EB3.
               QTest::keyClicks(dialog->Text3, QStringLiteral("11b3x"));
               EXPECT_EQ(dialog->Text3->text(), QStringLiteral("11B3"));
               // Enter: the standard editor; choose EIA by keyboard, Enter: the period.
               QTest::keyClick(dialog->Text3, Qt::Key_Return);
               ASSERT_TRUE(dialog->Combo2->isVisible());
               EXPECT_EQ(grid->model()->index(0, 2).data().toString(), QStringLiteral("1EB3"));
               dialog->Combo2->setCurrentIndex(14);
               // The signal is emitted by hand because setCurrentIndex does not send it. The
               // period cell changes to 33 in response.
               emit dialog->Combo2->activated(14);
               QApplication::processEvents();
               EXPECT_EQ(grid->model()->index(0, 4).data().toString(), QStringLiteral("33"));
               EXPECT_TRUE(dialog->Text1->toPlainText().startsWith(QStringLiteral("EIA\n")));
               QTest::keyClick(dialog->Combo2, Qt::Key_Return);
               ASSERT_TRUE(dialog->Combo3->isVisible());
               EXPECT_EQ(dialog->Combo3->currentText(), QStringLiteral("33"));
               // The name by mouse, then Enter: column 1 of row 2, no editor.
               ClickCell(grid, 0, 5);
               ASSERT_TRUE(dialog->Text6->isVisible());
               // The tilde is refused and the name stops at seven characters, so the h is lost and
               // Abcdefg is stored with one space after it.
               QTest::keyClicks(dialog->Text6, QStringLiteral("Ab~cdefgh"));
               QTest::keyClick(dialog->Text6, Qt::Key_Return);
               EXPECT_FALSE(dialog->Text6->isVisible());
               EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, 1));
               // The PTT-ID begin code takes the repeat rule when left.
               signallingtest::TypeInto(dialog->Text4[0], QStringLiteral("5566"));
               // Moving the focus to another control is what triggers the conversion; the typed
               // text stays as it is until then.
               dialog->Combo4[0]->setFocus();
               QApplication::processEvents();
               EXPECT_EQ(dialog->Text4[0]->text(), QStringLiteral("5E6E"));
               // An editor scrolls with its cell, and its cell can be clicked again.
               ClickCell(grid, 2, 2);
               QTest::keyClicks(dialog->Text3, QStringLiteral("7"));
               // Scrolling moves the cell under an open editor. The geometry is compared again so
               // that an editor left at the old position would fail.
               grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->value() + 1);
               QApplication::processEvents();
               EXPECT_TRUE(dialog->Text3->isVisible());
               EXPECT_EQ(dialog->Text3->geometry(), grid->visualRect(grid->model()->index(2, 2)));
               grid->verticalScrollBar()->setValue(0);
               // The click lands on the cell whose editor is already open. The text 7 must survive
               // it, and the entry is in use after OK.
               ClickCell(grid, 2, 2);
               EXPECT_TRUE(dialog->Text3->isVisible());
               EXPECT_EQ(dialog->Text3->text(), QStringLiteral("7"));
               dialog->CommandOK->click();
             });
  const model::Tone5Entry& one = Tone5().Info[0];
  EXPECT_EQ(one.Valid, 1);
  EXPECT_EQ(QByteArray(one.Tones, 5), QByteArray("1EB3 "));
  EXPECT_EQ(one.ToneCount, 4);
  EXPECT_EQ(one.ToneSet, 14);
  EXPECT_EQ(one.ToneLong, 33);
  EXPECT_EQ(QByteArray(one.ToneShow, 8), QByteArray("Abcdefg "));
  EXPECT_EQ(Tone5().Info[2].Valid, 1);
  EXPECT_EQ(QByteArray(Tone5().InfoStart.Tones, 4), QByteArray("5E6E"));
}

// The grid's current cell is its last row once it is laid out, yet the list
// opens at entry 1, every time.
TEST_F(FiveToneWindowTest, TheEncodeListOpensAtItsFirstRow) {
  // With data in the list, the two openings run against filled rows and not an empty grid.
  testsupport::FillFullDataSet();
  // The second opening follows a complete first one closed with OK, so a scroll position carried
  // over would show here.
  for (int opening = 0; opening < 2; ++opening) {
    WithDialog([this] { Click(QStringLiteral("N22")); },
               [](Frm5ToneForm* dialog) {
                 QTableView* grid = dialog->MSHFlexGrid1;
                 // Layout and scrolling may still be pending when the form appears, so they are
                 // finished before the position is read.
                 QApplication::processEvents();
                 // Row 99 is the last of the 100 rows. Its being current would normally suggest a
                 // list scrolled to the end, which the next two checks rule out.
                 EXPECT_EQ(grid->currentIndex().row(), 99);
                 EXPECT_EQ(grid->verticalScrollBar()->value(), 0);
                 EXPECT_EQ(grid->rowAt(0), 0);
                 dialog->CommandOK->click();
               });
  }
}

TEST_F(FiveToneWindowTest, CancelAfterEditingTheGridLeavesTheWorkingSetAsItWas) {
  testsupport::FillFullDataSet();
  const auto before = std::make_unique<model::DataSet>(model::Working());
  WithDialog([this] { Window().ActionNamed(QStringLiteral("MnuView5Tone"))->trigger(); },
             [](Frm5ToneForm* dialog) {
               ClickCell(dialog->MSHFlexGrid1, 4, 2);
               QTest::keyClicks(dialog->Text3, QStringLiteral("99"));
               // Clicking the next cell leaves the code editor, so 99 is already stored in the
               // dialog when Cancel is pressed. This tests dropping a stored edit and not just
               // unfinished typing.
               ClickCell(dialog->MSHFlexGrid1, 4, 3);
               dialog->CommandCancel->click();
             });
  EXPECT_TRUE(testsupport::SameBytesButAudio(*before, model::Working()));
}

// A right press on a guarded box opens no menu; other presses still reach it.
TEST_F(FiveToneWindowTest, GuardedBoxesShowNoContextMenu) {
  // The form is built directly and shown without being run as a modal dialog, so the test keeps
  // control and closes it itself at the end.
  Frm5ToneForm dialog;
  dialog.show();
  QApplication::processEvents();
  for (editors::ui::EditorTextBox* box :
       {dialog.Text2, dialog.Text3, dialog.Text4[0], dialog.Text4[1]}) {
    SCOPED_TRACE(box->objectName().toStdString());
    EXPECT_TRUE(box->NoContextMenu());
    // The event is sent straight to the box, with the same point in local and in screen
    // coordinates, so the test does not depend on how a platform turns a right press into a menu
    // request.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2), box->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(box, &event);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    // A menu that was created but not yet shown would be missed by the popup check, so the box's
    // children are searched as well.
    EXPECT_EQ(box->findChild<QMenu*>(), nullptr);
  }
  // The switch belongs to each box: hooking twice or unhooking an unhooked box is harmless.
  signalling::ui::HookNoContextMenu(dialog.Text2);
  signalling::ui::HookNoContextMenu(dialog.Text2);
  EXPECT_TRUE(dialog.Text2->NoContextMenu());
  signalling::ui::UnhookNoContextMenu(dialog.Text5);
  signalling::ui::UnhookNoContextMenu(dialog.Text5);
  EXPECT_FALSE(dialog.Text5->NoContextMenu());
  // Unhooking Text5 must not have switched off the guard of another box.
  EXPECT_TRUE(dialog.Text4[0]->NoContextMenu());
  // A left click and typing still reach a guarded box.
  dialog.activateWindow();
  // A widget reports focus only while its window is active, so the click is tested after waiting
  // for that.
  EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QTest::mouseClick(dialog.Text4[0], Qt::LeftButton);
  EXPECT_TRUE(dialog.Text4[0]->hasFocus());
  dialog.reject();
}

// Every caption whole; OK and Cancel have access keys no other control has.
TEST_F(FiveToneWindowTest, EveryCaptionIsWholeAndEveryAccessKeyItsOwnInEveryLanguage) {
  testsupport::FillFullDataSet();
  testsupport::ForEachLanguage([](int16_t language) {
    // A new form is built for each language, so its captions and layout are made in that language
    // and not carried over.
    Frm5ToneForm dialog;
    dialog.show();
    QApplication::processEvents();
    // Comparing with an empty list makes a failure print the clipped texts themselves.
    EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList()) << "language " << language;
    EXPECT_EQ(testsupport::AccessKeyFaults(
                  &dialog, {QStringLiteral("CommandOK"), QStringLiteral("CommandCancel")}),
              QStringList())
        << language;
    // This own ID comes from the full data set, which shows that the captions were measured on a
    // loaded form.
    EXPECT_EQ(dialog.Text2->text(), QStringLiteral("7654321"));
    testsupport::SaveScreenshot(&dialog, QStringLiteral("five_tone_%1").arg(language));
    // A code editor open on row 1, the standard editor on row 2.
    dialog.Rules().EnterCell(1, 2);
    dialog.ShowState();
    QApplication::processEvents();
    EXPECT_TRUE(dialog.Text3->isVisible());
    EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList()) << "language " << language;
    testsupport::SaveScreenshot(&dialog, QStringLiteral("five_tone_code_editor_%1").arg(language));
    // The standard editor opens only on a row in use, which the full data set provides for row 2.
    dialog.Rules().EnterCell(2, 3);
    dialog.ShowState();
    QApplication::processEvents();
    EXPECT_TRUE(dialog.Combo2->isVisible());
    testsupport::SaveScreenshot(&dialog,
                                QStringLiteral("five_tone_standard_editor_%1").arg(language));
  });
}

}  // namespace
