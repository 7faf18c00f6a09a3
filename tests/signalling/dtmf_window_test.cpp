// The DTMF dialog and its special-call insert as the user meets them: opened
// from the main window's tree and View menu, worked with keys and clicks.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "editors/editor_dialog_fixture.h"
#include "editors/ui/editor_text_box.h"
#include "model/lang_text.h"
#include "shell/ui/dialog_seams.h"
#include "signalling/ui/frm_dtmf.h"
#include "signalling/ui/frm_dtmf_insert.h"
#include "signalling_fixture.h"
#include "signalling_window_fixture.h"
#include "support/data_set_bytes.h"
#include "support/gui_helpers.h"

namespace {

using signalling::ui::FrmDTMF;
using signalling::ui::FrmDTMFSpecial;

using editortest::Child;
using signallingtest::TypeInto;

// Runs the real dialog against the global working data set. Record() returns a reference into that
// set, so what a test writes through it is what the dialog loads, and what it reads afterwards is
// what the dialog stored. In most tests WithDialog opens the dialog from the window and hands it
// to a callback that types and clicks. OK only starts a timer, so the stored bytes are checked
// after the dialog has gone. The arranging and caption tests build the dialog directly instead,
// and the former also swaps a global seam that has to be put back.
model::DTMFData& Record() { return model::Working().Header.DTMF; }

class DtmfWindowTest : public signallingtest::SignallingWindowTest {
 protected:
  void SetUp() override {
    SignallingWindowTest::SetUp();
    // Both presets come back in the special-call test, where the inserted text is 450, then A for
    // this separator, then the own ID: 450A123.
    platform::SetFixedText(Record().ID, u"123");
    Record().InterCode = 10;  // A
  }
  // The dialog is worked by `drive`; one whose OK timer runs closes itself.
  void WithDialog(const std::function<void()>& open, const std::function<void(FrmDTMF*)>& drive) {
    SignallingWindowTest::WithDialog<FrmDTMF>(
        open, drive, [](FrmDTMF* dialog) { return dialog->OKTimer->isActive(); });
  }
};

TEST_F(DtmfWindowTest, ACodeTypedAndASpecialCallInsertedAreStoredByOk) {
  WithDialog([this] { Click(QStringLiteral("N24")); },
             [](FrmDTMF* dialog) {
               EXPECT_EQ(dialog->windowTitle(), QStringLiteral("DTMF"));
               // The letter a is raised to A and x is dropped, so five keys leave four characters.
               TypeInto(Child<QLineEdit>(dialog, "Text2_2"), QStringLiteral("1a*x#"));
               EXPECT_EQ(dialog->Text2[2]->text(), QStringLiteral("1A*#"));
               // A paste keeps the DTMF alphabet too.
               QApplication::clipboard()->setText(QStringLiteral("9e-8"));
               // The paste lands after 1A*#. Its e and minus are dropped, which leaves 98 to
               // append.
               dialog->Text2[2]->paste();
               EXPECT_EQ(dialog->Text2[2]->text(), QStringLiteral("1A*#98"));
               // The insert goes into M5, the box last edited.
               TypeInto(dialog->Text2[4], QStringLiteral("5"));
               // The answer is set up before the click below, because that click returns only when
               // the insert's modal loop has ended.
               testsupport::AnswerModalNamed(QStringLiteral("FrmDTMFSpecial"), [](QWidget* m) {
                 auto* special = qobject_cast<FrmDTMFSpecial*>(m);
                 ASSERT_NE(special, nullptr);
                 EXPECT_EQ(special->windowTitle(), QStringLiteral("DTMF Special Call"));
                 EXPECT_TRUE(special->Frame1->isVisible());
                 ASSERT_TRUE(QTest::qWaitForWindowActive(special));
                 // The x is dropped, leaving 45, and Return then fills the ID up to three digits
                 // with a zero: 450.
                 TypeInto(special->Text1, QStringLiteral("4x5"));
                 QTest::keyClick(special->Text1, Qt::Key_Return);  // moves on and pads
                 EXPECT_EQ(special->Text1->text(), QStringLiteral("450"));
                 EXPECT_TRUE(special->CommandOK->hasFocus());
                 special->CommandOK->click();
               });
               dialog->CommandSpecial->click();
               EXPECT_EQ(dialog->Text2[4]->text(), QStringLiteral("450A123"));
               // This box was edited too, but earlier, so the insert must leave it alone.
               EXPECT_EQ(dialog->Text2[2]->text(), QStringLiteral("1A*#98"));
               dialog->CommandOK->click();
             });
  // The record has its own characters for the two signs: * is stored as E and # as F, so 1A*#98
  // becomes 1AEF98, while A stays A.
  EXPECT_EQ(QByteArray(Record().EncInfo[2].Code, 6), QByteArray("1AEF98"));
  EXPECT_EQ(Record().EncInfo[2].Length, 6);
  EXPECT_EQ(QByteArray(Record().EncInfo[4].Code, 7), QByteArray("450A123"));
}

TEST_F(DtmfWindowTest, TheViewMenuOpensItAndCancelOrALateCancelStoresNothing) {
  // Taken before the first dialog opens, so both cancelled runs are compared with the same
  // starting state.
  const auto before = std::make_unique<model::DataSet>(model::Working());
  WithDialog([this] { Window().ActionNamed(QStringLiteral("MnuViewDTMF"))->trigger(); },
             [](FrmDTMF* dialog) {
               TypeInto(dialog->Text2[2], QStringLiteral("123"));
               dialog->CommandCancel->click();
             });
  EXPECT_TRUE(testsupport::SameBytesButAudio(*before, model::Working()));
  // OK, then Cancel before the 50 ms are up.
  WithDialog([this] { Click(QStringLiteral("N24")); },
             [](FrmDTMF* dialog) {
               TypeInto(dialog->Text2[2], QStringLiteral("123"));
               dialog->CommandOK->click();
               EXPECT_TRUE(dialog->OKTimer->isActive());
               dialog->CommandCancel->click();
             });
  // Waits well past the 50 ms, so a timer that Cancel had failed to stop would have fired and
  // stored 123 by now.
  QTest::qWait(100);
  EXPECT_TRUE(testsupport::SameBytesButAudio(*before, model::Working()));
}

TEST_F(DtmfWindowTest, EqualKillAndStunCodesKeepTheDialogOpenWithTheFocusOnKill) {
  WithDialog([this] { Click(QStringLiteral("N24")); },
             [](FrmDTMF* dialog) {
               TypeInto(dialog->Text2[signalling::kKillBox], QStringLiteral("12"));
               TypeInto(dialog->Text2[signalling::kStunBox], QStringLiteral("12"));
               dialog->CommandOK->click();
               // A refused OK must not start the timer, or the dialog would close with the
               // clashing codes stored.
               EXPECT_FALSE(dialog->OKTimer->isActive());
               EXPECT_TRUE(dialog->Text2[signalling::kKillBox]->hasFocus());
               // The Special button does nothing for the kill box.
               dialog->CommandSpecial->click();
               // Had the insert opened, it would be the active modal widget in place of the
               // dialog.
               EXPECT_EQ(QApplication::activeModalWidget(), dialog);
               dialog->CommandCancel->click();
             });
  // The list is compared whole, so the refusal gives exactly one message and the Special button
  // adds none.
  EXPECT_EQ(notifier_.Texts(), QStringList{model::LangText(3001)});
}

TEST_F(DtmfWindowTest, EnterMovesOnThroughListsAndBoxesAndTheOwnIdIsDigitsOnly) {
  WithDialog([this] { Click(QStringLiteral("N24")); },
             [](FrmDTMF* dialog) {
               QComboBox* speed = dialog->Combo1[signalling::kSpeedList];
               speed->setFocus(Qt::TabFocusReason);
               QTest::keyClick(speed, Qt::Key_Return);
               EXPECT_TRUE(dialog->Text3->hasFocus());
               // The box held the own ID 123. Only 45 is left after typing, so the keys replaced
               // the old text, and the letter was dropped.
               QTest::keyClicks(dialog->Text3, QStringLiteral("4a5"));
               EXPECT_EQ(dialog->Text3->text(), QStringLiteral("45"));
               QTest::keyClick(dialog->Text3, Qt::Key_Return);
               EXPECT_EQ(dialog->Text3->text(), QStringLiteral("450"));
               EXPECT_TRUE(dialog->Combo1[signalling::kSeparatorList]->hasFocus());
               // Return in a dialog can press its default button, so this checks that moving on
               // did not close it.
               EXPECT_TRUE(dialog->isVisible());
               dialog->CommandCancel->click();
             });
}

// An edition's arranging step runs edition A's, hides the own-ID and decode
// response rows (still filled and stored) and adds a frame beside the codes.
TEST_F(DtmfWindowTest, TheArrangingSeamLetsAnEditionHideRowsAndAddAFrame) {
  // The seams are global, so the old ones are kept here and put back once the dialog below has
  // been destroyed.
  const signalling::ui::DtmfFormSeams saved = signalling::ui::DtmfForm();
  signalling::ui::DtmfForm().ArrangeForm = [](FrmDTMF& form) {
    signalling::ui::ArrangeDTMFFormEditionA(form);
    for (QWidget* w : std::initializer_list<QWidget*>{form.Text3, form.LabelText3,
                                                      form.Combo1[signalling::kResponseList],
                                                      form.ComboLabel[signalling::kResponseList]})
      w->hide();
    auto* frame = new QGroupBox(&form);
    frame->setObjectName(QStringLiteral("Frame2"));
    frame->setMinimumWidth(300);
    form.Body->addWidget(frame);
  };
  Record().UncodeAck = 2;
  {
    FrmDTMF dialog;
    dialog.show();
    // Lets the pending layout work finish, so the positions compared below are the final ones.
    QApplication::processEvents();
    EXPECT_FALSE(dialog.Text3->isVisible());
    EXPECT_EQ(dialog.Text3->text(), QStringLiteral("123"));
    auto* frame = dialog.findChild<QGroupBox*>(QStringLiteral("Frame2"));
    ASSERT_NE(frame, nullptr);
    EXPECT_GT(frame->geometry().left(), dialog.Frame1->geometry().right());
    EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList());
    dialog.CommandOK->click();
    // The dialog is shown without exec(), so the test itself must run the event loop until the OK
    // timer fires and sets the result.
    QTest::qWait(100);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
  }
  signalling::ui::DtmfForm() = saved;
  EXPECT_EQ(QByteArray(Record().ID, 3), QByteArray("123"));
  // The response list was hidden, yet OK must write its value back unchanged and not a default.
  EXPECT_EQ(Record().UncodeAck, 2);
}

TEST_F(DtmfWindowTest, EveryCaptionIsWholeInEveryLanguage) {
  testsupport::ForEachLanguage([](int16_t language) {
    // A new dialog is built for each language, so its captions are laid out afresh in that
    // language.
    FrmDTMF dialog;
    dialog.show();
    EXPECT_EQ(testsupport::ClippedTexts(&dialog), QStringList()) << "language " << language;
    EXPECT_EQ(testsupport::AccessKeyFaults(&dialog), QStringList()) << "language " << language;
    testsupport::SaveScreenshot(&dialog, QStringLiteral("dtmf_dialog_%1").arg(language));
    // Declared after its parent so that it is destroyed first. In the reverse order the parent
    // would delete a child that lives on the stack.
    FrmDTMFSpecial special(dialog.Rules(), &dialog);
    special.show();
    EXPECT_EQ(testsupport::ClippedTexts(&special), QStringList()) << "language " << language;
    EXPECT_EQ(testsupport::AccessKeyFaults(&special), QStringList()) << "language " << language;
    testsupport::SaveScreenshot(&special, QStringLiteral("dtmf_special_%1").arg(language));
  });
}

}  // namespace
