#pragma once

// Edition B's DTMF area: edition A's DTMF settings, then the list of 250 DTMF
// own IDs (used bitmap at 0x24C2610, entry i at 0x24C3000 + 32 x i).

namespace editionb {

// Edition A's DTMF writer, then the own-ID list. A code character that is not
// a decimal digit, or a response above a byte, clears the build-ok flag,
// shows "SetCommDataByDTMFError" and gives false.
bool SetCommDataByDTMF();
// Edition A's DTMF reader, then the own-ID list; nothing (false) while the
// read-ok flag is clear. Every byte pattern reads as some value.
bool GetDTMFFromCommData();

}  // namespace editionb
