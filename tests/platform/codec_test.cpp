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
  // Trailing blanks go first, then the text is cut at its first 0 byte.
  const char raw[6] = {'a', 'b', ' ', '\0', ' ', ' '};
  EXPECT_EQ(platform::FixedText(raw), QStringLiteral("ab "));
}

}  // namespace
