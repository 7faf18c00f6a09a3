#pragma once

// Value formatters: record fields turned into the texts the grids, the lists
// and the exports show. Texts that name a value come from the language file
// (section "OTHER"), so they follow the chosen language. None of them changes
// a record or reports to the user.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <span>

namespace model {

struct CHData;

// Entries of the CTCSS tone list before the user-defined entry.
inline constexpr int kCtcssToneCount = 51;
// Index of the user-defined tone in the CTCSS tone list.
inline constexpr int kCtcssUserToneIndex = 51;

// The 51 standard tones as the CTCSS list shows them, "62.5" to "254.1".
const QStringList& CtcssToneTexts();

// Frequency in MHz with five decimals ("#0.00000"): 438.5 gives 438.50000.
QString FormatFre5(double mhz);
// Frequency with two decimals ("#0.00"): 87.5 gives 87.50.
QString FormatFre2(double mhz);
// Transmit frequency text: receive + offset for Dup 1, receive - offset for
// Dup 2, the receive frequency for any other Dup.
QString TxFreByOffset(double rxFre, int16_t dup, double offset);
// Transmit frequency text of a channel: as TxFreByOffset for Dup 0 to 2, but
// 0.00000 for any other Dup.
QString ChannelTxFreVar(const CHData& channel);

// The text of a value of a list whose texts are the language texts `firstId`
// to `firstId` + `count` - 1: the value's own text inside the list; outside it
// (negative or beyond the last entry) the stored number in digits, never the
// text of an unrelated id.
QString ListValueText(int firstId, int count, int value);

// Tone text: type 0 the "none" text, type 1 the CTCSS tone (the user tone / 10
// from index 51 on), type 2 the DCS code ("D027N", "D023I"), else "".
QString ToneCodeText(int16_t toneType, int16_t ctcssIndex, int16_t dcsCode, int16_t userTone);
// Optional signalling text: the type's name, then for DTMF the code + 1, for
// 2-tone and 5-tone the code, after one blank; a type outside the four in digits.
QString OptSignalText(int16_t signalType, int16_t dtmfCode, int16_t tone2Code, int16_t tone5Code);

// "yyyy-mm-dd hh:mm:ss", every part at least two digits, the year four.
QString DateTimeText(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute,
                     int16_t second);
// Hours, minutes and seconds, each at least two digits: 3725 gives 01:02:05.
QString SecondsToHMS(int32_t seconds);
// A cleaned text with every CR LF pair replaced by "|", so that several lines fit one cell.
QString MultiLineToBar(const QString& text);
// The first min(size, lineCount x 16) bytes as upper-case hex pairs, a CR LF
// after every 16th byte.
QString BytesToHexLines(std::span<const uint8_t> bytes, double lineCount);

// Auto-repeater offset: "" below 0.001 MHz, "600.00 KHz" below 1 MHz, else "5.00000 MHz".
QString OffsetFreText(double mhz);
// Text of a 1-based offset number: 0 the "off" text, 1 to 250 the offset of
// that working entry, anything above "".
QString AutoRepOffsetText(uint8_t number);

}  // namespace model
