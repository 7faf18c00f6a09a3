// The tone preview: the plan of a group, the samples of a tone, and the
// player on a recording output with a clock the test steps.
#include "settings/tone_preview.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QSignalSpy>
#include <algorithm>
#include <map>

#include "tone_fakes.h"

namespace settingstest {
namespace {

using settings::PlanToneSequence;
using settings::ToneStep;

// The braced list turns into a vector on return, so a case table or a Play call can spell out its
// entries in place.
std::vector<model::ToneTipEntry> Group(std::initializer_list<model::ToneTipEntry> entries) {
  return entries;
}

// Entries are {frequency, duration} and steps are {tone or not, frequency, duration}. A pause
// loses its frequency, so {49, 100} becomes {false, 0, 100}, while {50, 100} keeps its 50.
TEST(TonePlan, EntriesBecomeTonesFromFiftyHertzAndSilencesBelow) {
  struct Case {
    const char* what;
    std::vector<model::ToneTipEntry> group;
    std::vector<ToneStep> plan;
  };
  const Case cases[] = {
      {"five pauses",
       Group({{0, 100}, {0, 50}, {0, 0}, {0, 200}, {0, 30}}),
       {{false, 0, 100}, {false, 0, 50}, {false, 0, 0}, {false, 0, 200}, {false, 0, 30}}},
      {"49 Hz is a pause, 50 Hz a tone",
       Group({{49, 100}, {50, 100}}),
       {{false, 0, 100}, {true, 50, 100}}},
      {"a pause between two tones",
       Group({{1000, 100}, {0, 200}, {3000, 100}}),
       {{true, 1000, 100}, {false, 0, 200}, {true, 3000, 100}}},
      {"a tone of 0 ms is asked for", Group({{1000, 0}}), {{true, 1000, 0}}},
      {"a negative duration counts as 0",
       Group({{1000, -5}, {0, -1}}),
       {{true, 1000, 0}, {false, 0, 0}}},
  };
  // Comparing whole vectors also checks the number and order of the steps: pauses stay separate
  // steps and are neither merged nor dropped, even at 0 ms.
  for (const Case& c : cases) EXPECT_EQ(PlanToneSequence(c.group), c.plan) << c.what;
}

// Changes between strictly positive and strictly negative runs.
int SignChanges(const std::vector<int16_t>& samples) {
  // `last` keeps the latest sign that was not zero, so 5, 0, -3 counts one change and 5, 0, 4
  // counts none.
  int changes = 0, last = 0;
  for (int16_t s : samples) {
    const int sign = (s > 0) - (s < 0);
    if (sign == 0) continue;
    if (last != 0 && sign != last) ++changes;
    last = sign;
  }
  return changes;
}

TEST(ToneSamples, ASineOfTheRightLengthAndPitchThatStartsAndEndsAtRest) {
  struct Case {
    int32_t hz, ms;
    size_t count;
    int changes;
  };
  // The lengths follow from 48 samples per millisecond: 100 ms give 4800. A sine changes sign
  // twice a period, so 3000 Hz for 200 ms has 600 periods and about 1200 changes.
  const Case cases[] = {{1000, 100, 4800, 200}, {3000, 200, 9600, 1200}, {300, 10, 480, 6}};
  for (const Case& c : cases) {
    const std::vector<int16_t> samples = settings::ToneSamples(c.hz, c.ms);
    // Has to stop the test on a mismatch, because front() and back() below must not be called on
    // an empty vector.
    ASSERT_EQ(samples.size(), c.count) << c.hz;
    // The zeros at both ends are no changes, so 200 half waves have just 199 changes between them;
    // the tolerance of 2 covers this.
    EXPECT_NEAR(SignChanges(samples), c.changes, 2) << c.hz;
    EXPECT_EQ(samples.front(), 0);
    EXPECT_EQ(samples.back(), 0);
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    // Negating the int16_t promotes it to int, so even -32768 would not overflow; the cast gives
    // std::max two arguments of one type.
    EXPECT_LE(std::max(-*low, static_cast<int>(*high)), settings::kToneAmplitude);
    // Full height is reached between the fades.
    EXPECT_GE(*high, settings::kToneAmplitude * 99 / 100) << c.hz;
  }
  // The fade-in rises gently: no step near the start is larger than a full-height one.
  const std::vector<int16_t> tone = settings::ToneSamples(1000, 100);
  // Without a fade, a 1000 Hz sine at 48000 samples per second would reach about 13% of its height
  // by the second sample.
  EXPECT_LT(std::abs(tone[1] - tone[0]), 50);
  EXPECT_TRUE(settings::ToneSamples(1000, 0).empty());
  EXPECT_EQ(settings::ToneSamples(1000, 100, 44100).size(), 4410u);
}

// The output and the clock are members, so they outlive the player each test creates on its stack.
// Tests that compare call times point output_.clock at clock_ before they play.
class TonePlayerTest : public ::testing::Test {
 protected:
  RecordingToneOutput output_;
  SteppedToneClock clock_;
};

TEST_F(TonePlayerTest, StartsEachToneAtItsPlannedTimeAndWaitsOutSilences) {
  output_.clock = &clock_;
  settings::TonePlayer player(output_, &clock_);
  QSignalSpy finished(&player, &settings::TonePlayer::Finished);
  // A start other than 0 shows that the plan counts from the moment of Play. The steps add up to
  // 100 + 200 + 0 + 50 + 100 = 450 ms, and the 40 Hz entry is a silence.
  clock_.now = 5000;
  player.Play(PlanToneSequence(Group({{1000, 100}, {0, 200}, {2000, 0}, {40, 50}, {3000, 100}})));
  EXPECT_TRUE(player.Playing());
  // The last tone starts at 5350, so a player that reported the end at the start of its last step
  // would fail here.
  clock_.RunUntil(5000 + 449);
  EXPECT_EQ(finished.count(), 0);
  clock_.RunUntil(5000 + 450);
  EXPECT_EQ(finished.count(), 1);
  EXPECT_FALSE(player.Playing());
  const std::vector<ToneCall> expected{
      {ToneCall::Start, 1000, 100, 5000},
      {ToneCall::Start, 2000, 0, 5300},
      {ToneCall::Start, 3000, 100, 5350},
  };
  EXPECT_EQ(output_.calls, expected);
}

// A late timer does not push the later steps: each keeps its planned start.
TEST_F(TonePlayerTest, ALateWakeUpKeepsThePlan) {
  output_.clock = &clock_;
  settings::TonePlayer player(output_, &clock_);
  player.Play(PlanToneSequence(Group({{1000, 100}, {1500, 100}, {2000, 100}})));
  // Setting the time by hand fires nothing; the Fire below then delivers the wake-up that was due
  // at 100.
  clock_.now = 130;  // woken 30 ms late
  clock_.Fire();
  clock_.RunUntil(300);
  ASSERT_EQ(output_.calls.size(), 3u);
  EXPECT_EQ(output_.calls[1].at, 130);
  // Counting from the late start would give 230; the plan says 200.
  EXPECT_EQ(output_.calls[2].at, 200);
  EXPECT_FALSE(player.Playing());
}

TEST_F(TonePlayerTest, StopEndsItWithNoCallAfter) {
  output_.clock = &clock_;
  settings::TonePlayer player(output_, &clock_);
  QSignalSpy finished(&player, &settings::TonePlayer::Finished);
  player.Play(PlanToneSequence(Group({{1000, 100}, {2000, 100}, {3000, 100}})));
  // At 150 the second tone is halfway through and the third is due at 200, so Stop has both a tone
  // to end and a step to drop.
  clock_.RunUntil(150);
  player.Stop();
  EXPECT_FALSE(player.Playing());
  clock_.RunUntil(1000);
  const std::vector<ToneCall> expected{{ToneCall::Start, 1000, 100, 0},
                                       {ToneCall::Start, 2000, 100, 100},
                                       {ToneCall::Stop, 0, 0, 150}};
  EXPECT_EQ(output_.calls, expected);
  EXPECT_EQ(finished.count(), 0);
}

TEST_F(TonePlayerTest, ASilentPlayKeepsItsTimingWithoutATone) {
  settings::TonePlayer player(output_, &clock_);
  QSignalSpy finished(&player, &settings::TonePlayer::Finished);
  // The second argument makes the play silent: the steps still take 300 ms, but the output gets no
  // call.
  player.Play(PlanToneSequence(Group({{1000, 100}, {0, 100}, {2000, 100}})), true);
  clock_.RunUntil(299);
  EXPECT_EQ(finished.count(), 0);
  clock_.RunUntil(300);
  EXPECT_EQ(finished.count(), 1);
  EXPECT_TRUE(output_.calls.empty());
}

TEST_F(TonePlayerTest, OnTheRealClockAGroupTakesItsLength) {
  settings::TonePlayer player(output_);
  QSignalSpy finished(&player, &settings::TonePlayer::Finished);
  QElapsedTimer elapsed;
  // Started before Play, so the measured time cannot come out shorter than the play itself.
  elapsed.start();
  player.Play(PlanToneSequence(Group({{1000, 100}, {0, 100}, {2000, 100}})));
  // wait runs the event loop, which real timers need, and returns at the signal; 5000 ms is only
  // the limit for a player that never finishes.
  ASSERT_TRUE(finished.wait(5000));
  EXPECT_GE(elapsed.elapsed(), 300);
  EXPECT_LT(elapsed.elapsed(), 600);
  EXPECT_EQ(output_.calls.size(), 2u);
}

}  // namespace
}  // namespace settingstest
