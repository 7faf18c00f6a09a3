/*
 * Builds the information box's text line by line from a published standard's tone strings or from
 * stored tenths of a hertz, which are turned into text with integer arithmetic alone.
 */
#include "signalling/tone_standard_table.h"

#include <cstdlib>

#include "model/lang_text.h"
#include "model/tone_standards.h"

namespace signalling {

namespace {

constexpr char kDigits[] = "0123456789ABCDEF";
const QString kLineEnd = QStringLiteral("\r\n");

QString Option(int id) { return model::LangText(id, QStringLiteral("OPTION")); }

}  // namespace

QString UserToneText(int16_t tenths) {
  // Widening before abs matters at -32768, whose magnitude does not fit an int16_t.
  const int magnitude = std::abs(static_cast<int>(tenths));
  QString text = tenths < 0 ? QStringLiteral("-") : QString();
  if (magnitude >= 10) text += QString::number(magnitude / 10);
  // The remainder is the single decimal: -125 gives "-", then 12, then ".5", so "-12.5".
  return text + u'.' + QString::number(magnitude % 10);
}

QString ToneStandardTableText(const QString& name, const std::array<int16_t, 16>& defineTS) {
  const model::FiveToneStandard* standard = model::FindFiveToneStandard(name);
  QString text = name + kLineEnd;
  text += Option(60085) + QStringLiteral("(Hz)") + kLineEnd;
  for (size_t digit = 0; digit < 16; ++digit) {
    QString frequency;
    if (standard) {
      const std::string_view tone = standard->tones[digit];
      // The length is passed along because a string_view need not end in a null character.
      frequency = QString::fromLatin1(tone.data(), static_cast<qsizetype>(tone.size()));
    } else {
      frequency = UserToneText(defineTS[digit]);
    }
    text += QLatin1Char(kDigits[digit]) + QStringLiteral(" ") + frequency + kLineEnd;
  }
  text += Option(60086) + QStringLiteral("(ms) ") +
          QString::number(model::ToneLengthOfStandard(name)) + kLineEnd;
  text += Option(60087) + QStringLiteral(" A") + kLineEnd;
  text += Option(60088) + QStringLiteral(" E") + kLineEnd;
  return text;
}

}  // namespace signalling
