#include "platform/codec.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <cstdint>
#include <cstring>

namespace platform {

namespace {

const char* CodecName(CodePage page) {
  switch (page) {
    case CodePage::Ansi:
      return "GBK";
    case CodePage::Big5:
      return "Big5";
    case CodePage::Windows1252:
      return "windows-1252";
  }
  return "GBK";
}

// Encodes one character at a time so that a character the code page cannot
// hold becomes a single '?' instead of failing the whole text.
QByteArray EncodeSlow(QStringView text, const char* name) {
  QByteArray out;
  out.reserve(text.size() * 2);
  for (qsizetype i = 0; i < text.size();) {
    qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
    QStringEncoder enc(name, QStringConverter::Flag::Stateless);
    QByteArray one = enc.encode(text.mid(i, len));
    if (enc.hasError() || one.isEmpty())
      out += '?';
    else
      out += one;
    i += len;
  }
  return out;
}

// One decoder and encoder per code page, made once: building a converter costs
// far more than converting a short record text.
QStringDecoder& Decoder(CodePage page) {
  static QStringDecoder decoders[3] = {
      QStringDecoder(CodecName(CodePage::Ansi), QStringConverter::Flag::Stateless),
      QStringDecoder(CodecName(CodePage::Big5), QStringConverter::Flag::Stateless),
      QStringDecoder(CodecName(CodePage::Windows1252), QStringConverter::Flag::Stateless)};
  return decoders[static_cast<int>(page)];
}

QStringEncoder& Encoder(CodePage page) {
  static QStringEncoder encoders[3] = {
      QStringEncoder(CodecName(CodePage::Ansi), QStringConverter::Flag::Stateless),
      QStringEncoder(CodecName(CodePage::Big5), QStringConverter::Flag::Stateless),
      QStringEncoder(CodecName(CodePage::Windows1252), QStringConverter::Flag::Stateless)};
  return encoders[static_cast<int>(page)];
}

bool IsAscii(QStringView text) {
  for (QChar c : text)
    if (c.unicode() >= 0x80) return false;
  return true;
}

}  // namespace

QByteArray ToCodePage(QStringView text, CodePage page) {
  if (IsAscii(text)) return text.toLatin1();
  const char* name = CodecName(page);
  QStringEncoder& enc = Encoder(page);
  if (!enc.isValid()) return EncodeSlow(text, "ISO-8859-1");
  QByteArray out = enc.encode(text);
  if (enc.hasError()) {
    enc.resetState();
    return EncodeSlow(text, name);
  }
  return out;
}

QString FromCodePage(const char* data, qsizetype size, CodePage page) {
  bool ascii = true;
  for (qsizetype i = 0; i < size; ++i)
    if (static_cast<unsigned char>(data[i]) >= 0x80) {
      ascii = false;
      break;
    }
  if (ascii) return QString::fromLatin1(data, size);
  QStringDecoder& dec = Decoder(page);
  if (!dec.isValid()) return QString::fromLatin1(data, size);
  QString text = dec.decode(QByteArrayView(data, size));
  // Invalid bytes were replaced; the error flag must not outlive this call.
  if (dec.hasError()) dec.resetState();
  return text;
}

QString FromCodePage(const QByteArray& bytes, CodePage page) {
  return FromCodePage(bytes.constData(), bytes.size(), page);
}

Utf8Scan ScanUtf8(QByteArrayView bytes) {
  Utf8Scan scan;
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const qsizetype size = bytes.size();
  qsizetype i = 0;
  while (i < size) {
    // Eight ASCII bytes at a time.
    if (i + 8 <= size) {
      uint64_t word;
      std::memcpy(&word, p + i, sizeof word);
      if ((word & 0x8080808080808080ULL) == 0) {
        i += 8;
        continue;
      }
    }
    const unsigned char lead = p[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    scan.nonAscii = true;
    // The length of the sequence and the range of its second byte, which
    // rules out overlong forms, surrogates and code points beyond U+10FFFF.
    qsizetype length = 0;
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    }
    bool ok = length > 0 && i + length <= size && p[i + 1] >= low && p[i + 1] <= high;
    for (qsizetype k = 2; ok && k < length; ++k) ok = p[i + k] >= 0x80 && p[i + k] <= 0xBF;
    if (!ok) {
      scan.valid = false;
      return scan;
    }
    if (length >= 3) scan.wide = true;
    i += length;
  }
  return scan;
}

QByteArray Utf8ToAnsi(QByteArrayView utf8) {
  const QString text = QString::fromUtf8(utf8);
  QStringEncoder& enc = Encoder(CodePage::Ansi);
  if (!enc.isValid()) return EncodeSlow(text, "ISO-8859-1");
  // The converter writes '?' for a character the code page cannot hold.
  QByteArray out = enc.encode(text);
  if (enc.hasError()) enc.resetState();
  return out;
}

int AnsiLength(QStringView text) {
  if (IsAscii(text)) return static_cast<int>(text.size());
  return static_cast<int>(ToAnsi(text).size());
}

qsizetype AnsiFitLength(const char* bytes, qsizetype size, qsizetype width) {
  // A character never reaches past the end, so all of a text no wider fits.
  if (size <= width) return size;
  // Bytes below 0x80 are characters of their own: skip them eight at a time,
  // so a single-byte text is cut by its width alone.
  constexpr uint64_t kHighBits = 0x8080808080808080u;
  qsizetype n = 0;
  for (uint64_t word = 0; n + 8 <= width; n += 8) {
    std::memcpy(&word, bytes + n, sizeof word);
    if (word & kHighBits) break;
  }
  while (n < size) {
    const qsizetype step = AnsiCharSize(bytes, size, n);
    if (n + step > width) break;
    n += step;
  }
  return n;
}

qsizetype AnsiCharCount(QByteArrayView bytes) {
  qsizetype chars = 0;
  for (qsizetype i = 0; i < bytes.size(); ++chars) i += AnsiCharSize(bytes, i);
  return chars;
}

qsizetype AnsiTailStart(QByteArrayView bytes, qsizetype count) {
  const qsizetype chars = AnsiCharCount(bytes);
  if (chars <= count) return 0;
  qsizetype i = 0;
  for (qsizetype skip = chars - count; skip > 0; --skip) i += AnsiCharSize(bytes, i);
  return i;
}

bool IsSingleByteText(QStringView text) {
  for (QChar c : text) {
    if (c.unicode() < 0x80) continue;
    QStringEncoder enc(CodecName(CodePage::Ansi), QStringConverter::Flag::Stateless);
    const QByteArray one = enc.encode(QStringView(&c, 1));
    if (enc.hasError() || one.size() != 1) return false;
  }
  return true;
}

QString FixedFieldText(const char* data, qsizetype width) {
  qsizetype end = width;
  while (end > 0 && data[end - 1] == ' ') --end;
  for (qsizetype i = 0; i < end; ++i)
    if (data[i] == '\0') {
      end = i;
      break;
    }
  return FromAnsi(data, end);
}

}  // namespace platform
