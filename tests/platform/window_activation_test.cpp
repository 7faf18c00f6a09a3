// The window that has the keyboard after a box or a dialog closes: the
// window that asked, or the window under the dialog; and a box run while
// another application has the keyboard, which takes nothing from it.
#include "platform/ui/window_activation.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QDialog>
#include <QKeySequence>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <vector>

#include "platform/ui/message_box_notifier.h"
#include "support/gui_helpers.h"

// Names of their own: a batch build shares one unnamed namespace per namespace.
namespace windowactivationtest {

// The keeper on for the lifetime of the object.
class ScopedKeeper {
 public:
  ScopedKeeper() { platform::KeepKeyboardAfterClose(true); }
  ~ScopedKeeper() { platform::KeepKeyboardAfterClose(false); }
  ScopedKeeper(const ScopedKeeper&) = delete;
  ScopedKeeper& operator=(const ScopedKeeper&) = delete;
};

// The active window once the events of a close have run: the window system's
// answer comes through the event loop, so it is waited for (at most `ms`)
// until `expected` is active.
QWidget* ActiveAfterEvents(const QWidget* expected, int ms = 2000) {
  (void)QTest::qWaitFor([expected] { return QApplication::activeWindow() == expected; }, ms);
  return QApplication::activeWindow();
}

// A window shown and active, named for the messages.
void ShowActive(QWidget& window, const char* name) {
  window.setObjectName(QLatin1String(name));
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window)) << name;
}

// The application's state as the window system would change it.
void ApplicationState(Qt::ApplicationState state) {
  QApplicationStateChangeEvent change(state);
  QCoreApplication::sendEvent(qApp, &change);
}

// A click as the window system delivers it, which keeps it from a window a
// dialog blocks.
void Click(QWidget* target) {
  QTest::mouseClick(target->window()->windowHandle(), Qt::LeftButton, {},
                    target->mapTo(target->window(), target->rect().center()));
}

// The keyboard goes to another application: `other`, a window of the
// program's own, stands for its window (the offscreen platform has no other),
// and the program is told that it is no longer active.
void KeyboardElsewhere(QWidget& other) {
  // What the program does at once (a box that comes up when the window under
  // the closed one is active again) runs before the user can move away.
  QCoreApplication::processEvents();
  other.setObjectName(QStringLiteral("other application"));
  if (!other.isVisible()) other.show();
  other.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&other));
  ApplicationState(Qt::ApplicationInactive);
}

const char* NameOf(const QWidget* window) {
  static QByteArray name;
  name = window ? window->objectName().toUtf8() : QByteArray("no window");
  return name.constData();
}

// A box asked by the main window or by a dialog over it, and a dialog over
// the main window or over another dialog: once it closes, the window that
// asked or the window under it is active; once the dialog under it closes
// too, the main window. A dialog may close at once after its box (as the
// list export's window does after "Export Complete!").
TEST(WindowActivation, TheWindowUnderABoxOrDialogHasTheKeyboardAgain) {
  const ScopedKeeper keeper;
  platform::MessageBoxNotifier boxes;
  struct Case {
    const char* what;
    bool overDialog;  // over a dialog that runs modally over the main window
    bool box;         // a message box, else a dialog
    bool atOnce;      // the dialog under it closes right after it
  } const cases[] = {
      {"a box of the main window", false, true, false},
      {"a box of a dialog", true, true, false},
      {"a box of a dialog that closes with it", true, true, true},
      {"a dialog over the main window", false, false, false},
      {"a dialog over a dialog", true, false, false},
      {"a dialog over a dialog that closes with it", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget main;
    ShowActive(main, "main window");
    boxes.SetParent(&main);
    QWidget* afterClose = nullptr;
    // Opens what closes over `over` and waits for the window then active,
    // unless the window under it closes at once.
    const auto closeOne = [&](QWidget* over) {
      if (c.box) {
        testsupport::AnswerNextModal(
            [](QWidget* box) { static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click(); });
        boxes.Ask(QStringLiteral("Export Complete!"), platform::Buttons::Ok, platform::Icon::None,
                  QString());
      } else {
        QDialog inner(over);
        inner.setObjectName(QStringLiteral("inner dialog"));
        testsupport::AnswerNextModal(
            [](QWidget* dialog) { static_cast<QDialog*>(dialog)->accept(); });
        inner.exec();
      }
      if (!c.atOnce) afterClose = ActiveAfterEvents(over);
    };
    if (!c.overDialog) {
      closeOne(&main);
      EXPECT_EQ(afterClose, &main) << NameOf(afterClose);
      continue;
    }
    QDialog dialog(&main);
    dialog.setObjectName(QStringLiteral("dialog"));
    QTimer::singleShot(0, &dialog, [&] {
      ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
      closeOne(&dialog);
      dialog.accept();
    });
    dialog.exec();
    if (!c.atOnce) {
      EXPECT_EQ(afterClose, &dialog) << NameOf(afterClose);
    }
    EXPECT_EQ(ActiveAfterEvents(&main), &main) << NameOf(QApplication::activeWindow());
  }
}

// While another application has the keyboard, a window the program hides by
// itself (a progress window at the end of a read, a box closed from the window
// manager's button) makes no window of the program active; once the program
// is the active application again, a closing box hands the keyboard on as
// before.
TEST(WindowActivation, AWindowHiddenWhileAnotherApplicationIsActiveTakesNoKeyboard) {
  const ScopedKeeper keeper;
  QWidget main;
  ShowActive(main, "main window");
  QWidget progress(&main, Qt::Dialog);
  progress.setObjectName(QStringLiteral("progress window"));
  progress.show();
  progress.activateWindow();
  ASSERT_EQ(ActiveAfterEvents(&progress), &progress);
  // The user switches to another application.
  ApplicationState(Qt::ApplicationInactive);
  QApplication::setActiveWindow(nullptr);
  progress.hide();
  // The keeper would act once the events of the close have run.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), nullptr) << NameOf(QApplication::activeWindow());
  // Back in the program: a window that closes hands the keyboard on.
  ApplicationState(Qt::ApplicationActive);
  progress.show();
  QApplication::setActiveWindow(&progress);
  progress.hide();
  EXPECT_EQ(ActiveAfterEvents(&main), &main) << NameOf(QApplication::activeWindow());
}

// A box asked while another application has the keyboard (the end of a read
// or write the user left running) is shown without taking it and asks for
// attention once; when the user comes back to the program, the box has the
// keyboard. A box asked while the program is active takes it as before and
// asks for nothing.
TEST(WindowActivation, ABoxAskedWhileAnotherApplicationIsActiveTakesNoKeyboard) {
  const ScopedKeeper keeper;
  platform::MessageBoxNotifier boxes;
  std::vector<QWidget*> attention;
  boxes.SetAttentionRequest([&attention](QWidget* box) { attention.push_back(box); });
  for (const bool elsewhere : {true, false}) {
    SCOPED_TRACE(elsewhere ? "another application is active" : "the program is active");
    attention.clear();
    QWidget main;
    ShowActive(main, "main window");
    boxes.SetParent(&main);
    QWidget other;
    if (elsewhere) KeyboardElsewhere(other);
    QWidget* shown = nullptr;
    bool quiet = false;
    size_t asked = 0;
    QWidget* activeOnReturn = nullptr;
    testsupport::AnswerNextModal([&](QWidget* box) {
      shown = box;
      quiet = box->testAttribute(Qt::WA_ShowWithoutActivating);
      if (elsewhere) {
        (void)QTest::qWaitFor([&attention] { return !attention.empty(); }, 2000);
        asked = attention.size();
        // The offscreen platform activates every window it shows, whatever
        // the window asks: the keyboard goes elsewhere again, then the user
        // comes back.
        KeyboardElsewhere(other);
        ApplicationState(Qt::ApplicationActive);
        activeOnReturn = ActiveAfterEvents(box);
      }
      static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    boxes.Ask(QStringLiteral("Write complete."), platform::Buttons::Ok, platform::Icon::None,
              QString());
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(quiet, elsewhere);
    if (elsewhere) {
      EXPECT_EQ(asked, 1u);
      EXPECT_EQ(activeOnReturn, shown) << NameOf(activeOnReturn);
    } else {
      EXPECT_TRUE(attention.empty());
    }
    // A box that asks once the program is active again takes the keyboard.
    if (elsewhere) {
      quiet = true;
      testsupport::AnswerNextModal([&quiet](QWidget* box) {
        quiet = box->testAttribute(Qt::WA_ShowWithoutActivating);
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
      });
      boxes.Ask(QStringLiteral("Read complete."), platform::Buttons::Ok, platform::Icon::None,
                QString());
      EXPECT_FALSE(quiet);
      EXPECT_EQ(attention.size(), 1u);
    }
  }
}

// A box run without activation (while another application is active) holds
// the program as a modal box does, over the main window or over a modal
// progress window: it is the dialog that runs; a click on the window under
// it and a shortcut of that window do nothing, and the click on the main
// window brings the box up with the keyboard; a click on the box's own button answers it. Once it
// closes, the dialog that ran before it runs again (or none) and the window
// under it takes clicks.
TEST(WindowActivation, ABoxRunWithoutActivationHoldsTheProgramAsAModalBox) {
  const ScopedKeeper keeper;
  for (const bool overProgress : {false, true}) {
    SCOPED_TRACE(overProgress ? "over a modal progress window" : "over the main window");
    QWidget main;
    auto* button = new QPushButton(QStringLiteral("Tools"), &main);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    auto* tools = new QAction(QStringLiteral("Tools"), &main);
    tools->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    tools->setShortcutContext(Qt::ApplicationShortcut);
    main.addAction(tools);
    int triggered = 0;
    QObject::connect(tools, &QAction::triggered, [&triggered] { ++triggered; });
    ShowActive(main, "main window");
    QDialog progress(&main);
    if (overProgress) {
      progress.setModal(true);
      progress.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
    }
    QWidget* runningBefore = platform::RunningDialog();
    QWidget other;
    KeyboardElsewhere(other);
    QMessageBox box(overProgress ? static_cast<QWidget*>(&progress) : &main);
    box.setObjectName(QStringLiteral("box"));
    box.setText(QStringLiteral("Write complete."));
    box.setStandardButtons(QMessageBox::Ok);
    bool running = false;
    QWidget* activeAfterClick = nullptr;
    QTimer::singleShot(0, &box, [&] {
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
      running = platform::RunningDialog() == &box;
      QTest::keyClick(box.windowHandle(), Qt::Key_T, Qt::ControlModifier);
      KeyboardElsewhere(other);
      Click(button);
      // The toolkit itself keeps a click from a window its modal progress
      // window blocks: the user's coming back brings the box up then.
      if (!overProgress) activeAfterClick = ActiveAfterEvents(&box);
      Click(box.button(QMessageBox::Ok));
      // A box its own button does not answer ends here.
      if (box.isVisible()) box.done(QMessageBox::Cancel);
    });
    const int answer = platform::ExecWithoutActivation(&box, {});
    ApplicationState(Qt::ApplicationActive);
    EXPECT_TRUE(running) << "the box is not the dialog that runs";
    EXPECT_EQ(triggered, 0) << "a shortcut of the window under the box fired";
    EXPECT_EQ(clicks, 0) << "the window under the box took a click";
    if (!overProgress) EXPECT_EQ(activeAfterClick, &box) << NameOf(activeAfterClick);
    EXPECT_EQ(answer, QMessageBox::Ok) << "a click on the box's button did not answer it";
    EXPECT_EQ(platform::RunningDialog(), runningBefore);
    if (!overProgress) {
      Click(button);
      EXPECT_EQ(clicks, 1) << "the main window takes no click after the box closed";
    }
  }
}

// Boxes run without activation within one another's wait (a box asks while
// an earlier one waits): only the newest takes input and comes up when the
// user comes back; once it is answered, the earlier one does.
TEST(WindowActivation, OnlyTheNewestOfBoxesRunWithoutActivationComesUp) {
  const ScopedKeeper keeper;
  QWidget main;
  ShowActive(main, "main window");
  QWidget other;
  KeyboardElsewhere(other);
  QMessageBox older(&main);
  older.setObjectName(QStringLiteral("older box"));
  older.setStandardButtons(QMessageBox::Ok);
  QMessageBox newer(&main);
  newer.setObjectName(QStringLiteral("newer box"));
  newer.setStandardButtons(QMessageBox::Ok);
  // The user comes back to the program: the window then active.
  const auto comeBack = [&other](const QWidget* expected) {
    KeyboardElsewhere(other);
    ApplicationState(Qt::ApplicationActive);
    return ActiveAfterEvents(expected);
  };
  QWidget* activeWithBoth = nullptr;
  bool olderAnswered = true;
  QWidget* activeWithOlder = nullptr;
  QTimer::singleShot(0, &older, [&] {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&older));
    QTimer::singleShot(0, &newer, [&] {
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&newer));
      Click(older.button(QMessageBox::Ok));
      olderAnswered = !older.isVisible();
      activeWithBoth = comeBack(&newer);
      Click(newer.button(QMessageBox::Ok));
    });
    EXPECT_EQ(platform::ExecWithoutActivation(&newer, {}), QMessageBox::Ok);
    activeWithOlder = comeBack(&older);
    Click(older.button(QMessageBox::Ok));
    if (older.isVisible()) older.done(QMessageBox::Cancel);
  });
  EXPECT_EQ(platform::ExecWithoutActivation(&older, {}), QMessageBox::Ok);
  ApplicationState(Qt::ApplicationActive);
  EXPECT_FALSE(olderAnswered) << "the older box took a click while the newer one waited";
  EXPECT_EQ(activeWithBoth, &newer) << NameOf(activeWithBoth);
  EXPECT_EQ(activeWithOlder, &older) << NameOf(activeWithOlder);
}

}  // namespace windowactivationtest
