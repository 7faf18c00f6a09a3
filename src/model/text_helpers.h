#pragma once

#include <QString>
#include <optional>
#include <span>

namespace model {

// x × 100 rounded (halves to even) as 6 digits with leading zeros: 88.0 gives "008800".
QString FormatHundredths6(double mhz);
// x × 100000 rounded (halves to even) as 8 digits: 440.0 gives "44000000".
QString FormatFreq8(double mhz);

// The FM band's nearer limit for an x outside it (or not a number); nullopt
// for an x inside it. ClampFmFreq without the warning.
std::optional<double> OutOfFmBand(double x);
// x kept inside the FM band; a value outside warns (text 2001) and gives the nearer limit.
double ClampFmFreq(double x);
// "" when the value is not numeric; else ClampFmFreq of it formatted "#0.00".
QString FormatFmFreq(const QString& value);
bool InRange(double low, double high, double x);
// The element nearest to x; the first of equally near ones; the first element
// when none is nearer than 999. 0 for an empty list.
double NearestValue(std::span<const double> values, double x);
// x moved to the nearest multiple of 50 Hz.
double RoundFreq50Hz(double x);
// The value that stands for an x outside the receive or transmit limits of
// both bands: the default, or the nearest limit when the default is 0;
// nullopt for an x inside them. The band rule of CheckBandFreq without the
// warning and the rounding.
std::optional<double> OutOfBandFreq(double x, double def, bool isReceive);
// x tested against the receive or transmit limits of both bands; outside them a
// warning (text 2001) and the default, or the nearest limit when the default is 0.
double CheckBandFreq(double x, double def, bool isReceive);
// CheckBandFreq of a text, formatted "#0.00000"; a text that is not numeric
// gives the default (receive) or the UHF transmit lower limit, without a warning.
QString FormatBandFreq(const QString& text, double def, bool isReceive);

// True when the text's ANSI byte length exceeds the limit; false for "".
bool TextTooLong(const QString& text, int limit);
// The first n ANSI bytes of the text, decoded back (a cut double-byte character is dropped).
QString CutTextBytes(const QString& text, int n);

}  // namespace model
