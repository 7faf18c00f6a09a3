#pragma once

#include <array>
#include <cstdint>

namespace model {

// The two list settings that the main window, the channel and contact editors
// and the list import all read. The list import owns their files: "SameName"
// in the user's "mysetup.ini" (section "language") and the 100 bytes of
// "Init.EXT".
struct ListOptions {
  // Name-uniqueness mode: above 0 means on. Channels are then told apart by
  // name and frequencies, and names need not be unique.
  int16_t SameName = 0;
  // One byte per optional column: non-zero shows it. Bytes 0 to 4 are the
  // optional contact columns (City, Call sign, State, Country, Remarks); byte
  // 5 is kept as read and written back unchanged.
  std::array<uint8_t, 100> ExtendedColumnFlags{};
};

ListOptions& ListOpts();

// Whether the name-uniqueness mode is on.
inline bool SameNameMode() { return ListOpts().SameName > 0; }

}  // namespace model
