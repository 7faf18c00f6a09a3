/*
 * Converts between the text of a node value and a number or fixed-width byte field. The writers
 * use std::to_chars, so the locale cannot change the decimal point; the number readers parse and
 * check first, and give the caller nothing for a text that fails.
 */
#include "sistermodels/std_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/codec.h"
#include "platform/numbers.h"

namespace sistermodels {

std::string StdNumberText(double value, int digits) {
  if (!std::isfinite(value)) return "0";
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, digits);
  std::string text(buf, r.ptr);
  std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

std::string StdIntegerText(int64_t value) {
  char buf[24];
  const auto r = std::to_chars(buf, buf + sizeof buf, value);
  return std::string(buf, r.ptr);
}

std::optional<int64_t> ReadStdInteger(std::string_view text, StdForm form) {
  int64_t low = std::numeric_limits<int32_t>::min();
  int64_t high = std::numeric_limits<int32_t>::max();
  if (form == StdForm::Byte) {
    low = 0;
    high = 255;
  } else if (form == StdForm::Int16) {
    low = std::numeric_limits<int16_t>::min();
    high = std::numeric_limits<int16_t>::max();
  }
  const std::optional<double> v = platform::ParseNumber(text);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  // The range check follows the rounding: as a Byte, "255.4" gives 255 and passes, while "255.5"
  // goes to the even 256 and is refused.
  const int64_t n = platform::RoundHalfEven(*v);
  if (n < low || n > high) return std::nullopt;
  return n;
}

std::optional<double> ReadStdReal(std::string_view text, StdForm form) {
  const std::optional<double> v = platform::ParseNumber(text);
  if (!v || !std::isfinite(*v)) return std::nullopt;
  if (form == StdForm::Single) {
    if (std::fabs(*v) > std::numeric_limits<float>::max()) return std::nullopt;
    // Narrowing here drops the digits a float cannot hold, so the caller gets the rounded value
    // even though the return type is double.
    return static_cast<float>(*v);
  }
  return v;
}

void ReadStdText(std::string_view value, char* field, size_t width) {
  const auto n = static_cast<size_t>(platform::AnsiFitLength(
      value.data(), static_cast<qsizetype>(value.size()), static_cast<qsizetype>(width)));
  std::memcpy(field, value.data(), n);
  std::memset(field + n, ' ', width - n);
}

}  // namespace sistermodels
