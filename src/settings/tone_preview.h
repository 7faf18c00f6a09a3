#pragma once

// The prompt-tone preview without a window: the samples of one tone, the
// plan of a group of tones, and the player that sounds a plan on a tone
// output while the program goes on (a timer between steps, never a nested
// event loop).

#include <QObject>
#include <cstdint>
#include <span>
#include <vector>

#include "model/settings_records.h"
#include "platform/clock.h"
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

// Plays a plan step by step: starts each tone on the output and waits its
// length, waits out each silence. With `silent` every tone is left out but
// the timing stays. Each step starts at its planned time from the start of
// the plan, so waits do not add up their delays.
class TonePlayer : public QObject {
  Q_OBJECT

 public:
  // The player uses the output and the clock (the system's when none is
  // given) but owns neither.
  explicit TonePlayer(platform::ToneOutput& output, platform::Clock* clock = nullptr,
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
  platform::SystemClock systemClock_;
  platform::Clock& clock_;
  std::vector<ToneStep> plan_;
  size_t next_ = 0;
  bool silent_ = false;
  bool playing_ = false;
  int64_t stepStart_ = 0;  // planned start of the current step
};

}  // namespace settings
