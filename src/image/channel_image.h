#pragma once

// Channels in the memory image: 4002 records of 64 bytes (the 4000 memory
// channels, then VFO A and VFO B), 128 per bank, and the used bitmap.

#include <QString>
#include <cstdint>

namespace model {
struct CHData;
}

namespace image {

// Writes every channel in use and the used bitmap; marks what it wrote. A
// value that does not fit its bytes clears the build-ok flag, shows
// "SetCommDataByChannelError" and returns false; later channels are not written.
bool SetCommDataByChannel();
// Rebuilds the channel table from the image; does nothing (false) while the
// read-ok flag is clear. A channel whose frequencies are not decimal stays
// cleared; a value the record cannot hold clears the flag, shows
// "GetFreFromCommData_Error:" with the channel, its address and its bytes, and
// returns false.
bool GetFreFromCommData();

// Edition A's procedures behind the two above.
bool SetCommDataByChannelEditionA();
bool GetFreFromCommDataEditionA();

// Writes one record's 64-byte image at address (through the seams). False
// when a value does not fit its bytes; the record is then partly written.
bool EncodeChannel(const model::CHData& record, int32_t address);

enum class ChannelDecode {
  kDecoded,
  kNotDecimal,  // a frequency is not decimal: the record is not taken
  kBadValue,    // a two-byte value does not fit the record: a read failure
};
class TraceLog;
// Fills the record from the image at address (through the seams), tracing
// each step when the log is on.
ChannelDecode DecodeChannel(model::CHData& record, int32_t address, const TraceLog& trace);

// Edition A's record form behind the two above: bytes 0 to 54.
bool EncodeChannelEditionA(const model::CHData& record, int32_t address);
ChannelDecode DecodeChannelEditionA(model::CHData& record, int32_t address, const TraceLog& trace);

}  // namespace image
