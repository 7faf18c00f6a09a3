#pragma once

// Stored byte forms of records, described as tables. A record written whole to
// a file is its fields back to back, little-endian, with no filler; a table
// lists each field's place in the stored form and in the in-memory struct, and
// one engine writes and reads any record by its table. Texts and raw bytes are
// copied as they are held (records already hold ANSI bytes).

#include <cstddef>
#include <cstdint>
#include <span>

namespace model {

struct StoredField {
  enum class Kind : uint8_t { I16, I32, U8, F32, F64, Bytes };
  Kind kind;
  uint16_t offset;        // in the stored form
  uint16_t size;          // in the stored form (the width of the number, or the byte count)
  uint32_t memberOffset;  // offsetof the field in the struct
  const char* name;
};

// Width of a numeric kind; 0 for Bytes.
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
      return 0;
  }
  return 0;
}

// True when the fields follow one another from offset 0 with no gap, each
// numeric field has its kind's width, and together they take exactly size bytes.
constexpr bool IsContiguousLayout(std::span<const StoredField> fields, int size) {
  int next = 0;
  for (const StoredField& f : fields) {
    if (f.offset != next) return false;
    const int width = StoredKindWidth(f.kind);
    if (width != 0 && f.size != width) return false;
    if (f.size == 0) return false;
    next += f.size;
  }
  return next == size;
}

// Writes the record's fields into out (the layout's size in bytes).
void StoreFields(const void* record, std::span<const StoredField> fields, uint8_t* out);
// Reads the record's fields from bytes (the layout's size in bytes); fields the
// layout does not name keep their values.
void LoadFields(const uint8_t* bytes, std::span<const StoredField> fields, void* record);

}  // namespace model
