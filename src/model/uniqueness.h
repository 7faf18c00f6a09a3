#pragma once

// Whether a name or an ID is already taken in a list. The record being stored
// (own index / index to skip) never counts as taken, and only records in use
// take part.

#include <QString>
#include <cstdint>

namespace model {

struct CHData;

// False when another record in use of the list kind bears the name. Kinds 0
// (all 4002 channels), 1, 2, 3, 4 (address book), 5, 15 and 17 (the whole DMR
// ID list); any other kind is always free.
bool IsNameFree(int32_t ownIndex, int16_t kind, const QString& name);
// The same without the address book: the name rule of the list edit
// operations and default names (kind 4 is always unique here).
bool IsNameUnique(int16_t kind, const QString& candidate, int32_t skip);
// False when another record in use has the ID: radio IDs (kind 1) by Code;
// the address book (4) by its number text (a text comparison: 012 and 12
// differ); contacts and the DMR ID list (5, 17) by Code among those of the
// given call type. An ID text that is not a number is taken for every kind
// but 4.
bool IsIdFree(int32_t ownIndex, int16_t kind, const QString& idText, int16_t callType);
// False when another channel in use has the same name, receive and transmit
// frequency (five decimals), slot and colour code as the edited record.
bool IsChannelUnique(int32_t ownIndex, const QString& name, const CHData& edited);

}  // namespace model
