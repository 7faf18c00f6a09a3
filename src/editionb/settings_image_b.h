#pragma once

// Edition B's general settings in the image: its 224-byte settings block at
// 0x2500000 as a table of rows for the settings engine. The prompt tones, the
// power-on texts, the GPS text and the APRS block are edition A's.

#include <span>

#include "image/settings_rows.h"

namespace editionb {

// The rows of the block (offsets from 0x2500000), the prompt tones aside.
// Offsets 0x00 to 0xB0 are edition A's rows; from 0xB1 on the block is
// edition B's own.
std::span<const image::Row> OptionRowsB();

// Edition B's converters behind image::SetCommDataByOption and
// image::GetOptionFromCommData.
bool SetCommDataByOption();
bool GetOptionFromCommData();

}  // namespace editionb
