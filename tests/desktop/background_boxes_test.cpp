// The boxes that end a read or write, under a real X server and window
// manager (the run's --manager), or without one, in the program as it is
// wired (shell::ui::ProgramSetUp, with Brenlow's windows in Brenlow's run),
// against the simulated radio. The user starts the command, then works in
// another application while the transfer runs; what the window manager then
// says (the active window, the stacking order, a window's state) and what
// the X server says (the input focus, the stacking of its windows) is read
// with the X tools, as any other client reads it. While the program is
// active its boxes take the keyboard as ever.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <thread>
#include <type_traits>

#include "brenlow_dialogs.h"
#include "desktop_edition.h"
#include "image/comm_data.h"
#include "link/link_state.h"
#include "link/radio_port.h"
#include "link/transfer.h"
#include "link/ui/frm_progress.h"
#include "model/edition.h"
#include "model/lang_text.h"
#include "model/new_data.h"
#include "platform/ui/message_box_notifier.h"
#include "platform/ui/window_activation.h"
#include "shell/main_view.h"
#include "shell/main_window_fixture.h"
#include "shell/ui/program.h"
#include "support/gui_helpers.h"
#include "support/simulated_radio.h"
#include "x_display.h"

namespace desktoptest {

namespace {

constexpr char kAttention[] = "_NET_WM_STATE_DEMANDS_ATTENTION";
constexpr char kNeedsManager[] = "run under a window manager (with_window_manager.sh --manager)";
constexpr char kNeedsNoManager[] =
    "run without a window manager (with_window_manager.sh --manager=none)";
const QString kOtherTitle = QStringLiteral("Another application");

// Runs `f` on the main thread, where the program runs, and gives its result.
template <typename F>
auto OnMain(F f) {
  using Result = decltype(f());
  if constexpr (std::is_void_v<Result>) {
    QMetaObject::invokeMethod(qApp, f, Qt::BlockingQueuedConnection);
  } else {
    Result result{};
    QMetaObject::invokeMethod(qApp, [&] { result = f(); }, Qt::BlockingQueuedConnection);
    return result;
  }
}

// Holds the transfer of a progress window until it is released: the window
// starts its transfer by a timer once shown, and here that timer waits.
class TransferGate : public QObject {
 public:
  bool Holding() const { return held_ && held_->isVisible() && held_->Timer_Comm->isActive(); }
  XWindow Window() const { return held_ ? held_->windowHandle()->winId() : 0; }
  void Release() {
    if (held_ && held_->Timer_Comm->isActive()) held_->Timer_Comm->start(0);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* window = qobject_cast<radiolink::FrmProgress*>(watched)) {
        window->Timer_Comm->setInterval(24 * 3600 * 1000);
        held_ = window;
      }
    return false;
  }

 private:
  QPointer<radiolink::FrmProgress> held_;
};

class BackgroundBoxes : public shelltest::MainWindowFixture {
 protected:
  void SetUp() override {
    MainWindowFixture::SetUp();
    qApp->installEventFilter(&gate_);
    // What a read or write covers unless a test says otherwise: the other data.
    image::State().TransferSelection[image::kSelDigitalContactList] = 0;
    image::State().TransferSelection[image::kSelOtherData] = 1;
  }
  void TearDown() override {
    qApp->removeEventFilter(&gate_);
    if (other_.state() != QProcess::NotRunning) {
      other_.kill();
      other_.waitForFinished();
    }
    PutLinkBack();
    program_.reset();
    MainWindowFixture::TearDown();
  }

  // The program as it starts for the user, in the language of `locale`, its
  // serial port the simulated radio's.
  void StartProgram(const QString& locale) {
    program_ = std::make_unique<shell::ui::ProgramSetUp>(
        BrenlowRun() ? std::function<void()>(&brenlow::RegisterBrenlowDialogs)
                     : std::function<void()>());
    shell::Startup().ShowFirstRunDialog = {};  // not the first run
    ASSERT_NE(program_->Start({locale, QStringList{}}), nullptr);
    radiolink::Link().comPort = QStringLiteral("sim0");
    radiolink::SetPortFactory([this] { return radio_.MakeInProcessPort(); });
    main_id_ = Main()->windowHandle()->winId();
    // A window manager gives a new window the keyboard; without one, the
    // keyboard is put into the main window. A loaded machine may take
    // seconds for either.
    if (!manager_ && QTest::qWaitForWindowExposed(Main(), 20000))
      FocusWithoutWindowManager(main_id_);
    ASSERT_TRUE(QTest::qWaitForWindowActive(Main(), 20000))
        << "the main window did not become active";
    names_ = {{main_id_, QStringLiteral("the main window")}};
    shot_ = QStringLiteral("desktop-%1-%2").arg(model::Edition().programName, locale);
  }
  shell::ui::frmMain* Main() const { return program_->MainWindow(); }

  // Runs `user` on a thread of its own, as the user and as the window
  // manager's observer, while the program's events go on here: first those
  // of the main window's `action`, when one is given, which returns once the
  // command is over. Should the user stop with the command still running,
  // its windows are closed to end it.
  void RunWithUser(const char* action, const std::function<void()>& user) {
    commandDone_ = action == nullptr;
    std::atomic<bool> userDone = false;
    std::thread thread([&] {
      user();
      Unstick();
      userDone = true;
    });
    if (action) {
      Main()->ActionNamed(QLatin1String(action))->trigger();
      commandDone_ = true;
    }
    while (!userDone) (void)testsupport::RunEventsUntil([&] { return userDone.load(); }, 1000);
    thread.join();
  }

  void Unstick() {
    if (WaitFor([this] { return commandDone_.load(); }, 5000)) return;
    ADD_FAILURE() << "the command still ran when the user stopped: its windows are closed";
    (void)WaitFor(
        [this] {
          OnMain([this] {
            radio_.loseReplyTo = {};
            gate_.Release();
            QWidget* modal = platform::RunningDialog();
            if (auto* box = qobject_cast<QMessageBox*>(modal))
              box->done(QMessageBox::Cancel);
            else if (auto* dialog = qobject_cast<QDialog*>(modal);
                     dialog && !qobject_cast<radiolink::FrmProgress*>(modal))
              dialog->accept();
          });
          return commandDone_.load();
        },
        60000);
  }

  // --- Steps of the user (called on the user's thread) ---

  // The message box showing `text` once it is on screen (at most `ms`), else 0.
  XWindow BoxShowing(const QString& text, const QString& name, int ms = 60000) {
    const QString shown = platform::ShownMessageText(text);
    XWindow box = 0;
    (void)WaitFor(
        [&] {
          box = OnMain([&]() -> XWindow {
            auto* modal = qobject_cast<QMessageBox*>(platform::RunningDialog());
            if (!modal || !modal->isVisible() || modal->text() != shown) return 0;
            QWindow* window = modal->windowHandle();
            return window && window->isExposed() ? window->winId() : 0;
          });
          return box != 0;
        },
        ms);
    EXPECT_NE(box, 0u) << "no box showed \"" << text.toStdString() << '"';
    if (box) names_[box] = name;
    return box;
  }
  // The modal dialog named `objectName` once it is on screen, else 0.
  XWindow DialogNamed(const QString& objectName) {
    XWindow dialog = 0;
    (void)WaitFor([&] {
      dialog = OnMain([&]() -> XWindow {
        QWidget* modal = platform::RunningDialog();
        if (!modal || modal->objectName() != objectName || !modal->isVisible()) return 0;
        QWindow* window = modal->windowHandle();
        return window && window->isExposed() ? window->winId() : 0;
      });
      return dialog != 0;
    });
    EXPECT_NE(dialog, 0u) << objectName.toStdString() << " did not show";
    if (dialog) names_[dialog] = objectName;
    return dialog;
  }
  // The window that has the keyboard: the window manager's active window,
  // or without one the window with the input focus.
  XWindow Keyboard() const { return manager_ ? ActiveWindow() : InputFocus(); }
  // Waits until `window` has the keyboard; whether it has.
  bool BecomesActive(XWindow window) {
    return WaitFor([this, window] { return Keyboard() == window; });
  }
  // The start of a read or write at the program: its question box has the
  // keyboard and Return answers OK; the transfer choice has it and Return is
  // OK; then its progress window shows, the transfer held.
  bool StartTransfer(int questionId) {
    const XWindow question = BoxShowing(Text(questionId), QStringLiteral("the question"));
    if (!question) return false;
    EXPECT_TRUE(BecomesActive(question))
        << "the question does not take the keyboard: active " << Name(Keyboard());
    TypeKeys(QStringLiteral("Return"));
    const XWindow choice = DialogNamed(QStringLiteral("Frm_Comm_Obj"));
    if (!choice) return false;
    EXPECT_TRUE(BecomesActive(choice))
        << "the transfer choice does not take the keyboard: active " << Name(Keyboard());
    TypeKeys(QStringLiteral("Return"));
    const bool held = WaitFor([this] { return OnMain([this] { return gate_.Holding(); }); });
    EXPECT_TRUE(held) << "no progress window showed";
    if (held) names_[OnMain([this] { return gate_.Window(); })] = QStringLiteral("the progress window");
    return held;
  }
  // The user starts the other application (or goes back to it), asks the
  // window manager to activate it and clicks into it; once the program has
  // been told that it is no longer active, the transfer runs on.
  bool WorkElsewhereWhileTheTransferRuns() {
    OnMain([this] {
      if (other_.state() != QProcess::NotRunning) return;
      other_.start(QStringLiteral("xmessage"),
                   {QStringLiteral("-buttons"), QString(), QStringLiteral("-title"), kOtherTitle,
                    QStringLiteral("-geometry"), QStringLiteral("640x320+520+300"),
                    QStringLiteral("The user types here while the transfer runs.")});
    });
    other_id_ = WindowTitled(kOtherTitle);
    if (!other_id_) {
      ADD_FAILURE() << "the other application did not show";
      return false;
    }
    names_[other_id_] = QStringLiteral("the other application");
    if (manager_)
      ActivateThroughWindowManager(other_id_);
    else
      FocusWithoutWindowManager(other_id_);
    ClickInto(other_id_);
    const bool there = BecomesActive(other_id_) && WaitFor([] {
      return OnMain([] { return QGuiApplication::applicationState() != Qt::ApplicationActive; });
    });
    EXPECT_TRUE(there) << "the other application did not become the active one: active "
                       << Name(Keyboard());
    OnMain([this] { gate_.Release(); });
    return there;
  }
  // What the window manager shows once `box` is up while the user works in
  // the other application: that application has the keyboard (the window
  // manager's active window and the input focus) and is on top of every
  // window, the box is shown, asks for attention and was mapped with a user
  // time of 0 (not to be focused), and no window of the program is over the
  // other application. Without a window manager: the other application has
  // the input focus and is on top, and the box is stacked directly above the
  // main window (never under it).
  void ExpectLeftAlone(XWindow box) {
    const std::string what = Name(box);
    const std::optional<uint32_t> time = UserTime(box);
    EXPECT_TRUE(!time || *time == 0) << what << " was mapped with user time " << *time
                                     << ", which asks the window manager for the keyboard";
    if (!manager_) {
      EXPECT_EQ(InputFocus(), other_id_)
          << what << " took the keyboard: the input focus is in " << Name(InputFocus());
      QList<XWindow> stack;
      const bool above = WaitFor(
          [&] {
            stack = ViewableStackingOrder();
            const qsizetype main = stack.indexOf(main_id_);
            return main >= 0 && stack.value(main + 1) == box;
          },
          5000);
      EXPECT_TRUE(above) << what << " is not directly above the main window, bottom to top: "
                         << Names(stack);
      EXPECT_TRUE(!stack.isEmpty() && stack.last() == other_id_)
          << "the other application is not on top, bottom to top: " << Names(stack);
      return;
    }
    WindowManagerRoundTrip(other_id_);
    EXPECT_EQ(ActiveWindow(), other_id_)
        << what << " took the keyboard: the active window is " << Name(ActiveWindow());
    EXPECT_EQ(InputFocus(), other_id_)
        << what << " took the keyboard: the input focus is in " << Name(InputFocus());
    const QList<XWindow> stack = StackingOrder();
    EXPECT_TRUE(stack.contains(box)) << what << " is not shown: " << Names(stack);
    EXPECT_TRUE(!stack.isEmpty() && stack.last() == other_id_)
        << "the other application is not on top, bottom to top: " << Names(stack);
    EXPECT_LT(stack.indexOf(main_id_), stack.indexOf(other_id_))
        << "the main window was raised over the other application";
    const QStringList states = WindowStates(box);
    EXPECT_TRUE(states.contains(QLatin1String(kAttention)))
        << what << " asks for no attention, its states: " << states.join(u' ').toStdString();
  }
  // The user comes back to the program through the window manager (a task
  // bar, Alt+Tab) or by a click on the main window where no other window
  // covers it (its tree, on the left): `box` is on top, has the keyboard and
  // no longer asks for attention (which only a window manager shows).
  enum class Return { kWindowManager, kClick };
  void ExpectBoxOnReturn(XWindow box, Return way) {
    if (way == Return::kWindowManager)
      ActivateThroughWindowManager(main_id_);
    else
      ClickInto(main_id_, 60, 600);
    EXPECT_TRUE(BecomesActive(box))
        << Name(box) << " did not take the keyboard on return: active " << Name(Keyboard());
    QList<XWindow> stack;
    const bool top = WaitFor(
        [&] {
          stack = manager_ ? StackingOrder() : ViewableStackingOrder();
          return !stack.isEmpty() && stack.last() == box;
        },
        5000);
    EXPECT_TRUE(top) << Name(box) << " is not on top on return, bottom to top: " << Names(stack);
    if (manager_)
      EXPECT_FALSE(WindowStates(box).contains(QLatin1String(kAttention)))
          << Name(box) << " still asks for attention on return";
  }
  // OK from the keyboard ends the command; the main window has the keyboard
  // and Alt+T opens Tools.
  void AnswerAndOpenTools() {
    TypeKeys(QStringLiteral("Return"));
    EXPECT_TRUE(WaitFor([this] { return commandDone_.load(); })) << "Return did not close the box";
    EXPECT_TRUE(BecomesActive(main_id_))
        << "after OK the main window has no keyboard: active " << Name(Keyboard());
    TypeKeys(QStringLiteral("alt+t"));
    const bool open = WaitFor([this] {
      return OnMain([this] {
        return QApplication::activePopupWidget() == Main()->MenuNamed(QStringLiteral("MnuTool"));
      });
    });
    EXPECT_TRUE(open) << "Alt+T did not open Tools";
    TypeKeys(QStringLiteral("Escape"));
    EXPECT_TRUE(WaitFor([] { return OnMain([] { return !QApplication::activePopupWidget(); }); }));
  }

  void Screenshot(const QString& moment) { ScreenshotIfPossible(shot_ + u'-' + moment); }
  std::string Name(XWindow window) const {
    const auto it = names_.find(window);
    return (it != names_.end() ? it->second + QStringLiteral(" (%1)").arg(Hex(window))
                               : QStringLiteral("a window not the test's (%1)").arg(Hex(window)))
        .toStdString();
  }
  std::string Names(const QList<XWindow>& windows) const {
    std::string text;
    for (const XWindow window : windows) text += (text.empty() ? "" : ", ") + Name(window);
    return text;
  }
  static QString Text(int id) { return model::LangText(id); }

  TransferGate gate_;
  testsupport::SimulatedRadio radio_;
  std::unique_ptr<shell::ui::ProgramSetUp> program_;
  QProcess other_;
  XWindow other_id_ = 0;
  XWindow main_id_ = 0;
  std::map<XWindow, QString> names_;
  QString shot_;
  std::atomic<bool> commandDone_ = false;
  const bool manager_ = HasWindowManager();
};

// A write and then a read run while the user works in another application:
// each box that ends them is shown behind that application, which keeps the
// keyboard and stays on top, and asks for attention; when the user comes
// back (after the write through the window manager, after the read by a
// click on the main window), the box is on top with the keyboard, and takes
// it back when the user then clicks the main window's title bar; OK from
// the keyboard closes it, the main window has the keyboard again and Alt+T
// opens Tools. In English and in Chinese.
class BackgroundBoxesIn : public BackgroundBoxes,
                          public ::testing::WithParamInterface<const char*> {};

TEST_P(BackgroundBoxesIn, TheBoxesThatEndAWriteAndAReadLeaveTheOtherApplicationAlone) {
  if (!HasWindowManager()) GTEST_SKIP() << kNeedsManager;
  StartProgram(QLatin1String(GetParam()));
  if (HasFatalFailure()) return;
  GiveListsAnEntry();
  const struct Step {
    const char* action;
    int questionId;
    int endId;
    const char* name;
    Return back;
    // Once back, the user clicks the main window's title bar: the window
    // manager makes the main window active, and the box takes the keyboard
    // back, as a modal box would.
    bool thenMainTitle;
  } steps[] = {{"MnuProWrite", 99106, 2005, "write", Return::kWindowManager, true},
               {"mnuProRead", 99105, 2004, "read", Return::kClick, false}};
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    const QString end = Text(step.endId);
    RunWithUser(step.action, [&] {
      SCOPED_TRACE(step.name);
      if (!StartTransfer(step.questionId) || !WorkElsewhereWhileTheTransferRuns()) return;
      const XWindow box = BoxShowing(end, QStringLiteral("the box that ends the transfer"));
      if (!box) return;
      ExpectLeftAlone(box);
      Screenshot(QLatin1String(step.name) + QStringLiteral("-away"));
      ExpectBoxOnReturn(box, step.back);
      Screenshot(QLatin1String(step.name) + QStringLiteral("-back"));
      if (step.thenMainTitle) {
        ClickTitleBar(main_id_);
        WindowManagerRoundTrip(main_id_);
        EXPECT_TRUE(BecomesActive(box))
            << Name(box) << " did not take the keyboard back from the main window: active "
            << Name(Keyboard());
      }
      AnswerAndOpenTools();
    });
    // The read replaces the data: none of it is changed before.
    model::InitAllData();
    shell::ShowListByData();
  }
  EXPECT_FALSE(radio_.writtenBlocks.empty());
}

INSTANTIATE_TEST_SUITE_P(Languages, BackgroundBoxesIn, ::testing::Values("en_US", "zh_CN"));

// While the program is active, the box that ends a write takes the keyboard
// at once, as ever, and asks for no attention.
TEST_F(BackgroundBoxes, AtTheProgramTheBoxThatEndsAWriteTakesTheKeyboard) {
  if (!HasWindowManager()) GTEST_SKIP() << kNeedsManager;
  StartProgram(QStringLiteral("en_US"));
  if (HasFatalFailure()) return;
  GiveListsAnEntry();
  const QString end = Text(2005);
  RunWithUser("MnuProWrite", [&] {
    if (!StartTransfer(99106)) return;
    OnMain([this] { gate_.Release(); });
    const XWindow box = BoxShowing(end, QStringLiteral("the box that ends the write"));
    if (!box) return;
    EXPECT_TRUE(BecomesActive(box))
        << "the box does not take the keyboard: active " << Name(Keyboard());
    EXPECT_FALSE(WindowStates(box).contains(QLatin1String(kAttention)));
    Screenshot(QStringLiteral("write-at-the-program"));
    AnswerAndOpenTools();
  });
}

// The user starts a write, works in another application while it runs and
// closes that application while the box that ends the write waits: the
// window manager gives the keyboard back to the program (some to the main
// window), and the box comes up with it: the active window and the input
// focus. Whether the window manager lets the box have it depends on the
// order in which its own and the program's requests meet, so the user does
// so a few times.
TEST_F(BackgroundBoxes, WhenTheOtherApplicationClosesTheBoxThatWaitsTakesTheKeyboard) {
  if (!HasWindowManager()) GTEST_SKIP() << kNeedsManager;
  StartProgram(QStringLiteral("en_US"));
  if (HasFatalFailure()) return;
  GiveListsAnEntry();
  const QString end = Text(2005);
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    RunWithUser("MnuProWrite", [&] {
      if (!StartTransfer(99106) || !WorkElsewhereWhileTheTransferRuns()) return;
      const XWindow box = BoxShowing(end, QStringLiteral("the box that ends the write"));
      if (!box) return;
      ExpectLeftAlone(box);
      OnMain([this] {
        other_.terminate();
        other_.waitForFinished();
      });
      const bool taken =
          WaitFor([box] { return ActiveWindow() == box && InputFocus() == box; }, 5000);
      EXPECT_TRUE(taken) << Name(box) << " did not take the keyboard when the other application "
                         << "closed: active " << Name(ActiveWindow()) << ", input focus in "
                         << Name(InputFocus());
      if (!taken) Screenshot(QStringLiteral("other-closed-%1").arg(round));
      AnswerAndOpenTools();
    });
  }
}

// A write the radio does not answer, while the user works in another
// application: the box that says so comes over the progress window without
// taking anything; the user closes it from the window manager without coming
// back (Cancel), and the box that ends the write does the same; the main
// window does not close from the window manager while that box waits; the
// user closes the box too and then the program from the window manager. The
// other application keeps the keyboard and stays on top throughout.
TEST_F(BackgroundBoxes, FailureBoxesClosedFromTheWindowManagerAndTheProgramClosedLeaveItAlone) {
  if (!HasWindowManager()) GTEST_SKIP() << kNeedsManager;
  StartProgram(QStringLiteral("zh_CN"));
  if (HasFatalFailure()) return;
  // The DMR ID list only: no list needs an entry, and the data stays unchanged.
  image::State().TransferSelection[image::kSelDigitalContactList] = 1;
  image::State().TransferSelection[image::kSelOtherData] = 0;
  const QString noAnswer = radiolink::NoAnswerText();
  const QString failed = Text(2007);
  RunWithUser("MnuProWrite", [&] {
    if (!StartTransfer(99106)) return;
    OnMain([this] { radio_.loseReplyTo = [](const QByteArray&) { return true; }; });
    if (!WorkElsewhereWhileTheTransferRuns()) return;
    const XWindow silent =
        BoxShowing(noAnswer, QStringLiteral("the box that says the radio does not answer"));
    if (!silent) return;
    ExpectLeftAlone(silent);
    Screenshot(QStringLiteral("no-answer-away"));
    CloseThroughWindowManager(silent);
    const XWindow end = BoxShowing(failed, QStringLiteral("the box that ends the write"));
    if (!end) return;
    ExpectLeftAlone(end);
    Screenshot(QStringLiteral("write-failed-away"));
    CloseThroughWindowManager(main_id_);
    WindowManagerRoundTrip(other_id_);
    EXPECT_TRUE(OnMain([this] { return Main()->isVisible(); }))
        << "the main window closed while the box that ends the write waited";
    CloseThroughWindowManager(end);
    EXPECT_TRUE(WaitFor([this] { return commandDone_.load(); }))
        << "closing the box from the window manager did not end the write";
  });
  EXPECT_TRUE(radiolink::Link().SessionKind == radiolink::kNoSession);
  // The user, still in the other application, closes the program.
  bool closed = false;
  RunWithUser(nullptr, [&] {
    CloseThroughWindowManager(main_id_);
    closed = WaitFor([this] { return OnMain([this] { return !Main()->isVisible(); }); });
    WindowManagerRoundTrip(other_id_);
    EXPECT_EQ(ActiveWindow(), other_id_) << "active " << Name(ActiveWindow());
    EXPECT_FALSE(StackingOrder().contains(main_id_));
  });
  EXPECT_TRUE(closed) << "the main window did not close";
}

// Without a window manager, the user starts a write and puts the keyboard
// into another application: the box that ends the write leaves it there and
// is stacked directly above the main window, under that application (the X
// server would map it on top of all). A click on the main window brings the
// box up with the keyboard; OK from the keyboard closes it and Alt+T opens
// Tools.
TEST_F(BackgroundBoxes, WithoutAWindowManagerTheBoxThatEndsAWriteComesDirectlyAboveTheMainWindow) {
  if (HasWindowManager()) GTEST_SKIP() << kNeedsNoManager;
  StartProgram(QStringLiteral("en_US"));
  if (HasFatalFailure()) return;
  GiveListsAnEntry();
  const QString end = Text(2005);
  RunWithUser("MnuProWrite", [&] {
    if (!StartTransfer(99106) || !WorkElsewhereWhileTheTransferRuns()) return;
    const XWindow box = BoxShowing(end, QStringLiteral("the box that ends the write"));
    if (!box) return;
    ExpectLeftAlone(box);
    Screenshot(QStringLiteral("no-manager-away"));
    ExpectBoxOnReturn(box, Return::kClick);
    Screenshot(QStringLiteral("no-manager-back"));
    AnswerAndOpenTools();
  });
  EXPECT_FALSE(radio_.writtenBlocks.empty());
}

}  // namespace

}  // namespace desktoptest
