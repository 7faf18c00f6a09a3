#pragma once

// A clock for the link whose time moves only when the test runs what is due:
// reply waits and pauses pass in no real time, and the order of events is
// the same on every run. Things at the same time run in the order they were
// asked for.

#include <cstdint>
#include <functional>
#include <vector>

#include "link/link_clock.h"

namespace testsupport {

class SimulatedLinkClock : public platform::Clock {
 public:
  int64_t NowMs() override { return now_; }
  void StartWait(int64_t ms, std::function<void()> due) override;
  void StopWait() override;
  void CallLater(int64_t ms, std::function<void()> due) override;

  // Moves the time to the earliest thing due and runs it; false when nothing
  // is due at all.
  bool RunNext();
  // Runs everything due up to `ms` from now, then moves the time there.
  void Advance(int64_t ms);
  // Whether the reply wait is running.
  bool Waiting() const { return static_cast<bool>(waitDue_); }

 private:
  struct Call {
    int64_t at;
    uint64_t order;
    std::function<void()> due;
  };
  // The index in calls_ of the earliest call; -1 when there is none.
  int Earliest() const;

  int64_t now_ = 0;
  uint64_t nextOrder_ = 0;
  std::vector<Call> calls_;
  int64_t waitAt_ = 0;
  uint64_t waitOrder_ = 0;
  std::function<void()> waitDue_;
};

// Sets the clock for the life of a scope; the system's clock afterwards.
class ScopedLinkClock {
 public:
  explicit ScopedLinkClock(platform::Clock* clock) { radiolink::SetLinkClock(clock); }
  ~ScopedLinkClock() { radiolink::SetLinkClock(nullptr); }
  ScopedLinkClock(const ScopedLinkClock&) = delete;
  ScopedLinkClock& operator=(const ScopedLinkClock&) = delete;
};

}  // namespace testsupport
