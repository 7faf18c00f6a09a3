#pragma once

// The prompt-tone preview without a window: the samples of one tone, the
// plan of a group of tones, and the player that sounds a plan on a tone
// output while the program goes on (a timer between steps, never a nested
// event loop).

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "model/settings_records.h"
#include "platform/tone_output.h"

namespace settings {

inline constexpr int kToneSampleRate = 48000;
// About half of full scale.
inline constexpr int16_t kToneAmplitude = 16000;

// A sine of `hz` for `ms` milliseconds at `rate` samples a second:
// rate x ms / 1000 samples (none for 0 ms or less), rising and falling over
// 3 ms along a raised cosine so that no click is heard.
std::vector<int16_t> ToneSamples(int32_t hz, int32_t ms, int rate = kToneSampleRate);

// One step of a preview: a tone or a silence, of `ms` milliseconds.
struct ToneStep {
  bool tone = false;
  int32_t hz = 0;
  int32_t ms = 0;
  bool operator==(const ToneStep&) const = default;
};

// The entries in order: a tone for each of 50 Hz or more, a silence for the
// others; a negative duration counts as 0.
std::vector<ToneStep> PlanToneSequence(std::span<const model::ToneTipEntry> sequence);

// The player's clock: monotonic milliseconds and one single-shot timer.
class ToneClock {
 public:
  virtual ~ToneClock() = default;
  virtual int64_t NowMs() = 0;
  // Calls `due` once after `ms` milliseconds, in place of a call still pending.
  virtual void CallAfter(int64_t ms, std::function<void()> due) = 0;
  virtual void Cancel() = 0;
};

// The clock of the program: QElapsedTimer and a precise single-shot QTimer.
class SystemToneClock : public ToneClock {
 public:
  SystemToneClock();
  int64_t NowMs() override { return elapsed_.elapsed(); }
  void CallAfter(int64_t ms, std::function<void()> due) override;
  void Cancel() override { timer_.stop(); }

 private:
  QElapsedTimer elapsed_;
  QTimer timer_;
  std::function<void()> due_;
};

// Plays a plan step by step: starts each tone on the output and waits its
// length, waits out each silence. With `silent` every tone is left out but
// the timing stays. Each step starts at its planned time from the start of
// the plan, so waits do not add up their delays.
class TonePlayer : public QObject {
  Q_OBJECT

 public:
  // The player uses the output and the clock (the system's when none is
  // given) but owns neither.
  explicit TonePlayer(platform::ToneOutput& output, ToneClock* clock = nullptr,
                      QObject* parent = nullptr);
  ~TonePlayer() override;

  void Play(std::vector<ToneStep> plan, bool silent = false);
  // Ends the preview at once: the tone is silenced, nothing more is started.
  void Stop();
  bool Playing() const { return playing_; }

 signals:
  void Finished();

 private:
  void StartStep();
  // The wait of a step: ends `seconds` after the step's planned start.
  void WaitSeconds(double seconds);

  platform::ToneOutput& output_;
  SystemToneClock systemClock_;
  ToneClock& clock_;
  std::vector<ToneStep> plan_;
  size_t next_ = 0;
  bool silent_ = false;
  bool playing_ = false;
  int64_t stepStart_ = 0;  // planned start of the current step
};

}  // namespace settings
