// The window that has the keyboard after a box or a dialog closes: the
// window that asked, or the window under the dialog.
#include "platform/ui/window_activation.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QApplicationStateChangeEvent>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>
#include <QTimer>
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
  const auto applicationState = [](Qt::ApplicationState state) {
    QApplicationStateChangeEvent change(state);
    QCoreApplication::sendEvent(qApp, &change);
  };
  QWidget main;
  ShowActive(main, "main window");
  QWidget progress(&main, Qt::Dialog);
  progress.setObjectName(QStringLiteral("progress window"));
  progress.show();
  progress.activateWindow();
  ASSERT_EQ(ActiveAfterEvents(&progress), &progress);
  // The user switches to another application.
  applicationState(Qt::ApplicationInactive);
  QApplication::setActiveWindow(nullptr);
  progress.hide();
  // The keeper would act once the events of the close have run.
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_EQ(QApplication::activeWindow(), nullptr) << NameOf(QApplication::activeWindow());
  // Back in the program: a window that closes hands the keyboard on.
  applicationState(Qt::ApplicationActive);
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
  const auto applicationState = [](Qt::ApplicationState state) {
    QApplicationStateChangeEvent change(state);
    QCoreApplication::sendEvent(qApp, &change);
  };
  for (const bool elsewhere : {true, false}) {
    SCOPED_TRACE(elsewhere ? "another application is active" : "the program is active");
    attention.clear();
    QWidget main;
    ShowActive(main, "main window");
    boxes.SetParent(&main);
    // A window of the program's own stands for the other application's: the
    // offscreen platform has no other.
    QWidget other;
    if (elsewhere) {
      ShowActive(other, "other application");
      applicationState(Qt::ApplicationInactive);
    }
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
        // the window asks: the other application has the keyboard again,
        // then the user comes back.
        other.activateWindow();
        EXPECT_EQ(ActiveAfterEvents(&other), &other) << NameOf(QApplication::activeWindow());
        applicationState(Qt::ApplicationActive);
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

// A box shown without activation (while another application is active) is,
// once shown, the program's modal window as any box: a click on the window
// under it does nothing, a click on its own button answers it; once it
// closes, the window that was modal before it is modal again (a progress
// window it came over) or none is, and the window under it takes clicks.
TEST(WindowActivation, ABoxShownWithoutActivationIsTheModalWindowOnceShown) {
  for (const bool overProgress : {false, true}) {
    SCOPED_TRACE(overProgress ? "over a modal progress window" : "over the main window");
    QWidget main;
    auto* button = new QPushButton(QStringLiteral("Tools"), &main);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    ShowActive(main, "main window");
    // Clicks come through the window system, which keeps them from a blocked window.
    const auto click = [](QWidget* target) {
      QTest::mouseClick(target->window()->windowHandle(), Qt::LeftButton, {},
                        target->mapTo(target->window(), target->rect().center()));
    };
    QDialog progress(&main);
    if (overProgress) {
      progress.setModal(true);
      progress.show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
    }
    QWindow* modalBefore = QGuiApplication::modalWindow();
    QMessageBox box(overProgress ? static_cast<QWidget*>(&progress) : &main);
    box.setText(QStringLiteral("Write complete."));
    platform::ShowWithoutActivation(&box);
    bool modal = false;
    testsupport::AnswerNextModal([&](QWidget* shown) {
      modal = shown == &box && QGuiApplication::modalWindow() == box.windowHandle();
      click(button);
      click(box.button(QMessageBox::Ok));
      // A box its own button does not answer ends here.
      if (box.isVisible()) box.done(QMessageBox::Cancel);
    });
    const int answer = box.exec();
    EXPECT_TRUE(modal) << "the box is not the modal window once shown";
    EXPECT_EQ(answer, QMessageBox::Ok) << "a click on the box's button did not answer it";
    EXPECT_EQ(clicks, 0) << "the window under the box took a click";
    EXPECT_EQ(QGuiApplication::modalWindow(), modalBefore);
    if (!overProgress) {
      click(button);
      EXPECT_EQ(clicks, 1) << "the main window takes no click after the box closed";
    }
  }
}

}  // namespace windowactivationtest
