// The general settings dialog as the user meets it: opened from its tree
// node over a full data set, typed into, looked at in the three languages.
#include "settings/ui/frm_opt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include "editors/editor_dialog_fixture.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "platform/codec.h"
#include "support/gui_helpers.h"
#include "tree_node_dialog.h"

namespace settingstest {
namespace {

using settings::ui::Frm_Opt;

// The drive callback works the dialog while it is open. Checks on the working data come after
// OpenFromTree returns, so they see what closing the dialog left behind.
class OptionsDialogTest : public editortest::EditorDialogTest {
 protected:
  // Clicks tree node 21 and lets `drive` work the dialog.
  void OpenFromTree(const std::function<void(Frm_Opt*)>& drive) {
    OpenNodeDialog<Frm_Opt>(Window().TreeView(), QStringLiteral("N21"), drive);
  }
  // Copies the whole record byte for byte, padding included, so a later comparison notices a
  // change even in a field the test never names. It suits flat records; a pointer inside would be
  // compared by its address.
  static QByteArray Bytes(const auto& record) {
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
  }
  static QLineEdit* Cell(Frm_Opt* dialog, int k) {
    return dialog->TextBox(settings::kPowerOnCellBox + k);
  }
  static void Type(QWidget* widget, const QString& keys) {
    QTest::keyClicks(widget, keys);
    QApplication::processEvents();
  }
};

TEST_F(OptionsDialogTest, TheTreeNodeOpensItOnTheDisplayTabAndCancelKeepsTheData) {
  StartWithFullData();
  const QByteArray option = Bytes(model::Working().Header.Option);
  const QByteArray powerOn = Bytes(model::Working().PowerOn);
  OpenFromTree([](Frm_Opt* dialog) {
    EXPECT_EQ(dialog->windowTitle(), model::LangText(30100));
    EXPECT_EQ(dialog->CurrentTab(), 10);
    EXPECT_TRUE(dialog->Combo1(36)->isEnabled());
    EXPECT_FALSE(dialog->Combo1(0)->isEnabled());
    EXPECT_FALSE(dialog->TextBox(settings::kLimitBox)->isEnabled());
    // An index with no control behind it gives a null pointer, so code that loops over the indexes
    // must check before use.
    EXPECT_EQ(dialog->Combo1(7), nullptr);
    EXPECT_EQ(dialog->TextBox(settings::kAprsFrequencyBox), nullptr);
    // A choice changes the copy only; Cancel drops it.
    dialog->Combo1(36)->setCurrentIndex(3);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so the signal is sent by
    // hand to reach the code that listens for it.
    emit dialog->Combo1(36)->activated(3);
    EXPECT_EQ(dialog->Rules().OptionCopy().Lightness, 3);
    dialog->CommandCancel->click();
  });
  EXPECT_EQ(Bytes(model::Working().Header.Option), option);
  EXPECT_EQ(Bytes(model::Working().PowerOn), powerOn);
}

TEST_F(OptionsDialogTest, PowerOnCellsTakeOneCapitalEachAndMoveOn) {
  StartWithFullData();
  // Empties the stored text first, so that the bytes checked at the end come from this test's
  // input and the untouched cells stay blank.
  platform::SetFixedText(model::Working().Header.Option.Start_Char, u"");
  OpenFromTree([](Frm_Opt* dialog) {
    dialog->SetCurrentTab(8);
    Cell(dialog, 0)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    Type(QApplication::focusWidget(), QStringLiteral("a"));
    EXPECT_EQ(Cell(dialog, 0)->text(), QStringLiteral("A"));
    EXPECT_EQ(QApplication::focusWidget(), Cell(dialog, 1));
    const QString kept = Cell(dialog, 1)->text();
    Type(QApplication::focusWidget(), QStringLiteral(" "));  // keeps the cell, moves on
    EXPECT_EQ(Cell(dialog, 1)->text(), kept);
    EXPECT_EQ(QApplication::focusWidget(), Cell(dialog, 2));
    Type(QApplication::focusWidget(), QStringLiteral("-"));  // nothing
    EXPECT_EQ(QApplication::focusWidget(), Cell(dialog, 2));
    Type(QApplication::focusWidget(), QStringLiteral("7"));
    EXPECT_EQ(Cell(dialog, 2)->text(), QStringLiteral("7"));
    // Line 1 leads into line 2; the last cell leads to the password setting.
    Cell(dialog, 13)->setFocus(Qt::TabFocusReason);
    Type(Cell(dialog, 13), QStringLiteral("q"));
    EXPECT_EQ(QApplication::focusWidget(), Cell(dialog, 14));
    Cell(dialog, 27)->setFocus(Qt::TabFocusReason);
    Type(Cell(dialog, 27), QStringLiteral("z"));
    EXPECT_EQ(Cell(dialog, 27)->text(), QStringLiteral("Z"));
    EXPECT_EQ(QApplication::focusWidget(), dialog->Combo1(45));
    // Text that comes in otherwise keeps only what the box takes.
    Cell(dialog, 5)->clear();
    // insert() brings text in without a key event, so the filter has to work on the changed text
    // as well: the Chinese character is dropped, and the small b further down becomes a capital.
    Cell(dialog, 5)->insert(QStringLiteral("中"));
    EXPECT_EQ(Cell(dialog, 5)->text(), QString());
    Cell(dialog, 5)->insert(QStringLiteral("b"));
    EXPECT_EQ(Cell(dialog, 5)->text(), QStringLiteral("B"));
    dialog->SetCurrentTab(11);
    QLineEdit* gps = dialog->TextBox(settings::kGpsTextBox);
    gps->clear();
    gps->insert(QStringLiteral("N 中23°E"));
    EXPECT_EQ(gps->text(), QStringLiteral("N 23E"));
    dialog->CommandOK->click();
  });
  // Traced by cell: A in 0, the kept blank in 1, 7 in 2, blanks in 3 and 4, B in 5.
  EXPECT_EQ(QByteArray(model::Working().Header.Option.Start_Char, 6), QByteArray("A 7  B"));
  // The explicit length 6 takes in the closing zero after the five characters; without it the
  // literal would end before that zero and the sizes would differ.
  EXPECT_EQ(QByteArray(model::Working().GpsExampleText, 6), QByteArray("N 23E\0", 6));
}

TEST_F(OptionsDialogTest, EnterMovesOnAndTabGoesDownTheColumns) {
  StartWithFullData();
  OpenFromTree([](Frm_Opt* dialog) {
    dialog->SetCurrentTab(13);
    const QStringList chain = testsupport::TabChain(dialog);
    const QStringList expected{"Combo1_71", "Combo1_103",   "Combo1_77", "Combo1_78",
                               "Text4_4",   "Text4_5",      "Text4_6",   "Text4_7",
                               "CommandOK", "CommandCancel"};
    EXPECT_EQ(chain.mid(chain.indexOf("Combo1_71"), expected.size()), expected);
    dialog->Combo1(71)->setFocus(Qt::TabFocusReason);
    // Return in a dialog usually presses the default button. Here it has to move the focus
    // instead, and the visibility check further down shows that the dialog did not close.
    QTest::keyClick(dialog->Combo1(71), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog->Combo1(103));
    dialog->TextBox(settings::kLimitBox + 4)->setFocus(Qt::TabFocusReason);
    QTest::keyClick(dialog->TextBox(settings::kLimitBox + 4), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog->TextBox(settings::kLimitBox + 5));
    EXPECT_TRUE(dialog->isVisible());
    // Ctrl+Tab goes to the next tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    EXPECT_EQ(dialog->CurrentTab(), 14);
    EXPECT_TRUE(dialog->Combo1(32)->isEnabled());
    EXPECT_FALSE(dialog->Combo1(71)->isEnabled());
  });
}

TEST_F(OptionsDialogTest, EveryTabShowsItsCaptionsWholeInEveryLanguage) {
  StartWithFullData();
  testsupport::ForEachLanguage([](int16_t language) {
    // Built anew inside the callback, so that the dialog takes its texts while the language under
    // test is in force. It is shown because the captions are measured in their laid-out size.
    Frm_Opt dialog;
    dialog.show();
    QApplication::processEvents();
    for (int r = 0; r < 2; ++r) EXPECT_FALSE(dialog.TabRow(r)->tabText(0).isEmpty());
    for (int t = 0; t < settings::kOptionTabCount; ++t) {
      dialog.SetCurrentTab(t);
      QApplication::processEvents();
      // Comparing with an empty list, rather than asking whether the list is empty, makes a
      // failure print the captions at fault.
      EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList())
          << "language " << language << " tab " << t;
      EXPECT_EQ(testsupport::AccessKeyFaults(&dialog), QStringList())
          << "language " << language << " tab " << t;
      testsupport::SaveScreenshot(&dialog, QStringLiteral("Frm_Opt-%1-tab%2").arg(language).arg(t));
    }
  });
}

}  // namespace
}  // namespace settingstest
