// Brenlow's 5-tone dialog as the user meets it: opened from the tree over a
// full data set, on three tabs, the own-ID list edited in its grid, and the
// special-call dialog behind its hidden buttons; every caption whole in the
// three languages.
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTextEdit>
#include <memory>

#include "brenlow_windows_fixture.h"
#include "editionb/tone5_dialog_b.h"
#include "editionb/ui/frm_5tone_b.h"
#include "editionb/ui/frm_call_code.h"
#include "editors/ui/editor_text_box.h"
#include "model/lang_text.h"
#include "platform/codec.h"
#include "platform/twips.h"
#include "signalling/ui/frm_5tone.h"
#include "support/data_set_bytes.h"
#include "support/gui_helpers.h"

namespace {

using editionb::Tone5OwnIdGrid;
using editionb::ui::FrmSpecial;
using signalling::ui::Frm5ToneForm;
// Endings for the picture names, indexed by the language number that ForEachLanguage hands over.
const auto& kLanguages = brenlowtest::kLanguageSuffixes;

// A reference to the live record: tests prepare it before the dialog opens and read from it what
// OK has stored.
model::Tone5Data& Tone5() { return model::Working().Header.Tone5; }

// Runs a modal dialog from inside a test. The handler that will work the dialog is set up before
// the click that opens it, because that click does not return until the dialog is closed.
// WithSpecial does the same one level deeper, so it has to be called from within WithDialog's
// callback, while the 5-tone dialog is still open.
class Tone5WindowB : public brenlowtest::BrenlowWindows {
 protected:
  // Opens the dialog from the tree and lets `drive` work it; a dialog left
  // open is cancelled.
  void WithDialog(const std::function<void(Frm5ToneForm*)>& drive) {
    // A failed ASSERT inside the handler leaves only the handler, not the test. The flag turns a
    // dialog that never came, or was of another type, into a failure after the click.
    bool opened = false;
    testsupport::AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<Frm5ToneForm*>(modal);
      ASSERT_NE(dialog, nullptr);
      opened = true;
      // Focus checks and typed keys depend on the dialog being the active window.
      EXPECT_TRUE(QTest::qWaitForWindowActive(dialog));
      drive(dialog);
      // Reached even when an ASSERT ends `drive` early, so a failed check does not leave the
      // dialog open and the test hanging. After OK or Cancel the dialog is already hidden and is
      // left alone.
      if (dialog->isVisible()) dialog->reject();
    });
    ClickNode(QStringLiteral("N22"));
    EXPECT_TRUE(opened);
  }
  // Opens the special-call dialog by its hidden button and lets `drive` work it.
  static void WithSpecial(Frm5ToneForm* dialog, int mode,
                          const std::function<void(FrmSpecial*)>& drive) {
    bool opened = false;
    testsupport::AnswerModalNamed(QStringLiteral("FrmSpecial"), [&](QWidget* modal) {
      auto* special = qobject_cast<FrmSpecial*>(modal);
      ASSERT_NE(special, nullptr);
      opened = true;
      EXPECT_TRUE(QTest::qWaitForWindowActive(special));
      drive(special);
      if (special->isVisible()) special->reject();
    });
    // The mode is the index of the button. A hidden button cannot be hit with the mouse, but
    // click() works on it as long as it is enabled.
    editionb::ui::Tone5FormBOf(*dialog).Command[static_cast<size_t>(mode)]->click();
    EXPECT_TRUE(opened);
  }
};

// Picks an item as a user would. setCurrentIndex alone does not send `activated`, which Qt keeps
// for choices made by the user, so it is sent by hand for handlers that listen to it.
void Choose(QComboBox* list, int index) {
  list->setCurrentIndex(index);
  emit list->activated(index);
  QApplication::processEvents();
}

// Scrolls first, because the rectangle of a cell outside the visible part would give a point that
// no click on the viewport can reach. Rows and columns are those of the model, counted from 0.
QPoint CellCentre(QTableView* grid, int row, int col) {
  grid->scrollTo(grid->model()->index(row, col));
  return grid->visualRect(grid->model()->index(row, col)).center();
}

void DoubleClickCell(QTableView* grid, int row, int col) {
  // Taken once, so that the click and the double-click land on the same point.
  const QPoint at = CellCentre(grid, row, col);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
  QApplication::processEvents();
}

void ClickCell(QTableView* grid, int row, int col) {
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, CellCentre(grid, row, col));
  QApplication::processEvents();
}

// A picture of the dialog with an open drop-down list over it (a window of its own).
void SaveWithPopup(QWidget* dialog, QWidget* popup, const QString& name) {
  // grab() draws the dialog and its child widgets only, so the list, being a separate window, is
  // painted in afterwards. Its place is found by way of screen coordinates.
  QPixmap shot = dialog->grab();
  QPainter painter(&shot);
  painter.drawPixmap(dialog->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
  // The painter must let go of the picture before it is saved.
  painter.end();
  shot.save(testsupport::SaveScreenshot(dialog, name));
}

QString GridText(QTableView* grid, int row, int col) {
  return grid->model()->index(row, col).data().toString();
}

TEST_F(Tone5WindowB, OpensOnThreeTabsAndStoresAnOwnIdAnEncodeCodeAndADecodeCode) {
  StartWithFullData();
  auto& ids = model::Working().Tone5OwnIds;
  // Freed beforehand, so that finding entry 4 and encode code 0 in use at the end proves that the
  // dialog stored them.
  ids[4].Valid = 0;
  Tone5().Info[0].Valid = 0;
  WithDialog([](Frm5ToneForm* dialog) {
    const editionb::ui::Tone5FormB b = editionb::ui::Tone5FormBOf(*dialog);
    ASSERT_NE(b.SSTab1, nullptr);
    ASSERT_EQ(b.SSTab1->count(), 3);
    for (int t = 0; t < 3; ++t) EXPECT_EQ(b.SSTab1->tabText(t), model::LangText(30801 + t));
    EXPECT_EQ(b.SSTab1->currentIndex(), 0);
    // The form's size at least.
    EXPECT_GE(dialog->width(), platform::TwipsToPixels(14235, dialog->logicalDpiX()));
    EXPECT_GE(dialog->height(), platform::TwipsToPixels(9270, dialog->logicalDpiY()));
    EXPECT_GE(b.OwnIds->MSFlexGrid1->height(),
              platform::TwipsToPixels(7620, dialog->logicalDpiY()));
    // The own ID, its lists and the buttons exist but are not shown.
    EXPECT_FALSE(dialog->Text2->isVisible());
    for (int list = 1; list <= 3; ++list)
      EXPECT_FALSE(dialog->Combo1[static_cast<size_t>(list)]->isVisible());
    for (QPushButton* button : b.Command) {
      ASSERT_NE(button, nullptr);
      EXPECT_FALSE(button->isVisible());
    }
    EXPECT_TRUE(dialog->Combo1[4]->hasFocus())
        << (QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                        : std::string("none"));
    // A decode code.
    Choose(dialog->Combo6, 1);
    // The first choice picks decode code 1 and this one its type, which OK stores as
    // InfoCode[1].CodeType 2.
    Choose(dialog->Combo7[0], 2);
    dialog->Text5->setFocus();
    QTest::keyClicks(dialog->Text5, QStringLiteral("123"));
    // An own ID on a free row: its tone length cell opens the code box.
    b.SSTab1->setCurrentIndex(1);
    QTableView* grid = b.OwnIds->MSFlexGrid1;
    // The view counts rows from 0 without the header, so row 4 is ids[4]. Its row is free, which
    // is why the code box opens and not the tone length list.
    DoubleClickCell(grid, 4, 4);
    editors::ui::EditorTextBox* code = b.OwnIds->Text8[0];
    ASSERT_TRUE(code->isVisible());
    EXPECT_TRUE(code->hasFocus());
    // The box drops the letter, leaving "42", and closing it fills the code up to three digits,
    // "042".
    QTest::keyClicks(code, QStringLiteral("4x2"));
    EXPECT_EQ(code->text(), QStringLiteral("42"));
    QTest::keyClick(code, Qt::Key_Return);
    EXPECT_FALSE(code->isVisible());
    EXPECT_EQ(GridText(grid, 4, 1), QStringLiteral("042"));
    EXPECT_EQ(GridText(grid, 4, 2), QStringLiteral("ZVEI1"));
    // Its standard: EIA, with its table and 33 ms.
    DoubleClickCell(grid, 4, 2);
    QComboBox* standard = b.OwnIds->Combo8[0];
    ASSERT_TRUE(standard->isVisible());
    // Item 14 is EIA. Choosing it also replaces the tone length of the new entry by 33.
    Choose(standard, 14);
    EXPECT_EQ(GridText(grid, 4, 4), QStringLiteral("33"));
    EXPECT_TRUE(dialog->Text1->toPlainText().startsWith(QStringLiteral("EIA\n")));
    // An encode code.
    b.SSTab1->setCurrentIndex(2);
    ClickCell(dialog->MSHFlexGrid1, 0, 2);
    ASSERT_TRUE(dialog->Text3->isVisible());
    QTest::keyClicks(dialog->Text3, QStringLiteral("11"));
    // The encode box is still open here, so OK has to take in its text as well as the edits from
    // the other two tabs.
    dialog->CommandOK->click();
  });
  EXPECT_EQ(ids[4].Valid, 1);
  EXPECT_EQ(QByteArray(ids[4].Code, 4), QByteArray("042\0", 4));
  EXPECT_EQ(ids[4].ToneSet, 14);
  EXPECT_EQ(ids[4].ToneLong, 33);
  EXPECT_EQ(Tone5().Info[0].Valid, 1);
  // The second of two equal tones is stored as E, so the typed "11" becomes "1E" with a count of
  // 2.
  EXPECT_EQ(QByteArray(Tone5().Info[0].Tones, 2), QByteArray("1E"));
  EXPECT_EQ(Tone5().Info[0].ToneCount, 2);
  EXPECT_EQ(Tone5().InfoCode[1].CodeType, 2);
  EXPECT_EQ(QByteArray(Tone5().InfoCode[1].Tones, 3), QByteArray("123"));
}

// The encode list, laid out only when its tab first shows, opens at entry 1.
TEST_F(Tone5WindowB, TheEncodeListOpensAtItsFirstRow) {
  StartWithFullData();
  WithDialog([](Frm5ToneForm* dialog) {
    const editionb::ui::Tone5FormB b = editionb::ui::Tone5FormBOf(*dialog);
    // Passes over the own-ID tab first, so the encode tab is shown for the first time by the next
    // call.
    b.SSTab1->setCurrentIndex(1);
    b.SSTab1->setCurrentIndex(2);
    QApplication::processEvents();
    QTableView* grid = dialog->MSHFlexGrid1;
    // The current cell is in row 99, far down the list, and still the view has to start at row 0.
    EXPECT_EQ(grid->currentIndex().row(), 99);
    EXPECT_EQ(grid->rowAt(0), 0);
  });
}

TEST_F(Tone5WindowB, CancelLeavesRecordAndOwnIdListAsTheyWere) {
  StartWithFullData();
  // A full copy from before the dialog opens, to compare with the working set after Cancel.
  const auto before = std::make_unique<model::DataSet>(model::Working());
  WithDialog([](Frm5ToneForm* dialog) {
    const editionb::ui::Tone5FormB b = editionb::ui::Tone5FormBOf(*dialog);
    Choose(dialog->Combo1[5], 3);
    b.SSTab1->setCurrentIndex(1);
    DoubleClickCell(b.OwnIds->MSFlexGrid1, 0, 1);
    QTest::keyClicks(b.OwnIds->Text8[0], QStringLiteral("9"));
    // Opening another cell closes the code box and puts its "9" into the grid's working list,
    // while the "x" typed next stays in an open box. Cancel has to drop both kinds of edit.
    DoubleClickCell(b.OwnIds->MSFlexGrid1, 1, 5);
    QTest::keyClicks(b.OwnIds->Text8[1], QStringLiteral("x"));
    // The special-call dialog's separator, then its Cancel.
    WithSpecial(dialog, 0, [](FrmSpecial* special) {
      Choose(special->ComboSeparator, 2);
      special->CommandCancel->click();
    });
    dialog->CommandCancel->click();
  });
  EXPECT_TRUE(testsupport::SameBytesButAudio(*before, model::Working()));
}

TEST_F(Tone5WindowB, TheSpecialCallDialogWritesIntoTheEncodeGridAndOkStoresIt) {
  StartWithFullData();
  Tone5().ANI_InterChar = 0;
  WithDialog([](Frm5ToneForm* dialog) {
    editionb::ui::Tone5FormBOf(*dialog).SSTab1->setCurrentIndex(2);
    // The clicked row decides which entry the special-call dialog starts on: row 2 shows "2" there
    // and ends up in Info[2].
    ClickCell(dialog->MSHFlexGrid1, 2, 2);
    WithSpecial(dialog, 0, [](FrmSpecial* special) {
      EXPECT_EQ(special->ComboEntry->currentText(), QStringLiteral("2"));
      EXPECT_TRUE(special->Frame1->isVisible());
      EXPECT_FALSE(special->Frame2->isVisible());
      special->Boxes[0]->setFocus();
      // Typing then replaces whatever the box already holds.
      special->Boxes[0]->selectAll();
      QTest::keyClicks(special->Boxes[0], QStringLiteral("23456"));
      special->Boxes[2]->setFocus();
      QTest::keyClicks(special->Boxes[2], QStringLiteral("ab"));
      EXPECT_EQ(special->Boxes[2]->text(), QStringLiteral("AB"));
      Choose(special->ComboSeparator, 6);
      special->CommandOK->click();
    });
    // The special-call dialog's OK changes the grid at once, while the 5-tone dialog is still
    // open.
    EXPECT_EQ(GridText(dialog->MSHFlexGrid1, 2, 2),
              QStringLiteral("23456 ") + model::LangText(60084, QStringLiteral("OPTION")) +
                  QStringLiteral("AB"));
    // The PTT-ID end code box from the third button.
    WithSpecial(dialog, 2, [](FrmSpecial* special) {
      EXPECT_FALSE(special->ComboEntry->isVisible());
      Choose(special->Combo1, 2);
      special->CommandOK->click();
    });
    EXPECT_EQ(dialog->Text4[1]->text(), QStringLiteral("E6"));
    dialog->CommandOK->click();
  });
  // Item 6 of the separator list is stored as 15, not as its index.
  EXPECT_EQ(Tone5().ANI_InterChar, 15);
  // The letters AB are stored as their character codes in hexadecimal, 41 and 42, so each letter
  // takes two of the twelve tones.
  EXPECT_EQ(QByteArray(Tone5().Info[2].Tones, 12), QByteArray("E123456E4142"));
  EXPECT_EQ(Tone5().Info[2].ToneCount, 12);
  EXPECT_EQ(QByteArray(Tone5().InfoEnd.Tones, 2), QByteArray("E6"));
}

// No caption is cut, and OK and Cancel have access keys of their own on every
// tab and in the special-call dialog.
TEST_F(Tone5WindowB, NoCaptionIsCutOnAnyTabOrInTheSpecialCallDialog) {
  StartWithFullData();
  // Row 0 must be in use, or the double-click on its standard cell further down would open the
  // code box and not the list.
  model::Working().Tone5OwnIds[0].Valid = 1;
  testsupport::ForEachLanguage([&](int16_t language) {
    const QString suffix = QLatin1String(kLanguages[language]);
    WithDialog([&](Frm5ToneForm* dialog) {
      const editionb::ui::Tone5FormB b = editionb::ui::Tone5FormBOf(*dialog);
      for (int t = 0; t < 3; ++t) {
        SCOPED_TRACE(t);
        // A tab's contents are laid out when it is shown, so each tab is made current and its
        // events handled before its captions are measured.
        b.SSTab1->setCurrentIndex(t);
        QApplication::processEvents();
        EXPECT_EQ(testsupport::ClippedTexts(dialog), QStringList());
        EXPECT_EQ(testsupport::AccessKeyFaults(
                      dialog, {QStringLiteral("CommandOK"), QStringLiteral("CommandCancel")}),
                  QStringList());
        testsupport::SaveScreenshot(dialog, QStringLiteral("brenlow-5tone-tab%1-").arg(t) + suffix);
      }
      // The own-ID grid with its standard list open.
      b.SSTab1->setCurrentIndex(1);
      DoubleClickCell(b.OwnIds->MSFlexGrid1, 0, 2);
      QComboBox* standard = b.OwnIds->Combo8[0];
      EXPECT_TRUE(standard->isVisible());
      standard->showPopup();
      QApplication::processEvents();
      SaveWithPopup(dialog, standard->view()->window(),
                    QStringLiteral("brenlow-5tone-standards-") + suffix);
      // Closed before the next dialog opens, since an open list catches mouse and keyboard input.
      standard->hidePopup();
      // Three buttons with three kinds each give nine states to check in every language.
      for (int mode = 0; mode < 3; ++mode)
        WithSpecial(dialog, mode, [&](FrmSpecial* special) {
          for (int kind = 0; kind < 3; ++kind) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " kind " << kind);
            Choose(special->Combo1, kind);
            EXPECT_EQ(testsupport::ClippedTexts(special), QStringList());
            EXPECT_EQ(testsupport::AccessKeyFaults(
                          special, {QStringLiteral("CommandOK"), QStringLiteral("CommandCancel")}),
                      QStringList());
            // The picture name holds the kind but not the mode, so pictures of the other modes
            // would get the same names.
            if (mode == 0)
              testsupport::SaveScreenshot(
                  special, QStringLiteral("brenlow-special-kind%1-").arg(kind) + suffix);
          }
        });
    });
  });
}

}  // namespace
