#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "model/conversions.h"

// Small conversions that the list converters share: 1-based list numbers
// against the 0-based bytes the radio stores, packed decimal numbers, record
// texts handled as the ANSI bytes they already are, and the texts of the
// converters' error boxes.

namespace image {

// The model's conversions between 1-based list numbers and stored bytes.
using model::ByteToIndex;
using model::IndexToByte;
using model::ValueToIndex;

// Packed decimal: `bytes` bytes of two decimal digits each, most significant
// pair first (1234567 in 4 bytes is 01 23 45 67). The packed form of a value
// below 10^(2 * bytes), as a number; nullopt for a value that has no such form.
std::optional<uint32_t> PackedDecimal(int64_t value, int bytes);
// Writes the packed form; false (nothing written) when the value has none.
bool PutPackedDecimal(uint8_t* p, int64_t value, int bytes);
// The value of packed bytes; nullopt unless every digit is a decimal digit.
std::optional<int32_t> PackedDecimalValue(const uint8_t* p, int bytes);

// The bytes a record's fixed-width text field gives the radio: trailing blanks
// dropped, then cut before the first 0 byte.
QByteArrayView FieldBytes(const char* field, qsizetype width);
template <size_t N>
QByteArrayView FieldBytes(const char (&field)[N]) {
  return FieldBytes(field, static_cast<qsizetype>(N));
}

// Copies at most n bytes of a text to p, then 0x00 up to n when `pad` is set.
// Returns the number of text bytes copied.
int32_t PutTextBytes(uint8_t* p, QByteArrayView text, int32_t n, bool pad);

// Reads an image text of at most n bytes from p into a record's field: the
// bytes before the first 0x00 or 0xFF (without trailing blanks when no such
// byte came), then one 0 byte, then blanks, cut to the field's width without
// splitting a double-byte character. Returns the bytes the text takes in the
// image: up to and including its end byte, or n.
int32_t ReadTextField(const uint8_t* p, int32_t n, char* field, qsizetype width);
template <size_t N>
int32_t ReadTextField(const uint8_t* p, int32_t n, char (&field)[N]) {
  return ReadTextField(p, n, field, static_cast<qsizetype>(N));
}

// A radio address as the error boxes show it: upper-case hexadecimal digits.
QString HexAddress(int32_t address);
// The address of an image area, a line break and the hex dump of its bytes.
QString AreaDump(int32_t address, int32_t length);

// Reports a failed writer: the build-ok flag is cleared and the box "<name>Error" shown.
void ReportWriterFailure(const char* name);
// Reports a failed reader: the read-ok flag is cleared and `text` shown.
void ReportReaderFailure(const QString& text);

}  // namespace image
