/*
 * Runs timed callbacks on Qt's event loop, with one replaceable wait held in `wait_` and `due_`,
 * and independent one-shot calls beside it.
 */
#include "platform/clock.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace platform {

namespace {

// Negative times become 0 and long ones stop at INT_MAX, so the narrowing cast can't overflow.
int TimerMs(int64_t ms) { return static_cast<int>(std::clamp<int64_t>(ms, 0, INT_MAX)); }

}  // namespace

SystemClock::SystemClock() {
  elapsed_.start();
  wait_.setSingleShot(true);
  wait_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&wait_, &QTimer::timeout, &context_, [this] {
    // The handler may start the next wait, which replaces `due_`.
    const std::function<void()> due = std::exchange(due_, nullptr);
    if (due) due();
  });
}

void SystemClock::StartWait(int64_t ms, std::function<void()> due) {
  due_ = std::move(due);
  wait_.start(TimerMs(ms));
}

void SystemClock::StopWait() {
  wait_.stop();
  due_ = nullptr;
}

void SystemClock::CallLater(int64_t ms, std::function<void()> due) {
  // Uses its own timer, so StartWait and StopWait don't cancel it.
  QTimer::singleShot(TimerMs(ms), Qt::PreciseTimer, &context_, std::move(due));
}

}  // namespace platform
