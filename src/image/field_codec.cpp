/*
 * Converts between record values and the raw bytes of the image: packed decimal numbers,
 * fixed-width texts and hexadecimal dumps. The number and text functions work on the pointers they
 * are given and report a misfit through their result. Only the two Report functions change the
 * shared image state, by clearing a flag that other converters can test.
 */
#include "image/field_codec.h"

#include <algorithm>
#include <cstring>

#include "image/comm_data.h"
#include "platform/codec.h"
#include "platform/notifier.h"

namespace image {

std::optional<uint32_t> PackedDecimal(int64_t value, int bytes) {
  if (value < 0) return std::nullopt;
  uint32_t packed = 0;
  // Digit i goes into nibble i, so 1234 in 2 bytes becomes 0x1234. The result has 32 bits, which
  // limits `bytes` to 4.
  for (int i = 0; i < 2 * bytes; ++i) {
    packed |= static_cast<uint32_t>(value % 10) << (4 * i);
    value /= 10;
  }
  // A rest means too many digits: 12345 in 2 bytes leaves 1.
  if (value != 0) return std::nullopt;
  return packed;
}

bool PutPackedDecimal(uint8_t* p, int64_t value, int bytes) {
  const std::optional<uint32_t> packed = PackedDecimal(value, bytes);
  if (!packed) return false;
  for (int i = 0; i < bytes; ++i) p[i] = static_cast<uint8_t>(*packed >> (8 * (bytes - 1 - i)));
  return true;
}

std::optional<int32_t> PackedDecimalValue(const uint8_t* p, int bytes) {
  int32_t value = 0;
  for (int i = 0; i < bytes; ++i) {
    const int high = p[i] >> 4;
    const int low = p[i] & 0x0F;
    if (high > 9 || low > 9) return std::nullopt;
    value = value * 100 + high * 10 + low;
  }
  return value;
}

QByteArrayView FieldBytes(const char* field, qsizetype width) {
  // Blanks go before the cut at the 0 byte, so a blank that stands just before that 0 stays part
  // of the text.
  qsizetype end = width;
  while (end > 0 && field[end - 1] == ' ') --end;
  const void* zero = std::memchr(field, 0, static_cast<size_t>(end));
  if (zero) end = static_cast<const char*>(zero) - field;
  return QByteArrayView(field, end);
}

int32_t PutTextBytes(uint8_t* p, QByteArrayView text, int32_t n, bool pad) {
  const int32_t count = static_cast<int32_t>(std::min<qsizetype>(text.size(), n));
  if (count > 0) std::memcpy(p, text.data(), static_cast<size_t>(count));
  if (pad) std::memset(p + count, 0, static_cast<size_t>(n - count));
  return count;
}

int32_t ReadTextField(const uint8_t* p, int32_t n, char* field, qsizetype width) {
  int32_t i = 0;
  while (i < n && p[i] != 0x00 && p[i] != 0xFF) ++i;
  const bool ended = i < n;
  int32_t count = i;
  if (!ended)
    while (count > 0 && p[count - 1] == ' ') --count;
  // The text and its 0 byte go in whole characters: a double-byte character
  // that would not fit is left out.
  qsizetype kept = 0;
  // One more than the text, for the 0 byte. When the text alone fills the width, that byte is
  // dropped and the field has no end byte.
  const qsizetype total = count + 1;
  while (kept < total) {
    const qsizetype step =
        kept < count ? platform::AnsiCharSize(reinterpret_cast<const char*>(p), count, kept) : 1;
    if (kept + step > width) break;
    kept += step;
  }
  for (qsizetype k = 0; k < width; ++k)
    field[k] = k < kept ? (k < count ? static_cast<char>(p[k]) : '\0') : ' ';
  return ended ? i + 1 : n;
}

QString HexAddress(int32_t address) {
  return QString::number(static_cast<uint32_t>(address), 16).toUpper();
}

QString AreaDump(int32_t address, int32_t length) {
  return HexAddress(address) + QStringLiteral("\r\n") + DumpCommDataHex(address, length);
}

void ReportWriterFailure(const char* name) {
  State().buildOk = false;
  platform::MsgBox(QLatin1String(name) + QStringLiteral("Error"));
}

void ReportReaderFailure(const QString& text) {
  State().readOk = false;
  platform::MsgBox(text);
}

}  // namespace image
