#include "platform/codec.h"

#include <gtest/gtest.h>

namespace {

TEST(Codec, CountsAndConvertsAnsiBytes) {
  struct Case {
    const char* utf8;
    int bytes;
  } cases[] = {{"", 0}, {"Channel 1", 9}, {"信道", 4}, {"A信", 3}, {"€", 1}};
  for (const auto& c : cases) {
    const QString text = QString::fromUtf8(c.utf8);
    EXPECT_EQ(platform::AnsiLength(text), c.bytes) << c.utf8;
    EXPECT_EQ(platform::FromAnsi(platform::ToAnsi(text)), text) << c.utf8;
  }
  EXPECT_EQ(platform::ToAnsi(u"信"), QByteArray("\xD0\xC5"));
}

// Walking ANSI bytes by the code page's own rule: 0x81 to 0xFE lead a
// double-byte character with a trail byte 0x40 to 0xFE but 0x7F, 0x80 and 0xFF
// are single bytes, and a lead byte at the end or before no trail byte stands
// alone, as the code page decodes it.
TEST(Codec, WalksDoubleByteCharactersByTheirLeadBytes) {
  struct Case {
    const char* bytes;
    qsizetype chars;  // characters
    qsizetype width;
    qsizetype fit;       // bytes of whole characters within `width`
    qsizetype tailFrom;  // where the last character starts
  } cases[] = {
      {"a\xB0\xA1\x62", 3, 2, 1, 3}, {"\xFF\xB0\xA1", 2, 2, 1, 1},
      {"a\xFF\x62", 3, 2, 2, 2},     {"\xB0\xA1\xFF", 2, 2, 2, 2},
      {"\x80\x61", 2, 1, 1, 1},      {"\xFE\x40", 1, 1, 0, 0},
      {"a\x81", 2, 1, 1, 1},         {"", 0, 1, 0, 0},
      {"\x81\x30", 2, 1, 1, 1},      {"\x81\x7F", 2, 1, 1, 1},
      {"\xB0\xFF", 2, 1, 1, 1},
  };
  for (const auto& c : cases) {
    const QByteArrayView bytes(c.bytes);
    SCOPED_TRACE(QByteArray(c.bytes).toHex().toStdString());
    EXPECT_EQ(platform::AnsiCharCount(bytes), c.chars);
    EXPECT_EQ(platform::AnsiFitLength(bytes.data(), bytes.size(), c.width), c.fit);
    EXPECT_EQ(platform::AnsiTailStart(bytes, 1), c.tailFrom);
    EXPECT_EQ(platform::AnsiTailStart(bytes, c.chars), 0);
    // The code page decodes the same characters; it drops a lead byte that
    // ends the bytes.
    const bool leadAtEnd = c.chars > 0 && platform::AnsiTailStart(bytes, 1) == bytes.size() - 1 &&
                           platform::IsAnsiLeadByte(bytes.back());
    EXPECT_EQ(platform::FromAnsi(QByteArray(c.bytes)).size(), c.chars - (leadAtEnd ? 1 : 0));
  }
}

TEST(Codec, OtherCodePagesAndUnmappableCharacters) {
  EXPECT_EQ(platform::ToCodePage(u"信", platform::CodePage::Big5), QByteArray("\xAB\x48"));
  EXPECT_EQ(platform::FromCodePage(QByteArray("\xAB\x48"), platform::CodePage::Big5),
            QString::fromUtf8("信"));
  EXPECT_EQ(platform::FromCodePage(QByteArray("\xE9"), platform::CodePage::Windows1252),
            QString::fromUtf8("é"));
  // A character GBK cannot hold becomes one '?'.
  EXPECT_EQ(platform::ToAnsi(QString::fromUtf8("a😀b")), QByteArray("a?b"));
}

TEST(Codec, InvalidBytesDecodeWithoutFailing) {
  const QByteArray broken("\x81\xFF\x20", 3);
  const QString text = platform::FromAnsi(broken);
  EXPECT_FALSE(text.isEmpty());
  EXPECT_TRUE(text.contains(u' '));
}

TEST(Codec, SingleByteTest) {
  EXPECT_TRUE(platform::IsSingleByteText(u"ABC 123"));
  EXPECT_TRUE(platform::IsSingleByteText(u""));
  EXPECT_FALSE(platform::IsSingleByteText(QString::fromUtf8("A信")));
}

TEST(Codec, FixedFieldsPadCutAndClean) {
  char field[6];
  platform::SetFixedText(field, u"abc");
  EXPECT_EQ(QByteArray(field, 6), QByteArray("abc   "));
  platform::SetFixedText(field, u"abc", '\0');
  EXPECT_EQ(QByteArray(field, 6), QByteArray("abc\0\0\0", 6));
  // A double-byte character that does not fit whole is left out.
  platform::SetFixedText(field, QString::fromUtf8("abcde信"));
  EXPECT_EQ(QByteArray(field, 6), QByteArray("abcde "));
  platform::SetFixedText(field, QString::fromUtf8("ab信信"));
  EXPECT_EQ(QByteArray(field, 6), QByteArray("ab\xD0\xC5\xD0\xC5"));
  EXPECT_EQ(platform::FixedText(field), QString::fromUtf8("ab信信"));
  // A byte that leads no double-byte character (0x80, 0xFF) is one byte of
  // its own when a text is cut to a width.
  const struct {
    QByteArray text;
    qsizetype width;
    qsizetype fit;
  } cuts[] = {{"ab\xD0\xC5", 3, 2},
              {"ab\xFF\xFFx", 3, 3},
              {"ab\x80\xFFx", 4, 4},
              {"\xFF\xD0\xC5\xFF", 2, 1},
              {"ab\xFE\x41", 3, 2}};
  for (const auto& c : cuts)
    EXPECT_EQ(platform::AnsiFitLength(c.text.constData(), c.text.size(), c.width), c.fit)
        << c.text.toHex().toStdString();
  // A run of single-byte characters, then one double-byte character (or a
  // high byte that leads none), then more: every width keeps that many bytes
  // except the width that would halve the double-byte character.
  for (const QByteArray& middle : {QByteArray("\xD6\xD0"), QByteArray("\xFF"), QByteArray("\x80")}) {
    for (qsizetype run = 0; run <= 20; ++run) {
      const QByteArray text = QByteArray(run, 'a') + middle + QByteArray(10, 'b');
      for (qsizetype width = 0; width <= text.size() + 1; ++width) {
        const qsizetype fit = middle.size() == 2 && width == run + 1 ? run
                              : width < text.size()                  ? width
                                                                     : text.size();
        EXPECT_EQ(platform::AnsiFitLength(text.constData(), text.size(), width), fit)
            << text.toHex().toStdString() << " width " << width;
      }
    }
  }
  // Trailing blanks go first, then the text is cut at its first 0 byte.
  const char raw[6] = {'a', 'b', ' ', '\0', ' ', ' '};
  EXPECT_EQ(platform::FixedText(raw), QStringLiteral("ab "));
}

}  // namespace

// What a scan of bytes as UTF-8 finds: ill-formed sequences (overlong forms,
// surrogates, code points beyond U+10FFFF, cut or stray bytes) make it invalid.
TEST(Codec, Utf8Scan) {
  const struct {
    const char* what;
    QByteArray bytes;
    bool valid, nonAscii, wide;
  } cases[] = {
      {"ASCII", "abcdefghijklmnopq", true, false, false},
      {"two bytes", "caf\xC3\xA9", true, true, false},
      {"three bytes after eight ASCII", "12345678\xE4\xB8\xAD", true, true, true},
      {"four bytes", "\xF0\x9F\x98\x80", true, true, true},
      {"overlong two bytes", "\xC0\xAF", false, true, false},
      {"overlong three bytes", "\xE0\x80\xAF", false, true, false},
      {"surrogate", "\xED\xA0\x80", false, true, false},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", false, true, false},
      {"cut at the end", "ab\xE4\xB8", false, true, false},
      {"stray continuation", "a\x80", false, true, false},
      {"GBK text", "\xD6\xD0\xCE\xC4", false, true, false},
  };
  for (const auto& c : cases) {
    const platform::Utf8Scan scan = platform::ScanUtf8(c.bytes);
    EXPECT_EQ(scan.valid, c.valid) << c.what;
    EXPECT_EQ(scan.nonAscii, c.nonAscii) << c.what;
    if (c.valid) {
      EXPECT_EQ(scan.wide, c.wide) << c.what;
    }
  }
  // Converted to the code page, a character it lacks becomes one "?".
  EXPECT_EQ(platform::Utf8ToAnsi("a\xE4\xB8\xAD\xF0\x9F\x98\x80z"), QByteArray("a\xD6\xD0?z"));
}
