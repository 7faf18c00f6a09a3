/*
 * Converts single fields of an own-ID entry between the data set and the memory image.
 */
#include "editionb/own_id_image.h"

#include "image/field_codec.h"

namespace editionb {

bool PutCodeDigits(int32_t address, std::span<const char> code, int count) {
  uint8_t* p = image::CommData() + address;
  for (int k = 0; k < count; ++k) {
    // A short code is filled with 0: "12" with count 3 stores 1, 2, 0 and reads back as "120". The
    // span must end at the last digit, since a 0 character inside it fails.
    if (static_cast<size_t>(k) >= code.size()) {
      p[k] = 0;
      continue;
    }
    const char c = code[static_cast<size_t>(k)];
    if (c < '0' || c > '9') return false;
    p[k] = static_cast<uint8_t>(c - '0');
  }
  return true;
}

void PutOwnIdName(uint8_t* at, const char (&name)[kOwnIdNameSize]) {
  image::PutTextBytes(at, image::FieldBytes(name), kOwnIdNameSize, true);
  // The name thus takes 17 bytes, the limit GetOwnIdName reads with.
  at[kOwnIdNameSize] = 0;
}

void GetOwnIdName(const uint8_t* at, char (&name)[kOwnIdNameSize]) {
  image::ReadTextField(at, kOwnIdNameSize + 1, name);
}

bool PutEntryByte(uint8_t* p, int32_t value) {
  if (value < 0 || value > 255) return false;
  *p = static_cast<uint8_t>(value);
  return true;
}

QByteArray GetCodeDigits(int32_t address, int count) {
  QByteArray text;
  for (int k = 0; k < count; ++k) {
    const uint8_t b = image::ImageByte(address + k);
    text += static_cast<char>(b > 9 ? '0' : '0' + b);
  }
  return text;
}

}  // namespace editionb
