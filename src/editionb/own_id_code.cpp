#include "editionb/own_id_code.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string_view>

#include "platform/numbers.h"

namespace editionb {

namespace {

constexpr qsizetype kTone5CodeWidth = 7;
constexpr qsizetype kDtmfCodeWidth = 3;
constexpr qsizetype kLeastDigits = 3;

QByteArrayView Trimmed(QByteArrayView text) {
  // The editor's text may end at a 0 character.
  if (const qsizetype zero = text.indexOf('\0'); zero >= 0) text = text.first(zero);
  return text.trimmed();
}

// A number rounded to a whole number, written with at least three digits and
// cut to the field.
OwnIdCode FromNumber(QByteArrayView text, qsizetype width) {
  OwnIdCode result;
  const std::optional<double> number =
      platform::ParseNumber(std::string_view(text.data(), static_cast<size_t>(text.size())));
  if (!number) return result;
  const int64_t whole = platform::RoundHalfEven(*number);
  if (whole > std::numeric_limits<int32_t>::max() || whole < std::numeric_limits<int32_t>::min()) {
    result.beyond32 = true;
    return result;
  }
  if (whole < 0) return result;
  const QByteArray digits = QByteArray::number(whole).rightJustified(kLeastDigits, '0');
  result.cut = digits.size() > width;
  result.code = digits.left(width);
  return result;
}

}  // namespace

OwnIdCode Format5ToneOwnIdCode(QByteArrayView text) {
  const QByteArrayView t = Trimmed(text);
  const bool digitsOnly =
      !t.isEmpty() && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
  if (!digitsOnly) return FromNumber(t, kTone5CodeWidth);
  OwnIdCode result;
  // The digits' value as FromNumber tests it: beyond 32 bits cannot be read.
  const std::optional<double> number =
      platform::ParseNumber(std::string_view(t.data(), static_cast<size_t>(t.size())));
  if (number && *number > std::numeric_limits<int32_t>::max()) {
    result.beyond32 = true;
    return result;
  }
  result.cut = t.size() > kTone5CodeWidth;
  result.code = t.first(std::min(t.size(), kTone5CodeWidth)).toByteArray();
  result.code = result.code.rightJustified(kLeastDigits, '0');
  return result;
}

OwnIdCode FormatDtmfOwnIdCode(QByteArrayView text) {
  return FromNumber(Trimmed(text), kDtmfCodeWidth);
}

}  // namespace editionb
