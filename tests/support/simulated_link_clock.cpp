/*
 * Keeps simulated time for one reply wait and a list of one-shot calls, and runs them by due time.
 * StartWait and CallLater number their items from the same nextOrder_, which settles ties at equal
 * times. RunNext runs the earlier of the wait and the Earliest call, and Advance repeats that up
 * to an end time.
 */
#include "support/simulated_link_clock.h"

#include <algorithm>
#include <utility>

namespace testsupport {

void SimulatedLinkClock::StartWait(int64_t ms, std::function<void()> due) {
  waitAt_ = now_ + std::max<int64_t>(ms, 0);
  waitOrder_ = nextOrder_++;
  waitDue_ = std::move(due);
}

void SimulatedLinkClock::StopWait() { waitDue_ = nullptr; }

void SimulatedLinkClock::CallLater(int64_t ms, std::function<void()> due) {
  calls_.push_back({now_ + std::max<int64_t>(ms, 0), nextOrder_++, std::move(due)});
}

int SimulatedLinkClock::Earliest() const {
  int best = -1;
  for (size_t i = 0; i < calls_.size(); ++i) {
    const Call& c = calls_[i];
    if (best < 0 || c.at < calls_[best].at ||
        (c.at == calls_[best].at && c.order < calls_[best].order))
      best = static_cast<int>(i);
  }
  return best;
}

bool SimulatedLinkClock::RunNext() {
  const int call = Earliest();
  const bool waitFirst =
      waitDue_ && (call < 0 || waitAt_ < calls_[call].at ||
                   (waitAt_ == calls_[call].at && waitOrder_ < calls_[call].order));
  if (waitFirst) {
    now_ = waitAt_;
    // The wait is emptied before its callback runs, so the callback can start a new one.
    std::exchange(waitDue_, nullptr)();
    return true;
  }
  if (call < 0) return false;
  now_ = calls_[call].at;
  // Moved out and erased first, because due() may add to calls_ and move its storage.
  const std::function<void()> due = std::move(calls_[call].due);
  calls_.erase(calls_.begin() + call);
  due();
  return true;
}

void SimulatedLinkClock::Advance(int64_t ms) {
  const int64_t end = now_ + ms;
  for (;;) {
    const int call = Earliest();
    // end + 1 stands for nothing due and ends the loop.
    const int64_t next =
        std::min(waitDue_ ? waitAt_ : end + 1, call >= 0 ? calls_[call].at : end + 1);
    if (next > end) break;
    RunNext();
  }
  now_ = end;
}

}  // namespace testsupport
