/*
 * Formats, limits and rounds frequencies in MHz, and measures or cuts text by its ANSI byte
 * length. The band tests come in pairs: one function returns the replacement value or nullopt
 * silently, and its partner shows the warning box before using that value. The limits are read
 * from the model's globals on each call.
 */
#include "model/text_helpers.h"

#include <cmath>
#include <optional>

#include "model/lang_text.h"
#include "model/model_globals.h"
#include "platform/codec.h"
#include "platform/notifier.h"
#include "platform/numbers.h"

namespace model {

namespace {

QString DigitsOf(int64_t value, int width) {
  return QStringLiteral("%1").arg(value, width, 10, QLatin1Char('0'));
}

void WarnOutOfBand() {
  platform::MsgBox(LangText(2001), platform::Buttons::Ok, platform::Icon::Warning);
}

}  // namespace

QString FormatHundredths6(double mhz) { return DigitsOf(platform::RoundHalfEven(mhz * 100), 6); }

QString FormatFreq8(double mhz) { return DigitsOf(platform::RoundHalfEven(mhz * 100000), 8); }

std::optional<double> OutOfFmBand(double x) {
  const ModelGlobals& g = Globals();
  if (x < g.FmLow) return g.FmLow;
  if (x > g.FmHigh) return g.FmHigh;
  // NaN makes both comparisons above false, so only this negated test catches it.
  if (!(x >= g.FmLow)) return g.FmLow;  // not a number
  return std::nullopt;
}

double ClampFmFreq(double x) {
  const std::optional<double> limit = OutOfFmBand(x);
  if (!limit) return x;
  WarnOutOfBand();
  return *limit;
}

QString FormatFmFreq(const QString& value) {
  const auto v = platform::ParseNumber(value);
  if (!v) return {};
  return platform::FormatNumber(ClampFmFreq(*v), u"#0.00");
}

bool InRange(double low, double high, double x) { return low <= x && x <= high; }

double NearestValue(std::span<const double> values, double x) {
  if (values.empty()) return 0;
  double distance = 999;
  size_t index = 0;
  for (size_t i = 0; i < values.size(); ++i) {
    // Strictly less keeps the earlier of two equally near values; a NaN x never passes, leaving
    // index 0.
    if (std::fabs(values[i] - x) < distance) {
      distance = std::fabs(values[i] - x);
      index = i;
    }
  }
  return values[index];
}

double RoundFreq50Hz(double x) {
  const int64_t units = platform::RoundHalfEven(x * 100000);
  // One unit is 10 Hz, so 50 Hz is 5 units. Adding 5 before the second % keeps r within 0 to 4 for
  // negative units too. For 440.00003, units is 44000003 and r is 3, so 2 units are added, giving
  // 440.00005; r of 2 would go down instead.
  const int r = static_cast<int>(((units % 5) + 5) % 5);
  if (r == 0) return x;
  if (r <= 2) return x - r / 100000.0;
  return x + (5 - r) / 100000.0;
}

std::optional<double> OutOfBandFreq(double x, double def, bool isReceive) {
  const BandLimits& l = Globals().Limits;
  const double* low = isReceive ? l.rxLow : l.txLow;
  const double* high = isReceive ? l.rxHigh : l.txHigh;
  for (int band = 0; band < 2; ++band)
    if (InRange(low[band], high[band], x)) return std::nullopt;
  // A default of 0 means there is none; any other is returned without being tested against the
  // limits.
  if (def != 0) return def;
  const double limits[4] = {low[0], high[0], low[1], high[1]};
  return NearestValue(limits, x);
}

double CheckBandFreq(double x, double def, bool isReceive) {
  const std::optional<double> allowed = OutOfBandFreq(x, def, isReceive);
  // Only an accepted x is rounded to the 50 Hz step; a replacement is returned as it stands.
  if (!allowed) return RoundFreq50Hz(x);
  WarnOutOfBand();
  return *allowed;
}

QString FormatBandFreq(const QString& text, double def, bool isReceive) {
  const auto v = platform::ParseNumber(text);
  if (v) return platform::FormatNumber(CheckBandFreq(*v, def, isReceive), u"#0.00000");
  return platform::FormatNumber(isReceive ? def : Globals().Limits.txLow[0], u"#0.00000");
}

bool TextTooLong(const QString& text, int limit) {
  if (text.isEmpty()) return false;
  return platform::AnsiLength(text) > limit;
}

QString CutTextBytes(const QString& text, int n) {
  if (text.isEmpty() || n <= 0) return {};
  const QByteArray bytes = platform::ToAnsi(text);
  // Text that fits is returned itself, not decoded back from its ANSI bytes.
  if (bytes.size() <= n) return text;
  // Keep whole characters only.
  return platform::FromAnsi(
      bytes.left(platform::AnsiFitLength(bytes.constData(), bytes.size(), n)));
}

}  // namespace model
