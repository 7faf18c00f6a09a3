#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace platform {

// Code pages that texts of the radio, the data files and the CSV files use.
// Ansi is the program's ANSI code page (GBK); Big5 and Windows1252 are named
// where a reader of another model's files needs them.
enum class CodePage { Ansi, Big5, Windows1252 };

// Encodes a text into the code page. Characters the code page cannot hold
// become '?', one byte each.
QByteArray ToCodePage(QStringView text, CodePage page = CodePage::Ansi);
// Decodes bytes of the code page. Invalid bytes become U+FFFD; the call never fails.
QString FromCodePage(const char* data, qsizetype size, CodePage page = CodePage::Ansi);
QString FromCodePage(const QByteArray& bytes, CodePage page = CodePage::Ansi);

// The program's ANSI code page (GBK).
inline QByteArray ToAnsi(QStringView text) { return ToCodePage(text, CodePage::Ansi); }
inline QString FromAnsi(const QByteArray& bytes) { return FromCodePage(bytes, CodePage::Ansi); }
inline QString FromAnsi(const char* data, qsizetype size) {
  return FromCodePage(data, size, CodePage::Ansi);
}

// What a scan of bytes as UTF-8 finds.
struct Utf8Scan {
  bool valid = true;      // well-formed UTF-8 throughout
  bool nonAscii = false;  // holds a byte above 0x7F
  bool wide = false;      // holds a character of three or more bytes
};
Utf8Scan ScanUtf8(QByteArrayView bytes);
// UTF-8 bytes in the ANSI code page; a character it cannot hold becomes '?'.
QByteArray Utf8ToAnsi(QByteArrayView utf8);

// Length of the text in ANSI bytes: a double-byte character counts twice.
int AnsiLength(QStringView text);
// True when every character of the text is one byte in the ANSI code page.
bool IsSingleByteText(QStringView text);

// The double-byte characters of the ANSI code page: a byte 0x81 to 0xFE leads
// one and takes the byte after it when that is a trail byte (0x40 to 0xFE but
// 0x7F); every other byte (0x80 and 0xFF as well) is one character, and so is a
// lead byte that ends the bytes or is followed by no trail byte. That is how
// the code page decodes them (FromAnsi), so a count of characters agrees with
// the text shown. Every walk over ANSI bytes in the program steps by
// AnsiCharSize.
constexpr bool IsAnsiLeadByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x81 && b <= 0xFE;
}
constexpr bool IsAnsiTrailByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= 0x40 && b <= 0xFE && b != 0x7F;
}
// The bytes (1 or 2) of the character that starts at `at` of `size` bytes.
inline qsizetype AnsiCharSize(const char* bytes, qsizetype size, qsizetype at) {
  return IsAnsiLeadByte(bytes[at]) && at + 1 < size && IsAnsiTrailByte(bytes[at + 1]) ? 2 : 1;
}
inline qsizetype AnsiCharSize(QByteArrayView bytes, qsizetype at) {
  return AnsiCharSize(bytes.data(), bytes.size(), at);
}
// The characters of ANSI bytes.
qsizetype AnsiCharCount(QByteArrayView bytes);
// Where the last `count` characters of ANSI bytes start; 0 when there are no
// more than `count`.
qsizetype AnsiTailStart(QByteArrayView bytes, qsizetype count);

// How many leading bytes of an ANSI text fit in width bytes when a double-byte
// character that does not fit whole is dropped rather than cut in half.
qsizetype AnsiFitLength(const char* bytes, qsizetype size, qsizetype width);

// Fixed-width byte fields as records hold them: the text's ANSI bytes, cut to
// the width and padded with the pad byte (records pad their texts with blanks).
// A double-byte character that does not fit whole is dropped rather than cut in half.
template <size_t N>
void SetFixedText(char (&field)[N], QStringView text, char pad = ' ') {
  const QByteArray bytes = ToAnsi(text);
  const qsizetype n = AnsiFitLength(bytes.constData(), bytes.size(), static_cast<qsizetype>(N));
  for (size_t i = 0; i < N; ++i) field[i] = static_cast<qsizetype>(i) < n ? bytes[i] : pad;
}

// The text of a fixed-width field, cleaned as every record text is: trailing
// blanks removed first, then cut before the first 0 byte, then decoded.
QString FixedFieldText(const char* data, qsizetype width);
template <size_t N>
QString FixedText(const char (&field)[N]) {
  return FixedFieldText(field, static_cast<qsizetype>(N));
}

}  // namespace platform
