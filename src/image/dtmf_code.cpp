/*
 * Converts DTMF codes between hexadecimal text and digit bytes in the image, which must already
 * hold the 16 bytes at the address.
 */
#include "image/dtmf_code.h"

#include <cstring>

#include "image/comm_data.h"
#include "model/settings_records.h"
#include "platform/codec.h"

namespace image {

namespace {

constexpr int kCodeBytes = 16;

int HexDigitValue(QChar c) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') return u - u'0';
  if (u >= u'A' && u <= u'F') return u - u'A' + 10;
  if (u >= u'a' && u <= u'f') return u - u'a' + 10;
  return -1;
}

}  // namespace

bool SetCommDataByDTMFCode(int32_t address, const model::DTMFCodeEntry& entry) {
  const QString code = platform::FixedText(entry.Code);
  uint8_t bytes[kCodeBytes];
  // The digits gather in a local buffer, so a bad one found halfway leaves the image as it was.
  for (int i = 0; i < kCodeBytes; ++i) {
    if (i >= entry.Length) {
      bytes[i] = 0xFF;
      continue;
    }
    // A Length beyond the end of the text fails as well, because a missing digit counts as -1.
    const int value = i < code.size() ? HexDigitValue(code[i]) : -1;
    if (value < 0) return false;
    bytes[i] = static_cast<uint8_t>(value);
  }
  std::memcpy(CommData() + address, bytes, kCodeBytes);
  return true;
}

void GetDTMFCodeFromCommData(int32_t address, model::DTMFCodeEntry& entry) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const uint8_t* data = CommData() + address;
  int16_t n = 0;
  // The count is tested first, so a full code never reads a 17th byte.
  while (n < kCodeBytes && data[n] <= 15) {
    entry.Code[n] = kDigits[data[n]];
    ++n;
  }
  std::memset(entry.Code + n, ' ', static_cast<size_t>(kCodeBytes - n));
  entry.Length = n;
}

}  // namespace image
