#include "platform/numbers.h"

#include <QLocale>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace platform {

namespace {

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

}  // namespace

bool IsNumeric(QStringView text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && IsBlank(text[i])) ++i;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
  qsizetype digits = 0;
  while (i < n && text[i].isDigit() && text[i].unicode() < 0x80) ++i, ++digits;
  if (i < n && text[i] == u'.') {
    ++i;
    while (i < n && text[i].isDigit() && text[i].unicode() < 0x80) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < n && (text[i] == u'e' || text[i] == u'E')) {
    ++i;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) ++i;
    qsizetype expDigits = 0;
    while (i < n && text[i].isDigit() && text[i].unicode() < 0x80) ++i, ++expDigits;
    if (expDigits == 0) return false;
  }
  while (i < n && IsBlank(text[i])) ++i;
  return i == n;
}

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

double NumberOr(QStringView text, double def) {
  const auto v = ParseNumber(text);
  return v ? *v : def;
}

int64_t RoundHalfEven(double x) {
  if (std::isnan(x)) return 0;
  if (x >= 9.2e18) return std::numeric_limits<int64_t>::max();
  if (x <= -9.2e18) return std::numeric_limits<int64_t>::min();
  // nearbyint rounds in the current mode, which is to-nearest-even by default.
  const int old = std::fegetround();
  if (old != FE_TONEAREST) std::fesetround(FE_TONEAREST);
  const double r = std::nearbyint(x);
  if (old != FE_TONEAREST) std::fesetround(old);
  return static_cast<int64_t>(r);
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

}  // namespace platform
