/*
 * Joins the shared head and edition B's tail into one channel table at compile time. Storing and
 * loading both follow that table, so a field has the same place in each direction.
 */
#include "editionb/channel_form_b.h"

#include "model/channel_record_form.h"
#include "model/channel_record_head.h"

namespace editionb {

namespace {

using model::StoredField;

// Each offset is the one before plus its byte count, as in 118 + 8 = 126 for link_measure.
constexpr StoredField kChannelTailB[] = {
    CHANNEL_FIELD(U8, 116, 1, DtmfOwnId),
    CHANNEL_FIELD(U8, 117, 1, R5toneOwnId),
    CHANNEL_FIELD(U8, 118, 8, ChannelScanListSet),
    CHANNEL_FIELD(U8, 126, 1, link_measure),
    CHANNEL_FIELD(U8, 127, 1, simplex),
    CHANNEL_FIELD(U8, 128, 1, DigiAprsUpDate),
    CHANNEL_FIELD(U8, 129, 1, DigiAprsUpNum),
    CHANNEL_RESERVE(130, 84),
};

constexpr auto kChannelLayoutB = model::JoinFields(model::kChannelLayoutHead, kChannelTailB);

// A tail edit that breaks the sequence or the total, here 130 + 84 = 214, stops the build.
static_assert(model::IsContiguousLayout(kChannelLayoutB, model::kStoredChannelSize));

}  // namespace

std::span<const StoredField> ChannelLayoutEditionB() { return kChannelLayoutB; }

// No length is passed, so out must have room for the whole stored record.
void StoreChannelRecord(const model::CHData& channel, uint8_t* out) {
  model::StoreFields(&channel, kChannelLayoutB, out);
}

void LoadChannelRecord(const uint8_t* bytes, model::CHData& channel) {
  model::LoadFields(bytes, kChannelLayoutB, &channel);
}

}  // namespace editionb
