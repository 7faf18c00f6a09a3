#pragma once

// Encryption keys: the mask that an enhanced key value carries in the radio
// memory image, and the scrambled 30-digit text under which an enhanced key is
// shown to the user.

#include <QString>
#include <cstdint>
#include <functional>

namespace model {

// The values the radio's maker fixes for the key mask and the two words of the
// enhanced-key text. They are not known to this program: the defaults are
// neutral (a zero mask leaves key values as they are) until the real values
// are set at start-up, before any radio transfer. The simulated radio of the
// tests uses the same settings.
struct KeyCodeSettings {
  // XORed into every enhanced key value on its way into and out of the image.
  uint16_t KeyMask = 0x0000;
  // The 4-letter and the 3-letter word of the enhanced-key text (ASCII letters).
  QString FixedWord4 = QStringLiteral("AAAA");
  QString FixedWord3 = QStringLiteral("AAA");
};

KeyCodeSettings& KeySettings();

// value XOR the key mask; its own inverse.
int32_t MaskKeySeed(int32_t value);

// The clock second (0 to 59) that EnhancedKeyText uses. Tests set a fixed one;
// an empty function restores the system clock.
void SetKeySecondsClock(std::function<int()> clock);

// The enhanced key shown as 30 upper-case hex digits. The text mixes in the
// clock second, so it changes from one second to the next.
QString EnhancedKeyText(int32_t value);
// The 2-digit hex second text of the latest EnhancedKeyText.
const QString& LastKeySecondText();

// The scramble of a text of `length` characters (after RTrimAtNull): the two
// halves interleaved, a 16-bit character sum appended, and the bits read out
// along the anti-diagonals of the byte x bit matrix. "" for any other length.
QString MatrixScrambleHex(const QString& text, int16_t length);

// The diagonal walk over the (byte, bit) cells of the matrix, from the cell
// (lastByte, lastBit) down to (0, 0). Both update their arguments in place and
// return false once the walk has ended.
bool MatrixWalkNext(int& byte, int& bit, int lastByte, int lastBit);
bool MatrixWalkStep(int& sum, int& byte, int& bit, int lastBit);

}  // namespace model
