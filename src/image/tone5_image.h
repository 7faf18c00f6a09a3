#pragma once

// The 5-tone settings in the image: the settings block with the own ID, the
// user-defined standard, the PTT-ID begin and end codes, 16 decode codes and
// the list of 100 encode entries with its used bitmap.

#include <cstdint>
#include <span>

#include "image/settings_rows.h"

namespace model {
struct Tone5Data;
struct Tone5Entry;
struct Tone5InfoCode;
}  // namespace model

namespace image {

// Writes every 5-tone area from the working record and marks them when the
// 5-tone category is marked. On failure clears the build-ok flag, shows
// "SetCommDataBy5ToneError" and returns false.
bool SetCommDataBy5Tone();
// Rebuilds the working record from the image; nothing while the read-ok flag
// is clear. On failure clears the flag, shows the reader's message, leaves the
// working record as it was and returns false.
bool Get5ToneFromCommData();

// Edition A's procedures, which the two above reach through the seams.
bool SetCommDataBy5ToneEditionA();
bool Get5ToneFromCommDataEditionA();

// The settings block at 0x24C1020 (with the own code), the one step of the
// 5-tone areas whose layout differs between the editions.
struct Tone5SettingsBlock {
  // Writes the block; false when a value does not fit.
  bool (*Put)(model::Tone5Data& t);
  // Reads the block; every byte pattern reads as some value.
  void (*Get)(model::Tone5Data& t);
};
// The rows of the settings block that both editions keep: 0x00 to 0x04 and
// 0x0C to 0x15.
std::span<const Row> Tone5SharedRows();
// Edition A's rows of the settings block; edition B holds the same fields.
std::span<const Row> Tone5Rows();
// Every 5-tone area with the given settings block: the block, the user tone
// table, the begin and end codes, the decode codes, the encode entries and
// their bitmap, and their marks. False when a value does not fit; the caller
// reports the failure.
bool WriteTone5Areas(model::Tone5Data& t, const Tone5SettingsBlock& settings);
// Reads the same areas into t. A user tone word that does not fit fails the
// read with the reader's message; t is then partly read.
bool ReadTone5Areas(model::Tone5Data& t, const Tone5SettingsBlock& settings);

// One entry in the encode-entry layout (32 bytes); the name only when withName.
// False when a digit is not hexadecimal or a name character not a single byte.
bool SetCommDataBy5ToneEncode(const model::Tone5Entry& entry, int32_t address, bool withName);
void Get5ToneEncodeFromCommData(model::Tone5Entry& entry, int32_t address, bool withName);
// One decode code in the decode-code layout (32 bytes).
bool SetCommDataBy5ToneDecode(const model::Tone5InfoCode& code, int32_t address);
void Get5ToneDecodeFromCommData(model::Tone5InfoCode& code, int32_t address);

}  // namespace image
