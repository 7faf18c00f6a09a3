/*
 * Converts a channel between its structure and its stored bytes. Edition A's functions use one
 * field table for both directions, so storing and loading agree on the offsets. The general
 * functions call through Seams(), which decides the form in use.
 */
#include "model/channel_record_form.h"

#include "model/channel_record_head.h"
#include "model/seams.h"

namespace model {

namespace {

// Edition A's stored channel: 214 bytes; after the shared head, the four
// one-byte fields and 94 reserved bytes.
constexpr StoredField kChannelTailA[] = {
    CHANNEL_FIELD(U8, 116, 1, link_measure),
    CHANNEL_FIELD(U8, 117, 1, simplex),
    CHANNEL_FIELD(U8, 118, 1, DigiAprsUpDate),
    CHANNEL_FIELD(U8, 119, 1, DigiAprsUpNum),
    CHANNEL_RESERVE(120, 94),
};

// The tail starts at byte 116, where the head must end; 116 + 4 + 94 makes 214.
constexpr auto kChannelLayoutA = JoinFields(kChannelLayoutHead, kChannelTailA);

// A gap, an overlap or a wrong total stops the build.
static_assert(IsContiguousLayout(kChannelLayoutA, kStoredChannelSize));

}  // namespace

std::span<const StoredField> ChannelLayoutEditionA() { return kChannelLayoutA; }

// out must have room for kStoredChannelSize bytes.
void StoreChannelRecordEditionA(const CHData& channel, uint8_t* out) {
  StoreFields(&channel, kChannelLayoutA, out);
}

void LoadChannelRecordEditionA(const uint8_t* bytes, CHData& channel) {
  LoadFields(bytes, kChannelLayoutA, &channel);
}

void StoreChannelRecord(const CHData& channel, uint8_t* out) {
  Seams().StoreChannelRecord(channel, out);
}

void LoadChannelRecord(const uint8_t* bytes, CHData& channel) {
  Seams().LoadChannelRecord(bytes, channel);
}

}  // namespace model
