#pragma once

// The 64-byte channel record of the image described as data: a table of steps,
// each naming its bytes and the CHData fields they carry, and one engine that
// writes and reads a record by any such table. Each edition has its table.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "image/channel_image.h"

namespace image {

// One record field as a byte's bits: an int16_t or uint8_t member of CHData.
struct BitField {
  uint16_t member;   // offsetof in CHData
  bool wide;         // int16_t, else uint8_t
  uint8_t shift;     // lowest bit
  uint8_t bits;      // width when read back
  const char* name;  // the member's name, for messages
};

// The offset and name of a CHData member: I16(CHANNEL_FIELD(Power), 2, 2).
#define CHANNEL_FIELD(member) offsetof(::model::CHData, member), #member

constexpr BitField I16(size_t member, const char* name, uint8_t shift = 0, uint8_t bits = 8) {
  return {static_cast<uint16_t>(member), true, shift, bits, name};
}
constexpr BitField U8(size_t member, const char* name, uint8_t shift = 0, uint8_t bits = 8) {
  return {static_cast<uint16_t>(member), false, shift, bits, name};
}

enum class Step : uint8_t {
  kFrequency,    // double MHz as 8 BCD digits in 10 Hz units
  kPacked,       // up to six fields in one byte
  kWord,         // an int16_t as two bytes, little-endian
  kDecodeGroup,  // R2ToneDecGroup - 1, 0 for none
  kCallId,       // Call_ID, 32-bit
  kRxGroup,      // GroupID as a one-byte reference
  kName,         // 16 bytes of text and a 0 byte
};

// One step of the record: its bytes, its fields and the trace line that
// follows it on a read (none when nullptr). A kPacked step with one
// full-width field is a plain byte.
struct ChannelStep {
  Step step;
  uint8_t offset;
  const char* trace;
  uint16_t member = 0;  // kFrequency, kWord
  std::array<BitField, 6> fields = {};
  uint8_t fieldCount = 0;
  const char* name = nullptr;  // the field of a step that is not kPacked
};

// The offset of the name step; both editions keep the bytes up to it.
inline constexpr uint8_t kChannelNameOffset = 35;

// A field's value as the record holds it, and the value stored into it.
int32_t ChannelFieldValue(const model::CHData& record, const BitField& f);
void SetChannelFieldValue(model::CHData& record, const BitField& f, int32_t value);
// The frequency (MHz) of a kFrequency step's member.
double FrequencyMember(const model::CHData& record, uint16_t member);
void SetFrequencyMember(model::CHData& record, uint16_t member, double mhz);

// Writes the record at address step by step. False at the first value that
// does not fit its bytes; the record is then partly written.
bool EncodeChannelSteps(std::span<const ChannelStep> layout, const model::CHData& record,
                        int32_t address);
// Fills the record from the image at address step by step, tracing each step
// when the log is on; stops at the first step that cannot be taken.
ChannelDecode DecodeChannelSteps(std::span<const ChannelStep> layout, model::CHData& record,
                                 int32_t address, const TraceLog& trace);

// Edition A's record, in the order a read traces it.
std::span<const ChannelStep> ChannelLayoutEditionA();

}  // namespace image
