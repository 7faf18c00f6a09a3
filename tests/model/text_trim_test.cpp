/*
 * Checks two trims on one table: both drop trailing blanks and then cut at the first 0 character,
 * and TrimAtNull removes leading blanks as well.
 */
#include "model/text_trim.h"

#include <gtest/gtest.h>

namespace {

TEST(TextTrim, TrimAndCutInTheirOrder) {
  struct Case {
    // Texts with a 0 inside are built with an explicit length, since a plain literal would end
    // there.
    QString text, rtrim, trim;
  } cases[] = {
      {QString::fromLatin1("abc\0   ", 7), QStringLiteral("abc"), QStringLiteral("abc")},
      // Blanks before the 0 stay: trailing blanks go first, then the cut.
      {QString::fromLatin1("ab \0", 4), QStringLiteral("ab "), QStringLiteral("ab ")},
      {QStringLiteral("  ab  "), QStringLiteral("  ab"), QStringLiteral("ab")},
      {QString::fromLatin1("\0abc", 4), QString(), QString()},
      {QString(), QString(), QString()},
      {QString::fromLatin1(" a\0b ", 5), QStringLiteral(" a"), QStringLiteral("a")},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(model::RTrimAtNull(c.text), c.rtrim) << c.text.toStdString();
    EXPECT_EQ(model::TrimAtNull(c.text), c.trim) << c.text.toStdString();
  }
}

}  // namespace
