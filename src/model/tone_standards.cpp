/*
 * Translates between five-tone standard numbers, their names and their tone periods by linear
 * search of the constant tables. The user-defined standard is not in those tables, so its number
 * and language text are handled after them.
 */
#include "model/tone_standards.h"

#include "model/lang_text.h"
#include "model/text_trim.h"

namespace model {

namespace {

constexpr int kUserStandardPeriod = 70;

QString NameText(std::string_view name) {
  return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace

const FiveToneStandard* FindFiveToneStandard(const QString& name) {
  // Returns a pointer into the constant table, so it stays valid for the whole run.
  for (const FiveToneStandard& standard : kFiveToneStandards)
    if (name == NameText(standard.name)) return &standard;
  return nullptr;
}

int ToneLengthOfStandard(const QString& name) {
  const FiveToneStandard* standard = FindFiveToneStandard(name);
  return standard ? standard->period : kUserStandardPeriod;
}

QString FiveToneStandardName(int16_t standard) {
  if (standard >= 0 && standard < static_cast<int>(kFiveToneStandardNames.size()))
    return NameText(kFiveToneStandardNames[static_cast<size_t>(standard)]);
  if (standard == kUserFiveToneStandard) return LangText(3102);
  return {};
}

int16_t FiveToneStandardIndex(const QString& text) {
  const QString key = RTrimAtNull(text);
  for (size_t i = 0; i < kFiveToneStandardNames.size(); ++i)
    if (key == NameText(kFiveToneStandardNames[i])) return static_cast<int16_t>(i);
  // An unknown name gives 0, the same result as "ZVEI1", so a caller cannot tell the two apart.
  return key == LangText(3102) ? int16_t{kUserFiveToneStandard} : int16_t{0};
}

}  // namespace model
