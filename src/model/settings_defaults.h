#pragma once

// The settings records as new data gives them, for the readers and fittings
// that bring a value into range with its field's default. A field that no
// initialiser sets has the default 0.

#include <array>
#include <memory>

#include "model/data_set.h"

namespace model {

struct SettingsDefaults {
  FileHeader header;  // its settings records; the model word and band are not set
  ToneTipData toneTip;
  APRSData aprs;
  std::array<double, 4> autoRepFreq;
  PowerOnChannel powerOn;
  std::array<Tone2DecodeData, kTone2DecodeCount> tone2Decode;
};

// Runs the settings initialisers (through the seams, so an edition's own
// defaults apply) and gives what they set. The working set is left exactly as
// it was.
std::unique_ptr<SettingsDefaults> MakeSettingsDefaults();

}  // namespace model
