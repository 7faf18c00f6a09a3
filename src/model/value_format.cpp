/*
 * Turns stored record values into display text. Numbers go through platform::FormatNumber with a
 * fixed pattern, and worded values are looked up with LangText by id. The functions keep no state
 * except the tone list, and only AutoRepOffsetText reads the working data.
 */
#include "model/value_format.h"

#include "model/conversions.h"
#include "model/data_set.h"
#include "model/lang_text.h"
#include "model/list_records.h"
#include "model/text_trim.h"
#include "platform/numbers.h"

namespace model {

// The position in the list is the stored CTCSS index, so the order must stay, and the length must
// equal kCtcssToneCount because ToneCodeText checks against that constant before indexing. The
// list is built on the first call and shared after that.
const QStringList& CtcssToneTexts() {
  static const QStringList tones = {
      QStringLiteral("62.5"),  QStringLiteral("67.0"),  QStringLiteral("69.3"),
      QStringLiteral("71.9"),  QStringLiteral("74.4"),  QStringLiteral("77.0"),
      QStringLiteral("79.7"),  QStringLiteral("82.5"),  QStringLiteral("85.4"),
      QStringLiteral("88.5"),  QStringLiteral("91.5"),  QStringLiteral("94.8"),
      QStringLiteral("97.4"),  QStringLiteral("100.0"), QStringLiteral("103.5"),
      QStringLiteral("107.2"), QStringLiteral("110.9"), QStringLiteral("114.8"),
      QStringLiteral("118.8"), QStringLiteral("123.0"), QStringLiteral("127.3"),
      QStringLiteral("131.8"), QStringLiteral("136.5"), QStringLiteral("141.3"),
      QStringLiteral("146.2"), QStringLiteral("151.4"), QStringLiteral("156.7"),
      QStringLiteral("159.8"), QStringLiteral("162.2"), QStringLiteral("165.5"),
      QStringLiteral("167.9"), QStringLiteral("171.3"), QStringLiteral("173.8"),
      QStringLiteral("177.3"), QStringLiteral("179.9"), QStringLiteral("183.5"),
      QStringLiteral("186.2"), QStringLiteral("189.9"), QStringLiteral("192.8"),
      QStringLiteral("196.6"), QStringLiteral("199.5"), QStringLiteral("203.5"),
      QStringLiteral("206.5"), QStringLiteral("210.7"), QStringLiteral("218.1"),
      QStringLiteral("225.7"), QStringLiteral("229.1"), QStringLiteral("233.6"),
      QStringLiteral("241.8"), QStringLiteral("250.3"), QStringLiteral("254.1")};
  return tones;
}

// IsChannelUnique compares these texts, so another pattern here would also change which channels
// count as equal.
QString FormatFre5(double mhz) { return platform::FormatNumber(mhz, u"#0.00000"); }

QString FormatFre2(double mhz) { return platform::FormatNumber(mhz, u"#0.00"); }

// For 438.5 with offset 5, Dup 1 gives 443.50000 and Dup 2 gives 433.50000.
QString TxFreByOffset(double rxFre, int16_t dup, double offset) {
  if (dup == 1) return FormatFre5(rxFre + offset);
  if (dup == 2) return FormatFre5(rxFre - offset);
  return FormatFre5(rxFre);
}

QString ChannelTxFreVar(const CHData& channel) {
  switch (channel.Dup) {
    case 0:
    case 1:
    case 2:
      return TxFreByOffset(channel.RX_Fre, channel.Dup, channel.Offset_Fre);
    default:
      return FormatFre5(0);
  }
}

QString ToneCodeText(int16_t toneType, int16_t ctcssIndex, int16_t dcsCode, int16_t userTone) {
  switch (toneType) {
    case 0:
      return LangText(10050);
    case 1:
      // The user tone is stored in tenths: 1234 gives 123.4.
      if (ctcssIndex >= kCtcssToneCount) return platform::FormatNumber(userTone / 10.0, u"#0.0");
      // A negative index names no entry of the list.
      return ctcssIndex >= 0 ? CtcssToneTexts()[ctcssIndex] : QString();
    case 2:
      // The low nine bits are the code, written as three octal digits, and 512 or more marks the
      // inverted form: 23 gives D027N, and 531 (512 + 19) gives D023I.
      return QStringLiteral("D%1%2")
          .arg(dcsCode & 511, 3, 8, QLatin1Char('0'))
          .arg(QChar(dcsCode >= 512 ? u'I' : u'N'));
    default:
      return {};
  }
}

QString ListValueText(int firstId, int count, int value) {
  return value >= 0 && value < count ? LangText(firstId + value) : QString::number(value);
}

// A type outside 0 to 3 gets its digits from ListValueText and then falls to the default case, so
// no code follows it.
QString OptSignalText(int16_t signalType, int16_t dtmfCode, int16_t tone2Code, int16_t tone5Code) {
  const QString name = ListValueText(10063, 4, signalType);
  switch (signalType) {
    case 1:
      return name + u' ' + QString::number(dtmfCode + 1);
    case 2:
      return name + u' ' + QString::number(tone2Code);
    case 3:
      return name + u' ' + QString::number(tone5Code);
    default:
      return name;
  }
}

QString DateTimeText(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute,
                     int16_t second) {
  auto two = [](int16_t v) { return platform::FormatNumber(v, u"00"); };
  return platform::FormatNumber(year, u"0000") + u'-' + two(month) + u'-' + two(day) + u' ' +
         two(hour) + u':' + two(minute) + u':' + two(second);
}

// Hours are not wrapped at a day: 90000 gives 25:00:00.
QString SecondsToHMS(int32_t seconds) {
  auto two = [](int32_t v) { return platform::FormatNumber(v, u"00"); };
  return two(seconds / 3600) + u':' + two((seconds / 60) % 60) + u':' + two(seconds % 60);
}

QString MultiLineToBar(const QString& text) {
  // Only the full pair is replaced; a lone CR or LF stays in the text.
  return RTrimAtNull(text).replace(QStringLiteral("\r\n"), QStringLiteral("|"));
}

QString BytesToHexLines(std::span<const uint8_t> bytes, double lineCount) {
  QString out;
  // The limit is compared as a double, so a fractional count yields a partial row: 1.5 lines stop
  // after 24 bytes. Zero or a negative count gives an empty text.
  for (size_t i = 0; i < bytes.size() && static_cast<double>(i) < lineCount * 16; ++i) {
    out += ByteToHex2(bytes[i]);
    if (i % 16 == 15) out += QStringLiteral("\r\n");
  }
  return out;
}

QString OffsetFreText(double mhz) {
  // Written as a negated comparison so that NaN also gives an empty text.
  if (!(mhz >= 0.001)) return {};
  if (mhz < 1) return platform::FormatNumber(mhz * 1000, u"#0.00") + QStringLiteral(" KHz");
  return platform::FormatNumber(mhz, u"#0.00000") + QStringLiteral(" MHz");
}

QString AutoRepOffsetText(uint8_t number) {
  // Zero must be handled before the lookup, since number - 1 would otherwise index before the
  // first entry.
  if (number == 0) return LangText(39006);
  if (number > kAutoRepOffsetCount) return {};
  return OffsetFreText(Working().AutoRepFreqs[number - 1]);
}

}  // namespace model
