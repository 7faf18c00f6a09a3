#pragma once

// The two-level progress of long operations other than radio transfers: the
// upper bar counts stages, the lower bar the steps of the current stage. The
// caller announces the stages with their step counts, shows the window and
// reports each step; the window closes by itself after the last step of the
// last stage. The counting lives here; the window is a ProgressView that the
// program installs (tests install a recorder).

#include <QString>
#include <array>
#include <cstdint>

namespace model {

// What the counter drives: the window and its two bars (0 the stage bar, 1 the step bar).
class ProgressView {
 public:
  virtual ~ProgressView() = default;
  virtual void ShowWindow(const QString& text) = 0;
  virtual void CloseWindow() = 0;
  virtual void SetBarValue(int which, int value) = 0;
  // Lets pending window messages run so that the window repaints.
  virtual void ProcessEvents() = 0;
};

// Stages one operation can announce.
inline constexpr int kProgressStageTableSize = 101;

// x limited to low..high.
int32_t ClampValue(int32_t x, int32_t low, int32_t high);

class ProgressCounter {
 public:
  // The view to drive; nullptr drives none. The caller keeps ownership.
  void SetView(ProgressView* view) { view_ = view; }
  ProgressView* View() const { return view_; }

  void ResetProgress();
  // Announces a stage of `steps` steps; a value of 0 or below adds none. A
  // stage past the table's last entry is counted into that entry, so the
  // window still closes after the operation's last step.
  void AddProgressStage(int32_t steps);
  void ShowProgress(const QString& text);
  void NextProgressStep();
  void NextProgressStage();
  void EndShow_Progress();
  void UpdateProgressBars(int which);

  int32_t StageIndex() const { return stageIndex_; }
  int32_t StageCount() const { return stageCount_; }
  int32_t StepCounter() const { return stepCounter_; }
  int32_t StageSteps(int stage) const;
  bool ProgressShown() const { return shown_; }
  // The values the two bars show.
  int BarValue(int which) const { return bars_[which == 0 ? 0 : 1]; }

 private:
  void SetBar(int which, int value);
  void ReportIndexError(int64_t a, int64_t b);

  ProgressView* view_ = nullptr;
  int32_t stageIndex_ = 0;
  int32_t stageCount_ = 0;
  int32_t stepCounter_ = 0;
  std::array<int32_t, kProgressStageTableSize> stageSteps_{};
  bool shown_ = false;
  std::array<int, 2> bars_{};
  // An operation that runs past its stages reports it once, not at every step.
  bool indexErrorShown_ = false;
};

// The program's one progress counter: one operation at a time, reached as
// Progress().ResetProgress(), Progress().AddProgressStage(n), ...
ProgressCounter& Progress();

}  // namespace model
