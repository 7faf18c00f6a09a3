#include "fuzz/files/value_texts.h"

#include <locale.h>
#include <stdlib.h>

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace fuzz::valuetexts {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The text without the blanks around it.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// Whether the text is a sign, digits with an optional point (a digit on at
// least one side) and an optional exponent, and nothing else.
bool IsNumberText(std::string_view t) {
  size_t i = 0;
  const auto digits = [&t, &i] {
    const size_t from = i;
    while (i < t.size() && IsDigit(t[i])) ++i;
    return i - from;
  };
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
  size_t mantissa = digits();
  if (i < t.size() && t[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < t.size() && (t[i] == 'E' || t[i] == 'e')) {
    ++i;
    if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  return i == t.size();
}

// The "C" locale, so that "." is the point whatever the process's locale says.
locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
  return c;
}

// Nearest integer, a half to the even neighbour; exact for every double.
double RoundHalfToEven(double v) {
  const double below = std::floor(v);
  const double rest = v - below;  // exact for every double
  if (rest < 0.5) return below;
  if (rest > 0.5) return below + 1;
  return std::fmod(below, 2.0) == 0 ? below : below + 1;
}

bool IsLeadByte(unsigned char b) { return b >= 0x81 && b <= 0xFE; }
bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFE && b != 0x7F; }

}  // namespace

std::optional<double> ReadNumber(std::string_view text) {
  const std::string t(Trimmed(text));
  if (!IsNumberText(t)) return std::nullopt;
  const double v = strtod_l(t.c_str(), nullptr, CLocale());
  if (!std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<int64_t> ReadWhole(std::string_view text, int64_t low, int64_t high) {
  const std::optional<double> v = ReadNumber(text);
  if (!v) return std::nullopt;
  const double n = RoundHalfToEven(*v);
  // Compared as reals first: a value far beyond 64 bits has no integer to cast to.
  if (n < static_cast<double>(low) || n > static_cast<double>(high)) return std::nullopt;
  return static_cast<int64_t>(n);
}

std::optional<double> ReadReal(std::string_view text, bool single) {
  const std::optional<double> v = ReadNumber(text);
  if (!v || !single) return v;
  if (std::fabs(*v) > static_cast<double>(FLT_MAX)) return std::nullopt;
  return static_cast<double>(static_cast<float>(*v));
}

size_t FitLength(std::string_view value, size_t width) {
  size_t n = 0;
  while (n < value.size()) {
    const bool pair = IsLeadByte(static_cast<unsigned char>(value[n])) && n + 1 < value.size() &&
                      IsTrailByte(static_cast<unsigned char>(value[n + 1]));
    const size_t next = n + (pair ? 2 : 1);
    if (next > width) break;
    n = next;
  }
  return n;
}

std::string FitText(std::string_view value, size_t width) {
  const size_t n = FitLength(value, width);
  std::string field(value.substr(0, n));
  field.resize(width, ' ');
  return field;
}

std::string NumberText(double value, int digits) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", digits, value);
  return buf;
}

}  // namespace fuzz::valuetexts
