#pragma once

// The computer's sound output as the tone preview uses it: the stand-in for
// the PC speaker. One tone sounds at a time; a tone started while another
// sounds takes its place.

#include <cstdint>

namespace platform {

class ToneOutput {
 public:
  virtual ~ToneOutput() = default;
  // Whether there is a sound output to play on.
  virtual bool Available() = 0;
  // Starts a tone of `hz` for `ms` milliseconds and returns at once; it ends
  // by itself. An output that cannot play stays silent.
  virtual void Start(int32_t hz, int32_t ms) = 0;
  // Silences the tone that sounds, if any.
  virtual void Stop() = 0;
};

}  // namespace platform
