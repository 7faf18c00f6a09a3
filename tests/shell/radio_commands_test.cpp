// Read, Write and the identity read as the user starts them from the main
// window, against the simulated radio: the questions, the transfer choice,
// the refusals, the progress window, the password, the final messages, and
// the radio commands held back while a session runs.
#include <QAction>
#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <cstring>

#include "datafile/data_set_copies.h"
#include "image/comm_data.h"
#include "image/identity_block.h"
#include "image/memory_map.h"
#include "link/link_state.h"
#include "link/radio_port.h"
#include "link/transfer.h"
#include "link/transfer_hooks.h"
#include "link/ui/frm_comm_obj.h"
#include "link/ui/frm_emg.h"
#include "link/ui/frm_pass_word.h"
#include "link/ui/frm_progress.h"
#include "main_window_fixture.h"
#include "model/member_tidy.h"
#include "platform/ui/message_box_notifier.h"
#include "platform/ui/window_activation.h"
#include "shell/grid_model.h"
#include "shell/ui/grid_view.h"
#include "support/gui_helpers.h"
#include "support/simulated_radio.h"

namespace {

using platform::Answer;
using radiolink::kNoSession;

// Each test starts a command through a menu action or a shell function and lets it talk to radio_
// in process. The inherited notifier_ answers questions from a queue and records each text it
// shows, so a test states its expectations as the list of texts in order. Answers have to be
// queued, and modal dialogs given their handlers, before the command is run, because the command
// may ask before it returns. UseRadio and ChooseTransfer point the link state and the shell's
// seams at the test's own objects.
class RadioCommandTest : public shelltest::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    shell::ui::RegisterDialogs();
    shell::Startup().ShowFirstRunDialog = {};  // not the first run
    UseRadio();
  }
  void TearDown() override {
    PutLinkBack();
    MainWindowFixture::TearDown();
  }

  // The session's port is the simulated radio's, whatever its name.
  void UseRadio() {
    radiolink::Link().comPort = QStringLiteral("sim0");
    // The factory captures this fixture, so it may only be called while radio_ is alive.
    radiolink::SetPortFactory([this] { return radio_.MakeInProcessPort(); });
  }
  // Starts the window and points the sessions at the radio again (the
  // start-up chose the port from an empty port list).
  shell::ui::frmMain& StartWindow() {
    Start();
    UseRadio();
    return Window();
  }
  // The transfer choice answers by itself with these flags.
  void ChooseTransfer(int16_t dmrIdList, int16_t otherData) {
    // The flags are captured by value because the seam is called later, after this helper has
    // returned. Passing 0 for both stands for a user who leaves the window with nothing chosen.
    shell::RadioSeams().ChooseTransfer = [dmrIdList, otherData] {
      image::State().TransferSelection[image::kSelDigitalContactList] = dmrIdList;
      image::State().TransferSelection[image::kSelOtherData] = otherData;
    };
  }
  // Runs a command and the session it starts to its end.
  bool RunCommand(const std::function<void()>& command) {
    command();
    // The result is false when a session is still running after 30 seconds. A command that was
    // refused starts no session and gives true at once, so the callers also check the messages or
    // the frames the radio received.
    return testsupport::RunEventsUntil([] { return !radiolink::IsSessionRunning(); }, 30000);
  }
  void Trigger(const char* action) { Window().ActionNamed(QLatin1String(action))->trigger(); }
  bool Enabled(const char* action) {
    return Window().ActionNamed(QLatin1String(action))->isEnabled();
  }
  QStringList Shown() const { return notifier_.Texts(); }
  static QString Text(int id) { return model::LangText(id); }
  // Clears only the Valid flag of every entry and leaves the other fields alone. The numbers are
  // the text ids of the list names, which the refusal messages print: 12001 for the radio IDs,
  // 12005 for the contacts and 12002 for the zones. Any other id changes nothing.
  static void EmptyList(int nameId) {
    model::DataSet& w = model::Working();
    if (nameId == 12001)
      for (auto& r : w.RadioIds) r.Valid = 0;
    if (nameId == 12005)
      for (auto& r : w.Contacts) r.Valid = 0;
    if (nameId == 12002)
      for (auto& r : w.Zones) r.Valid = 0;
  }

  testsupport::SimulatedRadio radio_;
};

TEST_F(RadioCommandTest, WriteAndReadFromTheMenusMoveTheDataAndEndWithTheirMessages) {
  StartWindow();
  GiveListsAnEntry();
  NameChannel(1, QStringLiteral("Home"));
  NameChannel(7, QStringLiteral("Repeater"));
  // The transfer choice is the real dialog, answered with its OK.
  testsupport::AnswerModalNamed(QStringLiteral("Frm_Comm_Obj"), [](QWidget* w) {
    EXPECT_TRUE(testsupport::ClickButton(w, QStringLiteral("OK")));
  });
  // One answer is enough: it goes to question 99106. Text 2005 only reports the end of the write.
  notifier_.QueueAnswers({Answer::Ok});
  ASSERT_TRUE(RunCommand([&] { Trigger("MnuProWrite"); }));
  EXPECT_EQ(Shown(), (QStringList{Text(99106), Text(2005)}));
  EXPECT_FALSE(radio_.writtenBlocks.empty());
  EXPECT_EQ(radiolink::ShownProgressWindow(), nullptr);

  // New data, then the radio read back from the toolbar.
  model::InitAllData();
  shell::ShowListByData();
  // Makes sure the name is really gone, so that finding "Repeater" again below can only come from
  // the radio.
  ASSERT_EQ(ChannelName(7), QString());
  notifier_.Clear();
  notifier_.QueueAnswers({Answer::Ok});
  // The dialog's answer is set up again for the second command, and before the trigger, since the
  // command waits inside the modal dialog.
  testsupport::AnswerModalNamed(QStringLiteral("Frm_Comm_Obj"), [](QWidget* w) {
    EXPECT_TRUE(testsupport::ClickButton(w, QStringLiteral("OK")));
  });
  ASSERT_TRUE(RunCommand([&] { Trigger("TCommRead"); }));
  EXPECT_EQ(Shown(), (QStringList{Text(99105), Text(2004)}));
  EXPECT_EQ(ChannelName(1), QStringLiteral("Home"));
  EXPECT_EQ(ChannelName(7), QStringLiteral("Repeater"));
  // The grid shows what was read, the data is named "new.rdt" and counts as
  // unchanged (but never saved).
  const QAbstractItemModel* grid = Window().GridView(model::kListChannels)->model();
  // Grid rows count from 0 and channels from 1, so channel 7 stands in row 6.
  EXPECT_EQ(grid->data(grid->index(6, 8)).toString(), QStringLiteral("Repeater"));
  EXPECT_EQ(model::DataState().CurFileName, QStringLiteral("new.rdt"));
  EXPECT_TRUE(Window().windowTitle().endsWith(QStringLiteral(":new.rdt]")));
  EXPECT_FALSE(datafile::IsDataChanged());
  EXPECT_TRUE(model::DataState().IsUnsavedData);
  EXPECT_EQ(radiolink::Link().SessionKind, kNoSession);
  EXPECT_EQ(radiolink::ShownProgressWindow(), nullptr);
}

// The user starts a write and works in another application while it runs:
// the box that ends the write is shown without taking the keyboard from it
// and asks for attention; once the user comes back to the program, the box
// has the keyboard.
TEST_F(RadioCommandTest, TheBoxThatEndsAWriteTakesNoKeyboardFromAnotherApplication) {
  StartWindow();
  GiveListsAnEntry();
  // The questions are answered from the script; the box that ends the write
  // is the program's own.
  class EndBox : public platform::Notifier {
   public:
    EndBox(platform::Notifier& questions, QWidget* main) : questions_(questions), box_(main) {
      box_.SetAttentionRequest([this](QWidget*) { ++attention; });
    }
    Answer Ask(const QString& text, platform::Buttons buttons, platform::Icon icon,
               const QString& title) override {
      // Only text 2005 goes to the real message box. Everything else reaches the scripted
      // notifier, which is why Shown() holds just 99106 at the end of this test.
      return (text == Text(2005) ? static_cast<platform::Notifier&>(box_) : questions_)
          .Ask(text, buttons, icon, title);
    }
    int attention = 0;

   private:
    platform::Notifier& questions_;
    platform::MessageBoxNotifier box_;
  } endBox(notifier_, &Window());
  // Declared after endBox and therefore destroyed before it, so the notifier in use never outlives
  // its object.
  const platform::ScopedNotifier scoped(&endBox);
  const auto applicationState = [](Qt::ApplicationState state) {
    QApplicationStateChangeEvent change(state);
    // Sends the event straight to the application object, so code that watches for this event
    // reacts without a real switch between programs.
    QCoreApplication::sendEvent(qApp, &change);
  };
  testsupport::AnswerModalNamed(QStringLiteral("Frm_Comm_Obj"), [&](QWidget* w) {
    EXPECT_TRUE(testsupport::ClickButton(w, QStringLiteral("OK")));
    // The program goes inactive after the choice is confirmed and before the write ends, so the
    // closing box comes up while the user is elsewhere.
    applicationState(Qt::ApplicationInactive);
  });
  notifier_.QueueAnswers({Answer::Ok});
  bool quiet = false;
  int asked = 0;
  QWidget* activeOnReturn = nullptr;
  QWidget* shown = nullptr;
  QTimer watch;
  // The closing box is modal and holds up the test body, so a timer looks for it and acts on it
  // from inside the event loop. Other dialogs, such as the transfer choice, fail the cast and are
  // left alone until the next tick.
  QObject::connect(&watch, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(platform::RunningDialog());
    if (!box || !box->isVisible()) return;
    // Stopped before the waits below, because they process events and would otherwise let the
    // timer enter this handler a second time.
    watch.stop();
    shown = box;
    // Read before anything is activated, so it shows how the box was opened.
    quiet = box->testAttribute(Qt::WA_ShowWithoutActivating);
    (void)QTest::qWaitFor([&endBox] { return endBox.attention > 0; }, 2000);
    // Copied before the user comes back, so the count covers only the requests made while the
    // program was in the background.
    asked = endBox.attention;
    // The offscreen platform activates every window it shows: the keyboard
    // is elsewhere again, then the user comes back to the main window.
    QApplication::setActiveWindow(nullptr);
    Window().activateWindow();
    (void)QTest::qWaitFor([this] { return QApplication::activeWindow() == &Window(); }, 2000);
    applicationState(Qt::ApplicationActive);
    (void)QTest::qWaitFor([box] { return QApplication::activeWindow() == box; }, 2000);
    activeOnReturn = QApplication::activeWindow();
    // Closes the box so that the write can finish and RunCommand can return.
    box->button(QMessageBox::Ok)->click();
  });
  watch.start(10);
  ASSERT_TRUE(RunCommand([&] { Trigger("MnuProWrite"); }));
  // Sent again for the case that no box appeared and the timer handler never reported the program
  // active.
  applicationState(Qt::ApplicationActive);
  ASSERT_NE(shown, nullptr) << "no box ended the write";
  EXPECT_TRUE(quiet);
  EXPECT_EQ(asked, 1);
  // Compares addresses only; the box is not used after its click.
  EXPECT_EQ(activeOnReturn, shown);
  EXPECT_EQ(Shown(), QStringList{Text(99106)});
  EXPECT_FALSE(radio_.writtenBlocks.empty());
}

TEST_F(RadioCommandTest, ReadAsksToSaveChangedDataAndOnlyCancelOrAFailedSaveEndsIt) {
  StartWindow();
  const QString path = UserPath(QStringLiteral("kept.rdt"));
  struct Case {
    const char* name;
    std::vector<Answer> answers;  // 9001, then 99105 (Cancel)
    std::optional<QString> saveAs;
    QStringList shown;
    bool saved;
  };
  // Each row ends before a transfer starts, either at the save question or at a Cancel to 99105.
  // In the last row Yes answers 9001, Ok answers "Save File OK" and Cancel answers 99105, which
  // gives three texts and a file on disk.
  const Case cases[] = {
      {"cancel", {Answer::Cancel}, std::nullopt, {Text(9001)}, false},
      {"no", {Answer::No, Answer::Cancel}, std::nullopt, {Text(9001), Text(99105)}, false},
      {"yes, save dialog cancelled", {Answer::Yes}, std::nullopt, {Text(9001)}, false},
      {"yes, saved",
       {Answer::Yes, Answer::Ok, Answer::Cancel},
       path,
       {Text(9001), QStringLiteral("Save File OK"), Text(99105)},
       true},
  };
  ChooseTransfer(0, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what an earlier case may have saved, so that the check for the file speaks for this
    // case alone.
    QFile::remove(path);
    model::InitAllData();
    NameChannel(3, QStringLiteral("Changed"));
    model::DataState().IsUnsavedData = true;
    notifier_.Clear();
    notifier_.QueueAnswers(c.answers);
    // The case with a cancelled save dialog queues no path, so the chooser has no file to give.
    if (c.saveAs) chooser_.QueueAnswers({*c.saveAs});
    shell::ReadCommand();
    // The save question is MSG 9001.
    QStringList shown = Shown();
    // The save question is looked up under "MSG", so its wording may differ from the plain text
    // 9001 in the table. It is replaced here only when it matches, so any other first text still
    // fails the comparison.
    if (!shown.isEmpty() && shown[0] == model::LangText(9001, QStringLiteral("MSG")))
      shown[0] = Text(9001);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(QFileInfo::exists(path), c.saved);
    EXPECT_EQ(radiolink::Link().SessionKind, kNoSession);
    EXPECT_TRUE(radio_.frames.isEmpty());
    EXPECT_EQ(ChannelName(3), QStringLiteral("Changed"));
  }
}

TEST_F(RadioCommandTest, RefusedCommandsOpenNoPortAndLeaveNoSession) {
  StartWindow();
  int progressWindows = 0;
  // The real window function is kept and called from the counting one, so a transfer that starts
  // by mistake still runs as usual and is counted.
  const auto realWindow = shell::RadioSeams().RunTransferWindow;
  shell::RadioSeams().RunTransferWindow = [&] {
    ++progressWindows;
    realWindow();
  };
  // One line for each list the write needs and finds empty.
  const auto empty = [](std::initializer_list<int> names) {
    QStringList lines;
    // For {12005, 12002} this gives two lines, the contacts' name and then the zones' name, each
    // followed by a blank and text 99125. The order of the ids matters, since the whole text is
    // compared.
    for (int id : names) lines << Text(id) + u' ' + Text(99125);
    return lines.join(QStringLiteral("\r\n"));
  };
  // The transfer window's choice before the command (`otherBefore`) and as
  // the user leaves it. Empty lists are told before the question while the
  // choice holds "Other Data"; after it when the window adds it.
  struct Case {
    const char* name;
    bool write;
    Answer confirm;
    int16_t otherBefore, dmrIdList, otherData;
    std::vector<int> emptyLists;
    QStringList shown;
  };
  // In the last row the choice starts without "Other Data", so question 99106 comes first and the
  // empty zones are told afterwards. The other rows with empty lists start with it set and expect
  // the list message alone, without any question.
  const Case cases[] = {
      {"read cancelled", false, Answer::Cancel, 1, 0, 1, {}, {Text(99105)}},
      {"read without a choice", false, Answer::Ok, 1, 0, 0, {}, {Text(99105), Text(99022)}},
      {"write cancelled", true, Answer::Cancel, 1, 0, 1, {}, {Text(99106)}},
      {"write without a choice", true, Answer::Ok, 1, 0, 0, {}, {Text(99106), Text(99022)}},
      {"write of empty contacts and zones",
       true,
       Answer::Ok,
       1,
       1,
       1,
       {12005, 12002},
       {empty({12005, 12002})}},
      {"write without radio IDs and contacts",
       true,
       Answer::Ok,
       1,
       0,
       1,
       {12001, 12005},
       {empty({12001, 12005})}},
      {"write without zones", true, Answer::Ok, 1, 0, 1, {12002}, {empty({12002})}},
      {"write with every list empty",
       true,
       Answer::Ok,
       1,
       0,
       1,
       {12001, 12005, 12002},
       {empty({12001, 12005, 12002})}},
      {"write without zones, Other Data chosen in the window",
       true,
       Answer::Ok,
       0,
       0,
       1,
       {12002},
       {Text(99106), empty({12002})}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    model::InitAllData();
    GiveListsAnEntry();
    // Every list has an entry by now, so exactly the lists named in the case are empty.
    for (int id : c.emptyLists) EmptyList(id);
    // Takes the present data as the unchanged state. Without it the read cases could begin with
    // the question about saving.
    ASSERT_TRUE(datafile::GetCurAllData());
    // Sets the other flag to the opposite, so exactly one is on before the command: otherBefore 1
    // gives 0 and 1, otherBefore 0 gives 1 and 0.
    image::State().TransferSelection[image::kSelDigitalContactList] = 1 - c.otherBefore;
    image::State().TransferSelection[image::kSelOtherData] = c.otherBefore;
    ChooseTransfer(c.dmrIdList, c.otherData);
    notifier_.Clear();
    notifier_.QueueAnswers({c.confirm});
    (c.write ? Window().ActionNamed(QStringLiteral("MnuProWrite"))
             : Window().ActionNamed(QStringLiteral("mnuProRead")))
        ->trigger();
    // Checked right after the trigger without running events, because a refused command leaves no
    // session to wait for.
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(radiolink::Link().SessionKind, kNoSession);
    EXPECT_TRUE(radio_.frames.isEmpty());
    EXPECT_EQ(progressWindows, 0);
    EXPECT_TRUE(Enabled("mnuProRead") && Enabled("MnuProWrite"));
  }
}

// Chosen alone before (in an earlier read or write) and again now.
TEST_F(RadioCommandTest, WriteOfTheDmrIdListAloneStartsWithEmptyLists) {
  StartWindow();
  for (int id : {12001, 12005, 12002}) EmptyList(id);
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  image::State().TransferSelection[image::kSelOtherData] = 0;
  // "Other Data" is off both before the command and in the choice, so neither of the two checks
  // for empty lists applies.
  ChooseTransfer(1, 0);
  notifier_.QueueAnswers({Answer::Ok});
  ASSERT_TRUE(RunCommand(&shell::WriteCommand));
  EXPECT_EQ(Shown(), (QStringList{Text(99106), Text(2005)}));
  EXPECT_FALSE(radio_.frames.isEmpty());
}

TEST_F(RadioCommandTest, AnAbsentPortSaysSoAndShowsNoProgressWindow) {
  StartWindow();
  GiveListsAnEntry();
  ASSERT_TRUE(datafile::GetCurAllData());
  radio_.portAbsent = true;
  int progressWindows = 0;
  // Only counts and opens nothing, so the test cannot get stuck in a window if one is asked for.
  shell::RadioSeams().RunTransferWindow = [&] { ++progressWindows; };
  ChooseTransfer(0, 1);
  for (const auto& command : {&shell::ReadCommand, &shell::WriteCommand}) {
    notifier_.Clear();
    notifier_.QueueAnswers({Answer::Ok});
    command();
    // Stops the test unless there are two texts, which keeps the index 1 below within the list.
    ASSERT_EQ(Shown().size(), 2);
    // Only the beginning is compared, as the message may go on after text 2002.
    EXPECT_TRUE(Shown()[1].startsWith(Text(2002))) << Shown()[1].toStdString();
    EXPECT_EQ(progressWindows, 0);
    EXPECT_EQ(radiolink::Link().SessionKind, kNoSession);
  }
  notifier_.Clear();
  // The identity read asks nothing beforehand, so the port failure is its first and only text.
  shell::ReadRMGDataFromRadio();
  ASSERT_EQ(Shown().size(), 1);
  EXPECT_TRUE(Shown()[0].startsWith(Text(2002)));
  EXPECT_EQ(radiolink::Link().SessionKind, kNoSession);
}

TEST_F(RadioCommandTest, ARadioWithAPasswordAsksForItOnce) {
  StartWindow();
  GiveListsAnEntry();
  NameChannel(1, QStringLiteral("Home"));
  ASSERT_TRUE(datafile::GetCurAllData());
  ChooseTransfer(0, 1);
  notifier_.QueueAnswers({Answer::Ok});
  // Puts the data into the radio while it is still open to everyone. The password is set only
  // afterwards, so this write needs no answer to a password dialog.
  ASSERT_TRUE(RunCommand(&shell::WriteCommand));  // no password yet
  radio_.SetPassword("4321");
  struct Case {
    std::optional<QString> typed;  // nullopt: Cancel
    int result;
  };
  // The cancelled round comes first and has to end with 2006; the round with the right password
  // then ends with 2004. This also shows that a cancelled attempt does not block the next read.
  for (const Case& c : {Case{std::nullopt, 2006}, Case{QStringLiteral("4321"), 2004}}) {
    SCOPED_TRACE(c.result);
    // Forgets a password entered before, so that the dialog has to appear in each round.
    radiolink::Link().EnteredPassword.clear();
    notifier_.Clear();
    notifier_.QueueAnswers({Answer::Ok});
    bool asked = false;
    // The password dialog opens over the progress window.
    testsupport::AnswerModalNamed(QStringLiteral("FrmPassWord"), [&](QWidget* w) {
      auto* dialog = static_cast<radiolink::FrmPassWord*>(w);
      // Noted while the dialog is open, since the progress window is gone once the session has
      // ended.
      asked = radiolink::ShownProgressWindow() != nullptr;
      if (!c.typed) {
        dialog->CommandCancel->click();
        return;
      }
      QTest::keyClicks(dialog->Text1, *c.typed);
      dialog->CommandOK->click();
    });
    ASSERT_TRUE(RunCommand(&shell::ReadCommand));
    EXPECT_TRUE(asked);
    EXPECT_EQ(Shown().last(), Text(c.result));
    EXPECT_EQ(radiolink::Link().SessionKind, kNoSession);
  }
  EXPECT_EQ(ChannelName(1), QStringLiteral("Home"));
}

TEST_F(RadioCommandTest, ARadioThatStopsAnsweringEndsTheReadInItsWindowWithItsMessage) {
  StartWindow();
  NameChannel(4, QStringLiteral("Kept"));
  ASSERT_TRUE(datafile::GetCurAllData());
  // A short wait makes the lost replies run out quickly. The setting is shared by all sessions, so
  // it is put back to the defaults after the read.
  radiolink::SessionTimeouts().readMs = 40;
  // Returning true for every frame loses every reply, so the read cannot get past its first
  // exchange.
  radio_.loseReplyTo = [](const QByteArray&) { return true; };
  ChooseTransfer(0, 1);
  bool windowUp = false;
  const auto realWindow = shell::RadioSeams().RunTransferWindow;
  shell::RadioSeams().RunTransferWindow = [&] {
    // Queued before the real window is started, so it fires among the events handled while the
    // transfer is under way. It only stores a flag, which is checked after the end.
    QTimer::singleShot(50, [&] { windowUp = radiolink::ShownProgressWindow() != nullptr; });
    realWindow();
  };
  notifier_.QueueAnswers({Answer::Ok, Answer::Cancel});  // 99105, then Cancel to 2003
  ASSERT_TRUE(RunCommand(&shell::ReadCommand));
  radiolink::SessionTimeouts() = radiolink::PortTimeouts();
  EXPECT_TRUE(windowUp);
  EXPECT_EQ(Shown(), (QStringList{Text(99105), radiolink::NoAnswerText(), Text(2006)}));
  // Index 1 is the message about the missing answer, after question 99105. It has to offer Retry
  // as well as Cancel.
  EXPECT_EQ(notifier_.Messages()[1].buttons, platform::Buttons::RetryCancel);
  EXPECT_EQ(radiolink::ShownProgressWindow(), nullptr);
  // A read that breaks off must leave the user's data as it was.
  EXPECT_EQ(ChannelName(4), QStringLiteral("Kept"));
  EXPECT_TRUE(Enabled("mnuProRead"));
}

TEST_F(RadioCommandTest, IdentityReadHoldsTheRadioCommandsBackAndShowsTheReportedBand) {
  int recordings = 0;
  // Counts instead of opening the recordings window, so the test can prove that the command was
  // held back.
  shell::ui::Dialogs().recordings = [&](QWidget*) { ++recordings; };
  StartWindow();
  // Differs from the program's own band code, which is 0 and must still be 0 at the end: the
  // reported band is shown but not taken over.
  radio_.band = 7;
  // Copies seven characters and two blanks, without a closing zero. The window is expected to show
  // the serial without the blanks.
  std::memcpy(radio_.Memory() + image::kIdentityBlock + 0x30, "SN-7777  ", 9);  // trailing blanks
  NameChannel(2, QStringLiteral("Mine"));
  ASSERT_TRUE(datafile::GetCurAllData());  // unchanged since "loaded"
  uint8_t* image = image::CommData();
  // Marks the first byte, the bytes directly before and after the 256-byte identity block, and one
  // far beyond it. A copy that starts too early or runs too long would overwrite a mark.
  const int32_t outside[] = {0, image::kIdentityBlock - 1, image::kIdentityBlock + 256, 0x1000000};
  for (int32_t a : outside) image[a] = 0x5A;
  const QString fileName = model::DataState().CurFileName;

  const char* const radioCommands[] = {"mnuProRead", "MnuProWrite", "MnuToolRec", "TCommRead",
                                       "TCommWrite"};
  // Collects the five actions in the order of the array and then the tree node N27, six values in
  // all, which is the size of allOn and allOff.
  auto radioCommandsEnabled = [&] {
    std::vector<bool> enabled;
    for (const char* name : radioCommands) enabled.push_back(Enabled(name));
    enabled.push_back(Node(QStringLiteral("N27"))->flags().testFlag(Qt::ItemIsEnabled));
    return enabled;
  };
  const std::vector<bool> allOn(6, true), allOff(6, false);
  ASSERT_EQ(radioCommandsEnabled(), allOn);

  QString shownBand, shownSerial;
  std::vector<bool> whileShown;
  testsupport::AnswerModalNamed(QStringLiteral("FrmEMG"), [&](QWidget* w) {
    auto* window = static_cast<radiolink::FrmEMG*>(w);
    shownBand = window->Text2->toPlainText();
    shownSerial = window->Text1[1]->text();
    // Taken while the identity window is open: the commands have to stay disabled until it is
    // closed, not just until the data has arrived.
    whileShown = radioCommandsEnabled();
    window->CommandClose->click();
  });
  Click(QStringLiteral("N27"));
  // No events are run between the click and these checks, so they see the session just after its
  // start.
  ASSERT_TRUE(radiolink::IsSessionRunning());
  EXPECT_EQ(radioCommandsEnabled(), allOff);
  // Reached anyway (a key, a script): said so, nothing started.
  const int frames = static_cast<int>(radio_.frames.size());
  for (const auto& command :
       {&shell::ReadCommand, &shell::WriteCommand, &shell::ReadRMGDataFromRadio}) {
    notifier_.Clear();
    command();
    EXPECT_EQ(Shown(), QStringList{Text(98000)});
  }
  notifier_.Clear();
  // The signal is emitted directly because trigger() does nothing on a disabled action, and the
  // handler's own refusal is what is tested here.
  emit Window().ActionNamed(QStringLiteral("MnuToolRec"))->triggered();
  EXPECT_EQ(Shown(), QStringList{Text(98000)});
  EXPECT_EQ(recordings, 0);
  EXPECT_EQ(radiolink::Link().SessionKind, radiolink::kIdentitySession);
  // Leaves room for two frames of the identity read itself; the refused commands must not add any
  // traffic of their own.
  EXPECT_LE(static_cast<int>(radio_.frames.size()), frames + 2);

  // Drops the refusal texts, so that the empty list below shows that the identity read ends
  // without a message.
  notifier_.Clear();
  ASSERT_TRUE(testsupport::RunEventsUntil([] { return !radiolink::IsSessionRunning(); }, 30000));
  EXPECT_EQ(whileShown, allOff);
  EXPECT_EQ(radioCommandsEnabled(), allOn);
  EXPECT_TRUE(Shown().isEmpty());
  // The text edit gives its lines back with a plain newline, so the expected text is converted
  // before the comparison.
  EXPECT_EQ(shownBand, model::BandRangeText(7).replace("\r\n", "\n"));
  EXPECT_EQ(shownSerial, QStringLiteral("SN-7777"));
  // Only the identity block came into the image; the data is as it was.
  for (int32_t a : outside) EXPECT_EQ(image[a], 0x5A) << a;
  EXPECT_FALSE(datafile::IsDataChanged());
  EXPECT_EQ(ChannelName(2), QStringLiteral("Mine"));
  EXPECT_EQ(model::DataState().CurFileName, fileName);
  EXPECT_EQ(model::Globals().CurBandCode, 0);
}

TEST_F(RadioCommandTest, TheTransferChoiceStartsAsOtherDataOnlyAfterARestart) {
  // Set to the opposite of the expected start before the window is opened, so the checks in the
  // first dialog can only pass if the start-up resets the choice.
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  image::State().TransferSelection[image::kSelOtherData] = 0;
  StartWindow();
  testsupport::AnswerModalNamed(QStringLiteral("Frm_Comm_Obj"), [](QWidget* w) {
    auto* dialog = static_cast<radiolink::Frm_Comm_Obj*>(w);
    EXPECT_FALSE(dialog->Check1[0]->isChecked());
    EXPECT_TRUE(dialog->Check1[1]->isChecked());
    // Ticks the first box in addition to the second; the second dialog must then open with both
    // ticked.
    dialog->Check1[0]->setChecked(true);
    dialog->CommandOK->click();
  });
  // One Ok for the question of each of the two reads.
  notifier_.QueueAnswers({Answer::Ok, Answer::Ok});
  // Each read ends when the port cannot be opened, after the choice was made. So the commands can
  // be called directly, with no session to wait for.
  radio_.portAbsent = true;
  shell::ReadCommand();
  // The choice lasts for the run.
  testsupport::AnswerModalNamed(QStringLiteral("Frm_Comm_Obj"), [](QWidget* w) {
    auto* dialog = static_cast<radiolink::Frm_Comm_Obj*>(w);
    EXPECT_TRUE(dialog->Check1[0]->isChecked());
    EXPECT_TRUE(dialog->Check1[1]->isChecked());
    dialog->CommandOK->click();
  });
  shell::ReadCommand();
  EXPECT_EQ(radiolink::Link().SessionKind, kNoSession);
}

}  // namespace
