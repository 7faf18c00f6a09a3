#include "platform/codec.h"

#include <QStringDecoder>
#include <QStringEncoder>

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

int AnsiLength(QStringView text) {
  if (IsAscii(text)) return static_cast<int>(text.size());
  return static_cast<int>(ToAnsi(text).size());
}

qsizetype AnsiFitLength(const char* bytes, qsizetype size, qsizetype width) {
  qsizetype n = 0;
  while (n < size) {
    const bool lead = static_cast<unsigned char>(bytes[n]) >= 0x81 && n + 1 < size;
    const qsizetype step = lead ? 2 : 1;
    if (n + step > width) break;
    n += step;
  }
  return n;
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
