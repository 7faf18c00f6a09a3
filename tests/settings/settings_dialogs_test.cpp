// The alarm and APRS dialogs as the user meets them: opened from their tree
// nodes in the main window over a full data set on the offscreen platform,
// driven by keys, the clipboard and clicks, cancelled and confirmed, and
// every caption whole in the three languages.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>

#include "datafile/change_test.h"
#include "editors/editor_dialog_fixture.h"
#include "editors/ui/editor_text_box.h"
#include "model/lang_text.h"
#include "settings/ui/frm_alert.h"
#include "settings/ui/frm_aprs.h"
#include "settings/ui/settings_widgets.h"

namespace {

using editortest::TypeInto;
using settings::AlertEditor;
using settings::AprsEditor;
using settings::ui::Frm_APRS;
using settings::ui::FrmAlert;

class SettingsDialogTest : public editortest::EditorDialogTest {
 protected:
  // The program over a full data set that counts as saved.
  void StartSaved() {
    StartWithFullData();
    model::FileImage() = model::Working();
    ASSERT_FALSE(datafile::IsDataChanged());
  }
  // Clicks a tree node and lets `drive` work the dialog it opens; a dialog
  // `drive` leaves open is cancelled.
  template <typename D>
  void OpenNode(const char* node, const std::function<void(D*)>& drive) {
    bool opened = false;
    testsupport::AnswerNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<D*>(modal);
      ASSERT_NE(dialog, nullptr);
      opened = true;
      QApplication::processEvents();
      drive(dialog);
      if (dialog->isVisible()) dialog->reject();
    });
    ClickNode(QLatin1String(node));
    EXPECT_TRUE(opened) << node;
  }
  // The user picks an entry of a list.
  static void Pick(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  // Pastes a text into a box over its whole text.
  static void Paste(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QApplication::clipboard()->setText(text);
    box->selectAll();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
  }
};

TEST_F(SettingsDialogTest, TreeNode26OpensTheAlarmDialogWhichCancelsAndStores) {
  StartSaved();
  OpenNode<FrmAlert>("N26", [](FrmAlert* dialog) {
    EXPECT_EQ(dialog->windowTitle(), model::LangText(2600));
    // Half the memory channels are analogue, half digital.
    EXPECT_EQ(dialog->Combo1[AlertEditor::kAnaChan]->count(), 2000);
    EXPECT_EQ(dialog->Combo2[AlertEditor::kDigiChan]->count(), 2000);
    // Tab goes down the analogue, the digital and the lone-worker frames,
    // passing the lists a local alarm disables.
    EXPECT_EQ(
        testsupport::TabChain(dialog),
        (QStringList{"Combo1_0", "Combo1_3", "Combo1_6",  "Combo1_7",     "Combo1_8", "Combo2_0",
                     "Combo2_4", "Combo2_5", "Combo2_6",  "Combo2_7",     "Combo2_1", "Combo2_8",
                     "Text1_0",  "Combo2_3", "Check2",    "Combo3_0",     "Combo3_1", "Combo3_2",
                     "Check1",   "Combo4",   "CommandOK", "CommandCancel"}));
    Pick(dialog->Combo1[AlertEditor::kAnaKind], 1);
    EXPECT_TRUE(dialog->Combo1[AlertEditor::kAnaTxTime]->isEnabled());
    EXPECT_FALSE(dialog->Combo1[AlertEditor::kAnaTime]->isEnabled());
    Pick(dialog->Combo4, 9);
    dialog->Check1->click();
    TypeInto(dialog->Text1_0, QStringLiteral("42"));
    dialog->CommandCancel->click();
  });
  EXPECT_FALSE(datafile::IsDataChanged());

  OpenNode<FrmAlert>("N26", [](FrmAlert* dialog) {
    Pick(dialog->Combo4, 9);
    dialog->Check1->click();
    dialog->Text1_0->selectAll();
    QTest::keyClicks(dialog->Text1_0, QStringLiteral("-4x321"));
    EXPECT_EQ(dialog->Text1_0->text(), QStringLiteral("4321"));
    dialog->CommandOK->click();
  });
  EXPECT_EQ(model::Working().Header.Option.ManDownWait, 9);
  EXPECT_EQ(model::Working().Header.Option.FailAlarm, 1);
  EXPECT_EQ(model::Working().Header.Alert.AlarmCall.Code, 4321);
}

TEST_F(SettingsDialogTest, TreeNode30OpensTheAprsDialogOverOneSharedChannelList) {
  StartSaved();
  OpenNode<Frm_APRS>("N30", [](Frm_APRS* dialog) {
    EXPECT_EQ(dialog->windowTitle(), model::LangText(29900));
    // The current channel, 2000 digital memory channels and VFO B.
    for (int i = 0; i < AprsEditor::kReportChannelCount; ++i) {
      QComboBox* box = dialog->Combo2[static_cast<size_t>(AprsEditor::kFirstReportChannel + i)];
      EXPECT_EQ(box->model(), dialog->ReportChannels);
      EXPECT_EQ(box->count(), 2002);
      EXPECT_EQ(box->currentData().toInt(), 4002);
    }
    EXPECT_FALSE(dialog->SSTab1->isEnabled());
    EXPECT_FALSE(dialog->SSTab1->isTabVisible(0));
    EXPECT_EQ(dialog->SSTab1->currentIndex(), 1);
    const QStringList beacon{"Combo2_0", "Combo2_1", "Combo2_2", "Combo2_3"};
    const QStringList reports{"Combo2_10", "Combo2_11", "Combo2_12",    "Combo2_13", "Combo2_14",
                              "Combo2_15", "Combo2_16", "Combo2_17",    "Text1_4",   "Combo2_18",
                              "Combo2_19", "CommandOK", "CommandCancel"};
    EXPECT_EQ(testsupport::TabChain(dialog), beacon + reports);
    Pick(dialog->Combo2[AprsEditor::kFixPosition], 1);
    EXPECT_TRUE(dialog->SSTab1->isEnabled());
    const QStringList position{"Text1_2", "Combo2_8", "Text1_3", "Combo2_9"};
    EXPECT_EQ(testsupport::TabChain(dialog), beacon + position + reports);
    TypeInto(dialog->Text1[AprsEditor::kLatitude], QStringLiteral("45"));
    dialog->CommandCancel->click();
  });
  EXPECT_FALSE(datafile::IsDataChanged());

  OpenNode<Frm_APRS>("N30", [](Frm_APRS* dialog) {
    Pick(dialog->Combo2[AprsEditor::kFixPosition], 1);
    Pick(dialog->Combo2[AprsEditor::kFirstReportChannel + 2], 0);
    editors::ui::EditorTextBox* latitude = dialog->Text1[AprsEditor::kLatitude];
    TypeInto(latitude, QStringLiteral("12.34567"));
    // Enter moves on; leaving the box put its text in order.
    QTest::keyClick(latitude, Qt::Key_Return);
    EXPECT_FALSE(latitude->hasFocus());
    dialog->CommandOK->click();
  });
  const model::APRSData& r = model::Working().APRS;
  EXPECT_EQ(r.FixPoinsion, 1);
  EXPECT_EQ(r.DigiUpChan2, 0);
  EXPECT_EQ(r.DigiUpChan3, 4002);
  EXPECT_EQ(r.LatiDegree, 12);
  EXPECT_EQ(r.LatiMinInt, 20);
  EXPECT_EQ(r.LatiMinMark, 74);
}

TEST_F(SettingsDialogTest, BoxesTakeTheirClassTypedOrPastedAndEnterMovesOnInsertingNothing) {
  StartWithFullData();
  OpenNode<Frm_APRS>("N30", [](Frm_APRS* dialog) {
    editors::ui::EditorTextBox* latitude = dialog->Text1[AprsEditor::kLatitude];
    editors::ui::EditorTextBox* id = dialog->Text1[AprsEditor::kTargetId];
    // The position takes input only while the fixed position is on.
    Pick(dialog->Combo2[AprsEditor::kFixPosition], 1);
    TypeInto(latitude, QStringLiteral("a1b.5"));
    EXPECT_EQ(latitude->text(), QStringLiteral("1.5"));
    QTest::keyClick(latitude, Qt::Key_Return);
    EXPECT_EQ(latitude->text(), QStringLiteral("1.50000"));
    EXPECT_EQ(QApplication::focusWidget(), dialog->Combo2[AprsEditor::kLatiKindDecimal]);
    // Enter in a list moves on too, and the dialog stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog->Text1[AprsEditor::kLongitude]);
    EXPECT_TRUE(dialog->isVisible());
    TypeInto(id, QStringLiteral("12.3"));
    EXPECT_EQ(id->text(), QStringLiteral("123"));
    // The clipboard works, and what it brings is filtered.
    Paste(latitude, QStringLiteral("-12.5"));
    EXPECT_EQ(latitude->text(), QStringLiteral("12.5"));
    QTest::keyClick(latitude, Qt::Key_Tab);
    EXPECT_EQ(latitude->text(), QStringLiteral("12.50000"));
    Paste(id, QStringLiteral("1,234"));
    EXPECT_EQ(id->text(), QStringLiteral("1234"));
    // All call, then private call: the box is empty and OK refuses.
    Pick(dialog->Combo2[AprsEditor::kCallType], 2);
    EXPECT_EQ(id->text(), QStringLiteral("16777215"));
    EXPECT_FALSE(id->isEnabled());
    Pick(dialog->Combo2[AprsEditor::kCallType], 0);
    EXPECT_TRUE(id->text().isEmpty());
    dialog->CommandOK->click();
    EXPECT_TRUE(dialog->isVisible());
  });
  EXPECT_EQ(notifier_.Texts(), QStringList{model::LangText(99130)});

  OpenNode<FrmAlert>("N26", [](FrmAlert* dialog) {
    Paste(dialog->Text1_0, QStringLiteral("-5"));
    EXPECT_EQ(dialog->Text1_0->text(), QStringLiteral("5"));
    QTest::keyClick(dialog->Text1_0, Qt::Key_Return);
    EXPECT_EQ(dialog->Text1_0->text(), QStringLiteral("5"));
    EXPECT_EQ(QApplication::focusWidget(), dialog->Combo2[AlertEditor::kCallType]);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), dialog->Check2);
    EXPECT_TRUE(dialog->isVisible());
  });
}

TEST_F(SettingsDialogTest, NoCaptionIsShownInPartInAnyLanguage) {
  StartWithFullData();
  const char* const languages[] = {"", "en", "zh_CN", "zh_TW"};
  testsupport::ForEachLanguage([&](int16_t language) {
    {
      FrmAlert dialog(&Window());
      dialog.show();
      QApplication::processEvents();
      EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList()) << language;
      EXPECT_EQ(testsupport::AccessKeyFaults(&dialog), QStringList()) << language;
      testsupport::SaveScreenshot(&dialog, QStringLiteral("FrmAlert-%1").arg(languages[language]));
    }
    {
      model::Working().APRS.FixPoinsion = 1;
      Frm_APRS dialog(&Window());
      dialog.show();
      QApplication::processEvents();
      EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList()) << language;
      EXPECT_EQ(testsupport::AccessKeyFaults(&dialog), QStringList()) << language;
      testsupport::SaveScreenshot(&dialog, QStringLiteral("Frm_APRS-%1").arg(languages[language]));
    }
  });
}

}  // namespace
