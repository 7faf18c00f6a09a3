#include "platform/numbers.h"

#include <QLocale>
#include <algorithm>
#include <cfenv>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace platform {

namespace {

constexpr bool IsBlank(char32_t c) { return c == u' ' || c == u'\t'; }
constexpr bool IsDigit(char32_t c) { return c >= u'0' && c <= u'9'; }

// The grammar of a number over any run of code units: optional blanks and
// sign, digits with an optional ".", an optional exponent, optional blanks.
template <typename Text>
bool IsNumericText(const Text& text) {
  const auto at = [&text](size_t i) { return static_cast<char32_t>(text[i]); };
  size_t i = 0;
  const size_t n = static_cast<size_t>(text.size());
  while (i < n && IsBlank(at(i))) ++i;
  if (i < n && (at(i) == u'+' || at(i) == u'-')) ++i;
  size_t digits = 0;
  while (i < n && IsDigit(at(i))) ++i, ++digits;
  if (i < n && at(i) == u'.') {
    ++i;
    while (i < n && IsDigit(at(i))) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (at(i) == u'e' || at(i) == u'E')) {
    ++i;
    if (i < n && (at(i) == u'+' || at(i) == u'-')) ++i;
    size_t expDigits = 0;
    while (i < n && IsDigit(at(i))) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  while (i < n && IsBlank(at(i))) ++i;
  return i == n;
}

struct Utf16Units {
  QStringView text;
  qsizetype size() const { return text.size(); }
  char16_t operator[](size_t i) const { return text[static_cast<qsizetype>(i)].unicode(); }
};

struct ByteUnits {
  std::string_view text;
  size_t size() const { return text.size(); }
  unsigned char operator[](size_t i) const { return static_cast<unsigned char>(text[i]); }
};

}  // namespace

bool IsNumeric(QStringView text) { return IsNumericText(Utf16Units{text}); }

std::optional<double> ParseNumber(QStringView text) {
  if (!IsNumeric(text)) return std::nullopt;
  const QString t = text.trimmed().toString();
  bool ok = false;
  const double v = QLocale::c().toDouble(t, &ok);
  if (ok) return v;
  // Forms QLocale does not take ("+.5", "5.") still read as numbers.
  const std::string s = t.toStdString();
  char* end = nullptr;
  const double w = std::strtod(s.c_str(), &end);
  if (end == s.c_str()) return std::nullopt;
  return w;
}

std::optional<double> ParseNumber(std::string_view text) {
  // Plain digits, the usual cell, read in one pass; exact up to 15 digits.
  if (!text.empty() && text.size() <= 15) {
    int64_t v = 0;
    size_t i = 0;
    for (; i < text.size() && IsDigit(static_cast<unsigned char>(text[i])); ++i)
      v = v * 10 + (text[i] - '0');
    if (i == text.size()) return static_cast<double>(v);
  }
  if (!IsNumericText(ByteUnits{text})) return std::nullopt;
  size_t begin = 0, end = text.size();
  while (begin < end && IsBlank(static_cast<unsigned char>(text[begin]))) ++begin;
  while (end > begin && IsBlank(static_cast<unsigned char>(text[end - 1]))) --end;
  std::string_view t = text.substr(begin, end - begin);
  if (t.front() == '+') t.remove_prefix(1);
  // A whole number of up to 15 digits is exact as a double.
  const bool negative = t.front() == '-';
  const std::string_view digits = negative ? t.substr(1) : t;
  if (digits.size() <= 15 && std::all_of(digits.begin(), digits.end(), IsDigit)) {
    int64_t v = 0;
    for (const char c : digits) v = v * 10 + (c - '0');
    return negative ? -static_cast<double>(v) : static_cast<double>(v);
  }
  // Other numbers, read correctly rounded; a value beyond the range of a
  // double reads as the text form reads it.
  double v = 0;
  const auto r = std::from_chars(t.data(), t.data() + t.size(), v, std::chars_format::general);
  if (r.ec == std::errc() && r.ptr == t.data() + t.size()) return v;
  return ParseNumber(
      QStringView(QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()))));
}

double NumberOr(QStringView text, double def) {
  const auto v = ParseNumber(text);
  return v ? *v : def;
}

int64_t RoundHalfEven(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (x <= -9.2e18) return std::numeric_limits<int64_t>::min();
  // A whole value, the usual case, needs no rounding.
  const auto whole = static_cast<int64_t>(x);
  if (static_cast<double>(whole) == x) return whole;
  // nearbyint rounds in the current mode, which is to-nearest-even by default.
  const int old = std::fegetround();
  if (old != FE_TONEAREST) std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(x);
  if (old != FE_TONEAREST) std::fesetround(old);
  return static_cast<int64_t>(r);
}

std::optional<int64_t> WholeNumber(QStringView text, int64_t min, int64_t max) {
  const std::optional<double> value = ParseNumber(text);
  if (!value || !std::isfinite(*value)) return std::nullopt;
  const int64_t n = RoundHalfEven(*value);
  if (n < min || n > max) return std::nullopt;
  return n;
}

QString FormatNumber(double value, QStringView pattern) {
  // Count the pattern's digits: required integer digits and decimals.
  qsizetype dot = pattern.indexOf(u'.');
  const QStringView intPart = dot < 0 ? pattern : pattern.left(dot);
  const QStringView fracPart = dot < 0 ? QStringView() : pattern.mid(dot + 1);
  int minInt = 0;
  for (QChar c : intPart)
    if (c == u'0') ++minInt;
  int minFrac = 0, maxFrac = 0;
  for (QChar c : fracPart) {
    if (c == u'0') ++minFrac, ++maxFrac;
    if (c == u'#') ++maxFrac;
  }
  if (std::isnan(value) || std::isinf(value)) value = 0;

  // The value's decimal digits as it prints with 15 significant digits.
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
  // buf: d.dddddddddddddde[+-]xx
  std::string mant;
  mant += buf[0];
  mant.append(buf + 2, buf + 16);
  const int exp10 = std::atoi(buf + 17);
  // digits[i] has weight 10^(exp10 - i). Round at position of 10^-maxFrac.
  const int keep = exp10 + 1 + maxFrac;  // number of mantissa digits kept
  std::string digits;
  int intDigits = exp10 + 1;  // digits before the point
  if (keep < 0) {
    digits = "";
  } else if (keep >= static_cast<int>(mant.size())) {
    digits = mant + std::string(keep - mant.size(), '0');
  } else {
    digits = mant.substr(0, keep);
    if (mant[keep] >= '5') {
      // Round half away from zero on the decimal digits.
      int i = static_cast<int>(digits.size()) - 1;
      while (i >= 0 && digits[i] == '9') digits[i--] = '0';
      if (i >= 0) {
        ++digits[i];
      } else {
        digits.insert(digits.begin(), '1');
        ++intDigits;
      }
    }
  }
  // Split into integer and fraction digits.
  std::string ip, fp;
  if (intDigits > 0) {
    if (static_cast<int>(digits.size()) >= intDigits) {
      ip = digits.substr(0, intDigits);
      fp = digits.substr(intDigits);
    } else {
      ip = digits + std::string(intDigits - digits.size(), '0');
    }
  } else {
    fp = std::string(-intDigits, '0') + digits;
  }
  fp.resize(maxFrac, '0');
  while (static_cast<int>(fp.size()) > minFrac && fp.back() == '0') fp.pop_back();
  size_t firstNonZero = ip.find_first_not_of('0');
  ip = firstNonZero == std::string::npos ? std::string() : ip.substr(firstNonZero);
  if (static_cast<int>(ip.size()) < minInt) ip.insert(0, minInt - ip.size(), '0');
  bool allZero = ip.find_first_not_of('0') == std::string::npos &&
                 fp.find_first_not_of('0') == std::string::npos;
  std::string out = (value < 0 && !allZero) ? "-" : "";
  out += ip;
  if (!fp.empty()) out += "." + fp;
  return QString::fromStdString(out);
}

QString FormatSingle(float value, QStringView pattern) {
  if (!std::isfinite(value)) return FormatNumber(value, pattern);
  char buf[32];
  const auto end = std::to_chars(buf, buf + sizeof buf, static_cast<double>(value),
                                 std::chars_format::scientific, 6)
                       .ptr;
  double rounded = 0;
  std::from_chars(buf, end, rounded);
  return FormatNumber(rounded, pattern);
}

}  // namespace platform
