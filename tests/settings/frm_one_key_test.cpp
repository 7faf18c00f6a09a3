// The one-touch keys dialog as the user meets it: opened from its tree node
// over a full data set, worked by double clicks and keys, looked at in the
// three languages.
#include "settings/ui/frm_one_key.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "datafile/change_test.h"
#include "editors/contact_picker.h"
#include "editors/editor_dialog_fixture.h"
#include "editors/ui/editor_text_box.h"
#include "editors/ui/frm_contact_sel.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/lookups.h"
#include "model/ui/cell_editors.h"
#include "platform/codec.h"
#include "support/gui_helpers.h"
#include "tree_node_dialog.h"

namespace settingstest {
namespace {

using settings::OneKeyEditor;
using settings::ui::Frm_OneKey;

// Works the real Frm_OneKey with simulated mouse and key events and compares the result with the
// working set and the saved file image. Most tests store known keys, open the dialog from the tree
// and hand a function to it that does the user's part. Edits go from a cell editor into the
// dialog's grid and reach the working set with OK, so a test reads the data after the dialog has
// closed. The language test builds the dialog itself, once per language.
class OneKeyDialogTest : public editortest::EditorDialogTest {
 protected:
  static model::OneKeyData& Keys() { return model::Working().Header.OneKey; }

  // A full data set whose first key calls contact 1 (the second contact) and
  // whose second key has no call attribute; the data count as saved.
  void StartWithKeys() {
    // Comes first, since the keys below are written over the full data set.
    StartWithFullData();
    model::OneKeyEntry& call = Keys().OneKeys[0];
    // The contact number counts from 1, so the 2 that the cancel test reads back as CallList means
    // Contacts[1].
    call = {0, 0, 2, 2, 4, 0, -1, -1};
    Keys().OneKeys[1] = {0, 3, 0, 0, 0, 0, -1, -1};
    platform::SetFixedText(Keys().S_Content[0].Content, u"Ready");
    Keys().S_Content[0].Valid = 1;
    // Must follow the last change above: making the file image equal to the working set is what
    // lets a later IsDataChanged report the dialog's work alone.
    model::FileImage() = model::Working();
    ASSERT_FALSE(datafile::IsDataChanged());
  }

  // Clicks tree node 28 and lets `drive` work the dialog.
  void OpenFromTree(const std::function<void(Frm_OneKey*)>& drive) {
    // The drive function runs while the dialog is open and should close it; the tests check the
    // data once this call has returned.
    OpenNodeDialog<Frm_OneKey>(Window().TreeView(), QStringLiteral("N28"), drive);
  }

  // A double click on cell (row, col) of a grid, rows counted from the first
  // data row as 1.
  static void DoubleClickCell(Frm_OneKey* dialog, int grid, int row, int col) {
    // The grid's tab has to be in front before the click, because positions are taken from the
    // visible view.
    dialog->SSTab1->setCurrentIndex(grid);
    QTableView* view = dialog->MSFlexGrid1[static_cast<size_t>(grid)];
    // Rows are given from 1 and the model counts from 0, so row 1 is model row 0. Columns are
    // passed on unchanged.
    const QModelIndex cell = view->model()->index(row - 1, col);
    // visualRect is relative to the viewport, so a cell scrolled out of view would give a point
    // where no click can land.
    view->scrollTo(cell);
    QApplication::processEvents();
    const QPoint at = view->visualRect(cell).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
  }
  static void DoubleClickHeader(Frm_OneKey* dialog, int grid, int col) {
    dialog->SSTab1->setCurrentIndex(grid);
    QHeaderView* header = dialog->MSFlexGrid1[static_cast<size_t>(grid)]->horizontalHeader();
    // The middle of the section in viewport coordinates, which stays right when the header is
    // scrolled sideways and keeps clear of the resize handles at the edges.
    const QPoint at(header->sectionViewportPosition(col) + header->sectionSize(col) / 2,
                    header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, at);
    QApplication::processEvents();
  }
  // Asks the editors of all grids, so one left open on another tab counts as well. Shown() is
  // negative while a grid has none open.
  static bool AnyEditorShown(Frm_OneKey* dialog) {
    for (model::GridCellEditors* editors : dialog->CellEditors)
      if (editors->Shown() >= 0) return true;
    return false;
  }
  // Opens the contact editor of the first key and picks the first contact.
  static editors::PickEntry PickInFirstKey(Frm_OneKey* dialog) {
    DoubleClickCell(dialog, OneKeyEditor::kKeyGrid, 1, 4);
    EXPECT_TRUE(dialog->Command_Contact->isVisible());
    editors::PickEntry chosen;
    // The answer has to be set up before the click, since the click opens a modal dialog and does
    // not return until that is closed.
    testsupport::AnswerModalNamed(QStringLiteral("Frm_Contact_Sel"), [&chosen](QWidget* modal) {
      auto* picker = qobject_cast<editors::ui::Frm_Contact_Sel*>(modal);
      ASSERT_NE(picker, nullptr);
      // Entry 1 of the picker is the one in grid row 0, which is chosen two lines below.
      chosen = picker->Picker().Entries().at(1);
      picker->MSFlexGrid1->setCurrentIndex(picker->MSFlexGrid1->model()->index(0, 1));
      QTest::keyClick(picker->MSFlexGrid1, Qt::Key_Return);
    });
    dialog->Command_Contact->click();
    QApplication::processEvents();
    EXPECT_EQ(dialog->Command_Contact->text(), chosen.name);
    return chosen;
  }
  // The contact a key names.
  static const model::ContactData& KeyContact(int key) {
    // CallList counts from 1 and the contacts from 0, hence the subtraction.
    return model::Working().Contacts.at(static_cast<size_t>(Keys().OneKeys[key].CallList - 1));
  }
};

TEST_F(OneKeyDialogTest, DoubleClicksOpenEditorsOnlyWhereTheyApply) {
  StartWithKeys();
  OpenFromTree([](Frm_OneKey* dialog) {
    EXPECT_EQ(dialog->windowTitle(), model::LangText(30300));
    ASSERT_EQ(dialog->SSTab1->count(), 3);
    EXPECT_EQ(dialog->SSTab1->tabText(1), model::LangText(30302));
    // Grid, row and column of cells without an editor. The second key has no call attribute, so
    // its contact cell stays shut, and the code cell in grid 0 needs a call kind first: the
    // language test sets one and the same cell opens.
    const int nothing[][3] = {{2, 1, 0}, {2, 2, 2}, {2, 2, 4}, {2, 1, 2}, {0, 1, 2}, {1, 3, 0}};
    for (const auto& c : nothing) {
      DoubleClickCell(dialog, c[0], c[1], c[2]);
      EXPECT_FALSE(AnyEditorShown(dialog)) << c[0] << ' ' << c[1] << ' ' << c[2];
    }
    for (int grid = 0; grid < 3; ++grid) {
      // Column 1 has cells that open an editor in every grid, so a header click mistaken for a
      // cell click would show here.
      DoubleClickHeader(dialog, grid, 1);
      EXPECT_FALSE(AnyEditorShown(dialog)) << grid;
    }
    // A list editor over the cell: its width, its own height.
    DoubleClickCell(dialog, 2, 1, 5);
    QTableView* keys = dialog->MSFlexGrid1[2];
    const QRect cell = keys->visualRect(keys->model()->index(0, 5));
    ASSERT_TRUE(dialog->Combo2->isVisible());
    EXPECT_EQ(dialog->Combo2->geometry().topLeft(), cell.topLeft());
    EXPECT_EQ(dialog->Combo2->width(), cell.width());
    EXPECT_EQ(dialog->Combo2->currentText(), model::LangText(30360));
    // A click elsewhere in the grid commits and hides it.
    QTest::mouseClick(keys->viewport(), Qt::LeftButton, {},
                      keys->visualRect(keys->model()->index(3, 1)).center());
    QApplication::processEvents();
    EXPECT_FALSE(AnyEditorShown(dialog));
    // Grid 1 holds the status texts; "Ready" is the one StartWithKeys stored.
    DoubleClickCell(dialog, 1, 1, 1);
    ASSERT_TRUE(dialog->Text1->isVisible());
    EXPECT_EQ(dialog->Text1->text(), QStringLiteral("Ready"));
  });
}

// The picked name is already on the button, but the key must still refer to contact number 2 after
// Cancel.
TEST_F(OneKeyDialogTest, PickingAContactThenCancelLeavesTheDataUnchanged) {
  StartWithKeys();
  OpenFromTree([](Frm_OneKey* dialog) {
    PickInFirstKey(dialog);
    dialog->CommandCancel->click();
  });
  EXPECT_FALSE(datafile::IsDataChanged());
  EXPECT_EQ(Keys().OneKeys[0].CallList, 2);
}

TEST_F(OneKeyDialogTest, PickingAContactThenOkStoresIt) {
  StartWithKeys();
  editors::PickEntry chosen;
  OpenFromTree([&chosen](Frm_OneKey* dialog) {
    chosen = PickInFirstKey(dialog);
    QTest::mouseClick(dialog->CommandOK, Qt::LeftButton);
  });
  // Compares code and call type instead of the index, because the picker's rows are its own list
  // and not the contact numbers.
  EXPECT_EQ(KeyContact(0).Code, chosen.id);
  EXPECT_EQ(model::CallTypeText(KeyContact(0).Call_Type), chosen.callTypeText);
  EXPECT_TRUE(datafile::IsDataChanged());
}

// The contact button is still over the cell when the dialog is confirmed, so OK has to commit the
// open editor before it stores the keys.
TEST_F(OneKeyDialogTest, OkByEnterStoresTheEditorStillOpen) {
  StartWithKeys();
  editors::PickEntry chosen;
  OpenFromTree([&chosen](Frm_OneKey* dialog) {
    chosen = PickInFirstKey(dialog);
    ASSERT_TRUE(dialog->Command_Contact->isVisible());
    // Enter reaches the dialog without the focus moving: the default button.
    QTest::keyClick(dialog, Qt::Key_Return);
  });
  EXPECT_EQ(KeyContact(0).Code, chosen.id);
}

TEST_F(OneKeyDialogTest, EnterOpensAndStoresEscDiscards) {
  StartWithKeys();
  OpenFromTree([](Frm_OneKey* dialog) {
    dialog->activateWindow();
    // hasFocus is true only in the active window, so the focus checks below would fail without
    // this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog));
    dialog->SSTab1->setCurrentIndex(1);
    QTableView* status = dialog->MSFlexGrid1[1];
    status->setFocus();
    // Model row 1 is the second status text, which StartWithKeys leaves alone.
    status->setCurrentIndex(status->model()->index(1, 1));
    QTest::keyClick(status, Qt::Key_Return);
    ASSERT_TRUE(dialog->Text1->isVisible());
    EXPECT_TRUE(dialog->Text1->hasFocus());
    QTest::keyClicks(dialog->Text1, QStringLiteral("On my way"));
    // Enter inside the editor ends the edit and no more. If it also reached the default button,
    // the dialog would close and store.
    QTest::keyClick(dialog->Text1, Qt::Key_Return);
    EXPECT_FALSE(dialog->Text1->isVisible());
    EXPECT_TRUE(status->hasFocus());
    EXPECT_EQ(status->model()->index(1, 1).data().toString(), QStringLiteral("On my way"));
    // The grids of the two hidden tabs must not take part in the tab order.
    EXPECT_EQ(testsupport::TabChain(dialog),
              (QStringList{"SSTab1", "qt_tabwidget_tabbar", "MSFlexGrid1_1", "CommandOK",
                           "CommandCancel"}));
    // With no editor open Esc closes the dialog. The new text was in the grid but not yet in the
    // working set, so it is lost, as the checks after the dialog confirm.
    QTest::keyClick(status, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
  });
  EXPECT_EQ(Keys().S_Content[1].Valid, 0);
  EXPECT_FALSE(datafile::IsDataChanged());
}

TEST_F(OneKeyDialogTest, TabsAndOpenEditorsShowTheirTextsWholeInEveryLanguage) {
  StartWithKeys();
  // Gives the first entry of grid 0 a call kind, without which its code editor would not open
  // below.
  Keys().Q_Call[0] = {3, 0};
  testsupport::ForEachLanguage([](int16_t language) {
    // Built anew inside the loop, so that its texts are loaded in the language just set.
    Frm_OneKey dialog;
    dialog.show();
    QApplication::processEvents();
    // The design size is in twips, 1440 to the inch. At 96 dpi 12060 gives 804 pixels, and the
    // width may fall to nine tenths of that, 723.
    const QSize designed(12060 * dialog.logicalDpiX() / 1440, 7125 * dialog.logicalDpiY() / 1440);
    EXPECT_GE(dialog.width(), designed.width() * 9 / 10);
    for (int t = 0; t < 3; ++t) {
      // Each page is brought to the front before the check, so its controls are laid out and
      // visible.
      dialog.SSTab1->setCurrentIndex(t);
      QApplication::processEvents();
      EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList())
          << "language " << language << " tab " << t;
      EXPECT_EQ(testsupport::AccessKeyFaults(&dialog), QStringList())
          << "language " << language << " tab " << t;
      testsupport::SaveScreenshot(&dialog,
                                  QStringLiteral("Frm_OneKey-%1-tab%2").arg(language).arg(t));
    }
    const struct {
      int grid, row, col;
      const char* name;
    } editors[] = {{0, 1, 1, "kind"},    {0, 1, 2, "code"},      {1, 1, 1, "text"},
                   {2, 2, 1, "action"},  {2, 2, 3, "attribute"}, {2, 1, 3, "attribute2"},
                   {2, 1, 4, "contact"}, {2, 1, 5, "callkind"},  {2, 1, 6, "content"},
                   {2, 3, 2, "menu"}};
    for (const auto& e : editors) {
      // The editor of the previous round may still be open; the double click on another cell
      // replaces it, as a user would do.
      DoubleClickCell(&dialog, e.grid, e.row, e.col);
      EXPECT_TRUE(AnyEditorShown(&dialog)) << e.name;
      EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList())
          << "language " << language << " editor " << e.name;
      // Pictures are saved for the contact and call kind editors; the others are covered by the
      // clipping check alone.
      if (e.grid == 2 && (e.col == 4 || e.col == 5))
        testsupport::SaveScreenshot(&dialog,
                                    QStringLiteral("Frm_OneKey-%1-%2").arg(language).arg(e.name));
    }
  });
}

}  // namespace
}  // namespace settingstest
