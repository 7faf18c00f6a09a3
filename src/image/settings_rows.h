#pragma once

// The settings blocks of the image described as data: each row names a byte
// offset in a block, the record field it carries and the rule by which the
// field becomes bytes and back. One engine writes and reads any such table.

#include <QByteArray>
#include <QString>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <type_traits>

namespace image {

// The records that the settings tables reach into.
enum class Rec : uint8_t { Option, PowerOn, Dtmf, Aprs, AutoRepFreq, Tone5, Tone2, Count };

// The stored type of a record field.
enum class FieldType : uint8_t { U8, I16, I32, F32, F64 };

template <typename T>
constexpr FieldType FieldTypeOf() {
  if constexpr (std::is_same_v<T, uint8_t>) return FieldType::U8;
  if constexpr (std::is_same_v<T, int16_t>) return FieldType::I16;
  if constexpr (std::is_same_v<T, int32_t>) return FieldType::I32;
  if constexpr (std::is_same_v<T, float>) return FieldType::F32;
  if constexpr (std::is_same_v<T, double>) return FieldType::F64;
}

// A field: which record, its byte offset there, its type and its name.
struct Field {
  Rec rec = Rec::Count;
  FieldType type = FieldType::U8;
  uint16_t at = 0;
  const char* name = nullptr;
};

// The field `member` of record type `Struct`, reached as record `rec`.
#define IMAGE_FIELD(rec, Struct, member)                                                      \
  ::image::Field {                                                                            \
    ::image::Rec::rec, ::image::FieldTypeOf<std::remove_cvref_t<decltype(Struct::member)>>(), \
        static_cast<uint16_t>(offsetof(Struct, member)), #member                              \
  }

// How a row writes its field.
enum class Put : uint8_t {
  Byte,     // one byte; an 8-bit field as it is, a 16-bit field must hold 0..255
  Zero,     // the byte 0, no field
  Mod2,     // value modulo 2; a negative value fails
  Mask,     // value AND arg
  Index,    // value - 1 for 1..arg, else 255
  Sum,      // adds value << arg to the byte of the rows before at this offset
  Replace,  // a value outside low..high becomes other, then as Byte
  Freq,     // 4 bytes little-endian, MHz x 100000 rounded half to even
  Channel,  // 2 bytes little-endian: n - 1 for 1..arg, else arg
  Bcd8,     // 4 bytes of 8 decimal digits, the highest pair first
};

// How a row reads its field.
enum class Get : uint8_t {
  Byte,     // the byte's value
  None,     // nothing
  Mask,     // byte AND arg
  Index,    // byte + 1 for bytes up to 249, else 0
  Shift,    // bit arg of the byte
  Replace,  // a byte outside low..high becomes other
  Freq,     // number / 100000 MHz; 0 when the highest byte is above 3
  Channel,  // word + 1 for words below arg, else 0
  Bcd8,     // the 8 hex digits as a decimal number; 1 when they are not one
};

struct Row {
  int16_t offset = 0;
  Field field;
  Put put = Put::Byte;
  Get get = Get::Byte;
  int32_t arg = 0;
  // Replace: a value outside low..high becomes other.
  int32_t low = 0;
  int32_t high = 0;
  int32_t other = 0;
};

// A row whose field is one byte both ways.
constexpr Row ByteRow(int16_t offset, Field field) { return Row{offset, field}; }
// A row with its own rules.
constexpr Row RuleRow(int16_t offset, Field field, Put put, Get get, int32_t arg = 0) {
  return Row{offset, field, put, get, arg};
}
// A row whose field is replaced by `other` outside low..high, both ways.
constexpr Row ReplaceRow(int16_t offset, Field field, int32_t low, int32_t high, int32_t other) {
  return Row{offset, field, Put::Replace, Get::Replace, 0, low, high, other};
}
// A byte that is written as 0 and never read.
constexpr Row ZeroRow(int16_t offset) { return Row{offset, Field{}, Put::Zero, Get::None}; }

// Where each record of a table lives (nullptr for records the table does not use).
using RecordBases = std::array<uint8_t*, static_cast<size_t>(Rec::Count)>;

template <typename T>
uint8_t* RecordBase(T& record) {
  return reinterpret_cast<uint8_t*>(&record);
}

// Writes the rows in order into the block at `block`. Stops at the first row
// whose value does not fit and returns false.
bool PutRows(std::span<const Row> rows, int32_t block, const RecordBases& bases);
// Whether row i writes its field's value as it stands: PutRows refuses none
// of it, and the value of a Sum row stays within its bits instead of reaching
// into the next field of its byte.
bool RowFits(std::span<const Row> rows, size_t i, const RecordBases& bases);
// Whether row i's field also comes back as it stands when the image is read:
// RowFits, and a flag of a Sum byte holds 0 or 1, a field read through a mask
// only the mask's bits.
bool RowKeeps(std::span<const Row> rows, size_t i, const RecordBases& bases);
// Row i's field as it stands, as text for a message.
QString RowValueText(const Row& row, const RecordBases& bases);
// Row i's field in `to` takes its value in `from`; 0 when that does not fit
// (RowKeeps) either. A Mod2 row's field keeps its lowest bit instead, a Mask
// row's field the bits of its mask.
void FitRow(std::span<const Row> rows, size_t i, const RecordBases& to, const RecordBases& from);

// Reads the rows in order from the block into the records. Stops at the first
// row whose bytes do not form a value of the field and returns false.
bool GetRows(std::span<const Row> rows, int32_t block, const RecordBases& bases);

// A tone frequency in Hz as the 16-bit count of tenths of Hz (halves to even);
// false when it is negative or above 65535.
bool PutTenthsHz(int32_t address, double hz);
inline double GetTenthsHz(uint16_t word) { return word / 10.0; }

// Texts of the settings and signalling blocks.

// Writes the field's text (blanks trimmed from the end, cut at the first 0)
// into `area` bytes at the address: its bytes while the text lasts, then `pad`.
// A double-byte character cut short by the end of the text is left out, with
// the blanks before it. An empty text with zeroWhenEmpty gives `area` bytes 0.
// Returns false when one of the characters written is not a single byte in
// the ANSI code page.
bool PutSingleByteText(int32_t address, std::span<const char> field, int area, uint8_t pad = 0,
                       bool zeroWhenEmpty = false);

// When a text read from the image gets an end mark (a 0 character).
enum class EndMark { Never, Always, WhenEnded };
// Reads up to `maxBytes` bytes from the address, stopping at 0x00 or 0xFF, into
// the field: those bytes, the end mark when due, cut to the width and padded
// with blanks.
void GetImageText(std::span<char> field, int32_t address, int maxBytes, EndMark mark);

// Stores the bytes left-aligned in a fixed field, cut to its width and padded
// with blanks.
void StoreField(std::span<char> field, std::span<const char> bytes);
inline void StoreField(std::span<char> field, const QByteArray& bytes) {
  StoreField(field, std::span<const char>(bytes.constData(), static_cast<size_t>(bytes.size())));
}

// The field's text as the image writers see it (FieldBytes), as a span.
std::span<const char> TrimmedField(std::span<const char> field);

// A message box text of a failing reader: "<name>_Error:<position>---" and,
// for each area, a line break, its address in upper-case hex, a line break and
// the hex dump of its bytes. An area may show another address than the one
// its bytes come from.
struct DumpArea {
  int32_t address;
  int32_t length;
  int32_t shownAddress = -1;  // -1: the address itself
};
QString ReaderFailureText(const QString& name, const QString& position,
                          std::initializer_list<DumpArea> areas);

}  // namespace image
