// Texts the readers of contacts, group lists, signalling and one-touch files
// match by wording, built from several language texts or fixed English
// words, in every language.
#include <gtest/gtest.h>

#include <QSet>

#include "csv_kind_fixture.h"
#include "lists/files/csv_reader.h"
#include "model/lang_text.h"
#include "model/lookups.h"
#include "model/tone_standards.h"
#include "platform/numbers.h"

namespace liststest {
namespace {

class CsvKindTextsTest : public CsvKindTest {
 protected:
  // Runs the check in every language.
  template <typename Check>
  void EveryLanguage(Check check) {
    for (const int language : {1, 2, 3}) {
      UseLanguage(language);
      SCOPED_TRACE(language);
      check();
    }
  }
  static void ExpectDistinct(const QByteArrayList& texts, const char* what) {
    QSet<QByteArray> seen;
    for (const QByteArray& text : texts) {
      EXPECT_FALSE(text.trimmed().isEmpty()) << what;
      EXPECT_FALSE(seen.contains(text)) << what << ": " << text.toStdString();
      seen.insert(text);
    }
  }
};

TEST_F(CsvKindTextsTest, NoneIsNoNumber) {
  EveryLanguage([] { EXPECT_FALSE(platform::IsNumeric(model::LangText(30350))); });
}

TEST_F(CsvKindTextsTest, EnglishContactWordsNameOnlyTheirOwnColumn) {
  // Language headers of the columns 1 to 7, then the fixed English words of the same columns.
  const int ids[] = {10501, 10506, 10503, 10504, 10507, 10508, 10509};
  const char* const english[] = {"Radio ID", "Callsign", "Name",   "City",
                                 "State",    "Country",  "Remarks"};
  EveryLanguage([&] {
    const int others[] = {10500, 10505, 10502, 20550, 20551, 20552, 20553, 20554};
    for (size_t c = 0; c < std::size(english); ++c) {
      for (size_t other = 0; other < std::size(ids); ++other)
        if (other != c) {
          EXPECT_NE(Text(ids[other]), english[c]) << english[c];
        }
      for (const int id : others) EXPECT_NE(Text(id), english[c]) << english[c];
    }
    // The online alert's fixed word must not be taken for another ring.
    for (const int id : {20553, 20554, 10502}) EXPECT_NE(Text(id), "Online Tips");
  });
}

TEST_F(CsvKindTextsTest, GroupListHeadersOfBothLayoutsStayApart) {
  UseContact(0, QStringLiteral("Alpha"), 1, 1);
  UseGroupList(0, QStringLiteral("Team"), {0});
  EveryLanguage([&] {
    for (const bool sameName : {false, true}) {
      SetSameName(sameName);
      // A written header never reads as the per-column layout.
      const QByteArray file = ExportBytes(8);
      EXPECT_FALSE(lists::IsNewGroupListHeader(file.left(file.indexOf('\r'))));
    }
    const QByteArray contact = Text(11516), id = ' ' + Text(20510);
    QByteArrayList perColumn = {Text(11500), Text(11501)};
    for (int m = 1; m <= 14; ++m) {
      const QByteArray n = QByteArray::number(m);
      perColumn << contact + n << contact + ' ' + n << contact + n + id << contact + ' ' + n + id;
    }
    ExpectDistinct(perColumn, "per-column headers");
    // The first member's header is what marks the layout.
    EXPECT_EQ(contact + '1', Text(11515));
    ExpectDistinct({Text(11500), Text(11501), Text(11503), Text(11503) + id}, "joined headers");
  });
}

TEST_F(CsvKindTextsTest, OneKeyKeysAndComposedHeadersAreDistinct) {
  EveryLanguage([&] {
    QByteArrayList keys;
    for (int key = 1; key <= 18; ++key) keys << platform::ToAnsi(model::KeyNameText(key));
    ExpectDistinct(keys, "key names");
    const QByteArray target = Text(30334);
    ExpectDistinct({Text(30330), Text(30331), Text(30332), Text(30333), target, Text(30335),
                    Text(30336), target + ' ' + Text(20510), target + ' ' + Text(20521)},
                   "one-key headers");
  });
}

TEST_F(CsvKindTextsTest, TheUserStandardIsNamedApartFromThePublishedOnes) {
  EveryLanguage([] {
    for (int16_t standard = 0; standard <= 15; ++standard)
      EXPECT_EQ(model::FiveToneStandardIndex(model::FiveToneStandardName(standard)), standard);
  });
}

}  // namespace
}  // namespace liststest
