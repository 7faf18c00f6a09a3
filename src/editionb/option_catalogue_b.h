#pragma once

// Brenlow's general settings table: edition A's settings 0 to 92 with one
// more key function and another last hold time, the later settings
// renumbered, three simplex-repeater settings and the receive backlight
// delay added, the four key locks as bits of one byte, and the address-book
// own-ID flag, the last-caller flag and the backlight delay in the power-on
// record.

#include "settings/option_catalogue.h"

namespace editionb {

// 115 settings on the 16 tabs.
const settings::OptionCatalogue& OptionCatalogueEditionB();

}  // namespace editionb
