#include "link/link_clock.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace radiolink {

namespace {

int TimerMs(int64_t ms) { return static_cast<int>(std::clamp<int64_t>(ms, 0, INT_MAX)); }

LinkClock*& Installed() {
  static LinkClock* clock = nullptr;
  return clock;
}

}  // namespace

SystemLinkClock::SystemLinkClock() {
  elapsed_.start();
  wait_.setSingleShot(true);
  wait_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&wait_, &QTimer::timeout, &context_, [this] {
    // The handler may start the next wait, which replaces `due_`.
    const std::function<void()> due = std::exchange(due_, nullptr);
    if (due) due();
  });
}

void SystemLinkClock::StartWait(int64_t ms, std::function<void()> due) {
  due_ = std::move(due);
  wait_.start(TimerMs(ms));
}

void SystemLinkClock::StopWait() {
  wait_.stop();
  due_ = nullptr;
}

void SystemLinkClock::CallLater(int64_t ms, std::function<void()> due) {
  QTimer::singleShot(TimerMs(ms), Qt::PreciseTimer, &context_, std::move(due));
}

LinkClock& CurrentLinkClock() {
  // Lives for the whole run, so that no timer outlives the event loop.
  static auto* system = new SystemLinkClock;
  return Installed() ? *Installed() : *system;
}

void SetLinkClock(LinkClock* clock) { Installed() = clock; }

}  // namespace radiolink
