#pragma once

// The time a radio session runs on: the wait for each reply (its time-outs)
// and the short pauses between frames. The program uses the system's clock
// and timers; a test or a fuzz harness sets a simulated clock in its place,
// so that a time-out passes without being waited out.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>

namespace radiolink {

class LinkClock {
 public:
  virtual ~LinkClock() = default;
  // Milliseconds on a monotonic clock.
  virtual int64_t NowMs() = 0;
  // The reply wait's time-out: `due` runs once after `ms` milliseconds, unless
  // the wait is started again or stopped first.
  virtual void StartWait(int64_t ms, std::function<void()> due) = 0;
  virtual void StopWait() = 0;
  // Runs `due` once after `ms` milliseconds, after the current event at the
  // soonest.
  virtual void CallLater(int64_t ms, std::function<void()> due) = 0;
};

// The system's clock: QElapsedTimer, one precise single-shot QTimer for the
// wait (a coarse timer may end a wait up to 5% early), and single-shot timers
// on the event loop for the pauses.
class SystemLinkClock : public LinkClock {
 public:
  SystemLinkClock();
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

// The clock the link uses: the system's until another is set.
LinkClock& CurrentLinkClock();
// Sets the clock; nullptr restores the system's. The caller keeps ownership
// and sets it only while no session runs.
void SetLinkClock(LinkClock* clock);

}  // namespace radiolink
