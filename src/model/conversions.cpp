/*
 * Converts between stored numbers, indexes and texts without keeping state. Most out-of-range
 * input turns into a marker such as 0, 255 or an empty text, or is clamped, rather than raising an
 * error. The padded hex and octal texts share one digit routine, and text parsing goes through
 * TextToInt32, which alone decides whether a value fits.
 */
#include "model/conversions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "platform/numbers.h"

namespace model {

uint8_t IndexToByte(int16_t index, int limit) {
  if (index <= 0 || index > limit || index - 1 > 255) return 255;
  return static_cast<uint8_t>(index - 1);
}

// With a limit below 255, the "none" byte 255 from IndexToByte comes back as index 0.
int ByteToIndex(uint8_t value, int limit) { return value > limit ? 0 : value + 1; }

int32_t ValueToIndex(int32_t value, int32_t limit) {
  return value < 0 || value > limit ? 0 : value + 1;
}

// Unlike ValueToIndex, this does not test for negatives: -1 gives 0, but -5 gives -4.
int32_t ZeroBasedToOneBased(int32_t value, int16_t limit) { return value > limit ? 0 : value + 1; }

// Only the upper end is limited: with count 4, 9 becomes 3 and -1 stays -1.
int32_t ClampToCount(int16_t count, int32_t value) {
  return count <= 0 || value < count ? value : count - 1;
}

QString LongToTextOrEmpty(int32_t value) { return value < 0 ? QString() : QString::number(value); }

namespace {

// The digits of a value (a negative one as its 32-bit two's complement) in a
// base, left-padded with "0" to n digits or cut to their last n.
QString PadDigits(int32_t value, int base, int n) {
  if (n <= 0) return {};
  const QString digits = QString::number(static_cast<uint32_t>(value), base).toUpper();
  // The leading digits are dropped: 0x1234 with n = 2 gives "34".
  if (digits.size() >= n) return digits.right(n);
  return QString(n - digits.size(), u'0') + digits;
}

}  // namespace

QString HexPadLong(int32_t value, int n) { return PadDigits(value, 16, n); }

QString OctPadLong(int32_t value, int n) { return PadDigits(value, 8, n); }

QString HexPadDouble(double value, int n) {
  constexpr double kLow = std::numeric_limits<int32_t>::min();
  constexpr double kHigh = std::numeric_limits<int32_t>::max();
  // Clamping comes before the cast, which is undefined for values outside 32 bits. NaN needs its
  // own test, since fmax would return the lower bound for it.
  const double clamped = std::isnan(value) ? 0.0 : std::fmin(std::fmax(value, kLow), kHigh);
  return HexPadLong(static_cast<int32_t>(platform::RoundHalfEven(clamped)), n);
}

QString ByteToHex2(uint8_t value) { return HexPadLong(value, 2); }

QString DtmfCodeToDisplay(const QString& code) {
  QString out = code;
  out.replace(u'E', u'*').replace(u'F', u'#');
  return out;
}

QString DtmfDisplayToCode(const QString& text) {
  QString out = text;
  out.replace(u'*', u'E').replace(u'#', u'F');
  return out;
}

// Each digit is compared with the last character written, not the last one read, so "1111" becomes
// "1E1E": after an "E" the same digit is written out again.
QString EncodeToneRepeatCore(const QString& text) {
  if (text.isEmpty()) return {};
  const bool keepTail = text.startsWith(QLatin1String("E1"));
  QString out = text.left(1);
  for (qsizetype i = 1; i < text.size(); ++i) {
    const QChar c = text[i];
    // i is 0-based here: position i + 1 above 8 is copied as it is.
    if (keepTail && i + 1 > 8)
      out += c;
    else
      out += c == out.back() ? QChar(u'E') : c;
  }
  return out;
}

QString EncodeToneRepeat(const QString& text, const QString&) { return EncodeToneRepeatCore(text); }

bool IsBadIdText(const QString& text) { return !platform::IsNumeric(text) || text.size() > 8; }

int32_t TextToInt32(const QString& text, bool* ok) {
  const std::optional<double> value = platform::ParseNumber(text);
  // The bounds are half a unit wider so that rounding decides the edge: -2147483648.5 rounds to
  // the even -2147483648 and fits, while 2147483647.5 rounds up to 2147483648 and is refused
  // below.
  const bool fits = value && std::isfinite(*value) &&
                    *value >= std::numeric_limits<int32_t>::min() - 0.5 &&
                    *value <= std::numeric_limits<int32_t>::max() + 0.5;
  int64_t rounded = fits ? platform::RoundHalfEven(*value) : 0;
  const bool inRange = fits && rounded >= std::numeric_limits<int32_t>::min() &&
                       rounded <= std::numeric_limits<int32_t>::max();
  if (ok) *ok = inRange;
  return inRange ? static_cast<int32_t>(rounded) : 0;
}

int32_t ParseIntOrDefault(const QString& text, int32_t def) {
  bool ok = false;
  const int32_t value = TextToInt32(text, &ok);
  return ok ? value : def;
}

QString FileNameOfPath(const QString& path) {
  // Without a separator both searches give -1, so the cut starts at 0 and the whole text is
  // returned.
  const qsizetype cut = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
  return path.mid(cut + 1);
}

}  // namespace model
