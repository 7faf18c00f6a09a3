#pragma once

#include <QString>
#include <cstdint>

// Texts in the memory image: single- and double-byte text in the program's
// ANSI code page. A stored text ends at its first 0x00 or 0xFF byte.

namespace image {

// Reads an n-byte field of a banked list (byte i at BankedAddress(address, i))
// into `text`: the bytes before the first 0x00 or 0xFF, decoded; a field with
// no end byte loses its trailing blanks. The text ends with one 0 character.
// Returns i + 1 when the field ended at byte i, else n.
int16_t ReadImageText(QString& text, int32_t address, int32_t n);

// Writes the text's bytes into a banked field of n bytes, no further than the
// text's end and with no terminator. Returns the number of bytes written.
int16_t WriteImageText(int32_t address, const QString& text, int32_t n);

// ReadImageText for a plain field (byte i at address + i).
QString ReadBufferText(int32_t address, int32_t n);

// Writes the text into a plain n-byte field: its bytes cut at n, then 0x00 to
// the field's end.
void WriteBufferText(int32_t address, const QString& text, int32_t n);

}  // namespace image
