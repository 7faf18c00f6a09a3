#pragma once

// Edition B's stored channel form: the 214 bytes of "Default.ini" and of
// edition B's legacy data file. It shares bytes 0 to 115 with edition A's form;
// then DtmfOwnId (116), R5toneOwnId (117), the eight scan-list positions (118
// to 125), link_measure, simplex, DigiAprsUpDate, DigiAprsUpNum (126 to 129)
// and 84 reserved bytes. Both forms have the same size, so each edition reads
// the other's file; bytes 116 to 129 then land in the other edition's fields.

#include <cstdint>
#include <span>

#include "model/list_records.h"
#include "model/record_layout.h"

namespace editionb {

// The table, with the data-changed test's marks: the own IDs and the
// scan-list set are compared, the reserved bytes are not.
std::span<const model::StoredField> ChannelLayoutEditionB();
void StoreChannelRecord(const model::CHData& channel, uint8_t* out);
void LoadChannelRecord(const uint8_t* bytes, model::CHData& channel);

}  // namespace editionb
