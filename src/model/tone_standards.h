#pragma once

// The five-tone standards a 5-tone code or own ID is sent in (ToneSet,
// UncodeToneSet). Standards 0 to 14 are the published ones, named by fixed
// English texts; standard 15 is the user-defined one (DefineTS), whose name
// is language text 3102. One table for the list import and the five-tone dialog.

#include <QString>
#include <array>
#include <cstdint>
#include <string_view>

namespace model {

inline constexpr std::array<std::string_view, 15> kFiveToneStandardNames = {
    "ZVEI1", "ZVEI2", "ZVEI3",       "PZVEI", "DZVEI", "PDZVEI", "CCIR1", "CCIR2",
    "PCCIR", "EEA",   "EURO SIGNAL", "NATEL", "MODAT", "CCITT",  "EIA"};

// The number of the user-defined standard.
inline constexpr int kUserFiveToneStandard = 15;

// A published standard: its name, the frequency of each tone digit 0 to F in
// Hz as the tone table shows it ("" where the standard has no such tone), and
// its tone period in ms.
struct FiveToneStandard {
  std::string_view name;
  std::array<std::string_view, 16> tones;
  int period;
};

// The published standards, in standard-number order.
// clang-format off
inline constexpr std::array<FiveToneStandard, 15> kFiveToneStandards = {{
    {"ZVEI1", {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200",
               "2800", "810", "970", "885", "2600", "680"}, 70},
    {"ZVEI2", {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200",
               "885", "810", "740", "680", "970", "2600"}, 70},
    {"ZVEI3", {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000",
               "885", "", "", "", "2400", ""}, 70},
    {"PZVEI", {"2400", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000", "2200",
               "970", "810", "2800", "885", "2600", "680"}, 70},
    {"DZVEI", {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000",
               "825/885", "740", "2600", "885", "2400", "680"}, 70},
    {"PDZVEI", {"2200", "970", "1060", "1160", "1270", "1400", "1530", "1670", "1830", "2000",
                "825", "886", "2600", "856", "2400", ""}, 70},
    {"CCIR1", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
               "2400", "930", "2247", "991", "2110", "1055"}, 100},
    {"CCIR2", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
               "2400", "930", "2247", "991", "2110", "1055"}, 70},
    {"PCCIR", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
               "1050", "930", "2400", "991", "2110", ""}, 100},
    {"EEA", {"1981", "1124", "1197", "1275", "1358", "1446", "1540", "1640", "1747", "1860",
             "1055", "930", "2400", "991", "2110", "2247"}, 40},
    {"EURO SIGNAL", {"979.8", "903.1", "832.5", "767.4", "707.4", "652.0", "601.0", "554.0",
                     "510.7", "470.8", "", "", "", "", "1062.9", ""}, 100},
    {"NATEL", {"1633", "631", "697", "770", "852", "941", "1040", "1209", "1336", "1477",
               "1995", "571", "2205", "2437", "1805", "2694"}, 70},
    {"MODAT", {"637.5", "787.5", "937.5", "1087.5", "1237.5", "1387.5", "1537.5", "1687.5",
               "1837.5", "1987.5", "", "", "", "", "487.5", ""}, 40},
    {"CCITT", {"400.0", "697.0", "770.0", "852.0", "941.0", "1209.0", "1335.0", "1477.0",
               "1663.0", "1800.0", "1900.0", "2000.0", "2100.0", "2200.0", "2300.0", "0.0"}, 70},
    {"EIA", {"600.0", "741.0", "882.0", "1023.0", "1164.0", "1305.0", "1446.0", "1587.0",
             "1728.0", "1869.0", "2151.0", "2433.0", "2010.0", "2292.0", "459.0", "1091.0"}, 33},
}};
// clang-format on

constexpr bool SameStandardNames() {
  for (size_t i = 0; i < kFiveToneStandardNames.size(); ++i)
    if (kFiveToneStandards[i].name != kFiveToneStandardNames[i]) return false;
  return true;
}
static_assert(SameStandardNames(), "the tone tables follow the standard numbers");

// The published standard whose name equals the text exactly (case and blanks
// count); nullptr for any other text, which stands for the user-defined one.
const FiveToneStandard* FindFiveToneStandard(const QString& name);

// The default tone period of a standard named by its text: the published
// standard's period, 70 ms for any other text.
int ToneLengthOfStandard(const QString& name);

// The name of a five-tone standard: 0 to 14 the published names, 15 language
// text 3102; "" for any other number.
QString FiveToneStandardName(int16_t standard);
// The standard whose name equals the text (trailing blanks ignored, case
// counts), the published names first; 0 when none does.
int16_t FiveToneStandardIndex(const QString& text);

}  // namespace model
