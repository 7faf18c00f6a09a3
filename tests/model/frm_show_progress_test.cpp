/*
 * Drives the progress window through the shared model::Progress() object, as a long operation
 * would. A test declares its stages, calls ShowProgress to open the window and then steps until
 * the last step closes it. Mouse clicks posted to the event queue show who still gets input
 * meanwhile: the owner's button does not, a modal dialog opened by the operation does. As the
 * progress object is shared between tests, the fixture attaches its window before each test and
 * detaches it afterwards.
 */
#include "model/ui/frm_show_progress.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>

#include "model/progress.h"

namespace {

// Posts a full click into the event queue, as the window system would.
void PostClick(QWidget* widget) {
  const QPointF pos = QRectF(widget->rect()).center();
  const QPointF global = widget->mapToGlobal(pos);
  // The queue takes ownership of posted events and deletes them, so they must be on the heap. A
  // button emits clicked on the release, and only after a press.
  QCoreApplication::postEvent(
      widget, new QMouseEvent(QEvent::MouseButtonPress, pos, global, Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier));
  QCoreApplication::postEvent(
      widget, new QMouseEvent(QEvent::MouseButtonRelease, pos, global, Qt::LeftButton, Qt::NoButton,
                              Qt::NoModifier));
}

class FrmShowProgressTest : public ::testing::Test {
 protected:
  void SetUp() override {
    owner_.resize(400, 300);
    owner_.show();
    button_ = new QPushButton(QStringLiteral("Run"), &owner_);
    button_->resize(100, 30);
    button_->show();
    QObject::connect(button_, &QPushButton::clicked, [this] { ++clicks_; });
    model::Progress().SetView(&window_);
  }
  // A test may stop halfway, as the dialog test does after one of ten steps. The running show is
  // ended first, then the view is cleared so that the shared object keeps no pointer to a
  // destroyed window.
  void TearDown() override {
    model::Progress().EndShow_Progress();
    model::Progress().SetView(nullptr);
  }

  QWidget owner_;
  QPushButton* button_ = nullptr;
  int clicks_ = 0;
  // Declared after owner_ so that it is destroyed before the widget it is built on.
  model::Frm_ShowProgress window_{&owner_};
};

TEST_F(FrmShowProgressTest, ShowsCaptionAndBarsAndClosesAfterTheLastStep) {
  EXPECT_EQ(window_.windowTitle(), QStringLiteral("Show Progress"));
  EXPECT_EQ(window_.Label1->text(), QStringLiteral("Progress"));
  model::Progress().ResetProgress();
  model::Progress().AddProgressStage(2);
  model::Progress().AddProgressStage(4);
  model::Progress().ShowProgress(QStringLiteral("Reading the file"));
  EXPECT_TRUE(window_.isVisible());
  EXPECT_TRUE(window_.isWindow());
  EXPECT_FALSE(window_.isModal());
  EXPECT_EQ(window_.Label1->text(), QStringLiteral("Reading the file"));
  EXPECT_EQ(window_.ProgressBar1[0]->value(), 0);
  EXPECT_EQ(window_.ProgressBar1[1]->value(), 0);
  // The upper bar counts stages and the lower one steps: one of 2 steps gives 50, the second
  // completes one of 2 stages and restarts the lower bar at 0.
  model::Progress().NextProgressStep();
  EXPECT_EQ(window_.ProgressBar1[1]->value(), 50);
  model::Progress().NextProgressStep();
  EXPECT_EQ(window_.ProgressBar1[0]->value(), 50);
  EXPECT_EQ(window_.ProgressBar1[1]->value(), 0);
  for (int i = 0; i < 4; ++i) model::Progress().NextProgressStep();
  EXPECT_FALSE(window_.isVisible());
}

TEST_F(FrmShowProgressTest, ClicksDuringTheOperationNeverReachTheProgram) {
  // Without the window a click runs the command.
  PostClick(button_);
  QCoreApplication::processEvents();
  ASSERT_EQ(clicks_, 1);

  model::Progress().ResetProgress();
  model::Progress().AddProgressStage(10);
  model::Progress().ShowProgress(QStringLiteral("Working"));
  PostClick(button_);
  model::Progress().NextProgressStep();  // repaints: pending messages run here
  EXPECT_EQ(clicks_, 1);
  for (int i = 0; i < 9; ++i) model::Progress().NextProgressStep();
  ASSERT_FALSE(window_.isVisible());
  // The dropped click is not replayed afterwards; a new one works again.
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks_, 1);
  PostClick(button_);
  QCoreApplication::processEvents();
  EXPECT_EQ(clicks_, 2);
}

TEST_F(FrmShowProgressTest, ADialogOfTheOperationStillGetsItsInput) {
  model::Progress().ResetProgress();
  model::Progress().AddProgressStage(10);
  model::Progress().ShowProgress(QStringLiteral("Working"));
  QDialog dialog(&owner_);
  dialog.setWindowModality(Qt::ApplicationModal);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->resize(80, 30);
  int okClicks = 0;
  QObject::connect(ok, &QPushButton::clicked, [&] { ++okClicks; });
  dialog.show();
  // Both clicks are queued before the step that handles them, so a single step shows one delivered
  // and the other dropped.
  PostClick(ok);
  PostClick(button_);
  model::Progress().NextProgressStep();
  EXPECT_EQ(okClicks, 1);
  EXPECT_EQ(clicks_, 0);
  dialog.hide();
}

}  // namespace
