// Texts the list import uses by ids computed at run time, and texts its
// readers match by wording, in all three language files.
#include <gtest/gtest.h>

#include <QSet>
#include <map>

#include "lists/csv_kind_table.h"
#include "lists/list_settings.h"
#include "platform/ini_file.h"
#include "support/test_env.h"

namespace {

const char* const kLanguageFiles[] = {"english.ini", "chinese.ini", "Tchinese.ini"};

platform::IniFile Language(const char* name) {
  return platform::IniFile(testsupport::SourceResourcesFolder() + QStringLiteral("/language/") +
                           QLatin1String(name));
}

// Texts a kind's reader compares cells with, by kind. Each kind's texts must be
// non-empty and pairwise distinct, since the reader takes the first equal one.
const std::map<int, std::vector<int>>& MatchedTexts() {
  static const std::map<int, std::vector<int>> texts = {
      // The newer RX group list header is recognised by this text.
      {8, {11515}},
  };
  return texts;
}

TEST(ListTexts, EveryIdOfTheKindsAndDialogsHasAText) {
  std::vector<int> ids = {11515, 29300, 12005, 90000, 90001, 98900, 98901};
  const lists::CsvListKindTable kinds = lists::EditionACsvKinds();
  for (int k = 0; k < kinds.Count(); ++k) ids.push_back(kinds.Row(k)->nameTextId);
  for (const int id : lists::ExtendedColumnsRules::kCaptionIds) ids.push_back(id);
  for (const auto& [kind, matched] : MatchedTexts())
    ids.insert(ids.end(), matched.begin(), matched.end());
  for (const char* name : kLanguageFiles) {
    const platform::IniFile file = Language(name);
    for (const int id : ids)
      EXPECT_FALSE(file.Value(QStringLiteral("OTHER"), QString::number(id)).isEmpty())
          << name << " " << id;
  }
}

TEST(ListTexts, KindNamesGiveDistinctFileNames) {
  // The list-set export names each kind's file after its name without "&" and blanks.
  const lists::CsvListKindTable kinds = lists::EditionACsvKinds();
  for (const char* name : kLanguageFiles) {
    const platform::IniFile file = Language(name);
    QSet<QString> names;
    for (int k = 0; k < kinds.Count(); ++k) {
      QString text = file.Value(QStringLiteral("OTHER"), QString::number(kinds.Row(k)->nameTextId));
      text.remove(u'&').remove(u' ');
      EXPECT_FALSE(names.contains(text.toUpper())) << name << " " << text.toStdString();
      names.insert(text.toUpper());
    }
  }
}

TEST(ListTexts, MatchedTextsAreDistinctWithinTheirKind) {
  for (const char* name : kLanguageFiles) {
    const platform::IniFile file = Language(name);
    for (const auto& [kind, ids] : MatchedTexts()) {
      QSet<QString> seen;
      for (const int id : ids) {
        const QString text = file.Value(QStringLiteral("OTHER"), QString::number(id));
        EXPECT_FALSE(text.isEmpty()) << name << " kind " << kind << " id " << id;
        EXPECT_FALSE(seen.contains(text)) << name << " kind " << kind << " id " << id;
        seen.insert(text);
      }
    }
  }
}

}  // namespace
