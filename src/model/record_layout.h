#pragma once

// Stored byte forms of records, described as tables. A record written whole to
// a file is its fields back to back, little-endian, with no filler; a table
// lists each field's place in the stored form and in the in-memory struct, and
// one engine writes and reads any record by its table. Texts and raw bytes are
// copied as they are held (records already hold ANSI bytes).
//
// The same table drives the data-changed test: each field says whether and in
// which contexts the test compares it, and whether an array is compared only
// up to a member count.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace model {

struct StoredLayout;

struct StoredField {
  // Text is stored like Bytes; the change test compares it as a text.
  // Record: `count` nested records in `layout`'s form. Gap: stored bytes the
  // struct does not hold (written as 0, skipped on reading).
  enum class Kind : uint8_t { I16, I32, U8, F32, F64, Bytes, Text, Record, Gap };
  Kind kind;
  uint16_t offset;        // in the stored form
  uint16_t size;          // in the stored form (the width of the number, or the byte count)
  uint32_t memberOffset;  // offsetof the field in the struct
  const char* name;
  // Elements of an array: numbers lie back to back in the struct as in the
  // stored form; records lie memberStride bytes apart in the struct.
  uint16_t count = 1;
  const StoredLayout* layout = nullptr;  // Record fields
  uint32_t memberStride = 0;             // Record fields
  // Change test: the contexts (bits the caller defines) in which the field is
  // left out; kSkipAlways leaves it out everywhere.
  uint8_t skipIn = 0;
  // Record fields: the context their fields are compared in; 0 keeps the caller's.
  uint8_t compareAs = 0;
  // Arrays compared only up to a member count: the offset in the struct of
  // that 16-bit count; -1 compares the whole array.
  int32_t countAt = -1;
};

inline constexpr uint8_t kSkipAlways = 0xFF;

// A record's stored form: its fields and its size in bytes.
struct StoredLayout {
  std::span<const StoredField> fields;
  uint16_t size;
};

// Width of a numeric kind; 0 for the others.
constexpr int StoredKindWidth(StoredField::Kind kind) {
  switch (kind) {
    case StoredField::Kind::I16:
      return 2;
    case StoredField::Kind::I32:
    case StoredField::Kind::F32:
      return 4;
    case StoredField::Kind::U8:
      return 1;
    case StoredField::Kind::F64:
      return 8;
    case StoredField::Kind::Bytes:
    case StoredField::Kind::Text:
    case StoredField::Kind::Record:
    case StoredField::Kind::Gap:
      return 0;
  }
  return 0;
}

// True when the fields follow one another from offset 0 with no gap, each
// numeric field has its kind's width (times its count), each record field its
// layout's size times its count, and together they take exactly size bytes.
constexpr bool IsContiguousLayout(std::span<const StoredField> fields, int size) {
  int next = 0;
  for (const StoredField& f : fields) {
    if (f.offset != next) return false;
    const int width = StoredKindWidth(f.kind);
    if (width != 0 && f.size != width * f.count) return false;
    if (f.kind == StoredField::Kind::Record &&
        (f.layout == nullptr || f.size != f.layout->size * f.count))
      return false;
    if (f.size == 0) return false;
    next += f.size;
  }
  return next == size;
}

namespace layout_detail {
// Deliberately not constexpr: reaching it while a table is built at compile
// time stops the build, naming the table entry whose sizes disagree.
void StoredSizeDisagreesWithMember();
}  // namespace layout_detail

// Table entries built from a struct member, with the member's size checked
// against the stored size when the table is compiled. Tables use them through
// short macros that pass sizeof and offsetof of the member.

// A number, an array of numbers, a text or bytes; the whole member is stored.
constexpr StoredField MemberField(StoredField::Kind kind, uint16_t offset, uint16_t size,
                                  size_t memberSize, size_t memberOffset, const char* name,
                                  uint8_t skipIn = 0, int32_t countAt = -1) {
  const int width = StoredKindWidth(kind);
  if (memberSize != size || (width != 0 && size % width != 0))
    layout_detail::StoredSizeDisagreesWithMember();
  return StoredField{.kind = kind,
                     .offset = offset,
                     .size = size,
                     .memberOffset = static_cast<uint32_t>(memberOffset),
                     .name = name,
                     .count = static_cast<uint16_t>(width != 0 ? size / width : 1),
                     .skipIn = skipIn,
                     .countAt = countAt};
}

// The first size bytes of a longer byte member.
constexpr StoredField PrefixField(StoredField::Kind kind, uint16_t offset, uint16_t size,
                                  size_t memberSize, size_t memberOffset, const char* name,
                                  uint8_t skipIn = 0) {
  if (StoredKindWidth(kind) != 0 || memberSize < size)
    layout_detail::StoredSizeDisagreesWithMember();
  return MemberField(kind, offset, size, size, memberOffset, name, skipIn);
}

// A nested record, or an array of count records, each in layout's form.
constexpr StoredField RecordField(uint16_t offset, uint16_t size, const StoredLayout& layout,
                                  uint16_t count, size_t memberSize, size_t memberOffset,
                                  const char* name, uint8_t compareAs = 0) {
  if (count == 0 || size != layout.size * count || memberSize % count != 0)
    layout_detail::StoredSizeDisagreesWithMember();
  return StoredField{.kind = StoredField::Kind::Record,
                     .offset = offset,
                     .size = size,
                     .memberOffset = static_cast<uint32_t>(memberOffset),
                     .name = name,
                     .count = count,
                     .layout = &layout,
                     .memberStride = static_cast<uint32_t>(memberSize / count),
                     .compareAs = compareAs};
}

// Stored bytes with no member: written as 0, skipped on reading, never compared.
constexpr StoredField GapField(uint16_t offset, uint16_t size, const char* name) {
  return StoredField{.kind = StoredField::Kind::Gap,
                     .offset = offset,
                     .size = size,
                     .memberOffset = 0,
                     .name = name,
                     .skipIn = kSkipAlways};
}

// One table made of two parts, such as a head that several forms share and
// the tail of one form.
template <size_t N, size_t M>
constexpr std::array<StoredField, N + M> JoinFields(const StoredField (&head)[N],
                                                    const StoredField (&tail)[M]) {
  std::array<StoredField, N + M> fields{};
  for (size_t k = 0; k < N; ++k) fields[k] = head[k];
  for (size_t k = 0; k < M; ++k) fields[N + k] = tail[k];
  return fields;
}

// Writes the record's fields into out (the layout's size in bytes).
void StoreFields(const void* record, std::span<const StoredField> fields, uint8_t* out);
// Reads the record's fields from bytes (the layout's size in bytes); fields the
// layout does not name keep their values.
void LoadFields(const uint8_t* bytes, std::span<const StoredField> fields, void* record);

// Whether two records are equal for the data-changed test in the given
// context (a bit the caller defines; never 0): fields in table order, numbers
// by value (floats compared exactly, or equal when their bits are), Text after
// TextFieldsEqual, Bytes byte for byte; fields whose skipIn holds the context
// are left out, counted arrays are compared up to the count that a holds
// (limited to the array). Stops at the first difference.
bool StoredFieldsEqual(const void* a, const void* b, std::span<const StoredField> fields,
                       uint8_t context);

// Two fixed-width texts compared as RTrimAtNull leaves them: trailing blanks
// removed, then cut before the first 0 byte. Works on the ANSI bytes: a blank
// or a 0 byte is never part of a double-byte character.
bool TextFieldsEqual(const char* a, const char* b, size_t width);

}  // namespace model
