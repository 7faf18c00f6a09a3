// Dialogs larger than the screen's free area scroll their body and keep their
// buttons in view; dialogs that fit keep their designed size.
#include "platform/ui/window_fit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <vector>

#include "support/gui_helpers.h"
#include "support/screen_fit.h"

namespace {

using testsupport::SmallScreen;

// A dialog of `rows` boxes above OK and Cancel, of fixed size as the
// program's dialogs are; box 1 has the focus and one more box is hidden.
class BoxesDialog : public QDialog {
 public:
  explicit BoxesDialog(int rows, QWidget* parent = nullptr) : QDialog(parent) {
    auto* form = new QVBoxLayout;
    for (int i = 0; i < rows; ++i) {
      auto* box = new QLineEdit(this);
      box->setObjectName(QStringLiteral("Box%1").arg(i));
      box->setMinimumWidth(500);
      form->addWidget(box);
      boxes.push_back(box);
    }
    hidden = new QLineEdit(this);
    hidden->setObjectName(QStringLiteral("Hidden"));
    form->addWidget(hidden);
    hidden->hide();
    ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("CommandOK"));
    ok->setDefault(true);
    cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("CommandCancel"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* outer = new QVBoxLayout(this);
    outer->addLayout(form);
    outer->addLayout(buttons);
    setFixedSize(sizeHint());
    boxes[1]->setFocus();
  }

  std::vector<QLineEdit*> boxes;
  QLineEdit* hidden;
  QPushButton* ok;
  QPushButton* cancel;
};

QScrollArea* BodyArea(QWidget* dialog) {
  return dialog->findChild<QScrollArea*>(QStringLiteral("ScreenFitArea"));
}

TEST(FitToScreen, ADialogTallerThanTheScreenScrollsItsBodyBelowItsButtons) {
  const SmallScreen screen;
  BoxesDialog dialog(40);
  const QSize designed = dialog.size();
  ASSERT_GT(designed.height() + SmallScreen::kFrame.top(), SmallScreen::kArea.height());
  const QStringList tabs = testsupport::TabChain(&dialog);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QApplication::processEvents();

  EXPECT_EQ(testsupport::ScreenFitFaults(&dialog), QStringList());
  QScrollArea* area = BodyArea(&dialog);
  ASSERT_NE(area, nullptr);
  // The buttons stand below the body, which scrolls up and down only.
  EXPECT_TRUE(area->isAncestorOf(dialog.boxes[0]));
  EXPECT_FALSE(area->isAncestorOf(dialog.ok));
  EXPECT_FALSE(area->isAncestorOf(dialog.cancel));
  EXPECT_GT(area->verticalScrollBar()->maximum(), 0);
  EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
  // The user may resize it, up to more than the screen holds.
  EXPECT_LT(dialog.minimumHeight(), dialog.height());
  EXPECT_GE(dialog.maximumHeight(), designed.height());
  // Moving the controls keeps what the dialog set up: the focus, the Tab
  // order, the shown and the hidden controls.
  EXPECT_EQ(dialog.focusWidget(), dialog.boxes[1]);
  EXPECT_EQ(testsupport::TabChain(&dialog), tabs);
  EXPECT_TRUE(dialog.boxes[39]->isVisible());
  EXPECT_TRUE(dialog.hidden->isHidden());
  // Tab to a box below the view scrolls it into view.
  dialog.boxes[38]->setFocus();
  QTest::keyClick(dialog.boxes[38], Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), dialog.boxes[39]);
  const QRect last(dialog.boxes[39]->mapTo(area->viewport(), QPoint()), dialog.boxes[39]->size());
  EXPECT_TRUE(area->viewport()->rect().contains(last));

  // Shown again, it is placed again but not wrapped twice.
  dialog.hide();
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(dialog.findChildren<QScrollArea*>(QStringLiteral("ScreenFitArea")).size(), 1);
  EXPECT_EQ(testsupport::ScreenFitFaults(&dialog), QStringList());
}

TEST(FitToScreen, ADialogThatFitsKeepsItsSizeAndIsPlacedWithItsFrameOnTheScreen) {
  const SmallScreen screen;
  QWidget owner;
  struct Case {
    const char* where;
    QRect owner;
    bool centred;  // on the owner; else moved in as far as its frame needs
  } const cases[] = {
      {"in the middle", QRect(300, 200, 700, 400), true},
      {"at the top edge", QRect(0, 0, 300, 100), false},
      {"past the right and bottom edges", QRect(1200, 650, 400, 300), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    owner.setGeometry(c.owner);
    owner.show();
    BoxesDialog dialog(5, &owner);
    const QSize designed = dialog.size();
    dialog.show();
    QApplication::processEvents();
    EXPECT_EQ(BodyArea(&dialog), nullptr);
    EXPECT_EQ(dialog.size(), designed);
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(testsupport::ScreenFitFaults(&dialog), QStringList());
    const QPoint off = dialog.geometry().center() - c.owner.center();
    EXPECT_EQ(off.manhattanLength() <= 2, c.centred) << off.x() << ", " << off.y();
  }
}

TEST(FitToScreen, AResizableDialogLargerThanTheScreenIsMadeSmallerWithoutScrolling) {
  const SmallScreen screen;
  QDialog dialog;
  auto* box = new QLineEdit(&dialog);
  (new QVBoxLayout(&dialog))->addWidget(box);
  dialog.resize(2000, 1200);
  dialog.show();
  QApplication::processEvents();
  EXPECT_EQ(BodyArea(&dialog), nullptr);
  EXPECT_EQ(testsupport::ScreenFitFaults(&dialog), QStringList());
  // As tall as the area less the frame.
  const QMargins frame = platform::FrameAllowance(&dialog);
  EXPECT_EQ(dialog.height(), SmallScreen::kArea.height() - frame.top() - frame.bottom());
}

}  // namespace
