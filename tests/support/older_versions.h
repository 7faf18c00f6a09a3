#pragma once

// What a data file of an older version gives the fields it does not hold,
// written out by hand for each edition: a data set as its current version
// reads it, brought to what the same data written in version v read back.

#include <array>

#include "model/data_set.h"

namespace testsupport {

// The receive limits of band 0, which a file older than the auto-repeater
// limits gives when band 0 is in force (new data's band).
inline constexpr std::array<double, 4> kBandZeroLimits = {136.0, 174.0, 400.0, 480.0};

// The APRS settings of a payload without the APRS section.
void SetAprsDefaults(model::APRSData& a);

// Edition A's payload of version v (1231 to 1243).
void ApplyOlderDefaultsA(model::DataSet& e, int v);
// Brenlow's payload of version v (1230 to 1244; 1230 is the tag "V1230").
void ApplyOlderDefaultsB(model::DataSet& e, int v);

}  // namespace testsupport
