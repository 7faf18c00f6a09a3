// The 2-tone dialog as the user meets it: opened from the tree and the View
// menu, both grids edited through the editors over their cells.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>

#include "editors/ui/editor_text_box.h"
#include "model/lang_text.h"
#include "model/ui/cell_editors.h"
#include "signalling/ui/frm_2tone.h"
#include "signalling_window_fixture.h"
#include "support/data_set_bytes.h"
#include "support/full_data_set.h"
#include "support/gui_helpers.h"

namespace {

using signalling::TwoToneDialog;
using signalling::ui::Frm2Tone;

// Read after the dialog has closed, to see what OK stored or Cancel left alone.
model::Tone2Data& Tone2() { return model::Working().Header.Tone2; }

// Clicks a cell of a grid (model row and column).
void ClickCell(QTableView* grid, int row, int col) {
  // `row` counts from 0 here, while the dialog's rules count from 1: model row 0 is row 1 of the
  // rules. Columns agree, with 0 as the number column. The rectangle is in viewport coordinates,
  // so the click goes to the viewport, and the cell must be scrolled into view beforehand.
  const QRect cell = grid->visualRect(grid->model()->index(row, col));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
  QApplication::processEvents();
}

void DoubleClickCell(QTableView* grid, int row, int col) {
  // The point is taken once, before the first click, so both clicks land on the same spot even if
  // an editor appears in between.
  const QPoint at = grid->visualRect(grid->model()->index(row, col)).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
  QApplication::processEvents();
}

// Drives the real form inside its modal loop, and checks the working set once that loop has ended.
// The entries are freed after the main window has started but before a dialog is opened, so the
// form loads with every row free.
class TwoToneWindowTest : public signallingtest::SignallingWindowTest {
 protected:
  void SetUp() override {
    SignallingWindowTest::SetUp();
    for (auto& e : Tone2().Inf) e.Valid = 0;
    for (auto& e : model::Working().Tone2Decode) e.Valid = 0;
  }
  // Hides the base template of the same name, hence the qualified call. No `closesItself` is
  // given, so a dialog that `drive` leaves open, for instance after a failed ASSERT, is cancelled
  // and cannot block the test.
  void WithDialog(const std::function<void()>& open, const std::function<void(Frm2Tone*)>& drive) {
    SignallingWindowTest::WithDialog<Frm2Tone>(open, drive);
  }
};

TEST_F(TwoToneWindowTest, BothGridsAreEditedByMouseAndKeyboardAndOkStoresThem) {
  WithDialog([this] { Click(QStringLiteral("N23")); },
             [](Frm2Tone* dialog) {
               EXPECT_EQ(dialog->windowTitle(), model::LangText(60051, QStringLiteral("OPTION")));
               // A hidden tab keeps its index, so the decode grid is on tab 2 although it is the
               // second tab the user sees.
               EXPECT_FALSE(dialog->SSTab1->isTabVisible(1));
               QTableView* encode = dialog->MSHFlexGrid1;
               auto* tone = dialog->Boxes[TwoToneDialog::kText1];
               // A click on the name of a free row opens its first tone, over the cell.
               ClickCell(encode, 1, 3);
               ASSERT_TRUE(tone->isVisible());
               EXPECT_TRUE(tone->hasFocus());
               EXPECT_EQ(tone->geometry(), encode->visualRect(encode->model()->index(1, 1)));
               QTest::keyClicks(tone, QStringLiteral("12a34.5"));
               // The letter is refused while typing, so the box never holds text that is not a
               // number.
               EXPECT_EQ(tone->text(), QStringLiteral("1234.5"));
               QTest::keyClick(tone, Qt::Key_Return);
               // Enter stores the first tone and moves the same box over to the second, which is
               // why `tone` is typed into again without another click.
               EXPECT_EQ(encode->currentIndex().column(), 2);
               QTest::keyClicks(tone, QStringLiteral("1500"));
               QTest::keyClick(tone, Qt::Key_Return);
               auto* name = dialog->Boxes[TwoToneDialog::kText3];
               ASSERT_TRUE(name->isVisible());
               QTest::keyClicks(name, QStringLiteral("Ab\\~cdefgh"));
               // The backslash and the tilde are dropped, and the h would be an eighth character.
               EXPECT_EQ(name->text(), QStringLiteral("Abcdefg"));
               QTest::keyClick(name, Qt::Key_Return);
               EXPECT_EQ(encode->currentIndex(), encode->model()->index(2, 1));
               // Enter belongs to the editor here. If it also reached the dialog's default button,
               // the dialog would close in the middle of editing.
               EXPECT_TRUE(dialog->isVisible());

               // The decode grid, the next shown tab: Enter opens tone A, Enter stores it
               // and gives the grid the focus.
               QTabBar* tabs = dialog->SSTab1->tabBar();
               QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
               EXPECT_EQ(dialog->SSTab1->currentIndex(), 2);
               QTableView* decode = dialog->MSHFlexGrid2;
               decode->setFocus(Qt::TabFocusReason);
               // Row 0 is still free, so Enter on its response column has to open tone A instead
               // of the list.
               decode->setCurrentIndex(decode->model()->index(0, 3));
               QTest::keyClick(decode, Qt::Key_Return);
               auto* toneA = dialog->Boxes[TwoToneDialog::kText2_2];
               ASSERT_TRUE(toneA->isVisible());
               QTest::keyClicks(toneA, QStringLiteral("900"));
               QTest::keyClick(toneA, Qt::Key_Return);
               EXPECT_FALSE(toneA->isVisible());
               EXPECT_TRUE(decode->hasFocus());
               // A double click on the response opens its list; a click elsewhere stores the
               // choice.
               DoubleClickCell(decode, 0, 3);
               QComboBox* response = dialog->Combo2[1];
               ASSERT_TRUE(response->isVisible());
               testsupport::SaveScreenshot(dialog, QStringLiteral("two_tone_response_editor"));
               EXPECT_EQ(response->width(),
                         decode->visualRect(decode->model()->index(0, 3)).width());
               // Two steps down from item 0 reach item 2, the value expected in Decode_ACK at the
               // end. The click on another cell makes the grid commit the list.
               QTest::keyClick(response, Qt::Key_Down);
               QTest::keyClick(response, Qt::Key_Down);
               ClickCell(decode, 5, 1);
               EXPECT_FALSE(response->isVisible());
               dialog->CommandOK->click();
             });
  EXPECT_EQ(Tone2().Inf[1].Valid, 1);
  EXPECT_DOUBLE_EQ(Tone2().Inf[1].FirstTone, 1234.5);
  EXPECT_DOUBLE_EQ(Tone2().Inf[1].SecondTone, 1500.0);
  EXPECT_EQ(QByteArray(Tone2().Inf[1].ToneShow, 8), QByteArray("Abcdefg "));
  EXPECT_EQ(model::Working().Tone2Decode[0].Valid, 1);
  EXPECT_DOUBLE_EQ(model::Working().Tone2Decode[0].FirstTone, 900.0);
  EXPECT_EQ(model::Working().Tone2Decode[0].Decode_ACK, 2);
}

TEST_F(TwoToneWindowTest, AnOpenEditorScrollsWithItsCellAndIsStoredWhenAnotherCellIsEntered) {
  WithDialog([this] { Window().ActionNamed(QStringLiteral("MnuView2Tone"))->trigger(); },
             [](Frm2Tone* dialog) {
               QTableView* encode = dialog->MSHFlexGrid1;
               auto* tone = dialog->Boxes[TwoToneDialog::kText1];
               ClickCell(encode, 0, 1);
               QTest::keyClicks(tone, QStringLiteral("700"));
               testsupport::SaveScreenshot(dialog, QStringLiteral("two_tone_editor_open"));
               // Row 0 scrolls out of view while its editor is open. The editor has to move with
               // the cell and keep its text; if it stayed in place, it would cover the cell of
               // another row.
               encode->verticalScrollBar()->setValue(encode->verticalScrollBar()->maximum());
               QApplication::processEvents();
               EXPECT_TRUE(tone->isVisible());
               EXPECT_EQ(tone->geometry(), encode->visualRect(encode->model()->index(0, 1)));
               EXPECT_EQ(tone->text(), QStringLiteral("700"));
               // The last row is in view after the scroll. Entering it commits 700 to row 1 of the
               // rules, shown as 700.0, while Row() of the editors counts from 0 and gives 23.
               ClickCell(encode, 23, 1);
               EXPECT_EQ(dialog->Rules().EncodeGrid.Cell(1, 1), QStringLiteral("700.0"));
               EXPECT_EQ(dialog->EncodeEditors->Row(), 23);
               dialog->CommandCancel->click();
             });
  // The value had already reached the dialog's grid, so this shows that a commit to the grid is
  // not yet a change to the working set.
  EXPECT_EQ(Tone2().Inf[0].Valid, 0);
}

// Every caption whole; OK and Cancel have access keys no other control of a
// tab has.
TEST_F(TwoToneWindowTest, EveryCaptionIsWholeAndEveryAccessKeyItsOwnInEveryLanguage) {
  testsupport::FillFullDataSet();
  const QStringList keyed = {QStringLiteral("CommandOK"), QStringLiteral("CommandCancel")};
  testsupport::ForEachLanguage([&](int16_t language) {
    // A new dialog is built for each language, so its captions are taken in that language. It is
    // shown without a modal loop, and the pending events are processed first so that the layout is
    // settled before the texts are measured.
    Frm2Tone dialog;
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList()) << "language " << language;
    EXPECT_EQ(testsupport::AccessKeyFaults(&dialog, keyed), QStringList()) << language;
    testsupport::SaveScreenshot(&dialog, QStringLiteral("two_tone_encode_%1").arg(language));
    // The checks are repeated with the decode tab in front, since its controls are not visible
    // while the encode tab is. Tab 1 is left out because the user cannot reach it.
    dialog.SSTab1->setCurrentIndex(2);
    EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList()) << "language " << language;
    EXPECT_EQ(testsupport::AccessKeyFaults(&dialog, keyed), QStringList()) << language;
    testsupport::SaveScreenshot(&dialog, QStringLiteral("two_tone_decode_%1").arg(language));
  });
}

}  // namespace
