#pragma once

// Brenlow's captions of the records' fields: edition A's table with the rows
// whose caption Brenlow's windows show under another text id (the general
// settings it numbers anew, the contact columns in its order) and the rows of
// its own fields (the channels' own IDs and scan-list set, the own-ID lists,
// its own general settings).

#include <span>

#include "model/field_captions.h"

namespace editionb {

std::span<const model::FieldCaption> FieldCaptions();

}  // namespace editionb
