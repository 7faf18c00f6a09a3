#pragma once

// Small shared conversions: the 1-based indexes the user sees against the
// 0-based bytes the radio stores, fixed-width hexadecimal texts, the DTMF
// display characters, the 5-tone repeat-digit rule and a few number texts.
// None keeps state.

#include <QString>
#include <cstdint>

namespace model {

// Index conversions ("limit" is the highest valid value).
// index - 1 as a byte; 255 ("none") when index <= 0, index > limit or the
// result would not fit a byte.
uint8_t IndexToByte(int16_t index, int limit);
// byte + 1; 0 when the byte is above the limit.
int ByteToIndex(uint8_t value, int limit);
// value + 1; 0 when the value is negative or above the limit.
int32_t ValueToIndex(int32_t value, int32_t limit);
// value + 1; 0 when the value is above the limit.
int32_t ZeroBasedToOneBased(int32_t value, int16_t limit);
// The value when count <= 0 or value < count, else count - 1.
int32_t ClampToCount(int16_t count, int32_t value);

// "" for a negative value, else its decimal text.
QString LongToTextOrEmpty(int32_t value);
// Upper-case hex digits of the value (a negative value as its 8-digit two's
// complement), left-padded with "0" to n digits, or its last n digits.
QString HexPadLong(int32_t value, int n);
// The octal digits of the value (a negative value as its 32-bit two's
// complement), left-padded with "0" to n digits, or its last n digits: (19, 3)
// gives "023", (4095, 3) gives "777".
QString OctPadLong(int32_t value, int n);
// HexPadLong of the value rounded to an integer (halves to even); values
// outside the 32-bit range are taken at the nearest end of the range.
QString HexPadDouble(double value, int n);
// Two upper-case hex digits.
QString ByteToHex2(uint8_t value);

// The stored DTMF digits E and F shown as "*" and "#", and back.
QString DtmfCodeToDisplay(const QString& code);
QString DtmfDisplayToCode(const QString& text);

// The 5-tone repeat-digit rule: a digit equal to the one written before it is
// sent as "E"; codes that begin with "E1" keep positions 9 on unchanged.
QString EncodeToneRepeatCore(const QString& text);
// The same; the second argument is not used.
QString EncodeToneRepeat(const QString& text, const QString& unused);

// True when the text is not a number, or is one longer than 8 characters.
bool IsBadIdText(const QString& text);
// The value of a numeric text as a 32-bit integer (halves to even); `ok` is
// false, and the result 0, when the text is not a number or the value does not
// fit 32 bits.
int32_t TextToInt32(const QString& text, bool* ok);
// TextToInt32, or the default when the text is empty, not a number or too large.
int32_t ParseIntOrDefault(const QString& text, int32_t def);
// The part of a path after its last folder separator ("\" or "/").
QString FileNameOfPath(const QString& path);

}  // namespace model
