#pragma once

// The five-tone standards a 5-tone code or own ID is sent in (ToneSet,
// UncodeToneSet). Standards 0 to 14 are the published ones, named by fixed
// English texts; standard 15 is the user-defined one (DefineTS), whose name
// is language text 3102. One table for the list import and the five-tone dialog.

#include <array>
#include <string_view>

namespace model {

inline constexpr std::array<std::string_view, 15> kFiveToneStandardNames = {
    "ZVEI1", "ZVEI2", "ZVEI3",       "PZVEI", "DZVEI", "PDZVEI", "CCIR1", "CCIR2",
    "PCCIR", "EEA",   "EURO SIGNAL", "NATEL", "MODAT", "CCITT",  "EIA"};

// The number of the user-defined standard.
inline constexpr int kUserFiveToneStandard = 15;

}  // namespace model
