// Texts the list import uses by ids computed at run time, and texts its
// readers match by wording, in all three language files.
#include <gtest/gtest.h>

#include <QSet>
#include <map>

#include "lists/runs/csv_kind_table.h"
#include "lists/runs/list_setting_dialogs.h"
#include "platform/ini_file.h"
#include "support/test_env.h"

namespace {

const char* const kLanguageFiles[] = {"english.ini", "chinese.ini", "Tchinese.ini"};

platform::IniFile Language(const char* name) {
  return platform::IniFile(testsupport::SourceResourcesFolder() + QStringLiteral("/language/") +
                           QLatin1String(name));
}

// A text of the language files: its id and section.
struct TextId {
  TextId(int textId, const char* textSection = "OTHER") : id(textId), section(textSection) {}
  int id;
  const char* section;
};

QString Value(const platform::IniFile& file, const TextId& text) {
  return file.Value(QLatin1String(text.section), QString::number(text.id));
}

// Texts a kind's reader compares cells with, by kind. Each kind's texts must be
// non-empty and pairwise distinct, since the reader takes the first equal one.
const std::map<int, std::vector<TextId>>& MatchedTexts() {
  // Digital contacts and the DMR ID list: headers, call types, rings.
  static const std::vector<TextId> contacts = {10500, 10501, 10506, 10503, 10504, 10507,
                                               10508, 10509, 10505, 10502, 20550, 20551,
                                               20552, 20553, 20554, 20557, 20558};
  static const std::map<int, std::vector<TextId>> texts = {
      // Channels: headers and the parts of joined headers, then enumerations.
      {0,
       {10000, 20001, 20010, 10002, 20020, 20021, 20022, 20023, 20024, 20025, 20521, 20510, 20026,
        20027, 20081, 20028, 20029, 20030, 20031, 20032, 20033, 20034, 20035, 20036, 20037, 20040,
        20041, 20042, 20043, 20039, 20045, 20046, 20047, 20048, 20002, 20150, 20049, 19900, 20151,
        20152, 20053, 20054, 20055, 20056, 20057, 20058, 20059, 20060, 20061, 20062, 20050, 20066,
        20067, 20082, 20083, 20084, 20088, 20068, 20069, 20070, 20071, 20072, 20063, 20064, 20065,
        20073, 20074, 20075, 20085, 20086, 20087, 20550, 20551, 20552}},
      {1, {10100, 10101, 10103}},
      // Zones: headers, the parts of joined headers, slots.
      {2, {10200, 20211, 20202, 20221, 20222, 99014, 99015, 99027, 99028, 20077, 20078}},
      // Scan lists: headers, the parts of joined headers, enumerations, slots
      // and the texts of the priority channels.
      {3, {10300, 20301, 20303, 2402, 2403, 2404, 2405, 2406, 2407, 2408,  2409,  2410, 99014,
           99015, 99027, 99028, 2430, 2431, 2432, 2433, 2434, 2435, 10320, 20077, 20078}},
      {4, {10400, 10401, 10402}},
      {5, contacts},
      {6, {11200, 11204}},
      {7, {11300, 11301, 11302, 21350, 21351}},
      // The newer RX group list header is recognised by 11515; its member
      // columns are headed by 11516 and a number.
      {8, {11500, 11501, 11503, 20510, 11515, 11516}},
      {9,
       {{60053, "OPTION"},
        {60079, "OPTION"},
        {60061, "OPTION"},
        {60080, "OPTION"},
        {60305, "OPTION"},
        3102}},
      {10, {{60053, "OPTION"}, {60054, "OPTION"}, {60055, "OPTION"}, {60304, "OPTION"}}},
      {11, {20030, 1602}},
      {12, {30310, 30311, 30312, 30350, 30351, 30352, 30353}},
      {13, {30320, 30321}},
      {14, {30330, 30331, 30332, 30333, 30334, 30335, 30336, 20510, 20521, 20550, 20551, 20552,
            30350, 30354, 30355, 30356, 30357, 30358, 30359, 30383, 30360, 30361, 30362, 30370,
            30371, 30372, 30373, 30374, 30375, 30376, 30377, 30378, 30379, 30380, 30381, 30382}},
      {15, contacts},
  };
  return texts;
}

TEST(ListTexts, EveryIdOfTheKindsAndDialogsHasAText) {
  std::vector<int> ids = {11515, 29300, 12005, 90000, 90001, 98900,
                          98901, 98902, 98903, 29210, 29211, 30603};
  // The conflict texts, some of them named as 99006 + the conflict kind.
  for (int id = 99006; id <= 99012; ++id) ids.push_back(id);
  const lists::CsvListKindTable kinds = lists::EditionACsvKinds();
  for (int k = 0; k < kinds.Count(); ++k) ids.push_back(kinds.Row(k)->nameTextId);
  for (const int id : lists::ExtendedColumnsRules::kEditionACaptionIds) ids.push_back(id);
  std::vector<TextId> texts(ids.begin(), ids.end());
  for (const auto& [kind, matched] : MatchedTexts())
    texts.insert(texts.end(), matched.begin(), matched.end());
  for (const char* name : kLanguageFiles) {
    const platform::IniFile file = Language(name);
    for (const TextId& text : texts)
      EXPECT_FALSE(Value(file, text).isEmpty()) << name << " " << text.section << " " << text.id;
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
      for (const TextId& id : ids) {
        const QString text = Value(file, id);
        EXPECT_FALSE(text.isEmpty()) << name << " kind " << kind << " id " << id.id;
        EXPECT_FALSE(seen.contains(text)) << name << " kind " << kind << " id " << id.id;
        seen.insert(text);
      }
    }
  }
}

}  // namespace
