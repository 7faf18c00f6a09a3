/*
 * Turns band codes into texts and band texts into numeric limits. The table of texts is the common
 * source: a code is an index into it, and the display lines are cut out of its entries by Between.
 * ParseBandLimits works on the BandText of the model globals instead, and InitModelGlobals sets
 * that text before calling it.
 */
#include "model/band.h"

#include <QStringList>

#include "model/edition.h"
#include "model/model_globals.h"
#include "model/text_trim.h"
#include "platform/numbers.h"

namespace model {

namespace {

// The position is the band code, so reordering entries changes the meaning of stored codes. The
// UHF{, VHF{, Rx( and Tx( marks are what the functions below search for.
const char* const kBandTexts[kBandCodeCount] = {
    "UHF{400 - 480 MHz} VHF{136 - 174 MHz}",
    "UHF{400 - 480 MHz} VHF{144 - 146 MHz}",
    "UHF{430 - 440 MHz} VHF{136 - 174 MHz}",
    "UHF{430 - 440 MHz} VHF{144 - 146 MHz}",
    "UHF{440 - 480 MHz} VHF{136 - 174 MHz}",
    "UHF{440 - 480 MHz} VHF{144 - 146 MHz}",
    "UHF{446 - 447 MHz} VHF{136 - 174 MHz}",
    "UHF{446 - 447 MHz} VHF{144 - 146 MHz}",
    "UHF{400 - 470 MHz} VHF{136 - 174 MHz}",
    "UHF{430 - 432 MHz} VHF{144 - 146 MHz}",
    "UHF{Rx(400 - 480 MHz) Tx(430 - 450 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 148 MHz)}",
    "UHF{Rx(400 - 480 MHz) Tx(430 - 440 MHz)} VHF{Rx(136 - 174 MHz) Tx(144 - 146 MHz)}",
    "UHF{403 - 470 MHz} VHF{136 - 174 MHz}",
};

// The text between open and the next close after it; null when open is absent.
QString Between(const QString& text, const QString& open, const QString& close) {
  const qsizetype a = text.indexOf(open);
  if (a < 0) return {};
  const qsizetype start = a + open.size();
  const qsizetype b = text.indexOf(close, start);
  // Without a closing mark the rest of the text is taken.
  return b < 0 ? text.mid(start) : text.mid(start, b - start);
}

// "low - high MHz" into its two limits.
bool ParseRange(const QString& range, double* low, double* high) {
  // In "400 - 480 MHz" the dash is at 4 and MHz at 10: the first 4 characters give 400, and the 5
  // between the marks give 480.
  const qsizetype dash = range.indexOf(u'-');
  const qsizetype mhz = range.indexOf(QStringLiteral("MHz"));
  // A missing MHz is -1, which is less than the dash's position, so the second test catches it
  // too.
  if (dash < 0 || mhz < dash) return false;
  const auto lo = platform::ParseNumber(range.left(dash).trimmed());
  const auto hi = platform::ParseNumber(range.mid(dash + 1, mhz - dash - 1).trimmed());
  // The outputs are written after both numbers have parsed, so a failed call leaves them
  // untouched.
  if (!lo || !hi) return false;
  *low = *lo;
  *high = *hi;
  return true;
}

// One band's part: "Rx(...) Tx(...)" or a single range for both.
bool ParseBandPart(const QString& part, double* rxLow, double* rxHigh, double* txLow,
                   double* txHigh) {
  if (part.contains(QStringLiteral("Rx("))) {
    // When the Tx range fails, the Rx outputs have already been written; the caller therefore
    // passes a local structure.
    return ParseRange(Between(part, QStringLiteral("Rx("), QStringLiteral(")")), rxLow, rxHigh) &&
           ParseRange(Between(part, QStringLiteral("Tx("), QStringLiteral(")")), txLow, txHigh);
  }
  if (!ParseRange(part, rxLow, rxHigh)) return false;
  *txLow = *rxLow;
  *txHigh = *rxHigh;
  return true;
}

}  // namespace

QString GetBandText(int16_t code) {
  if (code < 0 || code >= kBandCodeCount) return {};
  return QString::fromLatin1(kBandTexts[code]);
}

int16_t GetBandCode(const QString& text) {
  for (int16_t code = 0; code < kBandCodeCount; ++code)
    if (text == QLatin1String(kBandTexts[code])) return code;
  // Code 0 is also a real band, so the result alone does not tell an unknown text from the first
  // entry.
  return 0;
}

QString BandRangeText(int16_t code) {
  const QString text = GetBandText(code);
  if (text.isEmpty()) return {};
  const QString uhf = Between(text, QStringLiteral("UHF{"), QStringLiteral("}"));
  const QString vhf = Between(text, QStringLiteral("VHF{"), QStringLiteral("}"));
  QStringList lines;
  // The UHF part decides the form for both bands. Code 10 gives four lines, from "UHF Rx(400 - 480
  // MHz)" to "VHF Tx(144 - 148 MHz)"; code 0 gives two.
  if (uhf.contains(QStringLiteral("Rx("))) {
    for (const auto& [name, part] : {std::pair{QStringLiteral("UHF"), uhf},
                                     std::pair{QStringLiteral("VHF"), vhf}}) {
      lines << name + QStringLiteral(" Rx(") + Between(part, QStringLiteral("Rx("), QStringLiteral(")")) + u')';
      lines << name + QStringLiteral(" Tx(") + Between(part, QStringLiteral("Tx("), QStringLiteral(")")) + u')';
    }
  } else {
    // Between has removed the braces, so they are put back.
    lines << QStringLiteral("UHF{") + uhf + u'}' << QStringLiteral("VHF{") + vhf + u'}';
  }
  return lines.join(QStringLiteral("\r\n"));
}

bool ParseBandLimits() {
  ModelGlobals& g = Globals();
  const QString& text = g.BandText;
  QString parts[2];
  if (text.contains(QStringLiteral("UHF{"))) {
    parts[0] = Between(text, QStringLiteral("UHF{"), QStringLiteral("}"));
    parts[1] = Between(text, QStringLiteral("VHF{"), QStringLiteral("}"));
  } else {
    // A text without "UHF{" is taken as a single part that serves both bands.
    parts[0] = parts[1] = text;
  }
  BandLimits limits;
  for (int band = 0; band < 2; ++band) {
    if (!ParseBandPart(parts[band], &limits.rxLow[band], &limits.rxHigh[band],
                       &limits.txLow[band], &limits.txHigh[band]))
      return false;
  }
  // Copied when both bands have parsed, so the globals never hold limits from half a text.
  g.Limits = limits;
  return true;
}

QString ModelNameText(const QString& field) { return RTrimAtNull(field); }

QString FormatVersionText(const QString& version) {
  const QString v = RTrimAtNull(version);
  // Shorter texts have no two characters to split off and are returned without a point.
  if (v.size() < 2) return v;
  return v.left(v.size() - 2) + u'.' + v.right(2);
}

void InitModelGlobals() {
  ModelGlobals& g = Globals();
  g.CurModelWord = ModelNameText(Edition().productWord);
  g.CurModelVersion = QString::fromLatin1(kModelVersionWord);
  g.CurBandCode = 0;
  g.BandText = QString::fromLatin1(kDefaultBandText);
  g.FmLow = 76.0;
  g.FmHigh = 108.0;
  // Must follow the BandText assignment, as the limits are parsed from it.
  ParseBandLimits();
}

}  // namespace model
