/*
 * Drives a ProgressCounter through whole operations and checks its two bars against a view that
 * records what it is asked to do. An operation is a reset, the adding of stages with their step
 * counts, the opening of the window and then one call per step. Bar 1 shows the steps done within
 * the current stage, bar 0 the stages done. The last step of the last stage closes the window
 * instead of writing 100. Misuse, such as too many steps or stages, has to leave the counter
 * usable.
 */
#include "model/progress.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/notifier.h"

namespace {

// Records what the counter asks of the window.
class RecordingView : public model::ProgressView {
 public:
  void ShowWindow(const QString& text) override {
    open = true;
    caption = text;
    ++shows;
  }
  void CloseWindow() override {
    open = false;
    ++closes;
  }
  // Keeps each write in order, per bar, so a test can see repeated or missing writes and not just
  // the final value.
  void SetBarValue(int which, int value) override { writes[which].push_back(value); }
  void ProcessEvents() override { ++repaints; }

  bool open = false;
  QString caption;
  int shows = 0, closes = 0, repaints = 0;
  std::vector<int> writes[2];
};

class ProgressTest : public ::testing::Test {
 protected:
  void SetUp() override { counter_.SetView(&view_); }

  // ResetProgress, the stages, ShowProgress: the callers' order.
  void Start(std::initializer_list<int32_t> stages) {
    // The reset has to come first, as it drops the stages of the operation before; otherwise the
    // new ones would be added behind them.
    counter_.ResetProgress();
    for (int32_t steps : stages) counter_.AddProgressStage(steps);
    counter_.ShowProgress(QStringLiteral("Working"));
  }

  RecordingView view_;
  model::ProgressCounter counter_;
  platform::RecordingNotifier rec_;
  // Declared after rec_, because it takes its address and has to be destroyed before it.
  platform::ScopedNotifier scope_{&rec_};
};

// One of three steps is 33 %, two are 67 %. The third closes the window, so the bar gets two
// writes and no 100.
TEST_F(ProgressTest, OneStageOfThreeSteps) {
  Start({3});
  EXPECT_TRUE(view_.open);
  EXPECT_EQ(view_.caption, QStringLiteral("Working"));
  counter_.NextProgressStep();
  EXPECT_EQ(counter_.BarValue(1), 33);
  counter_.NextProgressStep();
  EXPECT_EQ(counter_.BarValue(1), 67);
  EXPECT_TRUE(counter_.ProgressShown());
  counter_.NextProgressStep();
  EXPECT_FALSE(counter_.ProgressShown());
  EXPECT_FALSE(view_.open);
  EXPECT_EQ(view_.closes, 1);
  EXPECT_EQ(view_.writes[1], (std::vector<int>{33, 67}));
  EXPECT_TRUE(rec_.Messages().empty());
}

// The second step ends stage 0: bar 0 moves to 1 of 2 stages, 50 %, while bar 1 and the step
// counter go back to 0. The fourth step closes the window, so bar 0 is written just once.
TEST_F(ProgressTest, TwoStagesOfTwoSteps) {
  Start({2, 2});
  counter_.NextProgressStep();
  EXPECT_EQ(counter_.BarValue(1), 50);
  counter_.NextProgressStep();
  EXPECT_EQ(counter_.BarValue(0), 50);
  EXPECT_EQ(counter_.BarValue(1), 0);
  EXPECT_EQ(counter_.StageIndex(), 1);
  EXPECT_EQ(counter_.StepCounter(), 0);
  counter_.NextProgressStep();
  EXPECT_TRUE(view_.open);
  counter_.NextProgressStep();
  EXPECT_FALSE(view_.open);
  EXPECT_EQ(view_.writes[0], (std::vector<int>{50}));
  EXPECT_EQ(view_.writes[1], (std::vector<int>{50, 0, 50}));
}

TEST_F(ProgressTest, StagesOfNoStepsAreNotAdded) {
  counter_.ResetProgress();
  counter_.AddProgressStage(0);
  counter_.AddProgressStage(-5);
  EXPECT_EQ(counter_.StageCount(), 0);
  counter_.AddProgressStage(4);
  EXPECT_EQ(counter_.StageCount(), 1);
  EXPECT_EQ(counter_.StageSteps(0), 4);
}

TEST_F(ProgressTest, BarsAreWrittenOnlyWhenThePercentageChanges) {
  Start({1000});
  // Step 5 is 0.5 % and still rounds to 0, step 6 gives the first write, and step 999 is 99.9 %,
  // which rounds to 100. That makes 100 writes for 999 steps.
  for (int i = 0; i < 999; ++i) counter_.NextProgressStep();
  EXPECT_LE(view_.writes[1].size(), 101u);
  EXPECT_EQ(view_.writes[1].size(), 100u);  // 0 is where the bar starts: 1 to 100
  // The window repaints exactly when a bar was written.
  EXPECT_EQ(view_.repaints, 100);
  EXPECT_TRUE(view_.open);
  counter_.NextProgressStep();
  EXPECT_FALSE(view_.open);
}

TEST_F(ProgressTest, PercentagesRoundHalvesToEven) {
  // 1 of 8 steps is 12.5 % (12), 3 of 8 is 37.5 % (38); 1 of 200 is 0.5 % (0).
  Start({8});
  counter_.NextProgressStep();
  EXPECT_EQ(counter_.BarValue(1), 12);
  counter_.NextProgressStep();
  counter_.NextProgressStep();
  EXPECT_EQ(counter_.BarValue(1), 38);
  Start({200});
  counter_.NextProgressStep();
  EXPECT_EQ(counter_.BarValue(1), 0);
  counter_.NextProgressStep();
  EXPECT_EQ(counter_.BarValue(1), 1);
}

// The stage is left after 1 of its 10 steps. Bar 0 still jumps to 50, as it counts stages and not
// steps. Ending the last stage the same way closes the window.
TEST_F(ProgressTest, EndingAStageEarly) {
  Start({10, 4});
  counter_.NextProgressStep();
  counter_.NextProgressStage();
  EXPECT_EQ(counter_.StageIndex(), 1);
  EXPECT_EQ(counter_.StepCounter(), 0);
  EXPECT_EQ(counter_.BarValue(0), 50);
  EXPECT_EQ(counter_.BarValue(1), 0);
  counter_.NextProgressStage();
  EXPECT_FALSE(view_.open);
}

TEST_F(ProgressTest, ClosingTwiceClosesOnce) {
  Start({5});
  counter_.EndShow_Progress();
  counter_.EndShow_Progress();
  EXPECT_EQ(view_.closes, 1);
  EXPECT_FALSE(counter_.ProgressShown());
}

TEST_F(ProgressTest, ReopeningStartsTheBarsAtZero) {
  Start({4});
  counter_.NextProgressStep();
  counter_.EndShow_Progress();
  Start({4});
  EXPECT_EQ(counter_.BarValue(0), 0);
  EXPECT_EQ(counter_.BarValue(1), 0);
}

TEST_F(ProgressTest, StagesPastTheTableCountIntoItsLastEntry) {
  counter_.ResetProgress();
  // The two stages too many add their step to the last entry, which ends up with 1 + 1 + 1 = 3. No
  // step is lost: the total stays at the table size plus 2, so the window is still open one step
  // before that.
  for (int i = 0; i < model::kProgressStageTableSize + 2; ++i) counter_.AddProgressStage(1);
  EXPECT_EQ(counter_.StageCount(), model::kProgressStageTableSize);
  EXPECT_EQ(counter_.StageSteps(model::kProgressStageTableSize - 1), 3);
  EXPECT_EQ(counter_.StageSteps(model::kProgressStageTableSize), 0);
  counter_.ShowProgress(QStringLiteral("Many"));
  for (int i = 0; i < model::kProgressStageTableSize + 1; ++i) counter_.NextProgressStep();
  EXPECT_TRUE(view_.open) << "one step of the operation is still to come";
  counter_.NextProgressStep();
  EXPECT_FALSE(view_.open);
  EXPECT_TRUE(rec_.Messages().empty());
}

TEST_F(ProgressTest, StepsPastTheEndReportOnceAndStayInTheTable) {
  Start({2});
  // The window closes at step 2. The 498 surplus steps together give a single message.
  for (int i = 0; i < 500; ++i) counter_.NextProgressStep();
  EXPECT_FALSE(view_.open);
  ASSERT_EQ(rec_.Messages().size(), 1u);
  EXPECT_TRUE(rec_.Texts()[0].startsWith(QStringLiteral("Next_Show_Progress_Index_Error:")));
  // The next operation starts clean and may report again.
  Start({1});
  counter_.NextProgressStep();
  EXPECT_FALSE(view_.open);
  EXPECT_EQ(rec_.Messages().size(), 1u);
}

// Without ShowProgress the counter still works out its percentages, 1 of 4 being 25, but the view
// is left alone.
TEST_F(ProgressTest, WithoutAWindowNothingRepaints) {
  counter_.ResetProgress();
  counter_.AddProgressStage(4);
  counter_.NextProgressStep();
  EXPECT_EQ(counter_.BarValue(1), 25);
  EXPECT_EQ(view_.repaints, 0);
  EXPECT_EQ(view_.shows, 0);
}

// Both limits belong to the range: 0 and 100 pass unchanged, -1 and 101 are moved to the nearest
// limit.
TEST(ProgressClamp, ClampValue) {
  const struct {
    int32_t x, low, high, result;
  } cases[] = {
      {-1, 0, 100, 0}, {0, 0, 100, 0}, {55, 0, 100, 55}, {100, 0, 100, 100}, {101, 0, 100, 100}};
  for (const auto& c : cases) EXPECT_EQ(model::ClampValue(c.x, c.low, c.high), c.result) << c.x;
}

TEST(ProgressGlobal, TheProgramsCounterDrivesItsView) {
  RecordingView view;
  model::ProgressCounter& progress = model::Progress();
  progress.SetView(&view);
  progress.ResetProgress();
  progress.AddProgressStage(2);
  progress.ShowProgress(QStringLiteral("Loading"));
  progress.NextProgressStep();
  EXPECT_EQ(progress.BarValue(1), 50);
  progress.NextProgressStep();
  EXPECT_FALSE(view.open);
  // The counter outlives this test while the view is a local, so it must be detached before the
  // function returns.
  progress.SetView(nullptr);
}

}  // namespace
