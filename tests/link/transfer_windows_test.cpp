// The radio link's windows: the progress window a read or write runs in, the
// transfer choice, the password dialog, the identity window and the model
// information, and the watch that keeps radio commands in step with the link.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <cstring>

#include "image/identity_block.h"
#include "link/session_watch.h"
#include "link/ui/frm_comm_obj.h"
#include "link/ui/frm_emg.h"
#include "link/ui/frm_normal.h"
#include "link/ui/frm_pass_word.h"
#include "link/ui/frm_progress.h"
#include "model/band.h"
#include "model/lang_text.h"
#include "model/model_globals.h"
#include "session_fixture.h"
#include "support/gui_helpers.h"

namespace radiolink {
namespace {

// sendEvent delivers the key straight to the widget and returns after it was handled, so the test
// depends on neither keyboard focus nor an active window.
void PressEscape(QWidget* w) {
  QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(w, &press);
}

// The window tests run without a radio: a claimed session that never opens a
// port, so that the progress window's timer sends nothing.
class TransferWindowTest : public SessionTest {
 protected:
  // The language is chosen after the base set-up, which initialises the model globals first.
  void SetUp() override {
    SessionTest::SetUp();
    model::SetLanguageIndex(1);
  }
  // The window and the claim go first, so that the base class finds no claimed session left over.
  // The identity data and the language are global too and the base does not restore them, so a
  // test that changes them would otherwise affect the next one.
  void TearDown() override {
    CloseProgressWindow();
    ReleaseSession();
    Link().CommStep = kStepIdle;
    image::InitIdentityDefaults();
    model::SetLanguageIndex(1);
    SessionTest::TearDown();
  }
};

// RunProgressWindow blocks, so the checks on the open window run in a handler that stores its
// findings in flags. That handler must also end the window itself: Esc and close are expected to
// do nothing, and without CloseProgressWindow the call would not return.
TEST_F(TransferWindowTest, ProgressWindowIgnoresCloseAndEscapeUntilTheSessionEndsIt) {
  ASSERT_TRUE(ClaimSession(kReadSession));
  bool shownDuring = false, stayedAfterClose = false, sinkDuring = false;
  testsupport::AnswerModalNamed(QStringLiteral("FrmProgress"), [&](QWidget* w) {
    shownDuring = w->isVisible();
    sinkDuring = image::State().progressWindow == ShownProgressWindow();
    PressEscape(w);
    w->close();
    // Handles events still queued after the close request, so that a delayed close would show up
    // in the next check.
    QApplication::processEvents();
    stayedAfterClose = w->isVisible();
    CloseProgressWindow();  // the end of the session
  });
  RunProgressWindow(nullptr);  // returns once the window is closed
  EXPECT_TRUE(shownDuring);
  EXPECT_TRUE(sinkDuring);
  EXPECT_TRUE(stayedAfterClose);
  EXPECT_EQ(ShownProgressWindow(), nullptr);
  EXPECT_EQ(image::State().progressWindow, nullptr);
}

TEST_F(TransferWindowTest, ProgressWindowShowsTheSessionThePercentageAndTheStage) {
  struct CaptionCase {
    int16_t kind;
    int captionId;
  };
  // The kind is set directly, without a claim, and each window is built after it, because the
  // caption has to be right as soon as the constructor is done.
  for (const CaptionCase c : {CaptionCase{kReadSession, 99100}, {kWriteSession, 99101}}) {
    Link().SessionKind = c.kind;
    FrmProgress window;
    EXPECT_EQ(window.windowTitle(), model::LangText(c.captionId));
    EXPECT_EQ(window.Label1->text(), model::LangText(99104));
    EXPECT_EQ(window.Label2->text(), QStringLiteral("0%"));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
  }
  Link().SessionKind = kNoSession;

  FrmProgress window;
  window.SetProgressValue(37);
  EXPECT_EQ(window.Label2->text(), QStringLiteral("37%"));
  EXPECT_EQ(window.ProgressBar1->value(), 37);

  struct StageCase {
    std::function<void()> call;
    QString label;
  };
  // The rows run in order on the same window, and the last one needs the row before it: an empty
  // text must leave "Stage" standing.
  const StageCase stages[] = {
      {[&] { window.ReadDataToWrite(false); }, model::LangText(99020)},
      {[&] { window.ReadDataToWrite(true); }, model::LangText(99104)},
      {[&] { window.OrderDataToWrite(false); }, model::LangText(99021)},
      {[&] { window.OrderDataToWrite(true); }, model::LangText(99104)},
      {[&] { window.SetProgress(0, QStringLiteral("Stage")); }, QStringLiteral("Stage")},
      {[&] { window.SetProgress(64, QString()); }, QStringLiteral("Stage")},  // text kept
  };
  for (const StageCase& s : stages) {
    // Moves the percentage away from the value that the stage call may set, so a call that leaves
    // it alone cannot pass by chance.
    window.SetProgressValue(50);
    s.call();
    EXPECT_EQ(window.Label1->text(), s.label);
  }
  // The last row started at 50 and passed 64 with an empty text, so "64%" shows that the number
  // changes even when the label is kept.
  EXPECT_EQ(window.Label2->text(), QStringLiteral("64%"));
}

TEST_F(TransferWindowTest, TransferChoiceShowsTheKeptChoiceAndStoresItOnOkOnly) {
  // The two boxes start with opposite values and both are flipped in the dialog, so a box that is
  // not loaded, not stored or swapped with the other makes the test fail.
  image::State().TransferSelection[0] = 1;
  image::State().TransferSelection[1] = 0;
  testsupport::AnswerModalNamed(QStringLiteral("Frm_Comm_Obj"), [](QWidget* w) {
    auto* dialog = static_cast<Frm_Comm_Obj*>(w);
    EXPECT_TRUE(dialog->Check1[0]->isChecked());
    EXPECT_FALSE(dialog->Check1[1]->isChecked());
    EXPECT_EQ(dialog->Check1[0]->text(), QStringLiteral("Digital Contact List"));
    EXPECT_EQ(dialog->Check1[1]->text(), QStringLiteral("Other Data"));
    dialog->Check1[0]->setChecked(false);
    dialog->Check1[1]->setChecked(true);
    // Neither Esc nor the close box ends it; nothing is stored meanwhile.
    PressEscape(dialog);
    dialog->close();
    QApplication::processEvents();
    EXPECT_TRUE(dialog->isVisible());
    // Box 0 is already unchecked here while the stored choice is still 1; only the click on OK
    // below carries it over.
    EXPECT_EQ(image::State().TransferSelection[0], 1);
    dialog->CommandOK->click();
  });
  ShowCommObjDialog(nullptr);
  EXPECT_EQ(image::State().TransferSelection[0], 0);
  EXPECT_EQ(image::State().TransferSelection[1], 1);
}

TEST_F(TransferWindowTest, PasswordBoxTakesFourCharactersAndOkDropsTrailingBlanks) {
  struct Case {
    const char* typed;
    bool ok;
    const char* kept;
  };
  const Case cases[] = {
      {"123456", true, "1234"},  // the fifth and sixth are not taken
      {"12  ", true, "12"},      // trailing blanks removed
      {" 1 2", true, " 1 2"},    // blanks inside stay
      {"9999", false, "old"},    // Cancel keeps the earlier password
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // Set again for every row, since an OK row replaces it; the preset check and the Cancel row
    // both rely on "old".
    Link().EnteredPassword = QStringLiteral("old");
    testsupport::AnswerModalNamed(QStringLiteral("FrmPassWord"), [&c](QWidget* w) {
      auto* dialog = static_cast<FrmPassWord*>(w);
      EXPECT_EQ(dialog->Text1->text(), QStringLiteral("old"));  // preset
      EXPECT_EQ(dialog->Text1->echoMode(), QLineEdit::Password);
      // The preset text takes up three of the four places: without clearing, typing "123456" would
      // give "old1" instead of "1234".
      dialog->Text1->clear();
      // Typed key by key, so the length limit acts as it does for a user. For "12  " all four
      // characters fit, and the two blanks go only when OK is clicked.
      QTest::keyClicks(dialog->Text1, QLatin1String(c.typed));
      (c.ok ? dialog->CommandOK : dialog->CommandCancel)->click();
    });
    ShowPasswordDialog(nullptr);
    EXPECT_EQ(Link().EnteredPassword, QLatin1String(c.kept));
  }
}

TEST_F(TransferWindowTest, IdentityWindowCaptionsFollowTheLanguageByTheirOwnTable) {
  struct Case {
    int16_t language;
    const char* form;
    const char* dealer;
  };
  // The form and dealer captions are English for language 3 as well as 1, while the close button
  // takes its text from the general language table in each case.
  const Case cases[] = {{1, "Embedded Message", "Dealer Information"},
                        {2, "嵌入信息", "经销商信息"},
                        {3, "Embedded Message", "Dealer Information"}};
  for (const Case& c : cases) {
    model::SetLanguageIndex(c.language);
    FrmEMG window;
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.form)) << c.language;
    EXPECT_EQ(window.Frame1->title(), QString::fromUtf8(c.dealer)) << c.language;
    EXPECT_EQ(window.CommandClose->text(), model::LangText(90002));
  }
}

TEST_F(TransferWindowTest, IdentityWindowShowsTheFieldsTrimmedAndTheReportedBand) {
  model::IdentityInfo& info = image::Identity();
  // Copies exactly 16 characters, blanks included and without the literal's closing zero, so the
  // text has to be trimmed by width. The seller below is padded with zeros instead, which covers
  // the other kind of filling.
  std::memcpy(info.Serial_No, "SN0042          ", 16);
  std::memcpy(info.Seller, "Ann\0\0\0\0\0\0\0\0\0\0\0\0\0", 16);
  std::memcpy(info.Area_Code, "86  ", 4);
  // The whole field is blanked before the seven letters go in, so that what follows "Display" is
  // padding and not earlier content.
  std::memset(info.Repair_Reason, ' ', sizeof info.Repair_Reason);
  std::memcpy(info.Repair_Reason, "Display", 7);

  struct BandCase {
    int16_t reported;
    int shown;
  };
  // Values 0, 10 and 12 are shown as reported; 13 and -1 lie just outside the range and fall back
  // to entry 0, for the list as well as for the range text.
  for (const BandCase b : {BandCase{10, 10}, {0, 0}, {12, 12}, {13, 0}, {-1, 0}}) {
    info.Band_Index = b.reported;
    FrmEMG window;
    window.ShowByData();
    EXPECT_EQ(window.Combo1[1]->currentIndex(), b.shown) << b.reported;
    // toPlainText separates lines with a bare "\n", so the "\r\n" of the model's text is converted
    // before comparing.
    EXPECT_EQ(window.Text2->toPlainText(),
              model::BandRangeText(static_cast<int16_t>(b.shown)).replace("\r\n", "\n"))
        << b.reported;
    EXPECT_EQ(window.Text1[1]->text(), QStringLiteral("SN0042"));
    EXPECT_EQ(window.Text1[11]->text(), QStringLiteral("Ann"));
    EXPECT_EQ(window.Text1[0]->text(), QStringLiteral("86"));
    EXPECT_EQ(window.Text1_4->toPlainText(), QStringLiteral("Display"));
    EXPECT_EQ(window.Combo1[0]->currentText(), QStringLiteral("VendraE"));
    // The window is never shown here, so isVisible would be false for every child; isVisibleTo
    // tells whether the box would appear once its window does.
    EXPECT_FALSE(window.Combo1[1]->isVisibleTo(&window));
  }
}

// A radio whose identity block was never written reports 0xFF bytes: the
// fields show empty, and a text ends where the erased bytes begin.
TEST_F(TransferWindowTest, IdentityWindowShowsErasedFieldsEmpty) {
  model::IdentityInfo& info = image::Identity();
  // Erases the whole record first, then gives it a valid band and three letters of a seller. The
  // bytes after "Ann" stay 0xFF, so the field must stop at the third character.
  std::memset(&info, 0xFF, sizeof info);
  info.Band_Index = 0;
  std::memcpy(info.Seller, "Ann", 3);
  FrmEMG window;
  window.ShowByData();
  for (const size_t i : {0, 1, 2, 3, 6, 8, 9, 10})
    EXPECT_EQ(window.Text1[i]->text(), QString()) << i;
  EXPECT_EQ(window.Text1[11]->text(), QStringLiteral("Ann"));
  EXPECT_EQ(window.Text1_4->toPlainText(), QString());
}

TEST_F(TransferWindowTest, IdentityWindowTabsThroughItsFieldsFromTopToBottom) {
  FrmEMG window;
  window.show();
  QApplication::processEvents();
  // The order follows the position on the form and not the index: Text2 leads, and Text1_6 comes
  // between Text1_0 and Text1_1.
  EXPECT_EQ(testsupport::TabChain(&window),
            (QStringList{"Text2", "Text1_0", "Text1_6", "Text1_1", "Text1_2", "Text1_3", "Text1_4",
                         "Text1_8", "Text1_9", "Text1_10", "Text1_11", "CommandClose"}));
}

TEST_F(TransferWindowTest, ModelInformationShowsTheProductTheBandRangeAndTheVersion) {
  model::InitModelGlobals();
  Frm_Normal window;
  EXPECT_EQ(window.windowTitle(), model::LangText(30000));
  EXPECT_EQ(window.Text1_0->text(), QStringLiteral("VendraE"));
  EXPECT_EQ(window.Text1_1->toPlainText(),
            QStringLiteral("UHF{400 - 480 MHz}\nVHF{136 - 174 MHz}"));
  // The version is shown with a point, while the radio reports the same version as "V102" in the
  // session tests.
  EXPECT_EQ(window.Text1_2->text(), QStringLiteral("V1.02"));
  EXPECT_TRUE(window.Text1_0->isReadOnly() && window.Text1_1->isReadOnly() &&
              window.Text1_2->isReadOnly());
  for (int i = 0; i < 3; ++i) EXPECT_EQ(window.Label1[i]->text(), model::LangText(30010 + i));
}

TEST_F(TransferWindowTest, NoWindowShowsATextInPartInAnyLanguage) {
  // Indexed by language number for the screenshot names; entry 0 is a filler, as the languages
  // used in these tests are 1 to 3.
  const QStringList names = {QString(), QStringLiteral("en"), QStringLiteral("zh_CN"),
                             QStringLiteral("zh_TW")};
  image::Identity().Band_Index = 10;  // the four-line range
  // Gives the progress window its write caption without claiming a session; the last line of the
  // test sets it back.
  Link().SessionKind = kWriteSession;
  testsupport::ForEachLanguage([&](int16_t language) {
    SCOPED_TRACE(language);
    // Built anew for each language, after the switch, because the windows take their texts when
    // they are constructed. They are destroyed at the end of each round.
    std::vector<std::pair<QString, std::unique_ptr<QWidget>>> windows;
    auto progress = std::make_unique<FrmProgress>();
    progress->OrderDataToWrite(false);
    // 100 is the widest percentage, with three digits, so a label that holds it also holds the
    // others.
    progress->SetProgressValue(100);
    windows.emplace_back(QStringLiteral("progress"), std::move(progress));
    windows.emplace_back(QStringLiteral("transfer-choice"), std::make_unique<Frm_Comm_Obj>());
    windows.emplace_back(QStringLiteral("password"), std::make_unique<FrmPassWord>());
    auto identity = std::make_unique<FrmEMG>();
    identity->ShowByData();
    windows.emplace_back(QStringLiteral("identity"), std::move(identity));
    windows.emplace_back(QStringLiteral("model-information"), std::make_unique<Frm_Normal>());
    for (auto& [name, window] : windows) {
      window->show();
      // Lets the shown window finish its layout before its texts are measured.
      QApplication::processEvents();
      EXPECT_EQ(testsupport::ClippedTexts(window.get()), QStringList()) << name.toStdString();
      EXPECT_EQ(testsupport::AccessKeyFaults(window.get()), QStringList()) << name.toStdString();
      // The title bar is not among the window's child widgets, so its text is compared with the
      // window width separately.
      EXPECT_GE(window->width(), window->fontMetrics().horizontalAdvance(window->windowTitle()))
          << name.toStdString();
      testsupport::SaveScreenshot(window.get(), name + u'-' + names[language]);
      window->hide();
    }
  });
  Link().SessionKind = kNoSession;
}

// Uses the plain session fixture, because the identity read in the middle must really run over the
// in-process port.
TEST_F(SessionTest, SessionWatchFollowsClaimReleaseAndTheEndOfASession) {
  QObject owner;
  // What the watcher saw: the value passed and whether the link was free then.
  std::vector<std::pair<bool, bool>> seen;
  WatchSessions(&owner, [&seen](bool running) { seen.emplace_back(running, IsSessionRunning()); });
  // Starts at -1 so that a signal that never came differs from 0, the value stored when the link
  // was already free.
  int endedWhileRunning = -1;
  // With owner as context the connection ends when owner is destroyed, so the lambda does not stay
  // attached to the global event object after the test.
  QObject::connect(&Events(), &SessionEvents::SessionEnded, &owner,
                   [&] { endedWhileRunning = IsSessionRunning(); });
  ASSERT_TRUE(ClaimSession(kReadSession));
  EXPECT_FALSE(ClaimSession(kWriteSession));  // refused: no change
  ReleaseSession();
  ReleaseSession();  // nothing claimed: no change
  ASSERT_TRUE(RunIdentityRead());
  // The first pair comes from WatchSessions itself, which reports the current state at once. Claim
  // and release give the next two, the identity read the last two; the refused claim and the
  // second release add nothing. In each pair both values agree, so the link state has already
  // changed when the watcher is called.
  EXPECT_EQ(seen, (std::vector<std::pair<bool, bool>>{
                      {false, false}, {true, true}, {false, false}, {true, true}, {false, false}}));
  EXPECT_EQ(endedWhileRunning, 0);
}

}  // namespace
}  // namespace radiolink
