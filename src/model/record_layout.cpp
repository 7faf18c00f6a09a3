#include "model/record_layout.h"

#include <QtEndian>
#include <cstring>

namespace model {

namespace {

template <typename T>
void PutLittle(const uint8_t* member, uint8_t* out) {
  T value;
  std::memcpy(&value, member, sizeof(T));
  qToLittleEndian(value, out);
}

template <typename T>
void GetLittle(const uint8_t* in, uint8_t* member) {
  const T value = qFromLittleEndian<T>(in);
  std::memcpy(member, &value, sizeof(T));
}

}  // namespace

void StoreFields(const void* record, std::span<const StoredField> fields, uint8_t* out) {
  const auto* base = static_cast<const uint8_t*>(record);
  for (const StoredField& f : fields) {
    const uint8_t* member = base + f.memberOffset;
    uint8_t* dst = out + f.offset;
    switch (f.kind) {
      case StoredField::Kind::I16:
        PutLittle<int16_t>(member, dst);
        break;
      case StoredField::Kind::I32:
        PutLittle<int32_t>(member, dst);
        break;
      case StoredField::Kind::U8:
        *dst = *member;
        break;
      case StoredField::Kind::F32:
        PutLittle<uint32_t>(member, dst);  // the IEEE bits, little-endian
        break;
      case StoredField::Kind::F64:
        PutLittle<uint64_t>(member, dst);
        break;
      case StoredField::Kind::Bytes:
        std::memcpy(dst, member, f.size);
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
        GetLittle<int16_t>(src, member);
        break;
      case StoredField::Kind::I32:
        GetLittle<int32_t>(src, member);
        break;
      case StoredField::Kind::U8:
        *member = *src;
        break;
      case StoredField::Kind::F32:
        GetLittle<uint32_t>(src, member);
        break;
      case StoredField::Kind::F64:
        GetLittle<uint64_t>(src, member);
        break;
      case StoredField::Kind::Bytes:
        std::memcpy(member, src, f.size);
        break;
    }
  }
}

}  // namespace model
