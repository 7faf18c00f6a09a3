#include "model/record_layout.h"

#include <QtEndian>
#include <algorithm>
#include <cstdint>
#include <cstring>

namespace model {

namespace layout_detail {
void StoredSizeDisagreesWithMember() {}
}  // namespace layout_detail

namespace {

template <typename T>
void PutLittle(const uint8_t* member, uint8_t* out, int count) {
  for (int i = 0; i < count; ++i) {
    T value;
    std::memcpy(&value, member + i * sizeof(T), sizeof(T));
    qToLittleEndian(value, out + i * sizeof(T));
  }
}

template <typename T>
void GetLittle(const uint8_t* in, uint8_t* member, int count) {
  for (int i = 0; i < count; ++i) {
    const T value = qFromLittleEndian<T>(in + i * sizeof(T));
    std::memcpy(member + i * sizeof(T), &value, sizeof(T));
  }
}

template <typename T>
bool IntegersEqual(const uint8_t* a, const uint8_t* b, int count) {
  if (count == 1) {
    T x, y;
    std::memcpy(&x, a, sizeof(T));
    std::memcpy(&y, b, sizeof(T));
    return x == y;
  }
  return std::memcmp(a, b, static_cast<size_t>(count) * sizeof(T)) == 0;
}

// Floats are equal when their values are, or when their bits are (so that a
// NaN read from a file equals its own copy).
template <typename T>
bool FloatsEqual(const uint8_t* a, const uint8_t* b, int count) {
  for (int i = 0; i < count; ++i) {
    T x, y;
    std::memcpy(&x, a + i * sizeof(T), sizeof(T));
    std::memcpy(&y, b + i * sizeof(T), sizeof(T));
    if (!(x == y) && std::memcmp(&x, &y, sizeof(T)) != 0) return false;
  }
  return true;
}

// Texts are short, so plain loops beat library calls here.
//
// Where a text as RTrimAtNull leaves it ends, given that its bytes before i
// are not 0: at i when a 0 byte stands there, before the blanks that end the
// field when only blanks follow from i on; else kPastThePart (it goes on
// beyond i).
constexpr size_t kPastThePart = SIZE_MAX;
size_t EndAtOrBefore(const char* text, size_t i, size_t width) {
  if (text[i] == '\0') return i;
  for (size_t k = i; k < width; ++k)
    if (text[k] != ' ') return kPastThePart;
  while (i > 0 && text[i - 1] == ' ') --i;
  return i;
}

// Elements of the field to compare: its count, or the member count the record holds.
int ComparedCount(const StoredField& f, const uint8_t* record) {
  if (f.countAt < 0) return f.count;
  int16_t n;
  std::memcpy(&n, record + f.countAt, sizeof n);
  return std::clamp<int>(n, 0, f.count);
}

}  // namespace

void StoreFields(const void* record, std::span<const StoredField> fields, uint8_t* out) {
  const auto* base = static_cast<const uint8_t*>(record);
  for (const StoredField& f : fields) {
    const uint8_t* member = base + f.memberOffset;
    uint8_t* dst = out + f.offset;
    switch (f.kind) {
      case StoredField::Kind::I16:
        PutLittle<int16_t>(member, dst, f.count);
        break;
      case StoredField::Kind::I32:
        PutLittle<int32_t>(member, dst, f.count);
        break;
      case StoredField::Kind::U8:
        std::memcpy(dst, member, f.count);
        break;
      case StoredField::Kind::F32:
        PutLittle<uint32_t>(member, dst, f.count);  // the IEEE bits, little-endian
        break;
      case StoredField::Kind::F64:
        PutLittle<uint64_t>(member, dst, f.count);
        break;
      case StoredField::Kind::Bytes:
      case StoredField::Kind::Text:
        std::memcpy(dst, member, f.size);
        break;
      case StoredField::Kind::Record:
        for (int i = 0; i < f.count; ++i)
          StoreFields(member + i * f.memberStride, f.layout->fields, dst + i * f.layout->size);
        break;
      case StoredField::Kind::Gap:
        std::memset(dst, 0, f.size);
        break;
    }
  }
}

void LoadFields(const uint8_t* bytes, std::span<const StoredField> fields, void* record) {
  auto* base = static_cast<uint8_t*>(record);
  for (const StoredField& f : fields) {
    uint8_t* member = base + f.memberOffset;
    const uint8_t* src = bytes + f.offset;
    switch (f.kind) {
      case StoredField::Kind::I16:
        GetLittle<int16_t>(src, member, f.count);
        break;
      case StoredField::Kind::I32:
        GetLittle<int32_t>(src, member, f.count);
        break;
      case StoredField::Kind::U8:
        std::memcpy(member, src, f.count);
        break;
      case StoredField::Kind::F32:
        GetLittle<uint32_t>(src, member, f.count);
        break;
      case StoredField::Kind::F64:
        GetLittle<uint64_t>(src, member, f.count);
        break;
      case StoredField::Kind::Bytes:
      case StoredField::Kind::Text:
        std::memcpy(member, src, f.size);
        break;
      case StoredField::Kind::Record:
        for (int i = 0; i < f.count; ++i)
          LoadFields(src + i * f.layout->size, f.layout->fields, member + i * f.memberStride);
        break;
      case StoredField::Kind::Gap:
        break;
    }
  }
}

bool TextFieldsEqual(const char* a, const char* b, size_t width) {
  // The equal bytes the two have in common, up to a 0 byte.
  size_t i = 0;
  while (i < width && a[i] == b[i] && a[i] != '\0') ++i;
  // Byte-equal, or both end at a 0 byte here.
  if (i == width || a[i] == b[i]) return true;
  // They part at i: equal only when both texts end there or before, at the
  // same place.
  const size_t end = EndAtOrBefore(a, i, width);
  return end != kPastThePart && end == EndAtOrBefore(b, i, width);
}

bool StoredFieldsEqual(const void* a, const void* b, std::span<const StoredField> fields,
                       uint8_t context) {
  const auto* baseA = static_cast<const uint8_t*>(a);
  const auto* baseB = static_cast<const uint8_t*>(b);
  for (const StoredField& f : fields) {
    if (f.skipIn & context) continue;
    const uint8_t* ma = baseA + f.memberOffset;
    const uint8_t* mb = baseB + f.memberOffset;
    const int count = ComparedCount(f, baseA);
    switch (f.kind) {
      case StoredField::Kind::I16:
        if (!IntegersEqual<int16_t>(ma, mb, count)) return false;
        break;
      case StoredField::Kind::I32:
        if (!IntegersEqual<int32_t>(ma, mb, count)) return false;
        break;
      case StoredField::Kind::U8:
        if (!IntegersEqual<uint8_t>(ma, mb, count)) return false;
        break;
      case StoredField::Kind::F32:
        if (!FloatsEqual<float>(ma, mb, count)) return false;
        break;
      case StoredField::Kind::F64:
        if (!FloatsEqual<double>(ma, mb, count)) return false;
        break;
      case StoredField::Kind::Bytes:
        if (std::memcmp(ma, mb, f.size) != 0) return false;
        break;
      case StoredField::Kind::Text:
        if (!TextFieldsEqual(reinterpret_cast<const char*>(ma), reinterpret_cast<const char*>(mb),
                             f.size))
          return false;
        break;
      case StoredField::Kind::Record: {
        const uint8_t nested = f.compareAs != 0 ? f.compareAs : context;
        for (int i = 0; i < count; ++i) {
          const size_t at = static_cast<size_t>(i) * f.memberStride;
          if (!StoredFieldsEqual(ma + at, mb + at, f.layout->fields, nested)) return false;
        }
        break;
      }
      case StoredField::Kind::Gap:
        break;
    }
  }
  return true;
}

}  // namespace model
