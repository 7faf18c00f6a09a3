/*
 * Turns a key number into display text by building a 13-character string and passing it through a
 * bit scrambler. Mask, fixed words, clock and latest second text share one static state, so
 * settings must be in place before a text is built. The scrambler draws its bit order from the two
 * walk functions.
 */
#include "model/key_text.h"

#include <QTime>
#include <vector>

#include "model/conversions.h"
#include "model/text_trim.h"

namespace model {

namespace {

struct KeyTextState {
  KeyCodeSettings settings;
  std::function<int()> clock;
  QString lastSecondText;
};

KeyTextState& State() {
  static KeyTextState state;
  return state;
}

int ClockSecond() {
  const auto& clock = State().clock;
  return clock ? clock() : QTime::currentTime().second();
}

}  // namespace

KeyCodeSettings& KeySettings() { return State().settings; }

// The mask is 16 bits wide, so the upper half of value passes through unchanged.
int32_t MaskKeySeed(int32_t value) { return value ^ KeySettings().KeyMask; }

void SetKeySecondsClock(std::function<int()> clock) { State().clock = std::move(clock); }

const QString& LastKeySecondText() { return State().lastSecondText; }

QString EnhancedKeyText(int32_t value) {
  State().lastSecondText = HexPadLong(ClockSecond(), 2);
  // 4 + 2 + 4 + 3 = 13 characters; fixed words of another total length make the scramble return
  // "".
  const QString text = HexPadLong(value % 65536, 4) + State().lastSecondText +
                       KeySettings().FixedWord4 + KeySettings().FixedWord3;
  return MatrixScrambleHex(text, 13);
}

bool MatrixWalkNext(int& byte, int& bit, int lastByte, int lastBit) {
  int sum = byte + bit;
  --bit;
  if (bit >= 0) {
    ++byte;
    if (byte <= lastByte) return true;
  }
  // The diagonal is used up: from (14, 6) with sum 20, the walk resumes at (12, 7) with sum 19.
  return MatrixWalkStep(sum, byte, bit, lastBit);
}

bool MatrixWalkStep(int& sum, int& byte, int& bit, int lastBit) {
  const int old = sum;
  --sum;
  if (sum < 0) return false;
  if (old <= lastBit) {
    byte = 0;
    bit = sum;
  } else {
    byte = sum - lastBit;
    bit = lastBit;
  }
  return true;
}

QString MatrixScrambleHex(const QString& text, int16_t length) {
  const QString t = RTrimAtNull(text);
  if (length <= 0 || t.size() != length) return {};

  // Interleave the two halves; an odd length keeps its last character last.
  const int half = length / 2;
  QString u;
  // With length 13 the order is t[0], t[6], t[1], t[7] and so on, then t[12].
  for (int i = 0; i < half; ++i) u += QString(t[i]) + t[i + half];
  if (length % 2 == 1) u += t[length - 1];

  // The characters, then the low and the high byte of their sum.
  std::vector<uint8_t> in(length + 2);
  unsigned sum = 0;
  for (int i = 0; i < length; ++i) {
    in[i] = static_cast<uint8_t>(u[i].toLatin1());
    sum += in[i];
  }
  in[length] = sum & 0xFF;
  in[length + 1] = (sum >> 8) & 0xFF;

  // Output bits in order, taken from the input along the diagonal walk.
  const int lastByte = length + 1, lastBit = 7;
  std::vector<uint8_t> out(length + 2, 0);
  int byte = lastByte, bit = lastBit;
  bool more = true;
  for (int i = 0; i <= lastByte && more; ++i) {
    for (int j = 0; j <= 7 && more; ++j) {
      // The first bit read, bit 7 of the last byte, lands in bit 0 of out[0].
      if ((in[byte] >> bit) & 1) out[i] |= static_cast<uint8_t>(1u << j);
      more = MatrixWalkNext(byte, bit, lastByte, lastBit);
    }
  }

  QString hex;
  for (uint8_t b : out) hex += HexPadLong(b, 2);
  return hex;
}

}  // namespace model
