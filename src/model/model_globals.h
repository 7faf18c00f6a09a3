#pragma once

#include <QString>
#include <cstdint>

namespace model {

// Receive and transmit limits of the two bands, in MHz.
struct BandLimits {
  // Index 0 is band 0 (UHF), index 1 band 1 (VHF).
  double rxLow[2] = {400.0, 136.0};
  double rxHigh[2] = {480.0, 174.0};
  double txLow[2] = {400.0, 136.0};
  double txHigh[2] = {480.0, 174.0};
};

// The model's constants and the model facts of the current data.
struct ModelGlobals {
  // Model word of the current data (the product word at start-up).
  QString CurModelWord;
  // Radio version word of the current data.
  QString CurModelVersion = QStringLiteral("V102");
  // Band code of the current data, 0 to 12.
  int16_t CurBandCode = 0;
  // One-line band text of the limits in force.
  QString BandText = QStringLiteral("UHF{400 - 480 MHz} VHF{136 - 174 MHz}");
  BandLimits Limits;
  double FmLow = 76.0;
  double FmHigh = 108.0;
  // "language/" followed by the language file name.
  QString LanguageFilePath = QStringLiteral("language/english.ini");
  // 1 English, 2 Simplified Chinese, 3 Traditional Chinese.
  int16_t LanguageIndex = 1;
  // The system locale as the original's hexadecimal locale id ("804", "404", "409").
  QString SystemLcidHex = QStringLiteral("409");
  int16_t OsMajorVersion = 0;
};

ModelGlobals& Globals();

// The radio version word this program writes and expects.
inline constexpr const char* kModelVersionWord = "V102";
// The default band text (band code 0).
inline constexpr const char* kDefaultBandText = "UHF{400 - 480 MHz} VHF{136 - 174 MHz}";

}  // namespace model
