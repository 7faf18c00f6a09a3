#pragma once

#include <QString>
#include <QStringView>
#include <cstdint>
#include <optional>
#include <string_view>

namespace platform {

// Whether the text reads as a number: optional blanks and sign, digits with an
// optional decimal point ("." only), an optional exponent with E or e, optional
// trailing blanks. Nothing else is a number ("1D2", "&H10", "1,000", "").
bool IsNumeric(QStringView text);
// The value of a numeric text; nullopt when IsNumeric is false.
std::optional<double> ParseNumber(QStringView text);
// The same rule for a text held as single bytes (ANSI or ASCII), without
// building a QString: plain whole numbers and ordinary decimals are read
// directly, anything else as ParseNumber(QStringView) reads it.
std::optional<double> ParseNumber(std::string_view text);
// The value of a numeric text, or def when it is not numeric.
double NumberOr(QStringView text, double def);

// Rounds to the nearest integer, halves to even, as the original's integer
// conversions do. Values out of the 64-bit range saturate.
int64_t RoundHalfEven(double x);

// The whole number a numeric text gives, rounded half to even ("3.5" is 4,
// "1e2" is 100); nullopt when the text is no number or the value lies outside
// min to max.
std::optional<int64_t> WholeNumber(QStringView text, int64_t min, int64_t max);

// Formats with a numeric pattern of the original's Format: "0" is a required
// digit, "#" an optional one, "." the decimal point (always "."). Ties round
// away from zero on the decimal digits of the value (as it prints with 15
// significant digits), so 0.125 with "0.00" gives "0.13".
// Supported: patterns of '#', '0' and one optional '.', e.g. "#0.00000", "#0.0",
// "0.0", "#00.00", "#0.00", "0", "#0".
QString FormatNumber(double value, QStringView pattern);
// A 32-bit float through the same patterns: first rounded to the 7 significant
// digits a float holds, so 400.0125f shows "400.01250" with "#0.00000", not
// the "400.01251" of its binary value.
QString FormatSingle(float value, QStringView pattern);

}  // namespace platform
