#pragma once

// The general settings in the image: the settings block at 0x2500000 (options,
// prompt tones, frequency limits, power-on channel and the DTMF speed), the
// power-on texts, the APRS block and the GPS text.

#include <cstdint>
#include <span>

#include "image/settings_rows.h"

namespace image {

// Writes the four areas from the working records and marks them when the
// general-settings category is marked. On failure clears the build-ok flag,
// shows "SetCommDataByOptionError" and returns false; the areas after the
// failing value are not written.
bool SetCommDataByOption();
// Fills the working records from the four areas; nothing while the read-ok
// flag is clear. On failure clears the flag, shows the reader's message and
// returns false; the values stored before the failure stay.
bool GetOptionFromCommData();

// Edition A's procedures, which the two above reach through the seams.
bool SetCommDataByOptionEditionA();
bool GetOptionFromCommDataEditionA();

// The settings block at 0x2500000 as an edition lays it out: the rows of the
// block (the prompt tones at 0x72 to 0xAD come on top) and its length, which
// is marked and shown in the reader's message. The other areas are the same
// in both editions.
struct SettingsBlockForm {
  std::span<const Row> rows;
  int32_t size;
};
// The two converters over a block form. The writer takes the block from a
// copy of the working OptionData, so that nothing it does reaches the record.
bool SetCommDataByOptionWith(const SettingsBlockForm& form);
bool GetOptionFromCommDataWith(const SettingsBlockForm& form);

// The rows of the settings block (offsets from 0x2500000) without the prompt
// tones, and of the APRS block (offsets from 0x2501000).
std::span<const Row> OptionRows();
std::span<const Row> AprsRows();

}  // namespace image
