#pragma once

// The clock a radio session runs on: the wait for each reply (its time-outs)
// and the short pauses between frames. A test or a fuzz harness sets a
// simulated clock in place of the system's.

#include "platform/clock.h"

namespace radiolink {

// The clock the link uses: the system's until another is set.
platform::Clock& CurrentLinkClock();
// Sets the clock; nullptr restores the system's. The caller keeps ownership
// and sets it only while no session runs.
void SetLinkClock(platform::Clock* clock);

}  // namespace radiolink
