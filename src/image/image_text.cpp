/*
 * Converts text fields between QString and the memory image for two layouts: banked fields, whose
 * addresses skip the unused tail of each bank, and plain contiguous ones. Both readers share one
 * scan, which takes the address rule as a callable, and one decoding step. The writers convert
 * first and then count ANSI bytes, not characters, against the field size.
 */
#include "image/image_text.h"

#include <QVarLengthArray>

#include "image/comm_data.h"
#include "model/text_trim.h"
#include "platform/codec.h"

namespace image {

namespace {

bool EndsText(uint8_t b) { return b == 0x00 || b == 0xFF; }

// Decodes the field's bytes: the bytes before the end byte as they are, or the
// whole field without its trailing blanks when no end byte came; then a 0 character.
QString FieldText(const char* bytes, int32_t count, bool ended) {
  QString text = platform::FromAnsi(bytes, count);
  if (!ended) text = model::RTrimAtNull(text);
  text += QChar(0);
  return text;
}

// Returns the index of the end byte, or n when none came; `ended` tells the two apart. With 0xFF
// at byte 2 it collects two bytes and returns 2, which ReadImageText reports as 3.
template <typename AddressOf>
int32_t CollectField(QVarLengthArray<char, 256>& bytes, int32_t n, AddressOf addressOf,
                     bool& ended) {
  const uint8_t* data = CommData();
  ended = false;
  int32_t i = 0;
  for (; i < n; ++i) {
    const uint8_t b = data[addressOf(i)];
    if (EndsText(b)) {
      ended = true;
      break;
    }
    bytes.append(static_cast<char>(b));
  }
  return i;
}

}  // namespace

int16_t ReadImageText(QString& text, int32_t address, int32_t n) {
  QVarLengthArray<char, 256> bytes;
  bool ended = false;
  const int32_t i = CollectField(
      bytes, n, [address](int32_t k) { return BankedAddress(address, k); }, ended);
  text = FieldText(bytes.constData(), i, ended);
  return static_cast<int16_t>(ended ? i + 1 : n);
}

int16_t WriteImageText(int32_t address, const QString& text, int32_t n) {
  const QByteArray bytes = platform::ToAnsi(text);
  uint8_t* data = CommData();
  for (int32_t i = 0; i < n; ++i) {
    if (i >= bytes.size()) return static_cast<int16_t>(i);
    data[BankedAddress(address, i)] = static_cast<uint8_t>(bytes[i]);
  }
  return static_cast<int16_t>(n);
}

QString ReadBufferText(int32_t address, int32_t n) {
  QVarLengthArray<char, 256> bytes;
  bool ended = false;
  const int32_t i = CollectField(
      bytes, n, [address](int32_t k) { return address + k; }, ended);
  return FieldText(bytes.constData(), i, ended);
}

void WriteBufferText(int32_t address, const QString& text, int32_t n) {
  const QByteArray bytes = platform::ToAnsi(text);
  uint8_t* data = CommData() + address;
  // A three-byte text in an eight-byte field gets five 0 bytes; one that fills the field gets
  // none.
  for (int32_t i = 0; i < n; ++i) data[i] = i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0;
}

}  // namespace image
