#pragma once

// Edition B's 5-tone area: edition A's 5-tone areas with edition B's settings
// block (the decode code in five digits at 0x24C1025, EncodeDelay beside it at
// 0x24C102B), then the list of 250 5-tone own IDs (used bitmap at 0x24C2630,
// entry i at 0x24C5000 + 32 x i).

namespace editionb {

// Writes the 5-tone areas and the own-ID list. A code character that is not a
// decimal digit, a decode code too short for its count, or an own-ID field
// outside 0 to 255 clears the build-ok flag, shows "SetCommDataBy5ToneError"
// and gives false.
bool SetCommDataBy5Tone();
// Reads the 5-tone areas and the own-ID list; nothing (false) while the
// read-ok flag is clear. Only what edition A's reader refuses fails the read,
// with its message.
bool Get5ToneFromCommData();

}  // namespace editionb
