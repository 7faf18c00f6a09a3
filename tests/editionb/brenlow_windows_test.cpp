// Brenlow's main window and contact dialog as the program wires them
// (app/brenlow_dialogs.cpp), on the offscreen platform over a full data set:
// the tree with the model information first, the contact grid's headings
// over their cells, the optional columns, and the contact dialog with
// Brenlow's call-type rules, in the three languages.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <array>

#include "brenlow_windows_fixture.h"
#include "editionb/contact_editor_b.h"
#include "editors/ui/frm_friend.h"
#include "editors/ui/frm_x_contact.h"
#include "model/lang_text.h"
#include "model/list_options.h"
#include "platform/codec.h"
#include "platform/twips.h"
#include "shell/grid_cells_check.h"
#include "shell/grid_model.h"

namespace {

using editors::ui::RecordEditorDialog;
using editortest::Child;
using shell::ui::ListGridView;

using brenlowtest::BrenlowWindows;
// Indexed directly with the language number that ForEachLanguage hands to the tests below, to name
// their pictures.
const auto& kLanguages = brenlowtest::kLanguageSuffixes;

TEST_F(BrenlowWindows, TheModelInformationIsTheFirstNodeAndOpensFromIt) {
  StartWithFullData();
  QTreeWidgetItem* root = Window().TreeView()->topLevelItem(0);
  ASSERT_NE(root, nullptr);
  ASSERT_GE(root->childCount(), 4);
  EXPECT_EQ(root->child(0)->data(0, Qt::UserRole).toString(), QStringLiteral("N20"));
  EXPECT_EQ(root->child(0)->text(0), model::LangText(12020));
  EXPECT_EQ(root->child(1)->data(0, Qt::UserRole).toString(), QStringLiteral("NP"));
  QString opened;
  // Set up before the click, because a modal dialog keeps the emit below from returning until it
  // is closed. If no dialog comes, `opened` stays empty and the last check fails.
  testsupport::AnswerNextModal([&](QWidget* dialog) {
    opened = dialog->objectName();
    dialog->close();
  });
  // The signal is emitted directly, so the test does not depend on where the node is drawn.
  emit Window().TreeView()->itemClicked(root->child(0), 0);
  EXPECT_EQ(opened, QStringLiteral("Frm_Normal"));
}

TEST_F(BrenlowWindows, ContactHeadingsStandOverTheirCellsInEveryLanguage) {
  StartWithFullData();
  // All five optional columns are switched on, as the loop below expects none of the nine columns
  // to be hidden.
  model::ListOpts().ExtendedColumnFlags = {1, 1, 1, 1, 1};
  // Record 2 is grid row 3, as rows count from 1 here.
  const model::ContactData& contact = model::Working().Contacts[2];
  testsupport::ForEachLanguage([&](int16_t language) {
    Window().Form_ReLoad();
    Window().ShowGrid(model::kListContacts);
    QApplication::processEvents();
    const shell::ListGridModel& grid = shell::Grid(model::kListContacts);
    // The index is the column number, so entry 0 only fills the place before column 1. Call types
    // are texts from 10550 on: a Call_Type of 2 is shown as text 10552.
    const QString cells[] = {
        {},
        QString::number(contact.Code),
        platform::FixedText(contact.CallSign),
        platform::FixedText(contact.Name),
        platform::FixedText(contact.City),
        platform::FixedText(contact.Prov),
        platform::FixedText(contact.Country),
        platform::FixedText(contact.Remarks),
        model::LangText(10550 + contact.Call_Type),
        Cell(model::kListContacts, 3, 9),
    };
    for (int c = 1; c <= 9; ++c) {
      SCOPED_TRACE(c);
      // Heading texts are numbered by column: column 8 takes text 10508, the one checked again by
      // its wording at the end.
      EXPECT_EQ(grid.headerData(c, Qt::Horizontal).toString(), model::LangText(10500 + c));
      EXPECT_EQ(Cell(model::kListContacts, 3, c), cells[c]);
      EXPECT_FALSE(Window().GridView(model::kListContacts)->isColumnHidden(c));
    }
    // The expected text of column 9 was read from the grid itself, so the loop cannot tell when it
    // is blank; this check does.
    EXPECT_FALSE(cells[9].isEmpty());
    EXPECT_EQ(testsupport::ClippedTexts(Window().GridView(model::kListContacts)), QStringList());
    testsupport::SaveScreenshot(
        &Window(), QStringLiteral("brenlow-contacts-") + QLatin1String(kLanguages[language]));
  });
  // The headings are Brenlow's: call type and ring last.
  EXPECT_EQ(model::LangText(10508), QStringLiteral("Call Type"));
}

// Every cell of every grid shows its whole text in every language, the
// contact and DMR ID lists in Brenlow's column order.
TEST_F(BrenlowWindows, EveryGridShowsItsCellsWholeInEveryLanguage) {
  StartWithFullData();
  // The cut texts themselves are collected, so a failure lists them one a line instead of just
  // counting them.
  const QStringList cut =
      shelltest::CutGridTexts(Window(), QStringLiteral("brenlow-widest-cells-"));
  EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

TEST_F(BrenlowWindows, TheOptionalColumnsCommandLeavesCallTypeAndRingAsTheyAre) {
  StartWithFullData();
  Window().ShowGrid(model::kListContacts);
  QApplication::processEvents();
  ListGridView* view = Window().GridView(model::kListContacts);
  QHeaderView* header = view->horizontalHeader();
  const double dpi = view->logicalDpiX();
  // A column is as wide as its twips ask for, or as its heading needs if that is more. At 96 dpi,
  // 1200 twips are 80 pixels and 1800 are 120.
  const auto expected = [&](int column, int twips) {
    return std::max(platform::TwipsToPixels(twips, dpi), header->sectionSizeHint(column));
  };
  using Flags = std::array<uint8_t, 5>;
  // One flag, then all, then none, so that columns are seen both to appear and to go away again.
  for (const Flags& flags : {Flags{0, 1, 0, 0, 0}, Flags{1, 1, 1, 1, 1}, Flags{0, 0, 0, 0, 0}}) {
    // Takes the place of the dialog the command would open and writes the choice straight into the
    // options. The flags are captured by copy because the function stays installed after this
    // round has ended.
    shell::ui::Dialogs().optionalColumns = [flags](QWidget*) {
      auto& chosen = model::ListOpts().ExtendedColumnFlags;
      chosen = {};
      std::copy(flags.begin(), flags.end(), chosen.begin());
    };
    Window().ActionNamed(QStringLiteral("MnuToolExtended"))->trigger();
    // Entry c - 1 is column c, and the flags are not in column order: flag 0 rules column 4, flag
    // 1 column 2, and flags 2 to 4 columns 5 to 7. With only flag 1 set, columns 1, 2, 3, 8 and 9
    // stay visible.
    const bool hidden[] = {false,         flags[1] == 0, false, flags[0] == 0, flags[2] == 0,
                           flags[3] == 0, flags[4] == 0, false, false};
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(view->isColumnHidden(c), hidden[c - 1]) << c;
    // Call type and ring must keep their widths whichever flags were chosen.
    EXPECT_EQ(header->sectionSize(8), expected(8, 1200));
    EXPECT_EQ(header->sectionSize(9), expected(9, 1800));
  }
}

TEST_F(BrenlowWindows, EnterOnAContactOpensBrenlowsDialogWhereEnterStoresTheAllCallId) {
  StartWithFullData();
  // Starts at type 1 so that a single Down key reaches entry 2. Record 6 is the row 7 opened
  // below.
  model::Working().Contacts[6].Call_Type = 1;
  OpenRow(model::kListContacts, 7, false, [&](RecordEditorDialog* dialog) {
    // Shows that the dialog was opened with Brenlow's rules and not with edition A's.
    EXPECT_NE(dynamic_cast<editionb::ContactEditorB*>(&dialog->Rules()), nullptr);
    auto* callType = Child<QComboBox>(dialog, "Combo2");
    auto* id = Child<QLineEdit>(dialog, "Text1_0");
    // Kept to show that choosing an entry alone does not touch the ID; it changes only once the
    // choice is completed.
    const QString before = id->text();
    callType->setFocus();
    QApplication::processEvents();
    QTest::keyClick(callType, Qt::Key_Down);
    // Chosen, not yet left: the ring is locked, the ID waits.
    EXPECT_EQ(callType->currentIndex(), 2);
    EXPECT_FALSE(Child<QComboBox>(dialog, "Combo1")->isEnabled());
    EXPECT_EQ(id->text(), before);
    // Enter presses OK with the focus still in the list.
    QTest::keyClick(callType, Qt::Key_Return);
  });
  // Checked after the dialog has ended: the record must hold the new type and also the ID that
  // goes with it, although the focus never left the list before Enter. 16777215 is the largest
  // 24-bit number.
  EXPECT_EQ(model::Working().Contacts[6].Call_Type, 2);
  EXPECT_EQ(model::Working().Contacts[6].Code, 16777215);
  EXPECT_EQ(Cell(model::kListContacts, 7, 1), QStringLiteral("16777215"));
}

TEST_F(BrenlowWindows, NoCaptionOfTheContactDialogOrTheFriendsListIsCut) {
  StartWithFullData();
  model::ListOpts().ExtendedColumnFlags = {1, 1, 1, 1, 1};
  testsupport::ForEachLanguage([&](int16_t language) {
    const QString suffix = QLatin1String(kLanguages[language]);
    for (int16_t kind : {model::kListContacts, model::kListDmrIds}) {
      SCOPED_TRACE(kind);
      // The row reaches the dialog through the shared positions and not as an argument, so both
      // values are set before it is built.
      model::Positions().CurListRow[kind] = 9999;
      model::Positions().CurListKind = kind;
      editors::ui::Frm_X_Contact dialog(std::make_unique<editionb::ContactEditorB>(kind),
                                        &Window());
      // A failed assertion leaves only this lambda, so the other languages are still tried.
      ASSERT_TRUE(dialog.IsOpen());
      dialog.show();
      // Lets the layout settle first, as the texts are measured against the real sizes of the
      // widgets.
      QApplication::processEvents();
      EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList()) << suffix.toStdString();
      EXPECT_EQ(testsupport::AccessKeyFaults(
                    &dialog, {QStringLiteral("CommandOK"), QStringLiteral("CommandCancel"),
                              QStringLiteral("Command_Prev"), QStringLiteral("Command_Next")}),
                QStringList())
          << suffix.toStdString();
      if (kind == model::kListContacts)
        testsupport::SaveScreenshot(&dialog, QStringLiteral("brenlow-contact-") + suffix);
    }
    editors::ui::Frm_Friend friends(&Window());
    friends.show();
    QApplication::processEvents();
    // The name is entered before the clipping check so that Text4 is measured with its text in it;
    // four line breaks make five lines.
    friends.Text2->setText(QStringLiteral("Operator 3"));
    QTest::keyClick(friends.Text2, Qt::Key_Return);
    EXPECT_EQ(friends.Text4->toPlainText().count(u'\n'), 4);
    EXPECT_EQ(testsupport::ClippedTexts(&friends), QStringList()) << suffix.toStdString();
    EXPECT_EQ(testsupport::AccessKeyFaults(&friends), QStringList()) << suffix.toStdString();
    testsupport::SaveScreenshot(&friends, QStringLiteral("brenlow-friends-") + suffix);
  });
}

}  // namespace
