/*
 * Turns announced stages and reported steps into two percentages and hands them to the view when
 * they change. An operation calls ResetProgress, AddProgressStage for its stages and ShowProgress,
 * then NextProgressStep per unit of work. The step that completes a stage goes on to
 * NextProgressStage, which either restarts the step bar or closes the window. Without a view the
 * counting still runs and only the drawing is left out.
 */
#include "model/progress.h"

#include <algorithm>
#include <limits>

#include "platform/notifier.h"
#include "platform/numbers.h"

namespace model {

int32_t ClampValue(int32_t x, int32_t low, int32_t high) {
  if (x < low) return low;
  if (x > high) return high;
  return x;
}

namespace {

// A percentage rounded halves to even and kept within 0 to 100.
int Percent(int64_t part, int64_t whole) {
  const int64_t v = platform::RoundHalfEven(static_cast<double>(part) * 100.0 / whole);
  // Clamped in 64 bits first, so that narrowing to 32 bits cannot wrap a huge value into the valid
  // range. One step of 8 is 12.5 and shows as 12.
  return ClampValue(static_cast<int32_t>(std::clamp<int64_t>(v, -1, 101)), 0, 100);
}

bool InTable(int32_t stage) { return stage >= 0 && stage < kProgressStageTableSize; }

}  // namespace

int32_t ProgressCounter::StageSteps(int stage) const {
  return InTable(stage) ? stageSteps_[stage] : 0;
}

void ProgressCounter::ResetProgress() {
  stageIndex_ = 0;
  stageCount_ = 0;
  stepCounter_ = 0;
  indexErrorShown_ = false;
}

void ProgressCounter::AddProgressStage(int32_t steps) {
  if (steps <= 0) return;
  if (stageCount_ < kProgressStageTableSize) {
    stageSteps_[stageCount_++] = steps;
    return;
  }
  int32_t& last = stageSteps_[kProgressStageTableSize - 1];
  // Tests against the maximum minus steps because the sum itself could overflow; the entry then
  // stays at the maximum.
  last = last > std::numeric_limits<int32_t>::max() - steps ? std::numeric_limits<int32_t>::max()
                                                            : last + steps;
}

void ProgressCounter::ShowProgress(const QString& text) {
  if (!shown_) bars_ = {};
  shown_ = true;
  if (view_) view_->ShowWindow(text);
}

void ProgressCounter::NextProgressStep() {
  const int32_t s = stepCounter_;
  stepCounter_ = s + 1;
  if (!InTable(stageIndex_)) {
    ReportIndexError(stepCounter_, 0);
    return;
  }
  // The last step of a stage switches stage instead of drawing 100: three steps show 33, 67, then
  // the next stage's 0.
  if (s + 1 >= stageSteps_[stageIndex_]) {
    NextProgressStage();
  } else {
    UpdateProgressBars(1);
  }
}

void ProgressCounter::NextProgressStage() {
  const int32_t t = stageIndex_;
  if (t == std::numeric_limits<int32_t>::max()) return;
  stageIndex_ = t + 1;
  if (t + 1 >= stageCount_) {
    EndShow_Progress();
  } else {
    UpdateProgressBars(0);
  }
}

void ProgressCounter::EndShow_Progress() {
  if (!shown_) return;
  shown_ = false;
  if (view_) view_->CloseWindow();
}

void ProgressCounter::UpdateProgressBars(int which) {
  if (which == 0) {
    if (stageCount_ <= 0) {
      ReportIndexError(which, 0);
      return;
    }
    const int v = Percent(stageIndex_, stageCount_);
    if (bars_[0] != v) SetBar(0, v);
    // Must be zeroed before the step bar is redrawn, or the new stage would start with the old
    // stage's count.
    stepCounter_ = 0;
    UpdateProgressBars(1);
    return;
  }
  if (which != 1) return;
  if (!InTable(stageIndex_) || stageSteps_[stageIndex_] <= 0) {
    ReportIndexError(which, 0);
    return;
  }
  const int v = Percent(stepCounter_, stageSteps_[stageIndex_]);
  // An unchanged percentage skips the repaint too, so a stage of 10000 steps handles window
  // messages about 100 times, not 10000.
  if (bars_[1] == v) return;
  SetBar(1, v);
  // Repaint only while the window is open: it is what keeps the user's input
  // away from the running command meanwhile.
  if (shown_ && view_) view_->ProcessEvents();
}

void ProgressCounter::SetBar(int which, int value) {
  bars_[which] = value;
  if (view_) view_->SetBarValue(which, value);
}

void ProgressCounter::ReportIndexError(int64_t a, int64_t b) {
  if (indexErrorShown_) return;
  indexErrorShown_ = true;
  platform::MsgBox(QStringLiteral("Next_Show_Progress_Index_Error:%1,%2").arg(a).arg(b));
}

ProgressCounter& Progress() {
  static ProgressCounter counter;
  return counter;
}

}  // namespace model
