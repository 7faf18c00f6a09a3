#pragma once

#include <QString>
#include <cstdint>

namespace model {

// Number of band codes this program knows (0 to 12).
inline constexpr int kBandCodeCount = 13;

// The one-line band text of a code; "" for any other code.
QString GetBandText(int16_t code);
// The code whose one-line text equals the text exactly; 0 for any other text.
int16_t GetBandCode(const QString& text);
// The band's display lines joined by CR LF; "" for any other code.
QString BandRangeText(int16_t code);

// Fills the band limits of the model globals from their BandText. Returns false,
// leaving the limits as they were, when the text does not have the form
// "low - high MHz" in every range.
bool ParseBandLimits();

// The model word held in a fixed-length text field (RTrimAtNull of the field).
QString ModelNameText(const QString& field);
// "V102" gives "V1.02": a point before the last two characters.
QString FormatVersionText(const QString& version);

// Sets the model globals to their start-up values for the edition in force.
void InitModelGlobals();

}  // namespace model
