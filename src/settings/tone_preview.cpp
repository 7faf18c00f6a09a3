#include "settings/tone_preview.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace settings {

std::vector<int16_t> ToneSamples(int32_t hz, int32_t ms, int rate) {
  if (ms <= 0 || rate <= 0) return {};
  const int64_t count = static_cast<int64_t>(rate) * ms / 1000;
  const int64_t fade = static_cast<int64_t>(rate) * 3 / 1000;
  std::vector<int16_t> samples(static_cast<size_t>(count));
  const double step = 2 * std::numbers::pi * hz / rate;
  for (int64_t i = 0; i < count; ++i) {
    // The nearer end of the tone decides the envelope: a tone shorter than
    // two fades neither reaches full height nor jumps.
    const int64_t edge = std::min(i, count - 1 - i);
    const double envelope =
        edge < fade ? 0.5 * (1 - std::cos(std::numbers::pi * static_cast<double>(edge) / fade)) : 1;
    samples[static_cast<size_t>(i)] = static_cast<int16_t>(
        std::lround(kToneAmplitude * envelope * std::sin(step * static_cast<double>(i))));
  }
  return samples;
}

std::vector<ToneStep> PlanToneSequence(std::span<const model::ToneTipEntry> sequence) {
  std::vector<ToneStep> plan;
  for (const model::ToneTipEntry& entry : sequence) {
    const int32_t ms = std::max<int32_t>(entry.Time, 0);
    if (entry.Freq >= 50)
      plan.push_back({true, entry.Freq, ms});
    else
      plan.push_back({false, 0, ms});
  }
  return plan;
}

TonePlayer::TonePlayer(platform::ToneOutput& output, platform::Clock* clock, QObject* parent)
    : QObject(parent), output_(output), clock_(clock ? *clock : systemClock_) {}

TonePlayer::~TonePlayer() { clock_.StopWait(); }

void TonePlayer::Play(std::vector<ToneStep> plan, bool silent) {
  Stop();
  plan_ = std::move(plan);
  next_ = 0;
  silent_ = silent;
  playing_ = true;
  stepStart_ = clock_.NowMs();
  StartStep();
}

void TonePlayer::Stop() {
  if (!playing_) return;
  playing_ = false;
  clock_.StopWait();
  output_.Stop();
}

void TonePlayer::StartStep() {
  if (next_ >= plan_.size()) {
    playing_ = false;
    emit Finished();
    return;
  }
  const ToneStep& step = plan_[next_];
  if (step.tone && !silent_) output_.Start(step.hz, step.ms);
  WaitSeconds(step.ms / 1000.0);
}

void TonePlayer::WaitSeconds(double seconds) {
  // Measured on the monotonic clock from the step's planned start, so that
  // the wait ends after its time whatever the time of day does.
  const int64_t end = stepStart_ + std::llround(seconds * 1000);
  const int64_t now = clock_.NowMs();
  if (now < end) {
    clock_.StartWait(end - now, [this, seconds] { WaitSeconds(seconds); });
    return;
  }
  stepStart_ = end;
  ++next_;
  StartStep();
}

}  // namespace settings
