// The contact, receive group list and friends list dialogs as the user meets
// them in the main window over a full data set, on the offscreen platform:
// opened from their grids and from the tree, edited, cancelled, the group
// list's fill error closing it, and every caption whole in the three
// languages with the optional contact boxes shown and hidden.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>

#include "editor_dialog_fixture.h"
#include "editor_fixture.h"
#include "editors/contact_editor.h"
#include "editors/ui/frm_friend.h"
#include "editors/ui/frm_x_contact.h"
#include "editors/ui/frm_x_gcall.h"
#include "model/lang_text.h"
#include "model/list_options.h"
#include "platform/ui/message_box_notifier.h"

namespace {

using editors::ui::Frm_Friend;
using editors::ui::Frm_X_GCall;
using editors::ui::RecordEditorDialog;
using editortest::Child;
using editortest::EditorDialogTest;
using editortest::MarkedDmrIds;
using editortest::TypeInto;

// Runs each dialog the way the main window does: a test clicks a grid row or tree node, and a
// callback handed over beforehand works the dialog while it is open. Control comes back once the
// dialog has closed, and the test then compares the working data, the grid cells and the recorded
// messages with what it expects. Raw byte snapshots of a record show that a cancelled or refused
// edit left it alone. The working data, positions and list options are global, so each test begins
// with StartWithFullData(). The caption test at the end instead builds the dialogs itself and
// shows them without a modal loop.
class ContactDialogTest : public EditorDialogTest {
 protected:
  // Clicks tree node 29 and lets `drive` work the friends list; a dialog
  // `drive` leaves open is cancelled.
  void OpenFriends(const std::function<void(Frm_Friend*)>& drive) {
    bool opened = false;
    // The answer has to be in place before the click, because the click returns only after the
    // dialog has closed; `opened` is checked straight after it.
    testsupport::AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<Frm_Friend*>(modal);
      // An ASSERT inside a lambda leaves only the lambda. `opened` then stays false, so the check
      // after the click fails too and the test cannot pass with the wrong window.
      ASSERT_NE(dialog, nullptr);
      opened = true;
      drive(dialog);
      if (dialog->isVisible()) dialog->reject();
    });
    ClickNode(QStringLiteral("N29"));
    EXPECT_TRUE(opened);
  }
  // Takes the index in the whole table, counted from 0, not a row of a page: row 12 of page index
  // 2 is DmrId(40011).
  static model::ContactData& DmrId(int32_t index) {
    return model::Working().RX_Contacts[static_cast<size_t>(index)];
  }
  // Copies the record's bytes, so the snapshot stays as it was when the record changes later. It
  // also covers what a comparison of texts would miss, such as the bytes after a name's
  // terminator.
  static QByteArray Bytes(const auto& record) {
    return QByteArray(reinterpret_cast<const char*>(&record), sizeof record);
  }
};

TEST_F(ContactDialogTest, AContactIsEditedFromItsGridAndCancelLeavesItAsItWas) {
  StartWithFullData();
  // Grid rows count from 1 and records from 0, so row 5 is Contacts[4].
  const QByteArray before = Bytes(model::Working().Contacts[4]);
  OpenRow(model::kListContacts, 5, false, [&](RecordEditorDialog* dialog) {
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Frm_X_Contact"));
    EXPECT_EQ(dialog->windowTitle(), model::LangText(20500) + QStringLiteral("---5"));
    // Gives the cancel something to throw away; without an edit the byte comparison below would
    // prove nothing.
    TypeInto(Child<QWidget>(dialog, "Text1_1"), QStringLiteral("Edited"));
    dialog->CommandCancel->click();
  });
  EXPECT_EQ(Bytes(model::Working().Contacts[4]), before);

  // A talk group becomes an all call: the ID box shows the all-call ID and is
  // locked, the ring choice too; the grid shows the stored row.
  OpenRow(model::kListContacts, 7, true, [&](RecordEditorDialog* dialog) {
    auto* callType = Child<QComboBox>(dialog, "Combo2");
    auto* id = Child<QLineEdit>(dialog, "Text1_0");
    EXPECT_EQ(callType->currentIndex(), 1);
    EXPECT_FALSE(Child<QComboBox>(dialog, "Combo1")->isEnabled());
    callType->setFocus();
    // One key press moves the list from entry 1, group call, to entry 2, all call. The entry
    // number is also the value stored in Call_Type, as the check after OK shows.
    QTest::keyClick(callType, Qt::Key_Down);
    EXPECT_EQ(id->text(), QStringLiteral("16777215"));
    EXPECT_FALSE(id->isEnabled());
    dialog->CommandOK->click();
  });
  EXPECT_EQ(model::Working().Contacts[6].Call_Type, 2);
  EXPECT_EQ(Cell(model::kListContacts, 7, 1), QStringLiteral("16777215"));
}

TEST_F(ContactDialogTest, AnAllCallTurnedIntoAGroupCallAsksForAnIdInsteadOfDeletingIt) {
  StartWithFullData();
  model::ContactData& contact = model::Working().Contacts[6];
  contact.Code = 16777215;
  contact.Call_Type = 2;
  // Taken after the two writes above, so the all-call state set up here is what a refused save has
  // to leave behind.
  const QByteArray before = Bytes(contact);
  // Indexed directly by the language number and used for picture names, so another language needs
  // its own entry here or the lookup reads past the end.
  const char* const languages[] = {"", "en", "zh_CN", "zh_TW"};
  testsupport::ForEachLanguage([&](int16_t language) {
    OpenRow(model::kListContacts, 7, false, [&](RecordEditorDialog* dialog) {
      auto* callType = Child<QComboBox>(dialog, "Combo2");
      callType->setFocus();
      // From entry 2 up to entry 1. Leaving all call empties the ID box, and that leaves the save
      // without an ID although the user cleared nothing.
      QTest::keyClick(callType, Qt::Key_Up);
      EXPECT_EQ(Child<QLineEdit>(dialog, "Text1_0")->text(), QString());
      // The real message box, looked at and answered.
      platform::MessageBoxNotifier boxes(dialog);
      // `boxes` is declared first and so destroyed last: the scope object refers to it and must
      // not outlive it.
      const platform::ScopedNotifier scoped(&boxes);
      QString asked;
      // Must be armed before OK is clicked, since the message box blocks inside that click.
      // `asked` is filled meanwhile and compared once the click returns.
      testsupport::AnswerNextModal([&](QWidget* box) {
        // "qt_msgbox_label" is the object name Qt itself gives the text label of a QMessageBox.
        asked = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))->text();
        EXPECT_EQ(testsupport::ClippedTexts(box), QStringList());
        testsupport::SaveScreenshot(
            box, QStringLiteral("contact-asks-for-id-") + QLatin1String(languages[language]));
        qobject_cast<QMessageBox*>(box)->accept();
      });
      dialog->CommandOK->click();
      EXPECT_EQ(asked, model::LangText(98125));
      EXPECT_TRUE(dialog->isVisible());
      EXPECT_EQ(callType->currentIndex(), 1);
    });
    // The next language opens the same record again, so it also depends on this one being
    // unchanged.
    EXPECT_EQ(Bytes(contact), before);
  });
}

TEST_F(ContactDialogTest, ADmrIdEntryOfPageThreeOpensAtItsPositionAndIsStored) {
  StartWithFullData();
  ClickNode(QStringLiteral("C172"));
  // The expected record numbers below depend on this page index. On another page row 12 would be a
  // different entry, so the test stops here if it is wrong.
  ASSERT_EQ(model::Positions().CurDmrIdPage, 2);
  const QByteArray before = Bytes(DmrId(40011));
  OpenRow(model::kListDmrIds, 12, true, [&](RecordEditorDialog* dialog) {
    // 40000 entries lie before page index 2, and row 12 is the twelfth of the page: 40000 + 12 - 1
    // = 40011. The title counts from 1 over the whole table and shows 40012.
    EXPECT_EQ(dialog->Rules().RecordIndex(), 2 * 20000 + 12 - 1);
    EXPECT_EQ(dialog->windowTitle(), model::LangText(20599) + QStringLiteral("---40012"));
    // Every optional box is shown on the DMR ID list.
    for (const char* box : {"Text1_2", "Text1_3", "Text1_4", "Text1_5", "Text1_6"})
      EXPECT_FALSE(Child<QWidget>(dialog, box)->isHidden()) << box;
    TypeInto(Child<QWidget>(dialog, "Text1_3"), QStringLiteral("NEW1"));
    dialog->CommandCancel->click();
  });
  EXPECT_EQ(Bytes(DmrId(40011)), before);
  OpenRow(model::kListDmrIds, 12, false, [&](RecordEditorDialog* dialog) {
    TypeInto(Child<QWidget>(dialog, "Text1_1"), QStringLiteral("Renamed"));
    // Next stores the entry before it steps, so the new name is already in record 40011 when OK
    // closes the dialog on the entry after it.
    dialog->Command_Next->click();
    EXPECT_EQ(dialog->windowTitle(), model::LangText(20599) + QStringLiteral("---40013"));
    dialog->CommandOK->click();
  });
  EXPECT_EQ(platform::FixedText(DmrId(40011).Name), QStringLiteral("Renamed"));
  EXPECT_EQ(Cell(model::kListDmrIds, 12, 3), QStringLiteral("Renamed"));
  // The current row follows the step from 12 to 13. It counts within the page, unlike the number
  // in the title.
  EXPECT_EQ(model::Positions().CurListRow[model::kListDmrIds], 13);
}

TEST_F(ContactDialogTest, AGroupListGivesUpAMemberAndCancelLeavesItAsItWas) {
  StartWithFullData();
  const QByteArray before = Bytes(model::Working().GroupLists[2]);
  // Used for both openings. The 64 members asserted at its start also show, the second time, that
  // the cancelled removal was not kept.
  const auto removeFirst = [](RecordEditorDialog* dialog) {
    auto* members = Child<QTreeWidget>(dialog, "ListView2");
    auto* available = Child<QTreeWidget>(dialog, "ListView1");
    ASSERT_EQ(members->topLevelItemCount(), 64);
    const int availableBefore = available->topLevelItemCount();
    // Here the item becomes current and selected, unlike the NoUpdate call below, and the button
    // acts on the selection.
    members->setCurrentItem(members->topLevelItem(0));
    Child<QPushButton>(dialog, "Command2")->click();
    EXPECT_EQ(members->topLevelItemCount(), 63);
    EXPECT_EQ(available->topLevelItemCount(), availableBefore + 1);
    // The item that moved up becomes current, so clicking again would remove the next member
    // without a new selection.
    EXPECT_EQ(members->currentItem(), members->topLevelItem(0));
  };
  OpenRow(model::kListGroupLists, 3, false, [&](RecordEditorDialog* dialog) {
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Frm_X_GCall"));
    // An item that only has the focus is not selected: nothing moves.
    auto* available = Child<QTreeWidget>(dialog, "ListView1");
    available->setCurrentItem(available->topLevelItem(0), 0, QItemSelectionModel::NoUpdate);
    Child<QPushButton>(dialog, "Command1")->click();
    EXPECT_EQ(notifier_.Texts(), QStringList{model::LangText(99002)});
    removeFirst(dialog);
    dialog->CommandCancel->click();
  });
  EXPECT_EQ(Bytes(model::Working().GroupLists[2]), before);
  OpenRow(model::kListGroupLists, 3, true, [&](RecordEditorDialog* dialog) {
    removeFirst(dialog);
    dialog->CommandOK->click();
  });
  EXPECT_EQ(model::Working().GroupLists[2].G_Count, 63);
  // ContactID holds contact indexes counted from 0. With the first member gone, the one behind it
  // has moved into slot 0; 41 stands for the contact in row 42.
  EXPECT_EQ(model::Working().GroupLists[2].ContactID[0], 41);
}

TEST_F(ContactDialogTest, AGroupListThatCannotBeFilledClosesItselfWithoutStoring) {
  StartWithFullData();
  // Two members of group list 1 share an ID.
  model::Working().Contacts[5].Code = model::Working().Contacts[4].Code;
  const QByteArray before = Bytes(model::Working().GroupLists[0]);
  OpenRow(model::kListGroupLists, 1, false, [&](RecordEditorDialog* dialog) {
    // The dialog closes itself from the event loop, so the test keeps events running and gives it
    // up to two seconds rather than checking at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !dialog->isVisible(); }, 2000));
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
  });
  EXPECT_EQ(Bytes(model::Working().GroupLists[0]), before);
  const QString number = model::LangText(10500);
  // The clash lies in Contacts[4] and Contacts[5], and the message names them by their rows, 5 and
  // 6.
  EXPECT_EQ(notifier_.Texts(),
            QStringList{QStringLiteral("Show Contact List Error:104\r\n") + model::LangText(12005) +
                        u' ' + number + QStringLiteral("5,") + number + QStringLiteral("6")});
}

TEST_F(ContactDialogTest, TreeNode29OpensTheFriendsListWhichSearchesAddsDeletesAndStores) {
  StartWithFullData();
  const std::vector<int32_t> before = MarkedDmrIds();
  ASSERT_EQ(before.size(), 1000u);
  // Cancel changes no mark.
  OpenFriends([](Frm_Friend* dialog) {
    EXPECT_EQ(dialog->ListView1->topLevelItemCount(), 1000);
    // Removes an entry in the dialog first, so that the cancel has a change to discard.
    dialog->ListView1->setCurrentItem(dialog->ListView1->topLevelItem(0));
    dialog->CommandDel->click();
    dialog->CommandCancel->click();
  });
  EXPECT_EQ(MarkedDmrIds(), before);
  EXPECT_TRUE(notifier_.Texts().isEmpty());
  OpenFriends([](Frm_Friend* dialog) {
    // Enter in a search box searches; a full list takes no more.
    EXPECT_FALSE(dialog->CommandAdd->isEnabled());
    TypeInto(dialog->Text2, QStringLiteral("operator 3"));
    // Return could also set off a dialog's default button, so the next check makes sure the search
    // left the dialog open.
    QTest::keyClick(dialog->Text2, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(
        dialog->Text4->toPlainText().startsWith(model::LangText(10500) + QStringLiteral(":3\n")));
    // The list still holds 1000 entries here, just as when the button was disabled; what has
    // changed is that the search found an entry.
    EXPECT_TRUE(dialog->CommandAdd->isEnabled());
    dialog->ListView1->setCurrentItem(dialog->ListView1->topLevelItem(0));
    // Down to 999 entries, and the add brings it back to 1000 with the found entry last, at row
    // index 999. Its text "3" is the position counted from 1, so its record index is 2.
    dialog->CommandDel->click();
    EXPECT_EQ(dialog->ListView1->currentItem(), dialog->ListView1->topLevelItem(0));
    dialog->CommandAdd->click();
    EXPECT_EQ(dialog->ListView1->topLevelItemCount(), 1000);
    EXPECT_EQ(dialog->ListView1->topLevelItem(999)->text(0), QStringLiteral("3"));
    EXPECT_FALSE(dialog->CommandAdd->isEnabled());
    EXPECT_TRUE(dialog->Text4->toPlainText().isEmpty());
    dialog->CommandOK->click();
  });
  std::vector<int32_t> after(before.begin() + 1, before.end());
  // The dialog showed the new friend at the end, but the marks sit on the records, so record 2
  // comes back ahead of the others.
  after.insert(after.begin(), 2);
  EXPECT_EQ(MarkedDmrIds(), after);
}

TEST_F(ContactDialogTest, NoCaptionIsShownInPartWithTheOptionalBoxesShownOrHidden) {
  StartWithFullData();
  const char* const languages[] = {"", "en", "zh_CN", "zh_TW"};
  testsupport::ForEachLanguage([&](int16_t language) {
    for (uint8_t shown : {0, 1}) {
      model::ListOpts().ExtendedColumnFlags = {shown, shown, shown, shown, shown};
      for (int16_t kind : {model::kListContacts, model::kListDmrIds}) {
        // The dialog is given the kind but no row, so the positions have to be set before it is
        // built.
        model::Positions().CurListRow[kind] = 9999;
        model::Positions().CurListKind = kind;
        editors::ui::Frm_X_Contact dialog(kind, &Window());
        ASSERT_TRUE(dialog.IsOpen());
        dialog.show();
        // Lets pending layout and paint events run, so the captions are measured at their final
        // sizes.
        QApplication::processEvents();
        const QString name = QStringLiteral("contact-%1-%2-%3")
                                 .arg(kind == model::kListDmrIds ? "dmr-id" : "list")
                                 .arg(shown ? "all-boxes" : "no-optional-boxes")
                                 .arg(QLatin1String(languages[language]));
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList());
        // False in one case out of four: the contact list with the flags at 0. The DMR ID list
        // shows the boxes whatever the flags say.
        const bool boxesShown = shown || kind == model::kListDmrIds;
        EXPECT_EQ(!Child<QWidget>(&dialog, "Text1_6")->isHidden(), boxesShown);
        EXPECT_EQ(!Child<QLabel>(&dialog, "Label1_6")->isHidden(), boxesShown);
        // Only one of the DMR ID list's two pictures is kept.
        if (kind == model::kListContacts || shown) testsupport::SaveScreenshot(&dialog, name);
      }
    }
    model::Positions().CurListRow[model::kListGroupLists] = 250;
    Frm_X_GCall group(&Window());
    group.show();
    QApplication::processEvents();
    // The trace set inside the loops above ended with them, so the language is added to the
    // failure message here.
    EXPECT_EQ(testsupport::ClippedTexts(&group), QStringList()) << languages[language];
    testsupport::SaveScreenshot(&group,
                                QStringLiteral("group-list-") + QLatin1String(languages[language]));
    Frm_Friend friends(&Window());
    friends.show();
    QApplication::processEvents();
    // The search fills the result text, so the clipping check covers the dialog with a found entry
    // and not just an empty one.
    friends.Text2->setText(QStringLiteral("Operator 3"));
    QTest::keyClick(friends.Text2, Qt::Key_Return);
    EXPECT_EQ(testsupport::ClippedTexts(&friends), QStringList()) << languages[language];
    testsupport::SaveScreenshot(
        &friends, QStringLiteral("friends-list-") + QLatin1String(languages[language]));
  });
}

}  // namespace
