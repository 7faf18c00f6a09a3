// The program's message boxes: their buttons speak the program's language
// while keeping their answers and their access keys.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

#include "platform/ui/message_box_notifier.h"
#include "platform/ui/window_fit.h"
#include "support/gui_helpers.h"

namespace {

using platform::Answer;
using platform::Buttons;
using platform::CaptionWithAccessKey;

TEST(MessageBoxCaptions, KeepTheAccessKeyOfQtsCaption) {
  struct Case {
    const char* caption;
    const char* standard;
    const char* shown;
  } const cases[] = {
      {"Yes", "&Yes", "&Yes"},   // the same word keeps Qt's caption
      {"是", "&Yes", "是(&Y)"},  // a translation gets the key in brackets
      {"否", "&No", "否(&N)"},
      {"确定", "OK", "确定"},  // Qt's caption has no key
      {"&Ja", "&Yes", "&Ja"},  // a key of its own wins
      {"Abbrechen", "Cancel", "Abbrechen"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CaptionWithAccessKey(QString::fromUtf8(c.caption), QString::fromUtf8(c.standard)),
              QString::fromUtf8(c.shown))
        << c.caption;
}

// A key pressed in the box.
void Press(QWidget* box, Qt::Key key) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
  QApplication::sendEvent(box, &press);
}

// The captions of the box's buttons, and the box answered by `answer`.
QStringList AskAndAnswer(platform::MessageBoxNotifier& notifier, Buttons buttons,
                         const std::function<void(QWidget*)>& answer, Answer* given) {
  QStringList shown;
  testsupport::AnswerNextModal([&](QWidget* box) {
    for (QAbstractButton* b : static_cast<QMessageBox*>(box)->buttons()) shown << b->text();
    answer(box);
  });
  *given = notifier.Ask(QStringLiteral("Go on?"), buttons, platform::Icon::Question, QString());
  shown.sort();
  return shown;
}

TEST(MessageBoxNotifier, ShowsTheProgramsCaptionsAndAnswersAsBefore) {
  platform::MessageBoxNotifier notifier;
  Answer given = Answer::Ok;

  // Without captions the buttons are Qt's own.
  EXPECT_EQ(AskAndAnswer(
                notifier, Buttons::OkCancel,
                [](QWidget* box) {
                  EXPECT_TRUE(testsupport::ClickButton(box, QStringLiteral("Cancel")));
                },
                &given),
            (QStringList{QStringLiteral("Cancel"), QStringLiteral("OK")}));
  EXPECT_EQ(given, Answer::Cancel);

  notifier.SetButtonCaptions([](Answer button) {
    switch (button) {
      case Answer::Ok:
        return QStringLiteral("确定");
      case Answer::Cancel:
        return QStringLiteral("取消");
      case Answer::Yes:
        return QStringLiteral("是");
      case Answer::No:
        return QStringLiteral("否");
      default:
        return QString();
    }
  });
  // A renamed button still gives its answer.
  EXPECT_EQ(
      AskAndAnswer(
          notifier, Buttons::YesNoCancel,
          [](QWidget* box) { EXPECT_TRUE(testsupport::ClickButton(box, QStringLiteral("取消"))); },
          &given),
      (QStringList{QStringLiteral("取消"), QStringLiteral("否(&N)"), QStringLiteral("是(&Y)")}));
  EXPECT_EQ(given, Answer::Cancel);
  // Its access key still answers from the keyboard.
  AskAndAnswer(
      notifier, Buttons::YesNoCancel, [](QWidget* box) { Press(box, Qt::Key_N); }, &given);
  EXPECT_EQ(given, Answer::No);
  // Esc is Cancel; a button with no caption of the program's keeps Qt's.
  EXPECT_EQ(
      AskAndAnswer(
          notifier, Buttons::RetryCancel, [](QWidget* box) { Press(box, Qt::Key_Escape); }, &given),
      (QStringList{QStringLiteral("Retry"), QStringLiteral("取消")}));
  EXPECT_EQ(given, Answer::Cancel);
}

// What a box shows of a text: short texts as they are; of a long text the
// whole lines within its first 500 characters (else whole words, else 500
// characters) and "..." on a line of its own; and a break opportunity in
// every run of more than 60 characters without a blank.
TEST(MessageBoxText, LongTextsAndRunsAreShownSoThatTheBoxCanWrapThem) {
  const QChar zwsp(0x200B);
  const QString words = QString(QStringLiteral("word ")).repeated(100);  // 500 characters
  // 12 lines of 40 characters and their line ends: 504 characters.
  const QString line = QString(QStringLiteral("a list: Zones, Channels ")).leftJustified(40, u'z');
  const QString lines = QString(line + QStringLiteral("\r\n")).repeated(12);
  struct Case {
    const char* what;
    QString text;
    QString shown;
  } const cases[] = {
      {"short", QStringLiteral("Load File OK"), QStringLiteral("Load File OK")},
      {"500 characters", words, words},
      {"501 characters of words", words + u'x', words.chopped(1) + QStringLiteral("\n...")},
      {"lines past 500 characters", lines + QStringLiteral("Zones"),
       QString(line + QStringLiteral("\r\n")).repeated(11) + QStringLiteral("...")},
      {"a line end at character 500",
       QString(QStringLiteral("word ")).repeated(99) + QStringLiteral("wordx\r\nnext"),
       QString(QStringLiteral("word ")).repeated(99) + QStringLiteral("wordx\r\n...")},
      {"one word of 501 characters", QString(501, u'w'),
       QString(500, u'w')
               .replace(60, 0, zwsp)
               .replace(121, 0, zwsp)
               .replace(182, 0, zwsp)
               .replace(243, 0, zwsp)
               .replace(304, 0, zwsp)
               .replace(365, 0, zwsp)
               .replace(426, 0, zwsp)
               .replace(487, 0, zwsp) +
           QStringLiteral("\n...")},
      {"a run of 60", QString(60, u'a'), QString(60, u'a')},
      {"a run of 61", QString(61, u'a'), QString(60, u'a') + zwsp + u'a'},
      {"runs restart after a blank", QString(60, u'a') + u' ' + QString(60, u'b'),
       QString(60, u'a') + u' ' + QString(60, u'b')},
      {"a long run", QString(130, u'c'),
       QString(60, u'c') + zwsp + QString(60, u'c') + zwsp + QString(10, u'c')},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::ShownMessageText(c.text), c.shown) << c.what;
}

// The box shows a long text's beginning, the whole text in its details, and
// markup as plain text.
TEST(MessageBoxNotifier, ShowsLongTextsWholeInTheDetailsAndNeverAsMarkup) {
  platform::MessageBoxNotifier notifier;
  const QString line = QStringLiteral("Data Error,<b>") + QString(29990, u'x');
  QString text, details;
  Qt::TextFormat format = Qt::AutoText;
  testsupport::AnswerNextModal([&](QWidget* box) {
    auto* shown = static_cast<QMessageBox*>(box);
    text = shown->text();
    details = shown->detailedText();
    format = shown->textFormat();
    EXPECT_TRUE(
        QGuiApplication::primaryScreen()->availableGeometry().contains(shown->frameGeometry()));
    Press(box, Qt::Key_Return);
  });
  notifier.Ask(line, Buttons::Ok, platform::Icon::None, QString());
  EXPECT_EQ(text, platform::ShownMessageText(line));
  EXPECT_EQ(details, line);
  EXPECT_EQ(format, Qt::PlainText);
}

// The free area of the screen is the screen less a panel of 32 px at its
// foot while this lives.
class ScopedPanel {
 public:
  ScopedPanel() {
    platform::Screens().availableArea = [](const QWidget*) { return Area(); };
  }
  ~ScopedPanel() { platform::Screens() = saved_; }
  ScopedPanel(const ScopedPanel&) = delete;
  ScopedPanel& operator=(const ScopedPanel&) = delete;

  static QRect Area() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    return QRect(screen.topLeft(), QSize(screen.width(), screen.height() - 32));
  }

 private:
  platform::ScreenSeams saved_ = platform::Screens();
};

// The details of a long list (the import's end message at its longest: 50
// long lines and a count line) open in a pane as tall as the free area of
// the screen allows, here the screen less a 32 px panel, and the box stays
// inside that area; a shorter text gets a pane no taller than its lines.
TEST(MessageBoxNotifier, TheDetailsOfALongListOpenAsTallAsTheScreenAllows) {
  const ScopedPanel panel;
  const QRect area = ScopedPanel::Area();
  struct Case {
    const char* what;
    int lines;
    bool fillsTheArea;
  } const cases[] = {{"50 lines", 50, true}, {"8 lines", 8, false}};
  platform::MessageBoxNotifier notifier;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QStringList lines;
    for (int i = 1; i <= c.lines; ++i)
      lines << QStringLiteral(
                   "Channels.csv, row %1: Receive Frequency \"999.12345\" is now "
                   "\"440.00000\", outside the band of the radio")
                   .arg(i);
    if (c.lines == 50) lines << QStringLiteral("50 values were changed.");
    const QString text = lines.join(QStringLiteral("\r\n"));
    ASSERT_GT(text.size(), 500);
    int paneHeight = 0, neededLines = 0, shownLines = 0;
    bool inside = false;
    int boxBottom = 0;
    testsupport::AnswerNextModal([&](QWidget* widget) {
      auto* box = static_cast<QMessageBox*>(widget);
      for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
        if (box->buttonRole(b) == QMessageBox::ActionRole) b->click();
      QApplication::processEvents();
      auto* pane = box->findChild<QTextEdit*>();
      ASSERT_NE(pane, nullptr);
      ASSERT_TRUE(pane->isVisible());
      paneHeight = pane->height();
      const int line = pane->fontMetrics().lineSpacing();
      shownLines = pane->viewport()->height() / line;
      neededLines = static_cast<int>(pane->document()->size().height()) / line;
      const QMargins frame = platform::FrameAllowance(box);
      inside = area.marginsRemoved(frame).contains(box->geometry());
      boxBottom = box->geometry().bottom() + frame.bottom();
      const QString shot =
          testsupport::SaveScreenshot(box, QStringLiteral("message-box-") + c.what);
      // On a real display (xvfb-run) also the whole screen, to see where the box stands.
      if (QGuiApplication::platformName() == QLatin1String("xcb"))
        QGuiApplication::primaryScreen()->grabWindow(0).save(QFileInfo(shot).dir().filePath(
            QStringLiteral("screen-message-box-") + c.what + QStringLiteral(".png")));
      Press(box, Qt::Key_Return);
    });
    notifier.Ask(text, Buttons::Ok, platform::Icon::Information, QStringLiteral("VendraE"));
    EXPECT_TRUE(inside);
    EXPECT_GT(paneHeight, 100);  // the toolkit's six lines
    if (c.fillsTheArea) {
      // As tall as the area allows, which is less than the list needs.
      EXPECT_GE(boxBottom, area.bottom() - 2 * QFontMetrics(QApplication::font()).lineSpacing());
      EXPECT_LT(shownLines, neededLines);
    } else {
      EXPECT_GE(shownLines, neededLines);
      EXPECT_LT(boxBottom, area.bottom() - 100);
    }
  }
}

// A short message leaves room for its whole title, in bold as title bars
// show it, beside the title bar's icon and three buttons (120 px), whichever
// icon the box has.
TEST(MessageBoxNotifier, IsWideEnoughForItsWholeTitle) {
  platform::MessageBoxNotifier notifier;
  struct Case {
    const char* title;
    platform::Icon icon;
  } const cases[] = {
      {"VendraE", platform::Icon::None},
      {"VendraE", platform::Icon::Information},
      {"Brenlow", platform::Icon::Warning},
      {"A title longer than its short message", platform::Icon::None},
      {"写频软件的一个很长的标题", platform::Icon::Question},
  };
  for (const Case& c : cases) {
    const QString title = QString::fromUtf8(c.title);
    int width = 0, needed = 0;
    testsupport::AnswerNextModal([&](QWidget* box) {
      width = box->width();
      QFont bold = box->font();
      bold.setBold(true);
      needed = QFontMetrics(bold).horizontalAdvance(title) + 120;
      Press(box, Qt::Key_Return);
    });
    notifier.Ask(QStringLiteral("Read complete."), Buttons::Ok, c.icon, title);
    EXPECT_GE(width, needed) << c.title;
  }
}

// Grows each message box by 100 px as it shows, as the toolkit's own sizing
// does on a large screen, before the box is placed.
class GrowAsItShows : public QObject {
 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show)
      if (auto* box = qobject_cast<QMessageBox*>(watched))
        box->setFixedSize(box->width() + 100, box->height());
    return false;
  }
};

// A box opens centred over the window that asks: the active window (a
// dialog over the main window); while no window is active, the modal dialog
// that runs; else the window set as the boxes' parent. So does a box with
// details, and a box whose size changes as it shows. The toolkit allows for
// a frame of up to 10 x 40 px that an undecorated window lacks. (The test
// screen is 800 x 600 px.)
TEST(MessageBoxNotifier, OpensCentredOverTheWindowThatAsks) {
  QWidget main;
  main.setGeometry(20, 20, 560, 420);
  main.show();
  QDialog dialog(&main);
  dialog.setGeometry(440, 260, 320, 240);
  platform::MessageBoxNotifier notifier(&main);
  QStringList lines;
  for (int row = 1; row <= 30; ++row)
    lines << QStringLiteral("Channels.csv, row %1: changed").arg(row);
  const QString details = lines.join(u'\n');
  ASSERT_GT(details.size(), 500);

  enum class Active { Asking, NoneButModal, None };
  struct Case {
    const char* what;
    QWidget* asking;
    QString text;
    Active active;
    bool grows;
  } const cases[] = {
      {"short, over the main window", &main, QStringLiteral("Load File OK"), Active::Asking, false},
      {"with details, over the main window", &main, details, Active::Asking, false},
      {"short, over a dialog", &dialog, QStringLiteral("Import Complete!"), Active::Asking, false},
      {"with details, over a dialog", &dialog, details, Active::Asking, false},
      {"with details, growing", &main, details, Active::Asking, true},
      {"no window active, over the modal dialog", &dialog, details, Active::NoneButModal, false},
      {"no window active, over the parent", &main, details, Active::None, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialog.hide();
    dialog.setWindowModality(c.active == Active::NoneButModal ? Qt::ApplicationModal
                                                              : Qt::NonModal);
    c.asking->show();
    c.asking->activateWindow();
    ASSERT_TRUE(testsupport::WaitUntilActive(c.asking));
    if (c.active != Active::Asking) QApplication::setActiveWindow(nullptr);
    GrowAsItShows grow;
    if (c.grows) qApp->installEventFilter(&grow);
    QRect shown;
    testsupport::AnswerNextModal([&](QWidget* box) {
      shown = box->frameGeometry();
      Press(box, Qt::Key_Escape);
    });
    notifier.Ask(c.text, Buttons::Ok, platform::Icon::Information, QString());
    qApp->removeEventFilter(&grow);
    const QPoint off = shown.center() - c.asking->geometry().center();
    EXPECT_LE(std::abs(off.x()), 10) << shown.x() << "," << shown.y();
    EXPECT_LE(std::abs(off.y()), 40) << shown.x() << "," << shown.y();
  }
  dialog.hide();
}

// On a real display (xvfb-run, -platform xcb) a picture of the whole screen,
// to see where a box stands over the window that asked.
void ScreenShot(const QString& name) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  QTest::qWait(300);
  QGuiApplication::primaryScreen()->grabWindow(0).save(QStringLiteral(VENDRA_SCREENS_DIR "/") +
                                                       name + QStringLiteral(".png"));
}

// As its details open, a box grows about its centre over the window that
// asked, as far as the free area allows; as they close it shrinks back over
// that window. A window near the screen's edge keeps a box that would reach
// beyond it inside the area. A box the user has moved grows about its new
// centre. (The test screen is 800 x 600 px, its free area 32 px shorter.)
TEST(MessageBoxNotifier, TheDetailsOpenAndCloseAboutTheBoxsCentre) {
  const ScopedPanel panel;
  const QRect area = ScopedPanel::Area();
  QStringList lines;
  for (int row = 1; row <= 12; ++row)
    lines << QStringLiteral(
                 "Channels.csv, row %1: Receive Frequency \"999.12345\" is now \"440.00000\"")
                 .arg(row);
  const QString text = lines.join(QStringLiteral("\r\n"));
  ASSERT_GT(text.size(), 500);
  struct Case {
    const char* what;
    QRect window;
    QPoint movedBy;  // by the user, before the details open
    bool centred;    // else kept inside at the area's right edge
  } const cases[] = {
      {"over a window in the middle", {200, 150, 320, 260}, {}, true},
      {"over a window near the right edge", {400, 150, 320, 260}, {}, false},
      {"moved by the user", {200, 150, 320, 260}, {-40, 30}, true},
  };
  platform::MessageBoxNotifier notifier;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QWidget window;
    window.setGeometry(c.window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(testsupport::WaitUntilActive(&window));
    QRect shown, opened, closed;
    QMargins frame;
    int narrowest = 0;
    testsupport::AnswerNextModal([&](QWidget* widget) {
      auto* box = static_cast<QMessageBox*>(widget);
      QApplication::processEvents();
      if (!c.movedBy.isNull()) {
        box->move(box->pos() + c.movedBy);
        QApplication::processEvents();
      }
      shown = box->geometry();
      ScreenShot(QStringLiteral("message-box-before-details-") + c.what);
      for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == QMessageBox::ActionRole) b->click();
      QApplication::processEvents();
      opened = box->geometry();
      narrowest = box->findChild<QTextEdit*>()->minimumWidth();
      frame = platform::FrameAllowance(box);
      ScreenShot(QStringLiteral("message-box-after-details-") + c.what);
      for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == QMessageBox::ActionRole) b->click();
      QApplication::processEvents();
      closed = box->geometry();
      Press(box, Qt::Key_Return);
    });
    notifier.Ask(text, Buttons::Ok, platform::Icon::Information, QStringLiteral("VendraE"));
    // The details made the box much wider.
    ASSERT_GT(opened.width(), shown.width() + 100);
    EXPECT_GE(opened.width(), narrowest);
    const QPoint centre =
        c.movedBy.isNull() ? window.geometry().center() : window.geometry().center() + c.movedBy;
    EXPECT_LE(std::abs(shown.center().x() - centre.x()), 10);
    if (c.centred) {
      EXPECT_LE(std::abs(opened.center().x() - shown.center().x()), 1) << opened.x();
      // Up and down too, unless the area's top or bottom holds the box.
      const QRect room = area.marginsRemoved(frame);
      if (opened.top() > room.top() && opened.bottom() < room.bottom()) {
        EXPECT_LE(std::abs(opened.center().y() - shown.center().y()), 1) << opened.y();
      }
    } else {
      EXPECT_EQ(opened.right(), area.right() - frame.right());
    }
    EXPECT_TRUE(area.marginsRemoved(frame).contains(opened)) << opened.x() << "," << opened.right();
    EXPECT_LE(std::abs(closed.center().x() - shown.center().x()), 1) << closed.x();
    EXPECT_EQ(closed.size(), shown.size());
  }
}

// The details button: the program's caption with its access key, which
// opens the details from the keyboard; the caption then offers to hide them,
// Enter still answers the box (not the details button) and Esc answers as
// the box's Cancel, or OK where it has no Cancel.
TEST(MessageBoxNotifier, TheDetailsOpenFromTheKeyboardAndEnterAndEscStillAnswer) {
  platform::MessageBoxNotifier notifier;
  notifier.SetDetailsCaptions([](bool open) {
    return open ? QStringLiteral("Hide &Details...") : QStringLiteral("Show &Details...");
  });
  const QString text = QString(QStringLiteral("Channels.csv, row 1: changed\n")).repeated(30);
  struct Case {
    const char* what;
    Buttons buttons;
    Qt::Key key;
    Answer answer;
  } const cases[] = {
      {"Enter with OK", Buttons::Ok, Qt::Key_Return, Answer::Ok},
      {"Esc with OK", Buttons::Ok, Qt::Key_Escape, Answer::Ok},
      {"Enter with OK and Cancel", Buttons::OkCancel, Qt::Key_Return, Answer::Ok},
      {"Esc with OK and Cancel", Buttons::OkCancel, Qt::Key_Escape, Answer::Cancel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QString before, after;
    bool opened = false;
    testsupport::AnswerNextModal([&](QWidget* widget) {
      auto* box = static_cast<QMessageBox*>(widget);
      QPushButton* details = nullptr;
      for (QAbstractButton* b : box->buttons())
        if (box->buttonRole(b) == QMessageBox::ActionRole) details = qobject_cast<QPushButton*>(b);
      ASSERT_NE(details, nullptr);
      before = details->text();
      ASSERT_TRUE(testsupport::WaitUntilActive(box));
      QTest::keyClick(box, Qt::Key_D, Qt::AltModifier);
      // The button's click shows as a short press first; a loaded machine
      // may take its time.
      auto* pane = box->findChild<QTextEdit*>();
      opened = QTest::qWaitFor([pane] { return pane->isVisible(); }, 5000);
      after = details->text();
      EXPECT_EQ(testsupport::ClippedTexts(box), QStringList());
      QTest::keyClick(QApplication::focusWidget(), c.key);
    });
    EXPECT_EQ(notifier.Ask(text, c.buttons, platform::Icon::Information, QString()), c.answer);
    EXPECT_EQ(before, QStringLiteral("Show &Details..."));
    EXPECT_TRUE(opened);
    EXPECT_EQ(after, QStringLiteral("Hide &Details..."));
  }
}

}  // namespace
