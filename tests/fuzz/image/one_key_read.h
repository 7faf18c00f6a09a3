#pragma once

// The messages of the one-touch operations as the radio's bytes give them,
// by the radio's form of an operation: byte 3 the call kind less 1 (up to 5,
// else none), byte 8 the message's position (a preset message's up to 99, a
// status message's up to 31, else none). Taken before a read converts the
// image, compared with what the read gave; a preset message within the list
// is named where the read packs it, which the image's rules judge.

#include <array>
#include <cstdint>
#include <string>

namespace fuzz {

struct OneKeyBytes {
  bool taken = false;
  // Of each of the 18 operations: its call-kind byte and message byte.
  std::array<std::array<uint8_t, 2>, 18> kindAndMessage{};
};

// The operations' bytes, when the read passes took every one of them.
OneKeyBytes TakeOneKeyBytes();
// Where the working data's operations send another message than the bytes
// name (only the call kinds that send one are judged); empty when none.
std::string OneKeyMessagesAsTheBytesSay(const OneKeyBytes& bytes);

}  // namespace fuzz
