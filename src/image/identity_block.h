#pragma once

// The radio's identity block (256 bytes at 0x2FA0000): read from the radio,
// never written, and taken apart into the identity information.

#include <QDate>

#include "model/settings_records.h"

namespace image {

// The identity information of the last identity read, or the defaults.
model::IdentityInfo& Identity();

// Fills the identity information from the identity block in the image.
void ParseIdentityBlock();

// The start-up values, dated today.
void InitIdentityDefaults();
// The start-up values, dated `today`: the serial number and the batch carry
// the date, the four date fields hold it as yyyy-MM-dd, the radio type is the
// product word and the other texts are empty.
void InitIdentityDefaults(const QDate& today);

}  // namespace image
