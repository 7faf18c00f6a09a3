// Brenlow's channel dialog and its scan-list set dialog as the user meets
// them over a full data set: opened from the channel grid, scan lists added
// through "&Edit", stored by OK, Previous and Next, left untouched by Cancel,
// and every caption whole in the three languages, with pictures.
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include "brenlow_windows_fixture.h"
#include "editionb/channel_editor_b.h"
#include "editionb/ui/frm_ch_scan_list.h"
#include "editionb/ui/frm_x_ch_b.h"
#include "editors/ui/member_lists_view.h"
#include "model/lang_text.h"
#include "model/list_kind.h"
#include "support/gui_helpers.h"

namespace {

using brenlowtest::BrenlowWindows;
using editionb::ui::Frm_CH_ScanList;
using editionb::ui::Frm_X_CH;
using editortest::Child;

// Rows count from 1 and records from 0. The bytes are copied out, so the result is a snapshot that
// later edits of the channel do not alter, and comparing two of them covers every field, including
// ones no test names.
QByteArray ChannelBytes(int row) {
  const model::CHData& ch = model::Working().Channels[static_cast<size_t>(row - 1)];
  return QByteArray(reinterpret_cast<const char*>(&ch), sizeof ch);
}

// The texts in the order shown, so a comparison checks the order of the scan lists as well as
// their names.
QStringList ListTexts(const QListWidget* list) {
  QStringList texts;
  for (int i = 0; i < list->count(); ++i) texts << list->item(i)->text();
  return texts;
}

// The helpers drive modal dialogs through callbacks. An ASSERT inside a callback leaves only that
// callback, not the test, which is why some of them also set a flag that is checked afterwards.
class ChannelDialogB : public BrenlowWindows {
 protected:
  // A button of the channel dialog, and the 200 ms its save waits for.
  static void PressAndWait(Frm_X_CH* dialog, QPushButton* button) {
    // The click only starts Timer_OK; the save happens when it fires. The loop polls every 10 ms
    // and gives up after 2000 ms, so a timer that never stops makes the later checks fail instead
    // of hanging the test.
    button->click();
    for (int waited = 0; dialog->Timer_OK->isActive() && waited < 2000; waited += 10)
      QTest::qWait(10);
    // Lets events still queued by the save be handled before the caller looks at the dialog.
    QApplication::processEvents();
  }
  void OpenChannel(int32_t row, const std::function<void(Frm_X_CH*)>& drive) {
    OpenRow(model::kListChannels, row, false, [&](editors::ui::RecordEditorDialog* dialog) {
      // The grid hands over the general editor dialog. The cast proves that edition B's own
      // channel dialog was opened for the row.
      auto* channel = qobject_cast<Frm_X_CH*>(dialog);
      ASSERT_NE(channel, nullptr);
      drive(channel);
    });
  }
  // "&Edit", then `drive` works the scan-list set dialog; one it leaves open is cancelled.
  static void EditScanLists(Frm_X_CH* dialog, const std::function<void(Frm_CH_ScanList*)>& drive) {
    bool opened = false;
    // Has to be set up before the click, which does not return until the modal dialog is closed.
    testsupport::AnswerNextModal([&](QWidget* modal) {
      auto* set = qobject_cast<Frm_CH_ScanList*>(modal);
      ASSERT_NE(set, nullptr);
      opened = true;
      drive(set);
      // A dialog still open here would keep the click below from returning.
      if (set->isVisible()) set->reject();
    });
    dialog->Command_ScanEdit->click();
    EXPECT_TRUE(opened);
  }
  // Moves the first available scan list in, `count` times.
  static void AddFirstAvailable(Frm_CH_ScanList* set, int count) {
    // ListView1[0] holds the lists on offer and ListView1[1] the members.
    QTreeWidget* available = set->Lists().ListView1[0];
    for (int i = 0; i < count; ++i) {
      // Takes row 0 anew in each round, because the list just moved in has left the available side
      // and the next one has come up.
      available->setCurrentItem(available->topLevelItem(0));
      set->Lists().CommandIn->click();
    }
  }
};

TEST_F(ChannelDialogB, EditAddsScanListsWhichOkStores) {
  StartWithFullData();
  OpenChannel(2, [&](Frm_X_CH* dialog) {
    EXPECT_EQ(dialog->objectName(), QStringLiteral("Frm_X_CH"));
    // Names count from 1 and the stored indexes from 0: channel 2 holds 1, 11 and 21 and shows
    // lists 2, 12 and 22.
    EXPECT_EQ(ListTexts(dialog->List1),
              (QStringList{"Scan List 2", "Scan List 12", "Scan List 22"}));
    EXPECT_TRUE(Child<QWidget>(dialog, "Combo1_16")->isHidden());
    // A digital channel: the bandwidth list is locked.
    EXPECT_FALSE(Child<QComboBox>(dialog, "Combo1_2")->isEnabled());
    EditScanLists(dialog, [](Frm_CH_ScanList* set) {
      EXPECT_EQ(set->windowTitle(), model::LangText(31000) + QStringLiteral("---2"));
      EXPECT_EQ(set->Lists().ListView1[1]->topLevelItemCount(), 3);
      // Scan List 2 is already a member and therefore not on offer, so the two lists moved in are
      // 1 and 3.
      AddFirstAvailable(set, 2);
      EXPECT_EQ(set->Lists().ListView1[1]->topLevelItemCount(), 5);
      // Behind the three old members at rows 0 to 2 comes Scan List 1, numbered with three digits.
      EXPECT_EQ(set->Lists().ListView1[1]->topLevelItem(3)->text(0), QStringLiteral("001"));
      set->CommandOK->click();
    });
    // New lists go to the end in the order they were added; the set is not sorted by number.
    EXPECT_EQ(ListTexts(dialog->List1), (QStringList{"Scan List 2", "Scan List 12", "Scan List 22",
                                                     "Scan List 1", "Scan List 3"}));
    PressAndWait(dialog, dialog->CommandOK);
  });
  // Row 2 is record 1. The five members stand first and 255 fills the three positions left.
  EXPECT_EQ(model::Working().Channels[1].ChannelScanListSet,
            (editionb::ScanListSet{1, 11, 21, 0, 2, 255, 255, 255}));
}

TEST_F(ChannelDialogB, CancelLeavesTheChannelAsItWasAndTheSetDialogsCancelTheBox) {
  StartWithFullData();
  const QByteArray before = ChannelBytes(3);
  OpenChannel(3, [&](Frm_X_CH* dialog) {
    const QStringList shown = ListTexts(dialog->List1);
    // First round: the set dialog's Cancel drops the list moved in, and the box of the channel
    // dialog stays as it was.
    EditScanLists(dialog, [](Frm_CH_ScanList* set) {
      AddFirstAvailable(set, 1);
      set->CommandCancel->click();
    });
    EXPECT_EQ(ListTexts(dialog->List1), shown);
    // Second round: OK in the set dialog takes the box from three lists to four, but only in the
    // channel dialog's own copy. The record is compared at the end.
    EditScanLists(dialog, [](Frm_CH_ScanList* set) {
      AddFirstAvailable(set, 1);
      set->CommandOK->click();
    });
    EXPECT_EQ(dialog->List1->count(), 4);
    auto* ownId = Child<QComboBox>(dialog, "Combo1_21");
    ownId->setCurrentIndex(5);
    // setCurrentIndex does not emit activated, which Qt sends only for a choice by the user, so
    // the test sends it to have the choice handled.
    emit ownId->activated(5);
    // An emptied name (a channel not in use) locks the scan lists with the fields.
    auto* name = Child<QLineEdit>(dialog, "Text3");
    name->setFocus(Qt::TabFocusReason);
    // With the whole name selected, a single Backspace empties it.
    name->selectAll();
    QTest::keyClick(name, Qt::Key_Backspace);
    EXPECT_FALSE(dialog->Command_ScanEdit->isEnabled());
    EXPECT_FALSE(dialog->List1->isEnabled());
    EXPECT_FALSE(ownId->isEnabled());
    dialog->CommandCancel->click();
  });
  // The added scan list, the other own ID and the emptied name were all pending when Cancel was
  // pressed. None of them may reach the record.
  EXPECT_EQ(ChannelBytes(3), before);
}

TEST_F(ChannelDialogB, NextAndPreviousStoreTheSetOfTheChannelLeft) {
  StartWithFullData();
  OpenChannel(5, [&](Frm_X_CH* dialog) {
    // Channel 5 starts with Scan Lists 5, 15 and 25; taking the first member out leaves 15 and 25.
    EditScanLists(dialog, [](Frm_CH_ScanList* set) {
      QTreeWidget* members = set->Lists().ListView1[1];
      members->setCurrentItem(members->topLevelItem(0));
      set->Lists().CommandOut->click();
      set->CommandOK->click();
    });
    // Next stores channel 5 and then shows channel 6 in the same dialog, as the new title
    // confirms.
    PressAndWait(dialog, dialog->Command_Next);
    EXPECT_EQ(dialog->windowTitle(), model::LangText(20000) + QStringLiteral("---6"));
    EditScanLists(dialog, [](Frm_CH_ScanList* set) {
      AddFirstAvailable(set, 1);
      set->CommandOK->click();
    });
    // Previous stores channel 6 in the same way. The box then shows channel 5 as stored, not as it
    // was first opened.
    PressAndWait(dialog, dialog->Command_Prev);
    EXPECT_EQ(ListTexts(dialog->List1), (QStringList{"Scan List 15", "Scan List 25"}));
    PressAndWait(dialog, dialog->CommandOK);
  });
  // The remaining members have moved up: {4, 14, 24} without 4 is {14, 24}, with no gap at the
  // front.
  EXPECT_EQ(model::Working().Channels[4].ChannelScanListSet,
            (editionb::ScanListSet{14, 24, 255, 255, 255, 255, 255, 255}));
  // OK was never pressed on channel 6, so the 0 added to {5, 15, 25} was stored by Previous.
  EXPECT_EQ(model::Working().Channels[5].ChannelScanListSet,
            (editionb::ScanListSet{5, 15, 25, 0, 255, 255, 255, 255}));
}

// The default channel of the Tools menu: the set dialog names it, not the
// channel grid's current row.
TEST_F(ChannelDialogB, TheSetDialogOfTheDefaultChannelNamesIt) {
  StartWithFullData();
  // A current row other than the default channel: a title built from the grid's row would end in
  // "---7".
  Grid(model::kListChannels)->SetCurrentRow(7);
  bool opened = false;
  // The menu opens the dialog without going through OpenRow, so it is answered here. EditScanLists
  // then sets up a second answer for the set dialog while this one is still running.
  testsupport::AnswerNextModal([&](QWidget* modal) {
    auto* dialog = qobject_cast<Frm_X_CH*>(modal);
    ASSERT_NE(dialog, nullptr);
    opened = true;
    EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Default Channel"));
    EditScanLists(dialog, [](Frm_CH_ScanList* set) {
      EXPECT_EQ(set->windowTitle(), model::LangText(31000) + QStringLiteral("---Default Channel"));
    });
    dialog->CommandCancel->click();
  });
  Window().ActionNamed(QStringLiteral("MnuToolDefaultCH"))->trigger();
  EXPECT_TRUE(opened);
  // Editing the default channel must leave the current row of the channel grid where it was.
  EXPECT_EQ(model::Positions().CurListRow[model::kListChannels], 7);
}

TEST_F(ChannelDialogB, NoCaptionIsCutInEitherDialogInAnyLanguage) {
  StartWithFullData();
  testsupport::ForEachLanguage([&](int16_t language) {
    const QString suffix = QLatin1String(brenlowtest::kLanguageSuffixes[language]);
    // Row 1 is an analogue channel and row 2 a digital one, so both forms of the dialog are
    // measured.
    for (int32_t row : {1, 2}) {
      SCOPED_TRACE(row);
      // Set before the dialog is built, since the constructor is given no row.
      model::Positions().CurListRow[model::kListChannels] = row;
      Frm_X_CH dialog(&Window());
      ASSERT_TRUE(dialog.IsOpen());
      // Shown and laid out first: whether a text is cut depends on the final sizes of the widgets.
      dialog.show();
      QApplication::processEvents();
      EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList()) << suffix.toStdString();
      // OK, Cancel, Previous, Next and Edit each have an access key of their own.
      EXPECT_EQ(testsupport::AccessKeyFaults(
                    &dialog, {QStringLiteral("CommandOK"), QStringLiteral("CommandCancel"),
                              QStringLiteral("Command_Prev"), QStringLiteral("Command_Next")}),
                QStringList())
          << suffix.toStdString();
      testsupport::SaveScreenshot(
          &dialog,
          QStringLiteral("brenlow-channel-%1-%2").arg(row == 1 ? "analogue" : "digital", suffix));
      // The set dialog is measured once per language, on the digital channel.
      if (row != 2) continue;
      // Built from the open dialog's own editor. It is declared after that dialog and so is
      // destroyed before it.
      Frm_CH_ScanList set(dialog.ChannelB().ScanLists(), dialog.ChannelB().ChannelLabel(), &dialog);
      set.show();
      QApplication::processEvents();
      EXPECT_EQ(testsupport::ClippedTexts(&set), QStringList()) << suffix.toStdString();
      EXPECT_EQ(testsupport::AccessKeyFaults(&set), QStringList()) << suffix.toStdString();
      testsupport::SaveScreenshot(&set, QStringLiteral("brenlow-channel-scan-lists-") + suffix);
    }
  });
}

}  // namespace
