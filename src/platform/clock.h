#pragma once

// The time the program's timed work runs on: a monotonic clock, one wait
// that a new wait replaces (a reply's time-out, a tone's length), and calls
// for later. The program uses the system's clock; a test or a fuzz harness
// gives a simulated one in its place, so that no time is waited out.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace platform {

class Clock {
 public:
  virtual ~Clock() = default;
  // Milliseconds on a monotonic clock.
  virtual int64_t NowMs() = 0;
  // `due` runs once after `ms` milliseconds, unless the wait is started again
  // or stopped first.
  virtual void StartWait(int64_t ms, std::function<void()> due) = 0;
  virtual void StopWait() = 0;
  // Runs `due` once after `ms` milliseconds, after the current event at the
  // soonest.
  virtual void CallLater(int64_t ms, std::function<void()> due) = 0;
};

// The system's clock: QElapsedTimer, one precise single-shot QTimer for the
// wait (a coarse timer may end a wait up to 5% early), and single-shot timers
// on the event loop for the calls.
class SystemClock : public Clock {
 public:
  SystemClock();
  int64_t NowMs() override { return elapsed_.elapsed(); }
  void StartWait(int64_t ms, std::function<void()> due) override;
  void StopWait() override;
  void CallLater(int64_t ms, std::function<void()> due) override;

 private:
  QElapsedTimer elapsed_;
  QObject context_;
  QTimer wait_;
  std::function<void()> due_;
};

}  // namespace platform
