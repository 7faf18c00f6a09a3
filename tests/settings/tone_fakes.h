#pragma once

// A tone output that records what it is asked, and a clock a test steps.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/clock.h"
#include "platform/tone_output.h"
#include "settings/tone_preview.h"

namespace settingstest {

struct ToneCall {
  enum Kind { Start, Stop };
  Kind kind;
  int32_t hz;
  int32_t ms;
  int64_t at;  // the clock's time of the call
  bool operator==(const ToneCall&) const = default;
};

class SteppedToneClock : public platform::Clock {
 public:
  int64_t NowMs() override { return now; }
  void StartWait(int64_t ms, std::function<void()> due) override {
    dueAt_ = now + ms;
    due_ = std::move(due);
  }
  void StopWait() override { dueAt_.reset(); }
  // The player times each step with the one wait.
  void CallLater(int64_t, std::function<void()>) override {
    ADD_FAILURE() << "the tone player asked for a call besides its wait";
  }
  // Runs the pending call at the current time.
  void Fire() {
    if (!dueAt_) return;
    dueAt_.reset();
    due_();
  }
  // Steps the time to `until`, running each call when its time comes.
  void RunUntil(int64_t until) {
    while (dueAt_ && *dueAt_ <= until) {
      now = *dueAt_;
      Fire();
    }
    now = until;
  }

  int64_t now = 0;

 private:
  std::optional<int64_t> dueAt_;
  std::function<void()> due_;
};

class RecordingToneOutput : public platform::ToneOutput {
 public:
  bool Available() override { return available; }
  void Start(int32_t hz, int32_t ms) override {
    calls.push_back({ToneCall::Start, hz, ms, clock ? clock->NowMs() : 0});
  }
  void Stop() override { calls.push_back({ToneCall::Stop, 0, 0, clock ? clock->NowMs() : 0}); }

  bool available = true;
  platform::Clock* clock = nullptr;
  std::vector<ToneCall> calls;
};

}  // namespace settingstest
