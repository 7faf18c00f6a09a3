#include "link/link_clock.h"

namespace radiolink {

namespace {

platform::Clock*& Installed() {
  static platform::Clock* clock = nullptr;
  return clock;
}

}  // namespace

platform::Clock& CurrentLinkClock() {
  // Lives for the whole run, so that no timer outlives the event loop.
  static auto* system = new platform::SystemClock;
  return Installed() ? *Installed() : *system;
}

void SetLinkClock(platform::Clock* clock) { Installed() = clock; }

}  // namespace radiolink
